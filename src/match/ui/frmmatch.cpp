#include "match/ui/frmmatch.h"

#include <QCloseEvent>
#include <QKeyEvent>

#include "base/fileerror.h"
#include "match/matchspeech.h"
#include "match/ui/frmpenalty.h"
#include "match/ui/matchlayout.h"
#include "shell/cardnames.h"
#include "widgets/accessibility.h"
#include "widgets/choicegroup.h"
#include "widgets/hovercommand.h"
#include "widgets/imagebox.h"
#include "widgets/label.h"
#include "widgets/picturebutton.h"
#include "widgets/shapebox.h"
#include "widgets/showpicture.h"
#include "widgets/viewchange.h"

namespace kickdeck {

namespace {

// When the big button goes away under the focus (the kick-off is taken),
// the focus moves to the cards, the next thing to do, rather than to
// whichever command button happens to follow it; when the button comes back
// (the period is over) the focus on the cards goes back to it.
class FocusToCards : public QObject {
  public:
    FocusToCards(QWidget* button, ChoiceGroup* cards) : QObject(button), cards_(cards) {
        button->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* button = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::Hide && button->hasFocus() && cards_->current() >= 0) {
            if (QWidget* card = cards_->members()[static_cast<size_t>(cards_->current())])
                card->setFocus(Qt::OtherFocusReason);
        } else if (event->type() == QEvent::Show && inCards(button->window()->focusWidget())) {
            // And back to the button when the period is over. The window's
            // own focus is asked, not the application's: a shoot-out ends
            // while the penalty window is in front, and the focus must be
            // on the button when the match window takes the keys again.
            button->setFocus(Qt::OtherFocusReason);
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    bool inCards(const QWidget* widget) const {
        for (const QPointer<QWidget>& card : cards_->members())
            if (card && card == widget)
                return true;
        return false;
    }

    ChoiceGroup* cards_;
};

} // namespace

// ---- Messages ----

void FrmMatch::ScreenMessages::error(const std::string& text) {
    if (!quiet)
        target_.error(text);
}

bool FrmMatch::ScreenMessages::question(const std::string& title, const std::string& text) {
    return target_.question(title, text);
}

// ---- Opening ----

FrmMatch::FrmMatch(const ShellState& shell, Random& random, Messages& messages, MatchHost& host,
                   QWidget* parent)
    : ScreenWindow(QStringLiteral("Match Day"), kMatchWidthTwips, kMatchHeightTwips, parent),
      shell_(shell), random_(random), messages_(messages), screenMessages_(messages),
      engine_(random, screenMessages_, host, shell.ProgramFolder, shell.ModeWord),
      pictures_(shell.PicturesFolder, shell.CardsFolder) {
    setObjectName(QStringLiteral("frmMatch"));
    setAttribute(Qt::WA_DeleteOnClose);
    setKeyPreview(true);

    timerDelay_.setInterval(kTimerDelayMs);
    timerAIRun_.setInterval(kTimerAIRunMs);
    connect(&timerDelay_, &QTimer::timeout, this, &FrmMatch::tickTimerDelay);
    connect(&timerAIRun_, &QTimer::timeout, this, &FrmMatch::tickTimerAIRun);
    connect(this, &ScreenWindow::closing, this, &FrmMatch::onClosing);
    connect(this, &ScreenWindow::previewKeyDown, this, &FrmMatch::onPreviewKey);

    buildScreen();
    loadMatch();
}

FrmMatch::~FrmMatch() {
    if (penalty_)
        delete penalty_.data();
}

void FrmMatch::buildScreen() {
    buildControls(this, matchLayout());
    for (int s = 1; s <= 2; ++s) {
        lblTeamName_[s] = requireControl<Label>(this, indexedName("lblTeamName", s));
        lblScore_[s] = requireControl<Label>(this, indexedName("lblScore", s));
        lblSkills_[s] = requireControl<Label>(this, indexedName("lblSkills", s));
        lblForm_[s] = requireControl<Label>(this, indexedName("lblForm", s));
        lblTactics_[s] = requireControl<Label>(this, indexedName("lblTactics", s));
        picUser_[s] = requireControl<ImageBox>(this, indexedName("picUser", s));
        const QString subs = s == 1 ? QStringLiteral("cmdSub1") : QStringLiteral("cmdSub2");
        for (int k = 1; k <= 4; ++k)
            cmdSub_[s][k] = requireControl<PictureButton>(this, indexedName(subs, k));
        cmdAllOut_[s] = requireControl<PictureButton>(this, indexedName("cmdAllOut", s));
        cmdTime_[s] = requireControl<PictureButton>(this, indexedName("cmdTime", s));
        cmdPossession_[s] = requireControl<PictureButton>(this, indexedName("cmdPossession", s));
        cmdOffside_[s] = requireControl<PictureButton>(this, indexedName("cmdOffside", s));
        cmdAttack_[s] = requireControl<PictureButton>(this, indexedName("cmdAttack", s));
        cmdDefend_[s] = requireControl<PictureButton>(this, indexedName("cmdDefend", s));
        for (int level = 1; level <= 8; ++level)
            shpBoost_[s][level] =
                requireControl<ShapeBox>(this, indexedName(s == 1 ? QStringLiteral("shpBoost1")
                                                                  : QStringLiteral("shpBoost2"),
                                                           level));
    }
    lblCompetitionName_ = requireControl<Label>(this, "lblCompetitionName");
    for (int line = 1; line <= 3; ++line)
        lblCommentary_[line] = requireControl<Label>(this, indexedName("lblCommentary", line));
    shpBigScreen_ = requireControl<ShapeBox>(this, "shpBigScreen");
    lblHalfNo_ = requireControl<Label>(this, "lblHalfNo");
    static const char* const kTitles[] = {"lblGoalsTitle", "lblChancesTitle", "lblPassesTitle",
                                          "lblTacklesTitle", "lblOtherTitle"};
    static const char* const kCounts[] = {"lblCertainGoals", "lblChances", "lblPasses",
                                          "lblTackles", "lblOther"};
    for (int i = 0; i < 5; ++i) {
        countTitles_[i] = requireControl<Label>(this, kTitles[i]);
        counts_[i] = requireControl<Label>(this, kCounts[i]);
    }
    for (int place = 1; place <= kCardPlaces; ++place)
        pic_[place] = requireControl<ImageBox>(this, indexedName("pic", place));
    cmdKickOff_ = requireControl<HoverCommand>(this, "cmdKickOff");
    connectControls();
    buildKeyboard();
}

void FrmMatch::buildKeyboard() {
    // The card places are one stop; the arrows walk them and Space or Enter
    // turns the one that has the focus, as a click does.
    std::vector<QWidget*> places;
    for (int place = 1; place <= kCardPlaces; ++place)
        places.push_back(pic_[place]);
    auto* cards = new ChoiceGroup(this, places);
    new FocusToCards(cmdKickOff_, cards);
    // The cards first, as they stand above the rest; then left to right
    // along the bottom: side 1's commands, the kick-off button, side 2's.
    std::vector<QWidget*> order = places;
    order.insert(order.end(), {cmdAllOut_[1], cmdPossession_[1], cmdOffside_[1]});
    for (int k = 4; k >= 1; --k)
        order.push_back(cmdSub_[1][k]);
    order.insert(order.end(), {cmdTime_[1], cmdAttack_[1], cmdDefend_[1], cmdKickOff_,
                               cmdAttack_[2], cmdDefend_[2], cmdTime_[2]});
    for (int k = 1; k <= 4; ++k)
        order.push_back(cmdSub_[2][k]);
    order.insert(order.end(), {cmdOffside_[2], cmdPossession_[2], cmdAllOut_[2]});
    for (size_t i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);
    // The match opens with the focus on its big button, as it always did:
    // Space or Enter kicks off.
    cmdKickOff_->setFocus();
}

void FrmMatch::renderSpeech(const ViewChange<MatchView>& change) {
    const MatchView& v = engine_.view();
    // Names follow what the screen shows; what a player must hear at once
    // (a goal, a new line of commentary, a new turn) is announced.
    for (int place = 1; place <= kCardPlaces; ++place) {
        const QString name = toQString(cardPlaceName(place, v.pic[place].picture.name));
        if (pic_[place]->accessibleName() != name)
            pic_[place]->setAccessibleName(name);
    }
    for (int s = 1; s <= 2; ++s) {
        const LabelView* teamWas = change.was(&MatchView::lblTeamName, s);
        if (!teamWas || teamWas->text != v.lblTeamName[s].text) {
            // Each side's commands say whose they are.
            const QString team = QStringLiteral(", ") + lblTeamName_[s]->caption().trimmed();
            for (PictureButton* button :
                 {cmdAllOut_[s], cmdTime_[s], cmdPossession_[s], cmdOffside_[s], cmdAttack_[s],
                  cmdDefend_[s], cmdSub_[s][1], cmdSub_[s][2], cmdSub_[s][3], cmdSub_[s][4]})
                button->setAccessibleName(
                    (button->toolTip().isEmpty() ? button->text() : button->toolTip()) + team);
            // The boost bars showing tell how far the side's boost has
            // grown; each keeps its own name, so a growing boost is one
            // more bar rather than eight names changing.
            for (int level = 1; level <= 8; ++level)
                shpBoost_[s][level]->setAccessibleName(
                    QStringLiteral("%1 boost, bar %2 of 8")
                        .arg(lblTeamName_[s]->caption().trimmed())
                        .arg(level));
        }
        const QString score = toQString(scoreText(v, s));
        if (lblScore_[s]->accessibleName() != score) {
            lblScore_[s]->setAccessibleName(score);
            const LabelView* scoreWas = change.was(&MatchView::lblScore, s);
            if (scoreWas && scoreWas->text != v.lblScore[s].text)
                announce(lblScore_[s]);
        }
        const QString controller = v.picUser[s].name == "Human.gif"
                                       ? QStringLiteral("Human controlled")
                                       : QStringLiteral("Computer controlled");
        if (picUser_[s]->accessibleName() != controller)
            picUser_[s]->setAccessibleName(controller);
    }
    for (int line = 1; line <= 3; ++line) {
        const LabelView* lineWas = change.was(&MatchView::lblCommentary, line);
        if (lineWas && lineWas->text != v.lblCommentary[line].text &&
            !v.lblCommentary[line].text.empty())
            announce(lblCommentary_[line]);
    }
    for (int i = 0; i < 5; ++i) {
        const QString count =
            countTitles_[i]->caption() + QStringLiteral(": ") + counts_[i]->caption();
        if (counts_[i]->accessibleName() != count)
            counts_[i]->setAccessibleName(count);
    }
    const QString period = QStringLiteral("Period ") + lblHalfNo_->caption();
    if (lblHalfNo_->accessibleName() != period)
        lblHalfNo_->setAccessibleName(period);
    const QString turn = toQString(turnText(engine_.state(), v));
    if (shpBigScreen_->accessibleName() != turn) {
        shpBigScreen_->setAccessibleName(turn);
        if (!turn.isEmpty())
            announce(shpBigScreen_);
    }
}

void FrmMatch::connectControls() {
    for (int place = 1; place <= kCardPlaces; ++place)
        connect(pic_[place], &ImageBox::clicked, this,
                [this, place] { forward([&] { engine_.picClick(place); }); });
    for (int s = 1; s <= 2; ++s) {
        for (int k = 1; k <= 4; ++k)
            connect(cmdSub_[s][k], &QAbstractButton::clicked, this,
                    [this, s] { forward([&] { engine_.cmdSubClick(s); }); });
        connect(cmdAllOut_[s], &QAbstractButton::clicked, this,
                [this, s] { forward([&] { engine_.cmdAllOutClick(s); }); });
        connect(cmdTime_[s], &QAbstractButton::clicked, this,
                [this, s] { forward([&] { engine_.cmdTimeClick(s); }); });
        connect(cmdPossession_[s], &QAbstractButton::clicked, this,
                [this, s] { forward([&] { engine_.cmdPossessionClick(s); }); });
        connect(cmdOffside_[s], &QAbstractButton::clicked, this,
                [this, s] { forward([&] { engine_.cmdOffsideClick(s); }); });
        connect(cmdAttack_[s], &QAbstractButton::clicked, this,
                [this, s] { forward([&] { engine_.cmdAttackClick(s); }); });
        connect(cmdDefend_[s], &QAbstractButton::clicked, this,
                [this, s] { forward([&] { engine_.cmdDefendClick(s); }); });
    }
    connect(cmdKickOff_, &HoverCommand::Click, this,
            [this] { forward([&] { engine_.cmdKickOffClick(); }); });
}

void FrmMatch::loadMatch() {
    try {
        pictures_.preloadMatchPictures();
        engine_.Load();
    } catch (const std::exception& error) {
        failOpen(error.what());
        return;
    }
    loaded_ = true;
    renderAll(true);
}

void FrmMatch::failOpen(const std::string& text) {
    // The opener is still busy showing this window: tell the player and the
    // host once it is done, so the screens change in a sane order.
    loaded_ = false;
    QMetaObject::invokeMethod(
        this,
        [this, text] {
            messages_.error(text);
            engine_.userClose();
            close();
        },
        Qt::QueuedConnection);
}

void FrmMatch::setVisible(bool visible) {
    if (visible && !loaded_)
        return;
    ScreenWindow::setVisible(visible);
}

// ---- Events ----

template <class F> void FrmMatch::forward(F&& call) {
    if (!loaded_ || rendering_)
        return;
    call();
    render();
}

void FrmMatch::tickTimerDelay() {
    // As designed, a tick stops its own timer; the engine asks for it again
    // when it wants another.
    timerDelay_.stop();
    forward([&] { engine_.timerDelayTick(); });
}

void FrmMatch::tickTimerAIRun() {
    timerAIRun_.stop();
    forward([&] { engine_.timerAIRunTick(); });
}

void FrmMatch::onPreviewKey(QKeyEvent* event) {
    const QString text = event->text();
    if (text.isEmpty() || !isEnabled())
        return;
    // Ctrl+P is not a typed P (and Ctrl+Q is the game's quit), whatever
    // character the platform reports with it.
    if (event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))
        return;
    const char32_t typed = text.toUcs4().value(0);
    // The key still reaches the control that has the focus, as the design's
    // key preview does.
    forward([&] { engine_.keyPress(typed); });
}

void FrmMatch::onClosing(QCloseEvent* event) {
    if (penalty_) {
        // The penalty screen is open over the match and must finish first.
        event->ignore();
        return;
    }
    timerDelay_.stop();
    timerAIRun_.stop();
    if (loaded_)
        engine_.userClose();
    event->accept();
}

// ---- The penalty screen ----

void FrmMatch::openPenaltyScreen() {
    auto* screen = new FrmPenalty(shell_, random_, messages_, *this);
    penalty_ = screen;
    if (!screen->isLoaded()) {
        const bool shootout = engine_.view().penaltyIsShootout;
        QMetaObject::invokeMethod(
            this, [this, shootout] { penaltyScreenFailed(shootout); }, Qt::QueuedConnection);
        return;
    }
    setCursor(Qt::ArrowCursor);
    screen->show();
    screen->raise();
    screen->activateWindow();
}

void FrmMatch::penaltyScreenFailed(bool shootout) {
    // The penalty screen has told the player what is wrong (a picture or the
    // hand-off file); the match takes back what it can without saying it
    // again. A kick that never started has no result to read: the file
    // still holds the request.
    closePenaltyScreen();
    screenMessages_.quiet = true;
    if (shootout)
        engine_.cancelShootout();
    else
        engine_.cancelPenalty();
    screenMessages_.quiet = false;
    render();
}

void FrmMatch::closePenaltyScreen() {
    if (!penalty_)
        return;
    FrmPenalty* screen = penalty_.data();
    penalty_.clear();
    screen->hide();
    screen->deleteLater();
}

void FrmMatch::Endpenalty() {
    engine_.Endpenalty();
    closePenaltyScreen();
    render();
    raise();
    activateWindow();
}

void FrmMatch::EndShootout() {
    engine_.EndShootout();
    closePenaltyScreen();
    render();
    raise();
    activateWindow();
}

// ---- Rendering ----

void FrmMatch::render() {
    renderAll(false);
}

void FrmMatch::syncTimer(QTimer& timer, bool wanted, bool restarted) {
    // A start asked for again while the timer runs begins its full interval anew.
    if (wanted && (!timer.isActive() || restarted))
        timer.start();
    else if (!wanted && timer.isActive())
        timer.stop();
}

void FrmMatch::showPicture(const PictureRef& ref, const std::function<void(const QImage&)>& show) {
    showPictureOrReport(
        screenMessages_, [&]() -> const QImage& { return pictures_.picture(ref); }, show);
}

void FrmMatch::applyButton(PictureButton* button, const ButtonView& now, const ButtonView* was) {
    if (!was || was->picture != now.picture)
        showPicture(now.picture, [button](const QImage& image) { button->setPicture(image); });
    if (!was || was->back != now.back)
        button->setBackColor(now.back);
    if (!was || was->enabled != now.enabled)
        button->setEnabled(now.enabled);
    if (!was || was->visible != now.visible)
        button->setVisible(now.visible);
}

void FrmMatch::renderAll(bool force) {
    if (!loaded_ || rendering_)
        return;
    rendering_ = true;
    const MatchView& v = engine_.view();
    const MatchView* before = force || !shown_ ? nullptr : &*shown_;
    const ViewChange<MatchView> change(v, before);

    if (change.changed(&MatchView::background))
        showPicture(v.background, [this](const QImage& image) { setBackgroundPicture(image); });

    for (int s = 1; s <= 2; ++s) {
        applyLabelView(lblTeamName_[s], change, &MatchView::lblTeamName, s);
        applyLabelView(lblScore_[s], change, &MatchView::lblScore, s);
        applyLabelView(lblSkills_[s], change, &MatchView::lblSkills, s);
        applyLabelView(lblForm_[s], change, &MatchView::lblForm, s);
        applyLabelView(lblTactics_[s], change, &MatchView::lblTactics, s);
        if (change.changed(&MatchView::picUser, s))
            showPicture(v.picUser[s],
                        [this, s](const QImage& image) { picUser_[s]->setPicture(image); });
    }
    applyLabelView(lblCompetitionName_, change, &MatchView::lblCompetitionName);
    for (int line = 1; line <= 3; ++line)
        applyLabelView(lblCommentary_[line], change, &MatchView::lblCommentary, line);
    if (change.changed(&MatchView::shpBigScreen))
        shpBigScreen_->setFillColor(v.shpBigScreen);
    applyLabelView(lblHalfNo_, change, &MatchView::lblHalfNo);

    // The five counts share one visible flag.
    static constexpr LabelView MatchView::*kCounts[5] = {
        &MatchView::lblCertainGoals, &MatchView::lblChances, &MatchView::lblPasses,
        &MatchView::lblTackles, &MatchView::lblOther};
    for (int i = 0; i < 5; ++i) {
        LabelView count = change.now(kCounts[i]);
        count.visible = v.countsVisible;
        std::optional<LabelView> countBefore;
        if (const LabelView* was = change.was(kCounts[i])) {
            countBefore = *was;
            countBefore->visible = before->countsVisible;
        }
        applyLabelView(counts_[i], count, countBefore ? &*countBefore : nullptr);
        if (change.changed(&MatchView::countsVisible))
            countTitles_[i]->setVisible(v.countsVisible);
    }

    for (int place = 1; place <= kCardPlaces; ++place) {
        const CardPlaceView* was = change.was(&MatchView::pic, place);
        if (!was || was->picture != v.pic[place].picture)
            showPicture(v.pic[place].picture,
                        [this, place](const QImage& image) { pic_[place]->setPicture(image); });
    }

    for (int s = 1; s <= 2; ++s) {
        for (int k = 1; k <= 4; ++k)
            applyButton(cmdSub_[s][k], v.cmdSub[s][k], change.was(&MatchView::cmdSub, s, k));
        applyButton(cmdAllOut_[s], v.cmdAllOut[s], change.was(&MatchView::cmdAllOut, s));
        applyButton(cmdTime_[s], v.cmdTime[s], change.was(&MatchView::cmdTime, s));
        applyButton(cmdPossession_[s], v.cmdPossession[s],
                    change.was(&MatchView::cmdPossession, s));
        applyButton(cmdOffside_[s], v.cmdOffside[s], change.was(&MatchView::cmdOffside, s));
        applyButton(cmdAttack_[s], v.cmdAttack[s], change.was(&MatchView::cmdAttack, s));
        applyButton(cmdDefend_[s], v.cmdDefend[s], change.was(&MatchView::cmdDefend, s));
        for (int level = 1; level <= 8; ++level) {
            const BoostBarView& bar = v.shpBoost[s][level];
            const BoostBarView* was = change.was(&MatchView::shpBoost, s, level);
            if (!was || was->fill != bar.fill)
                shpBoost_[s][level]->setFillColor(bar.fill);
            if (!was || was->visible != bar.visible)
                shpBoost_[s][level]->setVisible(bar.visible);
        }
    }

    if (change.changed(&MatchView::cmdKickOffCaption))
        cmdKickOff_->setCaption(toQString(v.cmdKickOffCaption));
    if (change.changed(&MatchView::cmdKickOffVisible))
        cmdKickOff_->setVisible(v.cmdKickOffVisible);
    if (change.changed(&MatchView::cmdKickOffPicture))
        showPicture(v.cmdKickOffPicture, [this](const QImage& image) {
            cmdKickOff_->setBGPicture(HoverPicture::fromImage(image));
        });

    if (change.changed(&MatchView::pointer))
        setCursor(v.pointer == MousePointer::Hourglass ? Qt::WaitCursor : Qt::ArrowCursor);
    // A start asked for again counts only against a view drawn before.
    syncTimer(timerDelay_, v.timerDelay,
              !change.all() && change.changed(&MatchView::timerDelayStarts));
    syncTimer(timerAIRun_, v.timerAIRun,
              !change.all() && change.changed(&MatchView::timerAIRunStarts));
    if (change.changed(&MatchView::enabled))
        setEnabled(v.enabled);

    renderSpeech(change);

    const bool openPenalty = v.penaltyRequested && !penalty_;
    const bool closeNow = v.closeRequested;
    shown_ = v;
    rendering_ = false;

    if (openPenalty)
        openPenaltyScreen();
    if (closeNow) {
        // The engine has handed the end of the match to the host and set
        // Leaving, so closing does nothing more than go.
        timerDelay_.stop();
        timerAIRun_.stop();
        close();
    }
}

} // namespace kickdeck
