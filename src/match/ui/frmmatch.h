#pragma once

#include <array>
#include <memory>
#include <optional>

#include <QPointer>
#include <QTimer>

#include "base/messages.h"
#include "base/random.h"
#include "match/matchengine.h"
#include "match/matchhost.h"
#include "match/penaltygame.h"
#include "match/ui/frmpenalty.h"
#include "match/ui/picturecache.h"
#include "shell/folders.h"
#include "widgets/screenwindow.h"

class QCloseEvent;
class QKeyEvent;

namespace kickdeck {

class HoverCommand;
class ImageBox;
class Label;
class PictureButton;
class ShapeBox;

// The match screen, "Match Day". It builds its controls from the layout
// table, forwards every click, key and timer tick to the MatchEngine and
// renders the engine's visible state after each call; it holds no rule of
// the game.
//
// Opening: the opener writes Files\Temp.kdk, constructs the window and shows
// it. The constructor reads the set-up and both teams and loads every
// picture. When a file is missing or malformed the window never shows: an
// "Error" box names the file (from the event loop, after the opener is done),
// the host is told as if the player had closed the match, and the window
// deletes itself.
//
// Lifetime: the window deletes itself when it closes (the player's close box,
// or the match ending through the host's EndGame or showTitle). Hold it in a
// QPointer. The host's calls come from inside the window's own event
// handling, so the host must not delete the window from them.
class FrmMatch : public ScreenWindow, private PenaltyReturn {
    Q_OBJECT
  public:
    FrmMatch(const ShellState& shell, Random& random, Messages& messages, MatchHost& host,
             QWidget* parent = nullptr);
    ~FrmMatch() override;

    // False when the set-up could not be read; the window then never shows.
    bool isLoaded() const { return loaded_; }

    const MatchEngine& engine() const { return engine_; }
    // For tests and the gallery that arrange a position; call render() after.
    MatchEngine& engine() { return engine_; }
    // The penalty screen while a penalty or shoot-out is played, else null.
    FrmPenalty* penaltyScreen() const { return penalty_.data(); }

    QTimer& timerDelay() { return timerDelay_; }
    QTimer& timerAIRun() { return timerAIRun_; }

    void setVisible(bool visible) override;

  public slots:
    // Draws the engine's visible state onto the controls (only what changed).
    void render();
    // What the two timers do when they fire; tests call them directly.
    void tickTimerDelay();
    void tickTimerAIRun();

  private:
    // Called back by the penalty screen once the result is in Files\Penalty.kdk.
    void Endpenalty() override;
    void EndShootout() override;

    void buildScreen();
    void connectControls();
    void buildKeyboard();
    void renderSpeech(const MatchView& v, const MatchView* before);
    void loadMatch();
    void failOpen(const std::string& text);
    void renderAll(bool force);
    void applyPicture(ImageBox* box, const PictureRef& ref, PictureRef& shown, bool force);
    void openPenaltyScreen();
    void penaltyScreenFailed(bool shootout);
    void closePenaltyScreen();
    void onClosing(QCloseEvent* event);
    void onPreviewKey(QKeyEvent* event);
    void syncTimer(QTimer& timer, bool wanted, bool restarted);
    template <class F> void forward(F&& call);

    // Forwards the match's boxes to the player, but can hold back errors the
    // player has already been shown by the penalty screen.
    class ScreenMessages : public Messages {
      public:
        explicit ScreenMessages(Messages& target) : target_(target) {}
        void error(const std::string& text) override;
        bool question(const std::string& title, const std::string& text) override;
        bool quiet = false;

      private:
        Messages& target_;
    };

    ShellState shell_;
    Random& random_;
    Messages& messages_;
    ScreenMessages screenMessages_;
    MatchEngine engine_;
    PictureCache pictures_;
    bool loaded_ = false;
    bool rendering_ = false;

    QTimer timerDelay_;
    QTimer timerAIRun_;
    QPointer<FrmPenalty> penalty_;

    // The controls, found once after they were built.
    std::array<Label*, 3> lblTeamName_{};
    std::array<Label*, 3> lblScore_{};
    std::array<Label*, 3> lblSkills_{};
    std::array<Label*, 3> lblForm_{};
    std::array<Label*, 3> lblTactics_{};
    std::array<ImageBox*, 3> picUser_{};
    Label* lblCompetitionName_ = nullptr;
    std::array<Label*, 4> lblCommentary_{};
    ShapeBox* shpBigScreen_ = nullptr;
    Label* lblHalfNo_ = nullptr;
    std::array<Label*, 5> countTitles_{};
    std::array<Label*, 5> counts_{};
    std::array<ImageBox*, kCardPlaces + 1> pic_{};
    std::array<std::array<PictureButton*, 5>, 3> cmdSub_{};
    std::array<PictureButton*, 3> cmdAllOut_{};
    std::array<PictureButton*, 3> cmdTime_{};
    std::array<PictureButton*, 3> cmdPossession_{};
    std::array<PictureButton*, 3> cmdOffside_{};
    std::array<PictureButton*, 3> cmdAttack_{};
    std::array<PictureButton*, 3> cmdDefend_{};
    std::array<std::array<ShapeBox*, 9>, 3> shpBoost_{};
    HoverCommand* cmdKickOff_ = nullptr;

    // What was last drawn, so a render touches only what changed.
    std::optional<MatchView> shown_;
    PictureRef shownBackground_;
    PictureRef shownKickOffPicture_;
    std::array<PictureRef, 3> shownUser_;
    std::array<PictureRef, kCardPlaces + 1> shownCard_;
};

} // namespace kickdeck
