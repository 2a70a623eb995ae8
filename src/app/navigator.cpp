#include "app/navigator.h"

#include <QMessageBox>
#include <QTimer>

#include "base/fileerror.h"
#include "match/ui/frmmatch.h"
#include "shell/cardsets.h"
#include "shell/titlemenu.h"
#include "shell/ui/cardpictureprobe.h"
#include "shell/ui/frmreadme.h"
#include "shell/ui/frmskinselect.h"
#include "shell/ui/frmtitle.h"
#include "teams/ui/frmteamselect.h"
#include "tournament/championshiplist.h"
#include "tournament/keptchampionship.h"
#include "tournament/ui/frmtournament.h"
#include "tournament/ui/frmtournamentselect.h"
#include "widgets/hovercommand.h"
#include "widgets/layout.h"
#include "widgets/messageboxes.h"
#include "widgets/screenkeys.h"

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
      messages_(messages), notice_(plainBox) {
    new ScreenKeys({.escape = [this](QWidget* window) { goBack(window); },
                    .help = [this](QWidget*) { viewReadme(); },
                    .quit = [this](QWidget*) { quit(); }},
                   this);
}

void Navigator::goBack(QWidget* window) {
    // Esc is the screen's own way back and nothing else: the title and a
    // match have none, and the championship's "Quit To Main Menu" leaves a
    // championship (kept, but put away), so it stays a deliberate click.
    if (window == teamSelect_ || window == skinSelect_) {
        if (auto* back = findControl<HoverCommand>(window, QStringLiteral("cmdBack")))
            back->click();
    } else if (window == readme_ || window == tournamentSelect_) {
        window->close();
    }
}

Navigator::~Navigator() {
    // Windows still open when the program ends go with it.
    for (QWidget* screen : screens())
        delete screen;
}

std::vector<QWidget*> Navigator::screens() const {
    // The match first: it may still hand back to the championship.
    std::vector<QWidget*> all;
    for (QWidget* screen :
         {static_cast<QWidget*>(match_.data()), static_cast<QWidget*>(tournament_.data()),
          static_cast<QWidget*>(tournamentSelect_.data()),
          static_cast<QWidget*>(teamSelect_.data()), static_cast<QWidget*>(skinSelect_.data()),
          static_cast<QWidget*>(readme_.data()), static_cast<QWidget*>(title_.data())})
        if (screen)
            all.push_back(screen);
    return all;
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
FrmTournamentSelect* Navigator::tournamentSelect() const {
    return tournamentSelect_.data();
}
FrmTournament* Navigator::tournament() const {
    return tournament_.data();
}

bool Navigator::anyScreen() const {
    return !screens().empty();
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
    std::string cardsetNotice;
    try {
        ComputeFolders(shell_, gameFolder_);
        CardPictureProbe probe;
        cardsetNotice = keepCardsetInForce(shell_, probe);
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
    std::vector<std::string> errors = title->loadErrors();
    if (!cardsetNotice.empty() && cardsetNotice != cardsetNoticeTold_)
        errors.push_back(cardsetNotice);
    cardsetNoticeTold_ = cardsetNotice;
    reportLoadErrors(errors);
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
    if (!title_ || tournamentSelect_)
        return;
    // A championship in progress is offered first; No goes on to the
    // choice of a new one, which replaces it only once it has started.
    ContinueOffer offer = offerKeptChampionship(shell_.ProgramFolder, messages_);
    if (offer.choice == ContinueOffer::Choice::Back)
        return;
    if (offer.choice == ContinueOffer::Choice::Continue) {
        openKeptChampionship(*offer.kept);
        return;
    }
    auto* select = new FrmTournamentSelect(shell_, championship_, messages_);
    tournamentSelect_ = select;
    watch(select);
    connect(select, &FrmTournamentSelect::championshipChosen, this, &Navigator::championshipChosen);
    connect(select, &FrmTournamentSelect::closedWithoutChoice, this, [this] {
        if (!quitting_)
            loadTitle();
    });
    // The title stays in sight but takes no clicks while the choice is open.
    title_->setEnabled(false);
    bringToFront(select);
    reportLoadErrors(select->loadErrors());
}

void Navigator::championshipChosen() {
    // Team selection unloads the title once it stands; if it cannot open,
    // the title is there to go on from.
    if (title_)
        title_->setEnabled(true);
    openTeamSelect();
    unload(tournamentSelect_);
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
    // Nothing more is written: every window closes at once and the program
    // ends. A championship in progress was kept after its last change.
    quitting_ = true;
    for (QWidget* screen : screens())
        unload(screen);
    emit allScreensClosed();
}

// ---- Team selection ----

void Navigator::openTeamSelect() {
    const ChampionshipValues& values = championship_;
    FrmTeamSelect* screen = nullptr;
    try {
        const ChampionshipChoice choice{values.BaseName, values.TeamCount, values.RandomizeGroups,
                                        values.ListLine > 0 ? kChampionshipListName : "",
                                        values.ListLine};
        screen = new FrmTeamSelect(shell_, choice, messages_);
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
        openChampionship();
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
    if (!tournament_) {
        // No championship to hand the result to: the title is where every
        // mode returns.
        loadTitle();
        return;
    }
    // The match closes itself once this returns.
    championshipNext(tournament_->EndGame());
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
    // The championship was kept before this fixture, so closing its window
    // now loses nothing: continued, it plays the fixture again.
    unload(tournament_);
    if (!quitting_)
        loadTitle();
}

// ---- The championship ----

void Navigator::openChampionship() {
    auto* screen = new FrmTournament(shell_, championship_, random_, messages_);
    if (!screen->isLoaded()) {
        // The championship has told the player why it cannot start.
        delete screen;
        loadTitle();
        unload(teamSelect_);
        return;
    }
    showChampionship(screen);
    unload(teamSelect_);
}

void Navigator::showChampionship(FrmTournament* screen) {
    tournament_ = screen;
    watch(screen);
    connect(screen, &FrmTournament::next, this, &Navigator::championshipNext);
    bringToFront(screen);
    reportLoadErrors(screen->loadErrors());
}

void Navigator::openKeptChampionship(const KeptChampionship& kept) {
    championship_ = kept.values;
    auto* screen = new FrmTournament(shell_, championship_, random_, messages_, &kept);
    if (!screen->isLoaded()) {
        // Told already; the title is still there to go on from.
        delete screen;
        return;
    }
    showChampionship(screen);
    unload(title_);
}

void Navigator::championshipNext(ChampionshipNext next) {
    if (!tournament_)
        return;
    switch (next) {
    case ChampionshipNext::Stay:
        if (!tournament_->isVisible())
            bringToFront(tournament_);
        return;
    case ChampionshipNext::OpenMatch:
        openChampionshipMatch();
        return;
    case ChampionshipNext::ShowTitle:
        loadTitle();
        unload(tournament_);
        return;
    }
}

void Navigator::openChampionshipMatch() {
    auto* match = new FrmMatch(shell_, random_, messages_, *this);
    match_ = match;
    watch(match);
    if (!match->isLoaded()) {
        // The match tells the player what is wrong and closes itself as if
        // the player had closed it: back to the title.
        return;
    }
    // Hidden, not unloaded: the championship waits for the result.
    tournament_->hide();
    bringToFront(match);
}

} // namespace kickdeck
