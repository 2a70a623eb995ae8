/*
 * Shows the readme in a text browser and decides for each clicked link whether it is followed. The
 * browser opens nothing by itself: a click arrives in follow(), which scrolls, loads a page that
 * inside() accepts, or does nothing.
 */
#include "shell/ui/frmreadme.h"

#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>

#include "base/paths.h"
#include "widgets/layout.h"

namespace kickdeck {

namespace {

constexpr int kReadmeWidthTwips = 12180;
constexpr int kReadmeHeightTwips = 8520;

// Compares canonical paths, so ".." and symbolic links are judged by where they really lead. A
// file that does not exist has an empty canonical path and is refused; the slash keeps a root
// /a/game from matching /a/game2/x.htm.
bool inside(const std::filesystem::path& folder, const QString& file) {
    const QString root = QFileInfo(QString::fromStdString(folder.string())).canonicalFilePath();
    const QString target = QFileInfo(file).canonicalFilePath();
    return !root.isEmpty() && !target.isEmpty() &&
           (target == root || target.startsWith(root + QLatin1Char('/')));
}

} // namespace

FrmReadme::FrmReadme(const ShellState& shell, QWidget* parent)
    : ScreenWindow(QStringLiteral("Readme"), kReadmeWidthTwips, kReadmeHeightTwips, parent),
      programFolder_(shell.ProgramFolder) {
    setObjectName(QStringLiteral("frmReadme"));
    // Closing deletes the object, so it has to be created with new.
    setAttribute(Qt::WA_DeleteOnClose);
    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("Browser"));
    browser_->setAccessibleName(QStringLiteral("Readme"));
    browser_->setGeometry(TwipsRect{0, 0, 12175, 8520}.pixels());
    browser_->setOpenLinks(false);
    connect(browser_, &QTextBrowser::anchorClicked, this, &FrmReadme::follow);

    const std::filesystem::path file = resolvePath(programFolder_, "Readme.htm");
    const QString path = QString::fromStdString(file.string());
    if (QFileInfo(path).isReadable()) {
        browser_->setSource(QUrl::fromLocalFile(path));
    } else {
        // The view's own word for a document it cannot show.
        browser_->setHtml(QStringLiteral("<h2>The page cannot be displayed</h2><p>%1 could not "
                                         "be opened.</p>")
                              .arg(path.toHtmlEscaped()));
    }
}

void FrmReadme::follow(const QUrl& url) {
    // A jump inside the document.
    if (url.scheme().isEmpty() && url.path().isEmpty() && url.hasFragment()) {
        browser_->scrollToAnchor(url.fragment());
        return;
    }
    // A relative link counts from the page on show, not from the program folder: b.htm clicked in
    // docs/a.htm means docs/b.htm.
    const QUrl target = browser_->source().resolved(url);
    if (target.isLocalFile() && inside(programFolder_, target.toLocalFile()))
        browser_->setSource(target);
}

} // namespace kickdeck
