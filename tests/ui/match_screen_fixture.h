#pragma once

// The match screen open on a small game folder, as the match and penalty
// screen tests use it: queued draws, recorded boxes and host calls.

#include <QPointer>
#include <QTest>

#include "match/ui/frmmatch.h"
#include "match_fixture.h"
#include "support/recordingmessages.h"
#include "widgets/hovercommand.h"
#include "widgets/layout.h"

namespace kickdeck::test {

// A face-down place that is not the end-of-half card.
inline int ordinaryFaceDownPlace(const FrmMatch& screen) {
    for (int place = 1; place <= kCardPlaces; ++place)
        if (!screen.engine().state().CardPlayed[place] &&
            screen.engine().state().CardKind[place] != EndOfHalf)
            return place;
    return 0;
}

struct MatchOnScreen {
    // Side `kickOffSide` kicks off the first half.
    explicit MatchOnScreen(MatchSides sides = {}, int kickOffSide = 1) {
        game.writeSetUp(sides);
        random.pushBetween(1, 2, kickOffSide);
        screen = new FrmMatch(game.shell, random, messages, host);
        screen->show();
    }
    ~MatchOnScreen() { delete screen.data(); }
    MatchOnScreen(const MatchOnScreen&) = delete;
    MatchOnScreen& operator=(const MatchOnScreen&) = delete;

    void kickOff() {
        QTest::mouseClick(findControl<HoverCommand>(screen, "cmdKickOff"), Qt::LeftButton);
    }

    MatchGameFolder game;
    QueuedRandom random;
    RecordingMessages messages;
    RecordingHost host;
    QPointer<FrmMatch> screen;
};

} // namespace kickdeck::test
