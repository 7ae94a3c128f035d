// The slot's screens on the real connection against the fake game server on 127.0.0.1, with the
// slot's sheets and sound files (every play of them is recorded), and helpers to bring the slot to
// a point of play with the server's own wire texts.
//
// The helpers' room: player 77 with 130 gold in a room of base stake 0.5 (260 credits).
#pragma once

#include <string>
#include <vector>

#include "core/ui/UIMainMenu.h"
#include "core/ui/UIWaiting.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "games/shuihu/BibeiLayer.h"
#include "games/shuihu/MaliLayer.h"
#include "games/shuihu/RollNode.h"
#include "games/shuihu/ShuihuGameScene.h"
#include "games/shuihu/ShuihuLayer.h"
#include "games/shuihu/ShuihuRandom.h"
#include "games/shuihu/UIShuihuNode.h"
#include "lobby/PlatformInfo.h"
#include "tests/games/seat/SeatTableFixture.h"

namespace shuihutable {

using gcfake::clientText;
using seattable::Texts;

inline const char* const kLogin = "1@77&130&x&y&Hall&0.05";
inline const char* const kRoom = "5@3&Room A&0.5";
// A grid without a counted line, and one with line 2 (four 7s from the left) and line 9.
inline const char* const kQuietGrid = "8,7,6,5,4,8,7,6,5,4,8,7,6,5,4";
inline const char* const kLineGrid = "7,0,0,0,3,8,7,6,5,4,8,7,6,5,4";
// A spin reply: grid, win, gold, draws.
inline std::string spin(const std::string& grid, const std::string& win, const std::string& gold, int draws = 0) {
    return "10@" + grid + "&" + win + "&" + gold + "&" + std::to_string(draws);
}
inline std::string sound(const char* path) { return std::string("Shuihu/") + path + ".mp3"; }

class ShuihuTableTest : public seattable::SeatTableTest {
protected:
    // The roll of the longest cell, the settle and the stop event's delay, with a frame to spare.
    static constexpr float kRollToShow = 2.4f + 0.1f + 0.2f + 0.05f;

    void SetUp() override {
        SeatTableTest::SetUp();
        loadSheets({"ShuihuAnimationIcon0Res", "ShuihuAnimationIcon1Res", "ShuihuAnimationIcon2Res",
                    "ShuihuAnimationIcon3Res", "ShuihuAnimationIcon4Res", "ShuihuAnimationIcon5Res",
                    "ShuihuAnimationIcon6Res", "ShuihuAnimationIcon7Res", "ShuihuAnimationIcon8Res", "ShuihuPublicRes",
                    "ShuihuFirstPartRes", "ShuihuAnimationDrumRes", "ShuihuAnimationFlagRes", "ShuihuUIRes",
                    "ShuihuLineRes", "ShuihuAnimationBoss1Res", "ShuihuAnimationBoss2Res", "ShuihuAnimationBoss3Res",
                    "ShuihuSecondPartRes", "ShuihuThreePartRes"});
        // Two circles for every bonus run, one line sound: repeatable.
        ShuihuRandom::setSource([] { return 0; });
    }
    void TearDown() override {
        game = nullptr;
        ShuihuRandom::setSource(nullptr);
        SeatTableTest::TearDown();
    }

    ShuihuGameScene* enterSlot() {
        game = dynamic_cast<ShuihuGameScene*>(enterAndLogin(GAME_SHUIHU));
        EXPECT_NE(game, nullptr) << "game 8 opens the slot";
        return game;
    }
    // Logged in, in the room, the slot ready.
    void inRoom() {
        ASSERT_NE(enterSlot(), nullptr);
        send(kLogin);
        send(kRoom);
    }
    ShuihuLayer* slot() const { return game->getShuihuLayer(); }
    UIShuihuNode* panel() const { return slot()->getPanel(); }
    SHuGameDelegate* delegate() const { return game->getGameDelegate(); }
    const ShuihuPlayerInfo& player() const { return *delegate()->getPlayerInfo(); }
    engine::ui::Button* op(int tag) const { return panel()->getButton(tag); }
    std::string label(const char* name) const { return stringOf(panel()->getLabel(name)); }
    void tap(engine::Node* button) {
        ASSERT_NE(button, nullptr);
        press(button);
        frame(0);
    }
    // The start button: the spin goes out; the server's reply is delivered and the reels roll.
    void spinWith(const std::string& reply) {
        const size_t from = mark();
        tap(op(ShuihuPanel::kOp4));
        EXPECT_EQ(sentNow(from), Texts{clientText(10, {std::to_string(player().getBet()), "9"})});
        send(reply);
        ASSERT_EQ(slot()->getGameState(), kSlotRolling) << reply;
    }
    Texts sentNow(size_t from) {
        EXPECT_TRUE(sync());
        Texts texts = sentSince(from);
        texts.erase(std::remove(texts.begin(), texts.end(), heartbeat()), texts.end());
        return texts;
    }
    bool waiting() const { return slot() && slot()->getChildByTag(UIWaiting::kTag) != nullptr; }

    ShuihuGameScene* game = nullptr;
    // The name the hall-to-table steps use (tests/games/HallToTableFixture.h).
    ShuihuGameScene*& table = game;
};

}  // namespace shuihutable
