#pragma once

#include <array>
#include <optional>

#include <QTimer>

#include "base/messages.h"
#include "base/random.h"
#include "match/penaltygame.h"
#include "match/ui/picturecache.h"
#include "shell/folders.h"
#include "widgets/screenwindow.h"

class QCloseEvent;

namespace kickdeck {

class HoverCommand;
class ImageBox;
class Label;

// The penalty screen, "Penalty Kick!": a single penalty or a whole shoot-out
// as a timing game over twelve target places. It builds its controls from
// the layout table, forwards the kick button, its three timers and the close
// box to the PenaltyGame and renders the game's visible state after each
// call.
//
// It is opened by the match over the disabled match screen, reads
// Files\Penalty.kdk when it is constructed, and hands the result back through
// `match` (Endpenalty or EndShootout); the match then closes it. Its close box
// does nothing until the result is handed back. When the request cannot be
// read, an "Error" box names the file, isLoaded() is false, and the window may
// be closed at once.
class FrmPenalty : public ScreenWindow {
    Q_OBJECT
  public:
    FrmPenalty(const ShellState& shell, Random& random, Messages& messages, PenaltyReturn& match,
               QWidget* parent = nullptr);
    ~FrmPenalty() override;

    bool isLoaded() const { return loaded_; }
    const PenaltyGame& game() const { return game_; }
    PenaltyGame& game() { return game_; }

    QTimer& timerPenalty() { return timerPenalty_; }
    QTimer& timerPenalty2() { return timerPenalty2_; }
    QTimer& timerWait() { return timerWait_; }

  public slots:
    void render();
    // What the three timers do when they fire; tests call them directly.
    void tickTimerPenalty();
    void tickTimerPenalty2();
    void tickTimerWait();

  private:
    void onClosing(QCloseEvent* event);
    void kickClicked();
    template <class F> void forward(F&& call);
    void renderAll(bool force);
    // A picture of the backdrop folder, or none; a failure is reported the
    // first time only.
    const QImage& pictureFor(const std::string& name);
    void showPicture(ImageBox* box, const std::string& name, std::string& shown, bool force);

    ShellState shell_;
    Messages& messages_;
    PictureCache pictures_;
    PenaltyGame game_;
    bool loaded_ = false;

    QTimer timerPenalty_;
    QTimer timerPenalty2_;
    QTimer timerWait_;

    Label* lblInfo_ = nullptr;
    Label* lblInstruct_ = nullptr;
    Label* lblResult_ = nullptr;
    std::array<Label*, 3> lblScore_{};
    std::array<ImageBox*, 13> lblTarget_{};
    ImageBox* imgBall_ = nullptr;
    HoverCommand* cmdKick_ = nullptr;

    std::optional<PenaltyView> shown_;
    std::array<std::string, 13> shownTarget_;
    std::string shownBall_;
    std::string shownKickPicture_;
};

} // namespace kickdeck
