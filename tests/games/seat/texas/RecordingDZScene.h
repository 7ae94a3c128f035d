// A test double of Texas hold'em's table scene, both its callback interface and the session's:
// every call is recorded as a line ("onPubCardUpdate 0", "startHeartBeat 1"), and the settlement
// lists are kept whole.
#pragma once

#include "games/seat/texas/DZSceneCallback.h"
#include "tests/games/seat/RecordingSeatScene.h"

namespace dztest {

class RecordingDZScene : public gctest::RecordingPokerSceneOf<IDZUISceneCallback> {
public:
    void outCardBySeatid() override { record("outCardBySeatid"); }
    void onPubCardUpdate(int street) override { record("onPubCardUpdate", street); }
};

}  // namespace dztest
