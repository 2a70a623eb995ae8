/*
 * Shows the championship's view in Qt controls and hands the player's button presses to the
 * championship. A press goes through forward, which makes the call and then redraws; the redraw
 * compares the new view with a copy of the one drawn last and touches only what differs. Presses
 * that can leave the screen then emit next, so the listener hears the outcome after the redraw.
 * The constructor builds the controls, loads the pictures and only then starts or resumes the
 * championship; if that fails, loaded_ stays false and no press or redraw reaches the
 * championship.
 */
#include "tournament/ui/frmtournament.h"

#include <QCloseEvent>
#include <QKeySequence>
#include <QShortcut>
#include <QTimer>

#include "base/fileerror.h"
#include "tournament/ui/tournamentlayout.h"
#include "widgets/hovercommand.h"
#include "widgets/imagebox.h"
#include "widgets/label.h"
#include "widgets/pictures.h"

namespace kickdeck {

namespace {

// The screen's own light yellow texts keep their look; only the words and
// whether they show come from the championship.
void applyHeading(Label* label, const TournamentLabel& now, const TournamentLabel* before) {
    // A null `before` means nothing has been drawn yet, so everything is set. The other apply
    // helpers follow the same rule.
    if (!before || before->text != now.text)
        label->setCaption(toQString(now.text));
    if (!before || before->visible != now.visible)
        label->setVisible(now.visible);
}

void applyButton(HoverCommand* button, const TournamentButton& now,
                 const TournamentButton* before) {
    if (!before || before->caption != now.caption)
        button->setCaption(toQString(now.caption));
    if (!before || before->visible != now.visible)
        button->setVisible(now.visible);
    if (!before || before->enabled != now.enabled)
        button->setEnabled(now.enabled);
}

// The label's own inner edge, 1 pixel of border, and on the marked side
// room for the marker, so a long name never runs under it.
constexpr int kMarkerRoom = 1 + 4 + 16 + 2;

// Takes the old value by pointer so that a caller can pass a member of the last view, or null to
// set the widget regardless.
void applyVisible(QWidget* widget, bool now, const bool* before) {
    if (!before || *before != now)
        widget->setVisible(now);
}

} // namespace

FrmTournament::FrmTournament(const ShellState& shell, const ChampionshipValues& values,
                             Random& random, Messages& messages, const KeptChampionship* kept,
                             QWidget* parent)
    : ScreenWindow(QStringLiteral("VALO 2004"), kTournamentWidthTwips, kTournamentHeightTwips,
                   parent),
      programFolder_(shell.ProgramFolder), picturesFolder_(shell.PicturesFolder),
      messages_(messages), championship_(shell.ProgramFolder, values, random, messages) {
    setObjectName(QStringLiteral("frmTournament"));
    // The controls must exist before the pictures are set on them, and both come before the
    // championship starts, because the first render writes to the controls.
    buildScreen();
    loadPictures();
    championship_.setKeeping(true);
    loaded_ = kept ? championship_.resume(*kept) : championship_.load();
    // Leaving here skips the closing handler, so keep() is not called for a championship that
    // never started.
    if (!loaded_)
        return;
    // However the window goes, the championship is there to continue.
    connect(this, &ScreenWindow::closing, this, [this] { championship_.keep(); });
    // No view has been drawn yet and the controls still stand as the layout made them, so every
    // property is written once.
    renderAll(true);
    // Only once the championship has started: a screen that could not start
    // is simply destroyed by its opener.
    setAttribute(Qt::WA_DeleteOnClose);
}

FrmTournament::~FrmTournament() = default;

// Creates the controls from the layout table, then looks each one up by name. The arrays are
// numbered from 1 like those of TournamentView, and element 0 is not filled here.
void FrmTournament::buildScreen() {
    buildControls(this, tournamentLayout());
    lblRoundDesc_ = requireControl<Label>(this, QStringLiteral("lblRoundDesc"));
    lblLeg_ = requireControl<Label>(this, QStringLiteral("lblLeg"));
    for (int r = 1; r <= 8; ++r)
        lblFirstLeg_[r] =
            requireControl<Label>(this, indexedName(QStringLiteral("lblFirstLeg"), r));
    for (int i = 1; i <= 16; ++i) {
        imgHuman_[i] = requireControl<ImageBox>(this, indexedName(QStringLiteral("imgHuman"), i));
        lblTeamName_[i] =
            requireControl<Label>(this, indexedName(QStringLiteral("lblTeamName"), i));
        lblScore_[i] = requireControl<Label>(this, indexedName(QStringLiteral("lblScore"), i));
    }
    shpMarker_ = requireControl<ImageBox>(this, QStringLiteral("shpMarker"));
    cmdUp_ = requireControl<HoverCommand>(this, QStringLiteral("cmdUp"));
    cmdDown_ = requireControl<HoverCommand>(this, QStringLiteral("cmdDown"));
    lblPages_ = requireControl<Label>(this, QStringLiteral("lblPages"));
    lblGroup_ = requireControl<Label>(this, QStringLiteral("lblGroup"));
    // Column c must mean the same count in the title names, the count names and the view's values,
    // because renderAll pairs them by index alone.
    const auto titles = groupTitleNames();
    const auto counts = groupCountNames();
    for (int c = 0; c < 7; ++c)
        groupTitles_[c] = requireControl<Label>(this, QString::fromLatin1(titles[c]));
    for (int r = 1; r <= 5; ++r) {
        TableRowControls& row = tableRows_[r];
        row.lblPos = requireControl<Label>(this, indexedName(QStringLiteral("lblPos"), r));
        row.lblGroupTeam =
            requireControl<Label>(this, indexedName(QStringLiteral("lblGroupTeam"), r));
        imgHumanTeam_[r] =
            requireControl<ImageBox>(this, indexedName(QStringLiteral("imgHumanTeam"), r));
        for (int c = 0; c < 7; ++c)
            row.counts[c] =
                requireControl<Label>(this, indexedName(QString::fromLatin1(counts[c]), r));
    }
    cmdPrevious_ = requireControl<HoverCommand>(this, QStringLiteral("cmdPrevious"));
    cmdNext_ = requireControl<HoverCommand>(this, QStringLiteral("cmdNext"));
    cmdGroups_ = requireControl<HoverCommand>(this, QStringLiteral("cmdGroups"));
    cmdQuit_ = requireControl<HoverCommand>(this, QStringLiteral("cmdQuit"));
    cmdPlayNext_ = requireControl<HoverCommand>(this, QStringLiteral("cmdPlayNext"));
    cmdSkip_ = requireControl<HoverCommand>(this, QStringLiteral("cmdSkip"));
    picTrophy_ = requireControl<ImageBox>(this, QStringLiteral("picTrophy"));
    lblEndMessage_ = requireControl<Label>(this, QStringLiteral("lblEndMessage"));
    // Enter and Space drive the championship from the start.
    cmdPlayNext_->setFocus();
    // Tab reads the buttons as the screen stands: the group view's Previous
    // and Next at mid-height, the list's Up and Down, then the bottom row.
    QWidget* const order[] = {cmdPrevious_, cmdNext_, cmdUp_,       cmdDown_,
                              cmdGroups_,   cmdQuit_, cmdPlayNext_, cmdSkip_};
    // Each call links two neighbours, so eight buttons take seven calls and the loop stops one
    // short of the end.
    for (size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);
    // These two are pictures without a text of their own, so a screen reader needs a name for
    // them.
    shpMarker_->setAccessibleName(QStringLiteral("Next match"));
    picTrophy_->setAccessibleName(QStringLiteral("Trophy"));

    // The two buttons that can leave the screen tell the navigator; the
    // others only change what is shown.
    connect(cmdPlayNext_, &HoverCommand::Click, this,
            [this] { drive(&Championship::cmdPlayNextClick); });
    // The focus moves only while Play Next is on show; isVisible is also false when the whole
    // window has been hidden.
    connect(cmdSkip_, &HoverCommand::Click, this, [this] {
        drive(&Championship::cmdSkipClick);
        // Where the skip stops the player's own match is next: Enter plays it.
        if (loaded_ && cmdPlayNext_->isVisible())
            cmdPlayNext_->setFocus();
    });
    // S skips from anywhere on the screen, as the button does; Tab reaches
    // the button too.
    auto* skipKey = new QShortcut(QKeySequence(Qt::Key_S), this);
    // A shortcut knows nothing of the button's state, so a hidden or disabled button is ruled out
    // here. Emitting Click takes the button's own path, with the focus move that follows it.
    connect(skipKey, &QShortcut::activated, this, [this] {
        if (cmdSkip_->isVisible() && cmdSkip_->isEnabled())
            emit cmdSkip_->Click();
    });
    cmdSkip_->setAccessibleDescription(
        QStringLiteral("Plays the computer's fixtures up to your team's next match, or to the "
                       "champion once no human team is left. Key: S"));
    // Quitting does not use drive, so no question about the human teams being out comes after it.
    // The outcome is emitted even when it is Stay.
    connect(cmdQuit_, &HoverCommand::Click, this, [this] {
        ChampionshipNext after = ChampionshipNext::Stay;
        forward([&] { after = championship_.cmdQuitClick(); });
        emit next(after);
    });
    connect(cmdGroups_, &HoverCommand::Click, this,
            [this] { forward([&] { championship_.cmdGroupsClick(); }); });
    connect(cmdNext_, &HoverCommand::Click, this,
            [this] { forward([&] { championship_.cmdNextClick(); }); });
    connect(cmdPrevious_, &HoverCommand::Click, this,
            [this] { forward([&] { championship_.cmdPreviousClick(); }); });
    connect(cmdUp_, &HoverCommand::Click, this,
            [this] { forward([&] { championship_.cmdUpClick(); }); });
    connect(cmdDown_, &HoverCommand::Click, this,
            [this] { forward([&] { championship_.cmdDownClick(); }); });
}

// Each attempt loads its file before it touches a control, so a load that throws leaves that
// group's controls as they were.
void FrmTournament::loadPictures() {
    auto attempt = [this](auto&& load) { attemptPictureLoad(loadErrors_, load); };
    attempt(
        [&] { setBackgroundPicture(loadPicture(picturesFolder_, QStringLiteral("Back2.jpg"))); });
    attempt([&] {
        const HoverPicture pink =
            HoverPicture::load(picturesFolder_, QStringLiteral("PinkBack.bmp"));
        for (const char* name : tournamentPinkButtons())
            requireControl<HoverCommand>(this, QString::fromLatin1(name))->setBGPicture(pink);
    });
    attempt([&] {
        const HoverPicture option =
            HoverPicture::load(picturesFolder_, QStringLiteral("OptionBack.bmp"));
        for (const char* name : tournamentOptionButtons())
            requireControl<HoverCommand>(this, QString::fromLatin1(name))->setBGPicture(option);
    });
    attempt([&] {
        shpMarker_->setPicture(loadPicture(picturesFolder_, QStringLiteral("football.gif")));
    });
    attempt([&] {
        // One image serves all 21 markers, 16 in the fixture list and 5 in the table. The null
        // tests pass over the unused element 0.
        const QImage human = loadPicture(picturesFolder_, QStringLiteral("HumanMarker.gif"));
        for (ImageBox* marker : imgHuman_)
            if (marker)
                marker->setPicture(human);
        for (ImageBox* marker : imgHumanTeam_)
            if (marker)
                marker->setPicture(human);
    });
}

// `press` is a pointer to a member, so Play Next and Skip share one path: make the call, redraw,
// ask about the human teams if that is due, and emit next once with the final outcome.
void FrmTournament::drive(ChampionshipNext (Championship::*press)()) {
    ChampionshipNext after = ChampionshipNext::Stay;
    forward([&] { after = (championship_.*press)(); });
    // The results of the press are already drawn when TellWhoIsOut runs. Its answer replaces the
    // Stay, so the listener hears only the later outcome.
    if (loaded_ && after == ChampionshipNext::Stay && championship_.outNoticePending())
        forward([&] { after = championship_.TellWhoIsOut(); });
    emit next(after);
}

// Runs from the timer set in EndGame, by which time things may have changed, so the conditions are
// tested again. If the screen is not visible the call does nothing.
void FrmTournament::askAboutTheRest() {
    if (!loaded_ || !championship_.outNoticePending() || !isVisible())
        return;
    ChampionshipNext after = ChampionshipNext::Stay;
    forward([&] { after = championship_.TellWhoIsOut(); });
    // Unlike drive this answers no button press, so a Stay has nothing to report and is not
    // emitted.
    if (after != ChampionshipNext::Stay)
        emit next(after);
}

// The callable hands its result back through a captured variable. When the championship is not
// loaded the call is dropped, and a caller that started from Stay still holds Stay.
template <class F> void FrmTournament::forward(F&& call) {
    if (!loaded_)
        return;
    call();
    render();
}

// The outcome goes back as the return value and next is not emitted. Without a loaded championship
// the answer is ShowTitle, so the caller is not left on a dead screen.
ChampionshipNext FrmTournament::EndGame() {
    if (!loaded_)
        return ChampionshipNext::ShowTitle;
    const ChampionshipNext after = championship_.EndGame();
    render();
    // The player's last match has put the last human team out: asked once
    // the navigator has this screen up again and the match has gone.
    if (after == ChampionshipNext::Stay && championship_.outNoticePending())
        QTimer::singleShot(0, this, &FrmTournament::askAboutTheRest);
    // The question has not been asked yet at this point: a timer of 0 fires only when control is
    // back in the event loop. If its answer ends the stay, that reaches the listener through next.
    return after;
}

void FrmTournament::render() {
    renderAll(false);
}

// Keeps the marker and the room for it in step with the name. `home` picks the side: the left for
// a home team, the right for an away team.
void FrmTournament::renderMarker(Label* label, ImageBox* marker, const TournamentLabel& now,
                                 const TournamentLabel* before, bool home) {
    // Both flags make one state, so hiding a marked name takes its marker away too, while showing
    // or hiding an unmarked name changes nothing here and returns early.
    const bool shown = now.visible && now.marked;
    if (before && (before->visible && before->marked) == shown)
        return;
    // The name keeps clear of the marker; unmarked names sit as designed.
    const int room = shown ? kMarkerRoom : 1;
    // The order is left, top, right, bottom. A marked home name gets 23 pixels on the left (1 + 4
    // + 16 + 2) and 1 on the right; an away name has them the other way round.
    label->setContentsMargins(home ? room : 1, 1, home ? 1 : room, 1);
    label->setAccessibleDescription(shown ? QStringLiteral("Played by a human") : QString());
    marker->setVisible(shown);
}

// The name is looked up below the program folder, not in the pictures folder that loadPictures
// uses. An empty name clears the picture.
void FrmTournament::showTrophy(const std::string& name) {
    if (name.empty()) {
        picTrophy_->setPicture(QImage());
        return;
    }
    try {
        picTrophy_->setPicture(loadPicture(programFolder_, toQString(name)));
    } catch (const FileError& error) {
        // The champion is still named; only the cup is missing.
        picTrophy_->setPicture(QImage());
        // Comes after the picture is cleared, so an earlier cup does not stand behind the error
        // box.
        messages_.error(error.what());
    }
}

void FrmTournament::nameRows(const TournamentView& v) {
    // A row of the list or the table is several labels side by side; a
    // screen reader hears each row whole from its team's label: the
    // fixture with its score, or the team with its position and counts.
    auto rename = [](Label* label, const QString& name) {
        // Every render comes through here, changed or not, so a name that is still right is left
        // alone and not announced to assistive tools again.
        if (label->accessibleName() != name)
            label->setAccessibleName(name);
    };
    for (int i = 1; i <= 16; ++i) {
        const QString score = toQString(v.lblScore[i].text).trimmed();
        // "-" stands for a score not played yet and is not read out.
        const bool played = !score.isEmpty() && score != QLatin1String("-");
        // A team Brazil with score 2 is read as "Brazil 2"; with "-" or an empty score it is just
        // "Brazil".
        rename(lblTeamName_[i], toQString(v.lblTeamName[i].text).trimmed() +
                                    (played ? QStringLiteral(" ") + score : QString()));
    }
    for (int r = 1; r <= 5; ++r) {
        const GroupTableRowView& row = v.tableRows[r];
        // The position is read from the control because the view carries none. With a position
        // caption of 1 a row begins "1. Brazil, played 3, won 2".
        QString name = tableRows_[r].lblPos->caption() + QStringLiteral(". ") +
                       toQString(row.lblGroupTeam.text);
        // The column titles are letters; spoken, they are words.
        static const char* const kSpoken[] = {"played", "won",     "drawn", "lost",
                                              "for",    "against", "points"};
        // The words above follow the order of the view's values, P W D L F A Pts, and must change
        // with it.
        for (int c = 0; c < 7; ++c)
            name += QStringLiteral(", ") + QLatin1String(kSpoken[c]) + QStringLiteral(" ") +
                    toQString(row.values[c]);
        rename(tableRows_[r].lblGroupTeam, name);
    }
}

// Draws the championship's current view. With `force`, or before the first drawing, there is no
// old view to compare with, so everything is written.
void FrmTournament::renderAll(bool force) {
    if (!loaded_)
        return;
    const TournamentView& v = championship_.view();
    const TournamentView* before = force || !shown_ ? nullptr : &*shown_;
    // Turns a member of the view into a pointer to its old value, or null. Array elements cannot
    // be named this way, which is why the loops below pick theirs by hand.
    auto was = [before](auto member) { return before ? &(before->*member) : nullptr; };

    applyHeading(lblRoundDesc_, v.lblRoundDesc, was(&TournamentView::lblRoundDesc));
    applyHeading(lblLeg_, v.lblLeg, was(&TournamentView::lblLeg));
    for (int r = 1; r <= 8; ++r)
        applyHeading(lblFirstLeg_[r], v.lblFirstLeg[r], before ? &before->lblFirstLeg[r] : nullptr);
    for (int i = 1; i <= 16; ++i) {
        const TournamentLabel* nameBefore = before ? &before->lblTeamName[i] : nullptr;
        applyLabelView(lblTeamName_[i], v.lblTeamName[i], nameBefore);
        // Odd labels are home teams and even ones away teams, which decides the marker's side.
        renderMarker(lblTeamName_[i], imgHuman_[i], v.lblTeamName[i], nameBefore, i % 2 == 1);
        applyLabelView(lblScore_[i], v.lblScore[i], before ? &before->lblScore[i] : nullptr);
    }
    if (!before || before->shpMarkerRow != v.shpMarkerRow) {
        // Rows lie 585 twips apart: row 1 has its top at 1425 and row 3 at 1425 + 1170 = 2595.
        // Only the top left corner is used; the marker keeps its size.
        const TwipsRect place{1320, 1425 + 585 * (v.shpMarkerRow - 1), 465, 375};
        shpMarker_->move(place.pixels().topLeft());
    }
    applyVisible(shpMarker_, v.shpMarkerVisible, was(&TournamentView::shpMarkerVisible));
    applyButton(cmdUp_, v.cmdUp, was(&TournamentView::cmdUp));
    applyButton(cmdDown_, v.cmdDown, was(&TournamentView::cmdDown));
    applyHeading(lblPages_, v.lblPages, was(&TournamentView::lblPages));

    applyHeading(lblGroup_, v.lblGroup, was(&TournamentView::lblGroup));
    for (Label* title : groupTitles_)
        applyVisible(title, v.groupTitlesVisible, was(&TournamentView::groupTitlesVisible));
    for (int r = 1; r <= 5; ++r) {
        const GroupTableRowView& row = v.tableRows[r];
        const GroupTableRowView* rowBefore = before ? &before->tableRows[r] : nullptr;
        TableRowControls& controls = tableRows_[r];
        // One flag shows or hides the whole row: the position, the team, its marker and the seven
        // counts.
        const bool* visibleBefore = rowBefore ? &rowBefore->visible : nullptr;
        applyVisible(controls.lblPos, row.visible, visibleBefore);
        // The row's flag overrides the label's own. The old label gets the same treatment below;
        // compared without it, a row that has just appeared or gone could look unchanged.
        TournamentLabel team = row.lblGroupTeam;
        team.visible = row.visible;
        TournamentLabel teamBefore;
        if (rowBefore) {
            teamBefore = rowBefore->lblGroupTeam;
            teamBefore.visible = rowBefore->visible;
        }
        applyLabelView(controls.lblGroupTeam, team, rowBefore ? &teamBefore : nullptr);
        // Table rows carry the marker on the left, as home teams do, hence the fixed true.
        renderMarker(controls.lblGroupTeam, imgHumanTeam_[r], team,
                     rowBefore ? &teamBefore : nullptr, true);
        for (int c = 0; c < 7; ++c) {
            // Counts are updated in hidden rows as well. The whole view is remembered as drawn, so
            // a change passed over here would not be noticed when the row appears later.
            if (!rowBefore || rowBefore->values[c] != row.values[c])
                controls.counts[c]->setCaption(toQString(row.values[c]));
            applyVisible(controls.counts[c], row.visible, visibleBefore);
        }
    }
    applyButton(cmdPrevious_, v.cmdPrevious, was(&TournamentView::cmdPrevious));
    applyButton(cmdNext_, v.cmdNext, was(&TournamentView::cmdNext));
    applyButton(cmdGroups_, v.cmdGroups, was(&TournamentView::cmdGroups));
    applyButton(cmdQuit_, v.cmdQuit, was(&TournamentView::cmdQuit));
    applyButton(cmdPlayNext_, v.cmdPlayNext, was(&TournamentView::cmdPlayNext));
    const bool skipCaptionChanged = !before || before->cmdSkip.caption != v.cmdSkip.caption;
    applyButton(cmdSkip_, v.cmdSkip, was(&TournamentView::cmdSkip));
    // applyButton sets only the caption; the name a screen reader hears is kept equal to it here.
    if (skipCaptionChanged)
        cmdSkip_->setAccessibleName(toQString(v.cmdSkip.caption));

    applyLabelView(lblEndMessage_, v.lblEndMessage, was(&TournamentView::lblEndMessage));
    applyVisible(picTrophy_, v.picTrophyVisible, was(&TournamentView::picTrophyVisible));
    // Settled now because `before` points into shown_. Once shown_ is overwritten below, the two
    // names would compare equal and a new trophy would not be loaded.
    const bool newTrophy = !before || before->trophyPicture != v.trophyPicture;
    nameRows(v);
    // Marked as shown before the trophy is loaded: its error box runs the
    // event loop, and a render from there must find this view drawn.
    shown_ = v;
    // An unchanged name is not loaded again, so a trophy file that cannot be read is reported once
    // and not at every render.
    if (newTrophy)
        showTrophy(v.trophyPicture);
}

} // namespace kickdeck
