#pragma once

#include "shell/folders.h"
#include "widgets/screenwindow.h"

class QTextBrowser;
class QUrl;

namespace kickdeck {

// The readme viewer, "Readme": the game's Readme.htm in an HTML view that
// fills the window. Links inside the game folder are followed in place;
// links that lead elsewhere are not opened, so a document can never start
// another program or reach the network. The window deletes itself when it
// closes.
class FrmReadme : public ScreenWindow {
    Q_OBJECT
  public:
    explicit FrmReadme(const ShellState& shell, QWidget* parent = nullptr);

    QTextBrowser* browser() const { return browser_; }

  private:
    void follow(const QUrl& url);

    QTextBrowser* browser_ = nullptr;
    std::filesystem::path programFolder_;
};

} // namespace kickdeck
