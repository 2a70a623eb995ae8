#pragma once

#include <QLabel>

#include "base/colour.h"

namespace kickdeck {

// A label as the layouts describe it: optional single border, a back colour
// or a transparent background (the window's picture shows through), a text
// colour, and the text wrapped at word boundaries from the top, aligned left,
// centred or right. Colours may be system colours; they are resolved through
// the palette when drawn. Clicks are reported, as several screens use labels
// as choices; a label that takes the keyboard focus (a ChoiceGroup member)
// shows the dotted focus rectangle once the keyboard cues are on.
class Label : public QLabel {
    Q_OBJECT
  public:
    explicit Label(QWidget* parent = nullptr);

    QString caption() const { return text(); }
    void setCaption(const QString& caption) { setText(caption); }
    bool border() const { return border_; }
    void setBorder(bool border);
    bool isTransparent() const { return transparent_; }
    void setTransparent(bool transparent);
    ColourValue backColor() const { return backColor_; }
    void setBackColor(ColourValue colour);
    ColourValue foreColor() const { return foreColor_; }
    void setForeColor(ColourValue colour);
    // Horizontal alignment only; text always starts at the top.
    void setTextAlignment(Qt::Alignment horizontal);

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
    bool border_ = false;
    bool transparent_ = false;
    bool pressed_ = false;
    ColourValue backColor_ = 0x8000000Fu;
    ColourValue foreColor_ = 0x80000012u;
    // The text colour last put into the palette.
    QColor shownFore_;
};

// Writes to the label only what changed from the view it showed before
// (everything when there was none), so an unchanged label does not repaint.
// A view has text, back and fore colours and visibility.
template <class View> void applyLabelView(Label* label, const View& now, const View* before) {
    if (!before || before->text != now.text)
        label->setCaption(QString::fromStdString(now.text));
    if (!before || before->back != now.back)
        label->setBackColor(now.back);
    if (!before || before->fore != now.fore)
        label->setForeColor(now.fore);
    if (!before || before->visible != now.visible)
        label->setVisible(now.visible);
}

} // namespace kickdeck
