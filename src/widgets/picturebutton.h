#pragma once

#include <optional>

#include <QAbstractButton>
#include <QImage>

#include "base/colour.h"

namespace kickdeck {

// An ordinary command button that shows a picture (the match's command
// buttons): back colour, the picture centred with an optional transparent
// colour, the two-line raised edge (sunken while held), a tool tip, and a
// greyed silhouette of the picture while disabled. Clicked as any
// QAbstractButton (clicked()).
class PictureButton : public QAbstractButton {
    Q_OBJECT
  public:
    explicit PictureButton(QWidget* parent = nullptr);

    const QImage& picture() const { return picture_; }
    void setPicture(const QImage& picture);
    std::optional<ColourValue> maskColor() const { return maskColor_; }
    void setMaskColor(std::optional<ColourValue> colour);
    ColourValue backColor() const { return backColor_; }
    void setBackColor(ColourValue colour);
    ColourValue foreColor() const { return foreColor_; }
    void setForeColor(ColourValue colour);

    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void rebuildKeyed();

    QImage picture_;
    QImage keyed_;
    std::optional<ColourValue> maskColor_;
    ColourValue backColor_ = 0x8000000Fu;
    ColourValue foreColor_ = 0x80000012u;
};

} // namespace kickdeck
