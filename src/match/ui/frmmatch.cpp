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

void FrmMatch::renderSpeech(const MatchView& v, const MatchView* before) {
    // Names follow what the screen shows; what a player must hear at once
    // (a goal, a new line of commentary, a new turn) is announced.
    for (int place = 1; place <= kCardPlaces; ++place) {
        const QString name = toQString(cardPlaceName(place, v.pic[place].picture.name));
        if (pic_[place]->accessibleName() != name)
            pic_[place]->setAccessibleName(name);
    }
    for (int s = 1; s <= 2; ++s) {
        if (!before || before->lblTeamName[s].text != v.lblTeamName[s].text) {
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
            if (before && before->lblScore[s].text != v.lblScore[s].text)
                announce(lblScore_[s]);
        }
        const QString controller = v.picUser[s].name == "Human.gif"
                                       ? QStringLiteral("Human controlled")
                                       : QStringLiteral("Computer controlled");
        if (picUser_[s]->accessibleName() != controller)
            picUser_[s]->setAccessibleName(controller);
    }
    for (int line = 1; line <= 3; ++line)
        if (before && before->lblCommentary[line].text != v.lblCommentary[line].text &&
            !v.lblCommentary[line].text.empty())
            announce(lblCommentary_[line]);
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

void FrmMatch::applyPicture(ImageBox* box, const PictureRef& ref, PictureRef& shown, bool force) {
    if (!force && ref == shown)
        return;
    shown = ref;
    try {
        box->setPicture(pictures_.picture(ref));
    } catch (const FileError& error) {
        // Every picture was read at opening; one that fails now has gone
        // missing since. The place stays empty and the match goes on.
        box->setPicture(QImage());
        screenMessages_.error(error.what());
    }
}

void FrmMatch::renderAll(bool force) {
    if (!loaded_ || rendering_)
        return;
    rendering_ = true;
    const MatchView& v = engine_.view();
    const MatchView* before = force || !shown_ ? nullptr : &*shown_;

    if (force || v.background != shownBackground_) {
        shownBackground_ = v.background;
        try {
            setBackgroundPicture(pictures_.picture(v.background));
        } catch (const FileError& error) {
            screenMessages_.error(error.what());
        }
    }

    for (int s = 1; s <= 2; ++s) {
        applyLabelView(lblTeamName_[s], v.lblTeamName[s],
                       before ? &before->lblTeamName[s] : nullptr);
        applyLabelView(lblScore_[s], v.lblScore[s], before ? &before->lblScore[s] : nullptr);
        applyLabelView(lblSkills_[s], v.lblSkills[s], before ? &before->lblSkills[s] : nullptr);
        applyLabelView(lblForm_[s], v.lblForm[s], before ? &before->lblForm[s] : nullptr);
        applyLabelView(lblTactics_[s], v.lblTactics[s], before ? &before->lblTactics[s] : nullptr);
        applyPicture(picUser_[s], v.picUser[s], shownUser_[s], force);
    }
    applyLabelView(lblCompetitionName_, v.lblCompetitionName,
                   before ? &before->lblCompetitionName : nullptr);
    for (int line = 1; line <= 3; ++line)
        applyLabelView(lblCommentary_[line], v.lblCommentary[line],
                       before ? &before->lblCommentary[line] : nullptr);
    if (!before || before->shpBigScreen != v.shpBigScreen)
        shpBigScreen_->setFillColor(v.shpBigScreen);
    applyLabelView(lblHalfNo_, v.lblHalfNo, before ? &before->lblHalfNo : nullptr);

    const std::array<const LabelView*, 5> counts{&v.lblCertainGoals, &v.lblChances, &v.lblPasses,
                                                 &v.lblTackles, &v.lblOther};
    const std::array<const LabelView*, 5> countsBefore{
        before ? &before->lblCertainGoals : nullptr, before ? &before->lblChances : nullptr,
        before ? &before->lblPasses : nullptr, before ? &before->lblTackles : nullptr,
        before ? &before->lblOther : nullptr};
    for (int i = 0; i < 5; ++i) {
        LabelView count = *counts[i];
        count.visible = v.countsVisible;
        LabelView countBefore;
        if (before) {
            countBefore = *countsBefore[i];
            countBefore.visible = before->countsVisible;
        }
        applyLabelView(counts_[i], count, before ? &countBefore : nullptr);
        if (!before || before->countsVisible != v.countsVisible)
            countTitles_[i]->setVisible(v.countsVisible);
    }

    for (int place = 1; place <= kCardPlaces; ++place)
        applyPicture(pic_[place], v.pic[place].picture, shownCard_[place], force);

    auto applyButton = [&](PictureButton* button, const ButtonView& now, const ButtonView* was) {
        if (!was || was->picture != now.picture) {
            try {
                button->setPicture(pictures_.picture(now.picture));
            } catch (const FileError& error) {
                button->setPicture(QImage());
                screenMessages_.error(error.what());
            }
        }
        if (!was || was->back != now.back)
            button->setBackColor(now.back);
        if (!was || was->enabled != now.enabled)
            button->setEnabled(now.enabled);
        if (!was || was->visible != now.visible)
            button->setVisible(now.visible);
    };
    for (int s = 1; s <= 2; ++s) {
        for (int k = 1; k <= 4; ++k)
            applyButton(cmdSub_[s][k], v.cmdSub[s][k], before ? &before->cmdSub[s][k] : nullptr);
        applyButton(cmdAllOut_[s], v.cmdAllOut[s], before ? &before->cmdAllOut[s] : nullptr);
        applyButton(cmdTime_[s], v.cmdTime[s], before ? &before->cmdTime[s] : nullptr);
        applyButton(cmdPossession_[s], v.cmdPossession[s],
                    before ? &before->cmdPossession[s] : nullptr);
        applyButton(cmdOffside_[s], v.cmdOffside[s], before ? &before->cmdOffside[s] : nullptr);
        applyButton(cmdAttack_[s], v.cmdAttack[s], before ? &before->cmdAttack[s] : nullptr);
        applyButton(cmdDefend_[s], v.cmdDefend[s], before ? &before->cmdDefend[s] : nullptr);
        for (int level = 1; level <= 8; ++level) {
            const BoostBarView& bar = v.shpBoost[s][level];
            const BoostBarView* was = before ? &before->shpBoost[s][level] : nullptr;
            if (!was || was->fill != bar.fill)
                shpBoost_[s][level]->setFillColor(bar.fill);
            if (!was || was->visible != bar.visible)
                shpBoost_[s][level]->setVisible(bar.visible);
        }
    }

    if (!before || before->cmdKickOffCaption != v.cmdKickOffCaption)
        cmdKickOff_->setCaption(toQString(v.cmdKickOffCaption));
    if (!before || before->cmdKickOffVisible != v.cmdKickOffVisible)
        cmdKickOff_->setVisible(v.cmdKickOffVisible);
    if (force || v.cmdKickOffPicture != shownKickOffPicture_) {
        shownKickOffPicture_ = v.cmdKickOffPicture;
        try {
            cmdKickOff_->setBGPicture(
                HoverPicture::fromImage(pictures_.picture(v.cmdKickOffPicture)));
        } catch (const FileError& error) {
            screenMessages_.error(error.what());
        }
    }

    if (!before || before->pointer != v.pointer)
        setCursor(v.pointer == MousePointer::Hourglass ? Qt::WaitCursor : Qt::ArrowCursor);
    syncTimer(timerDelay_, v.timerDelay, before && before->timerDelayStarts != v.timerDelayStarts);
    syncTimer(timerAIRun_, v.timerAIRun, before && before->timerAIRunStarts != v.timerAIRunStarts);
    if (!before || before->enabled != v.enabled)
        setEnabled(v.enabled);

    renderSpeech(v, before);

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
