#include "app/navigator.h"

#include <QMessageBox>
#include <QTimer>

#include "base/fileerror.h"
#include "match/ui/frmmatch.h"
#include "shell/titlemenu.h"
#include "shell/ui/frmreadme.h"
#include "shell/ui/frmskinselect.h"
#include "shell/ui/frmtitle.h"
#include "teams/ui/frmteamselect.h"
#include "tournament/championshiplist.h"
#include "widgets/messageboxes.h"

namespace kickdeck {

namespace {

void plainBox(const std::string& title, const std::string& text) {
    QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(title),
                    QString::fromStdString(text), QMessageBox::Ok);
    applyGameLook(box);
    box.exec();
}

void bringToFront(QWidget* window) {
    // A new window comes up in front anyway; one already open is raised.
    const bool wasVisible = window->isVisible();
    window->show();
    if (wasVisible)
        window->raise();
    window->activateWindow();
}

} // namespace

Navigator::Navigator(std::filesystem::path gameFolder, ShellState& shell, Random& random,
                     Messages& messages, QObject* parent)
    : QObject(parent), gameFolder_(std::move(gameFolder)), shell_(shell), random_(random),
      messages_(messages), notice_(plainBox) {}

Navigator::~Navigator() {
    // Windows still open when the program ends go with it.
    for (QWidget* screen :
         {static_cast<QWidget*>(match_.data()), static_cast<QWidget*>(teamSelect_.data()),
          static_cast<QWidget*>(skinSelect_.data()), static_cast<QWidget*>(readme_.data()),
          static_cast<QWidget*>(title_.data())})
        delete screen;
}

FrmTitle* Navigator::title() const {
    return title_.data();
}
FrmReadme* Navigator::readme() const {
    return readme_.data();
}
FrmSkinSelect* Navigator::skinSelect() const {
    return skinSelect_.data();
}
FrmTeamSelect* Navigator::teamSelect() const {
    return teamSelect_.data();
}
FrmMatch* Navigator::match() const {
    return match_.data();
}

bool Navigator::anyScreen() const {
    return title_ || readme_ || skinSelect_ || teamSelect_ || match_;
}

void Navigator::watch(QObject* screen) {
    // Checked once the deletion is complete, as the pointers clear then.
    connect(screen, &QObject::destroyed, this,
            [this] { QTimer::singleShot(0, this, &Navigator::screenGone); });
}

void Navigator::screenGone() {
    if (!anyScreen() && !quitting_)
        emit allScreensClosed();
}

void Navigator::unload(QWidget* screen) {
    if (screen)
        screen->close();
}

void Navigator::reportLoadErrors(const std::vector<std::string>& errors) {
    if (errors.empty())
        return;
    std::string text;
    for (const std::string& error : errors)
        text += (text.empty() ? "" : "\n") + error;
    messages_.error(text);
}

// ---- The title ----

bool Navigator::start() {
    return loadTitle();
}

bool Navigator::loadTitle() {
    if (title_) {
        // Already there (a championship select that was left): back to it.
        title_->setEnabled(true);
        bringToFront(title_);
        return true;
    }
    try {
        ComputeFolders(shell_, gameFolder_);
    } catch (const FileError& error) {
        messages_.error(error.what());
        // Later returns keep the folders of the last good load; without
        // any there is nothing to show.
        if (shell_.ProgramFolder.empty())
            return false;
    }
    auto* title = new FrmTitle(shell_);
    title_ = title;
    watch(title);
    connect(title, &FrmTitle::cmdNewFriendlyClicked, this, &Navigator::friendlyMatch);
    connect(title, &FrmTitle::cmdTournamentClicked, this, &Navigator::startChampionship);
    connect(title, &FrmTitle::cmdHelpClicked, this, &Navigator::viewReadme);
    connect(title, &FrmTitle::cmdSelectSkinClicked, this, &Navigator::selectCardset);
    connect(title, &FrmTitle::cmdAboutClicked, this, &Navigator::credits);
    connect(title, &FrmTitle::cmdQuitClicked, this, &Navigator::quit);
    bringToFront(title);
    reportLoadErrors(title->loadErrors());
    return true;
}

