// A grab table (niuniu, three-card points) on the real connection against the fake game server on
// 127.0.0.1: the game's sheets in the frame cache (those its loading screen loads), stand-in files
// of the table's sounds (the audio engine records only plays of files it finds), and helpers to
// bring the table to a point of the round with the server's own wire texts. A game gives its
// names through `Traits`:
//   using Scene = XXGameScene;                 static constexpr int kGameId, kCards;
//   static std::string sound(stem);            the sound file of a stem ("chip": ".../nn_chip.mp3")
//   static const char* const kTipGrab, kTipNoGrab, kTipDisconnected;   the seat panel's tips
//   static constexpr const char* kSheets[];    the sheets its loading screen loads
//   static std::vector<std::string> handTypeSounds();   the stems of the hand types' voices
//
// The table of the helpers: three players, the own seat 1 ("me", view 0), seat 2 ("bob", view 1)
// and seat 0 ("zed", view 4).
#pragma once

#include <string>
#include <vector>

#include "core/net/SocketServer.h"
#include "core/ui/UIWarning.h"
#include "games/seat/UIOutCardLayer.h"
#include "games/seat/UIPlayerNode.h"
#include "games/seat/UIResultLayer.h"
#include "tests/games/seat/SeatTableFixture.h"

namespace grabtest {

using gcfake::clientText;
using seattable::Texts;

inline const char* const kLogin = "1@r&me&k&100&Hall&0.1&2";
inline const char* const kSnapshot =
    "10@x&y&1&100&0&-1&sz#zed#1#0#0#0#0#0#Xian;sm#me#1#0#0#0#0#0#Shanghai;sb#bob#1#0#0#0#0#0#Beijing";
// The views of the seats of that snapshot.
constexpr int kZed = 4, kMe = 0, kBob = 1;

template <class Traits>
class GrabTableTest : public seattable::SeatTableTest {
protected:
    using Scene = typename Traits::Scene;
    static constexpr int kCards = Traits::kCards;

    void SetUp() override {
        SeatTableTest::SetUp();
        loadTableSheets();
        for (const char* stem : {"btn_click", "game_start", "qiangzhuang_femal", "buqiang_femal", "chip", "outCard",
                                 "clock", "win", "lose"}) {
            provide(gameSound(stem));
        }
        for (const std::string& stem : Traits::handTypeSounds()) provide(gameSound(stem));
    }
    void TearDown() override {
        table = nullptr;
        SeatTableTest::TearDown();
    }

    static std::string gameSound(const std::string& stem) { return Traits::sound(stem); }

    // The cards first, first + 1, ... of a hand, "," between them; the last of them.
    static std::string hand(int first) {
        std::string list;
        for (int i = 0; i < kCards; ++i) list += (i ? "," : "") + std::to_string(first + i);
        return list;
    }
    static std::string last(int first) { return std::to_string(first + kCards - 1); }
    // "cards#type#deciding card" of the hand from `first`.
    static std::string shown(int first, int type) { return hand(first) + "#" + std::to_string(type) + "#" + last(first); }

    static void loadTableSheets() {
        for (const char* sheet : Traits::kSheets) loadSheets({sheet});
    }
    // Leaves the table for the hall, ready for the next case of a table to enter it again (the
    // loading screen of the hall drops the frames a left table used).
    void leaveGame() {
        SeatTableTest::leaveGame();
        loadTableSheets();
    }
    // Enters the game and waits for the login on the new connection.
    Scene* enterTable() {
        table = dynamic_cast<Scene*>(enterAndLogin(Traits::kGameId));
        EXPECT_NE(table, nullptr) << "game " << Traits::kGameId << " opens its table";
        return table;
    }
    // The login reply and the snapshot of the three-player table.
    void seatThree() {
        ASSERT_NE(enterTable(), nullptr);
        send(kLogin);
        send(kSnapshot);
    }
    // Bob (seat 2) grabs the banker's place after zed and the own seat did not.
    void bobIsBanker() {
        seatThree();
        send("11@3&1,1,1");
        for (const char* text : {"12@5&0", "13@0&0", "12@5&1", "13@1&0", "12@5&2", "13@2&1"}) send(text);
    }
    // bobIsBanker, the stakes (own 5, zed 2), the own cards (from 1, type 3) and the deal, landed.
    void dealt() {
        bobIsBanker();
        send("14@8&1,2,5,10,20");
        send("15@1&5");
        send("16@0#2");
        send("51@1#0#" + shown(1, 3));
        send("17@");
        advance(0.14f * float(3 * kCards) + 0.1f);
    }
    // Every text of `texts`, each dropped or skipped: no box, the link still up.
    void flood(const Texts& texts) {
        for (const std::string& text : texts) {
            SCOPED_TRACE(text.substr(0, 40));
            send(text);
            ASSERT_TRUE(boxes<UIWarning>().empty());
            ASSERT_EQ(SocketServer::sharedDelegate()->getSocketStatus(), SocketStatusConnected);
        }
    }

    // Every card of the view's hand is visible.
    bool cardsShown(int view) const {
        for (int i = 0; i < kCards; ++i) {
            if (!visible(table->getHandNode(view)->getSpriteCard(i))) return false;
        }
        return true;
    }
    engine::Node* rootChild(const char* name) const { return table->getLayoutRoot()->getChildByName(name); }

    Scene* table = nullptr;
};

}  // namespace grabtest
