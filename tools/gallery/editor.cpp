// The team editor's window: a division loaded with one team picked, and the
// same window answering a Submit whose colour is out of range with its
// message box. The editor works on a scratch copy of the game folder's data,
// so the gallery never writes to the game folder.

#include <memory>

#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QTemporaryDir>

#include "base/paths.h"
#include "editor/ui/frmteamedit.h"
#include "gallery.h"
#include "widgets/hovercommand.h"
#include "widgets/label.h"
#include "widgets/layout.h"
#include "widgets/messageboxes.h"
#include "widgets/recordingmessages.h"

namespace kickdeck::gallery {
namespace {

QImage notePage(const QString& text) {
    QImage image(812, 80, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.drawText(image.rect().adjusted(8, 8, -8, -8), Qt::TextWordWrap, text);
    return image;
}

// A game folder of its own: copies of the data files, the real pictures.
struct ScratchFolder {
    explicit ScratchFolder(const Context& context) {
        const std::filesystem::path files = resolvePath(context.gameFolder, "Files");
        if (!std::filesystem::is_directory(files))
            return;
        path = dir.path().toStdString();
        std::filesystem::create_directories(path / "Files");
        for (const auto& entry : std::filesystem::directory_iterator(files))
            std::filesystem::copy_file(entry.path(), path / "Files" / entry.path().filename());
        std::filesystem::create_directory_symlink(
            std::filesystem::absolute(resolvePath(context.gameFolder, "pictures")),
            path / "pictures");
    }
    QTemporaryDir dir;
    std::filesystem::path path;
};

struct Editor {
    explicit Editor(const Context& context) : scratch(context) {
        if (scratch.path.empty())
            return;
        window = std::make_unique<FrmTeamEdit>(shell, scratch.path, messages);
        window->show();
        if (!window->startUp())
            window.reset();
    }
    QImage grab() { return grabWidget(*window); }

    ScratchFolder scratch;
    ShellState shell;
    RecordingMessages messages;
    std::unique_ptr<FrmTeamEdit> window;
};

QImage renderDivision(const Context& context) {
    Editor editor(context);
    if (!editor.window)
        return notePage(QStringLiteral("The editor could not open on the game folder"));
    // The third division, with its fourth team picked.
    auto* division = findControl<QComboBox>(editor.window.get(), QStringLiteral("cmbDivision"));
    if (division->count() >= 3) {
        division->setCurrentIndex(2);
        emit division->activated(2);
    }
    emit findControl<Label>(editor.window.get(), QStringLiteral("lblTeamName(4)"))->clicked();
    return editor.grab();
}

QImage renderMessage(const Context& context) {
    Editor editor(context);
    if (!editor.window)
        return notePage(QStringLiteral("The editor could not open on the game folder"));
    auto* red = findControl<QLineEdit>(editor.window.get(), QStringLiteral("txtBackColour(1)"));
    red->setText(QStringLiteral("300"));
    emit red->textEdited(red->text());
    emit findControl<HoverCommand>(editor.window.get(), QStringLiteral("cmdSubmit"))->Click();
    QImage shot = editor.grab();
    if (editor.messages.errors().empty())
        return shot;

    // The box as the player sees it, over the middle of the window.
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Error"),
                    QString::fromStdString(editor.messages.errors().front()), QMessageBox::Ok,
                    editor.window.get());
    applyGameLook(box);
    box.show();
    const QImage boxShot = grabWidget(box);
    box.hide();
    // The offscreen platform draws no title bar, so the box gets a plain one
    // with its title.
    // Both shots are placed in window coordinates, which at a scaled
    // screen are fewer than their pixels.
    QPainter p(&shot);
    const int titleHeight = 22;
    const QSize shotSize = shot.deviceIndependentSize().toSize();
    const QSize boxSize = boxShot.deviceIndependentSize().toSize();
    const QPoint at((shotSize.width() - boxSize.width()) / 2,
                    (shotSize.height() - boxSize.height() + titleHeight) / 2);
    const QRect title(at.x(), at.y() - titleHeight, boxSize.width(), titleHeight);
    p.fillRect(title.united(QRect(at, boxSize)).adjusted(-1, -1, 1, 1), QColor(60, 60, 60));
    p.fillRect(title, QColor(52, 72, 110));
    p.setPen(Qt::white);
    p.drawText(title.adjusted(8, 0, -8, 0), Qt::AlignVCenter | Qt::AlignLeft, box.windowTitle());
    p.drawImage(at, boxShot);
    return shot;
}

const Registration division("editor", "Team editor, a division loaded and a team picked",
                            renderDivision);
const Registration message("editor-message", "Team editor, Submit with a colour out of range",
                           renderMessage);

} // namespace
} // namespace kickdeck::gallery
