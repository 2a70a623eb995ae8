#pragma once

#include <QImage>
#include <QWidget>

#include "base/colour.h"

namespace kickdeck {

// An image or a picture box. The picture is drawn stretched over the control
// or at its own size from the top-left corner. An image is transparent where
// it has no picture; a picture box fills its back colour first and may have a
// sunken border, inside which the picture is drawn. Clicks are reported (the
// card places and the championship pictures are clicked); a box that takes
// the keyboard focus shows the focus rectangle once the keyboard cues are on.
class ImageBox : public QWidget {
    Q_OBJECT
  public:
    explicit ImageBox(QWidget* parent = nullptr);

    const QImage& picture() const { return picture_; }
    void setPicture(const QImage& picture);
    bool stretch() const { return stretch_; }
    void setStretch(bool stretch);
    bool border() const { return border_; }
    void setBorder(bool border);
    bool isTransparent() const { return transparent_; }
    void setTransparent(bool transparent);
    ColourValue backColor() const { return backColor_; }
    void setBackColor(ColourValue colour);

    // The area the picture is drawn into: the control, less the border.
    QRect pictureRect() const;

  public slots:
    // What a click does, for the keyboard and a screen reader's press.
    void click() { emit clicked(); }

  signals:
    void clicked();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    QImage picture_;
    bool stretch_ = false;
    bool border_ = false;
    bool transparent_ = true;
    bool pressed_ = false;
    ColourValue backColor_ = 0x8000000Fu;
};

} // namespace kickdeck
