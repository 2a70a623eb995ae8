#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>

#include "base/colour.h"

class QCloseEvent;
class QKeyEvent;

namespace kickdeck {

// A screen's top-level window: fixed client size given in twips (15 a pixel),
// a close box but neither minimise nor maximise box, centred on the screen
// when first shown, and a background picture drawn at its own size from the
// top-left corner over the back colour.
//
// Key preview: when on, every key press and release aimed at the window or
// any control in it is first offered through previewKeyDown/previewKeyUp.
// The event arrives ignored; a handler that accepts it (event->accept())
// keeps it from the control, otherwise the control gets it as usual.
//
// closing() is emitted when the user (or close()) asks the window to close; a
// handler may call event->ignore() to keep the window open.
class ScreenWindow : public QWidget {
    Q_OBJECT
  public:
    ScreenWindow(const QString& caption, int widthTwips, int heightTwips,
                 QWidget* parent = nullptr);

    // For layouts given in pixels.
    void setClientSizePixels(int width, int height);

    const QImage& backgroundPicture() const { return background_; }
    void setBackgroundPicture(const QImage& picture);
    ColourValue backColor() const { return backColor_; }
    void setBackColor(ColourValue colour);

    bool keyPreview() const { return keyPreview_; }
    void setKeyPreview(bool preview);

    void centreOnScreen();

  signals:
    void previewKeyDown(QKeyEvent* event);
    void previewKeyUp(QKeyEvent* event);
    void closing(QCloseEvent* event);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QImage background_;
    ColourValue backColor_ = 0x8000000Fu;
    bool keyPreview_ = false;
    bool centred_ = false;
    // A key event that bubbles up from a control passes the filter once per
    // widget; it is offered only the first time. The window system hands
    // every key event over at the same address, so a pass counts as the same
    // event only when it is the same key coming up to the parent of the
    // widget that had it last.
    const QEvent* lastPreviewed_ = nullptr;
    QPointer<QWidget> lastHop_;
    int lastType_ = 0;
    int lastKey_ = 0;
};

} // namespace kickdeck