void Navigator::friendlyMatch() {
    try {
        chooseMode(shell_, kFriendlyMode);
    } catch (const FileError& error) {
        messages_.error(error.what());
        return;
    }
    openTeamSelect();
}

void Navigator::startChampionship() {
    try {
        chooseMode(shell_, kTournamentMode);
    } catch (const FileError& error) {
        messages_.error(error.what());
        return;
    }
    if (!title_)
        return;
    title_->setEnabled(false);
    notice_("Start VALO 2004", "The championship is not available yet.");
    if (title_)
        title_->setEnabled(true);
}

void Navigator::viewReadme() {
    if (readme_) {
        bringToFront(readme_);
        return;
    }
    auto* readme = new FrmReadme(shell_);
    readme_ = readme;
    watch(readme);
    bringToFront(readme);
}

void Navigator::selectCardset() {
    // The screen opens even with nothing to choose from, so Back always
    // leads home; what went wrong is told once it is up.
    auto* screen = new FrmSkinSelect(shell_, messages_);
    skinSelect_ = screen;
    watch(screen);
    connect(screen, &FrmSkinSelect::back, this, &Navigator::skinSelectBack);
    bringToFront(screen);
    reportLoadErrors(screen->loadErrors());
    unload(title_);
}

void Navigator::skinSelectBack() {
    // The title's load turns the cardset file into CardsFolder.
    loadTitle();
    unload(skinSelect_);
}

void Navigator::credits() {
    notice_("Credits", creditsText());
}

void Navigator::quit() {
    // Nothing is saved: every window closes at once and the program ends.
    quitting_ = true;
    for (QWidget* screen :
         {static_cast<QWidget*>(match_.data()), static_cast<QWidget*>(teamSelect_.data()),
          static_cast<QWidget*>(skinSelect_.data()), static_cast<QWidget*>(readme_.data()),
          static_cast<QWidget*>(title_.data())})
        unload(screen);
    emit allScreensClosed();
}

// ---- Team selection ----

void Navigator::openTeamSelect() {
    const ChampionshipValues& values = championshipValues();
    FrmTeamSelect* screen = nullptr;
    try {
        screen = new FrmTeamSelect(
            shell_, {values.BaseName, values.TeamCount, values.RandomizeGroups}, messages_);
    } catch (const FileError& error) {
        // The title stays, so the player can try again or go elsewhere.
        messages_.error(error.what());
        return;
    }
    teamSelect_ = screen;
    watch(screen);
    connect(screen, &FrmTeamSelect::finished, this, &Navigator::teamSelectFinished);
    bringToFront(screen);
    reportLoadErrors(screen->loadErrors());
    unload(title_);
}

void Navigator::teamSelectFinished(TeamSelectNext next) {
    switch (next) {
    case TeamSelectNext::Stay:
        return;
    case TeamSelectNext::Match:
        openMatch();
        return;
    case TeamSelectNext::Championship:
        notice_("VALO 2004", "The championship screen is not available yet.");
        loadTitle();
        unload(teamSelect_);
        return;
    case TeamSelectNext::Title:
        loadTitle();
        unload(teamSelect_);
        return;
    }
}

// ---- The match ----

void Navigator::openMatch() {
    openingMatch_ = true;
    auto* match = new FrmMatch(shell_, random_, messages_, *this);
    match_ = match;
    watch(match);
    if (!match->isLoaded()) {
        // The match tells the player what is wrong and closes itself; team
        // selection stays with the choices as they were.
        return;
    }
    openingMatch_ = false;
    bringToFront(match);
    unload(teamSelect_);
}

void Navigator::EndGame() {
    // No championship screen to hand the result to: the title is where
    // every mode returns.
    loadTitle();
}

void Navigator::showTitle() {
    loadTitle();
}

void Navigator::matchClosedByUser() {
    if (openingMatch_) {
        openingMatch_ = false;
        if (teamSelect_)
            return;
    }
    if (!quitting_)
        loadTitle();
}

} // namespace kickdeck
