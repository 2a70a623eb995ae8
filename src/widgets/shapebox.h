#pragma once

#include <QWidget>

#include "base/colour.h"

namespace kickdeck {

// A filled rectangle (swatches, boost bars, the commentary area), with an
// optional one-pixel outline.
class ShapeBox : public QWidget {
    Q_OBJECT
  public:
    explicit ShapeBox(QWidget* parent = nullptr);

    ColourValue fillColor() const { return fillColor_; }
    void setFillColor(ColourValue colour);
    bool outline() const { return outline_; }
    void setOutline(bool outline);
    ColourValue outlineColor() const { return outlineColor_; }
    void setOutlineColor(ColourValue colour);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    ColourValue fillColor_ = 0x00FFFFFFu;
    bool outline_ = false;
    ColourValue outlineColor_ = 0x00000000u;
};

} // namespace kickdeck
