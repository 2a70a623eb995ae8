/*
 * Puts a PenaltyGame on screen and passes it the player's input. The kick button and the three
 * timers go through forward, which makes the call, reports a file error and then renders; a close
 * request asks the game directly. renderAll compares the game's view with the copy last drawn,
 * updates what differs and starts or stops the timers as the view asks, so the game sets its own
 * pace. The controls must be built before they are looked up, and the game is loaded before the
 * first full draw.
 */
#include "match/ui/frmpenalty.h"

#include <QCloseEvent>

#include "base/fileerror.h"
#include "match/ui/penaltylayout.h"
#include "widgets/accessibility.h"
#include "widgets/hovercommand.h"
#include "widgets/imagebox.h"
#include "widgets/label.h"

namespace kickdeck {

namespace {

constexpr ColourValue kWhite = colourValue(255, 255, 255);

} // namespace

// Both `messages` and `match` must outlive the window: one is kept as a reference, the other is
// handed to the game by address.
FrmPenalty::FrmPenalty(const ShellState& shell, Random& random, Messages& messages,
                       PenaltyReturn& match, QWidget* parent)
    : ScreenWindow(QStringLiteral("Penalty Kick!"), kPenaltyWidthTwips, kPenaltyHeightTwips,
                   parent),
      shell_(shell), messages_(messages), pictures_(shell.PicturesFolder, shell.CardsFolder),
      game_(random, &match) {
    setObjectName(QStringLiteral("frmPenalty"));
    setBackColor(kWhite);

    timerPenalty_.setInterval(TimerPenaltyInterval);
    timerPenalty2_.setInterval(TimerPenalty2Interval);
    timerWait_.setInterval(TimerWaitInterval);
    connect(&timerPenalty_, &QTimer::timeout, this, &FrmPenalty::tickTimerPenalty);
    connect(&timerPenalty2_, &QTimer::timeout, this, &FrmPenalty::tickTimerPenalty2);
    connect(&timerWait_, &QTimer::timeout, this, &FrmPenalty::tickTimerWait);
    connect(this, &ScreenWindow::closing, this, &FrmPenalty::onClosing);

    // The controls are looked up by name, so a row renamed in penaltyLayout must be renamed here
    // too.
    buildControls(this, penaltyLayout());
    lblInfo_ = requireControl<Label>(this, "lblInfo");
    lblInstruct_ = requireControl<Label>(this, "lblInstruct");
    lblResult_ = requireControl<Label>(this, "lblResult");
    // Slot 0 of lblScore_ and lblTarget_ stays null, so that an index equals the number in the
    // control's name.
    for (int s = 1; s <= 2; ++s)
        lblScore_[s] = requireControl<Label>(this, indexedName("lblScore", s));
    for (int place = 1; place <= 12; ++place)
        lblTarget_[place] = requireControl<ImageBox>(this, indexedName("lblTarget", place));
    imgBall_ = requireControl<ImageBox>(this, "imgBall");
    cmdKick_ = requireControl<HoverCommand>(this, "cmdKick");
    connect(cmdKick_, &HoverCommand::Click, this, &FrmPenalty::kickClicked);

    // A missing picture leaves an empty place and is reported once, all
    // missing ones in one box: the kick can be taken without it, whereas a
    // penalty screen that refused to open would leave a level match no way
    // to end.
    std::string missing;
    for (const char* name :
         {PenaltyBackPicture, PenBallPicture, PenGlovePicture, PenSavePicture, KickButtonPicture}) {
        std::string failure;
        // The image is not used here. Loading it now gathers the failure texts, joined by line
        // breaks, before the first draw asks for pictures.
        pictures_.pictureOrNone(PictureFolder::Pictures, name, failure);
        if (!failure.empty())
            missing += (missing.empty() ? "" : "\n") + failure;
    }
    if (!missing.empty())
        messages_.error(missing);
    try {
        game_.load(shell_.ProgramFolder);
        loaded_ = true;
    } catch (const FileError& error) {
        // The game stays idle and may be closed; the match takes it back.
        messages_.error(error.what());
    }
    // Runs after a failed load too, so the window still takes its captions, visibility and timer
    // states from the idle game.
    renderAll(true);
}

const QImage& FrmPenalty::pictureFor(const std::string& name) {
    std::string failure;
    const QImage& image = pictures_.pictureOrNone(PictureFolder::Pictures, name, failure);
    if (!failure.empty())
        messages_.error(failure);
    return image;
}

FrmPenalty::~FrmPenalty() = default;

// Catches FileError and lets other exceptions pass. After a caught error render still runs, so the
// call must not destroy this window.
template <class F> void FrmPenalty::forward(F&& call) {
    try {
        call();
    } catch (const FileError& error) {
        // Only writing the result can fail; the game keeps its wait timer
        // running and tries again on the next tick.
        messages_.error(error.what());
    }
    render();
}

void FrmPenalty::kickClicked() {
    forward([&] { game_.cmdKickClick(); });
}

void FrmPenalty::tickTimerPenalty() {
    forward([&] { game_.timerPenaltyTick(); });
}

void FrmPenalty::tickTimerPenalty2() {
    forward([&] { game_.timerPenalty2Tick(); });
}

void FrmPenalty::tickTimerWait() {
    // Stopped first so that no second tick can arrive while the call or its error box is busy. If
    // the view still sets TimerWait, render starts the timer again for a full interval, which
    // gives a failed write its next try.
    timerWait_.stop();
    forward([&] { game_.timerWaitTick(); });
}

void FrmPenalty::onClosing(QCloseEvent* event) {
    if (!game_.queryClose()) {
        event->ignore();
        return;
    }
    timerPenalty_.stop();
    timerPenalty2_.stop();
    timerWait_.stop();
    event->accept();
}

void FrmPenalty::render() {
    renderAll(false);
}

void FrmPenalty::showPicture(ImageBox* box, const std::string& name, std::string& shown,
                             bool force) {
    if (!force && name == shown)
        return;
    // Recorded before loading, so a picture that fails to load is not asked for again at the next
    // render.
    shown = name;
    box->setPicture(pictureFor(name));
}

void FrmPenalty::renderAll(bool force) {
    const PenaltyView& v = game_.view();
    // Null on the first or a forced draw, which makes the comparisons below count as changed.
    // Otherwise it points into shown_, which must therefore not be replaced until the end of this
    // method.
    const PenaltyView* before = force || !shown_ ? nullptr : &*shown_;
    auto text = [](const std::string& s) { return QString::fromStdString(s); };

    if (!before || before->BackPicture != v.BackPicture) {
        setBackgroundPicture(pictureFor(v.BackPicture));
    }
    showPicture(imgBall_, v.BallPicture, shownBall_, force);
    if (!before || before->BallVisible != v.BallVisible)
        imgBall_->setVisible(v.BallVisible);
    for (int place = 1; place <= 12; ++place) {
        showPicture(lblTarget_[place], v.targetPicture(place), shownTarget_[place], force);
        if (!before || before->targetVisible(place) != v.targetVisible(place))
            lblTarget_[place]->setVisible(v.targetVisible(place));
    }
    if (!before || before->InfoText != v.InfoText)
        lblInfo_->setCaption(text(v.InfoText));
    // The caption is set on the first draw as well, but `before` is then null and nothing is
    // announced.
    if (!before || before->InstructText != v.InstructText) {
        lblInstruct_->setCaption(text(v.InstructText));
        // What to press next, and what came of the kick, are heard at once.
        if (before && !v.InstructText.empty())
            announce(lblInstruct_);
    }
    for (int s = 1; s <= 2; ++s) {
        if (!before || before->ScoreText[s - 1] != v.ScoreText[s - 1])
            lblScore_[s]->setCaption(text(v.ScoreText[s - 1]));
        if (!before || before->ScoresVisible != v.ScoresVisible)
            lblScore_[s]->setVisible(v.ScoresVisible);
    }
    if (!before || before->ResultText != v.ResultText) {
        lblResult_->setCaption(text(v.ResultText));
        if (before && !v.ResultText.empty())
            announce(lblResult_);
    }
    if (!before || before->KickCaption != v.KickCaption)
        cmdKick_->setCaption(text(v.KickCaption));
    if (force || v.KickPicture != shownKickPicture_) {
        shownKickPicture_ = v.KickPicture;
        cmdKick_->setBGPicture(HoverPicture::fromImage(pictureFor(v.KickPicture)));
    }
    if (!before || before->KickEnabled != v.KickEnabled)
        cmdKick_->setEnabled(v.KickEnabled);
    // Comes after the kick button's own setEnabled, because Qt gives the focus only to an enabled
    // widget: button and window must both be enabled before setFocus.
    if (!before || before->Enabled != v.Enabled) {
        setEnabled(v.Enabled);
        // Disabling the window took the focus from the kick button; give it
        // back so the next kick can be taken with Space or Enter as well.
        if (v.Enabled && v.KickEnabled)
            cmdKick_->setFocus();
    }

    // Leaves a running timer alone. QTimer::start would begin its interval again, and since each
    // tick of one timer renders, a fast timer could hold off a slower one for good.
    auto sync = [](QTimer& timer, bool wanted) {
        if (wanted && !timer.isActive())
            timer.start();
        else if (!wanted && timer.isActive())
            timer.stop();
    };
    sync(timerPenalty_, v.TimerPenalty);
    sync(timerPenalty2_, v.TimerPenalty2);
    sync(timerWait_, v.TimerWait);
    shown_ = v;
}

} // namespace kickdeck
