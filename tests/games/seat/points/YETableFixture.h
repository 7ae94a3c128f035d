// The three-card points table on the real connection against the fake game server on 127.0.0.1:
// the game's sheets in the frame cache (those its loading screen loads), stand-in files of the
// table's sounds (the audio engine records only plays of files it finds), and helpers to bring the
// table to a point of the round with the server's own wire texts.
//
// The table of the helpers: three players, the own seat 1 ("me", view 0), seat 2 ("bob", view 1)
// and seat 0 ("zed", view 4).
#pragma once

#include <string>

#include "games/seat/UIOutCardLayer.h"
#include "games/seat/UIPlayerNode.h"
#include "games/seat/UIResultLayer.h"
#include "games/seat/points/YEGameScene.h"
#include "games/seat/points/YEHandCardNode.h"
#include "tests/games/seat/SeatTableFixture.h"

namespace yetest {

using gcfake::clientText;
using seattable::Texts;

inline const char* const kLogin = "1@r&me&k&100&Hall&0.1&2";
inline const char* const kSnapshot =
    "10@x&y&1&100&0&-1&sz#zed#1#0#0#0#0#0#Xian;sm#me#1#0#0#0#0#0#Shanghai;sb#bob#1#0#0#0#0#0#Beijing";
// The views of the seats of that snapshot.
constexpr int kZed = 4, kMe = 0, kBob = 1;

inline std::string sound(const std::string& name) { return "Sound/yeyeye/" + name + ".mp3"; }

class YETableTest : public seattable::SeatTableTest {
protected:
    void SetUp() override {
        SeatTableTest::SetUp();
        loadTableSheets();
        for (const char* name : {"ye_btn_click", "ye_game_start", "ye_qiangzhuang_femal", "ye_buqiang_femal", "ye_chip",
                                 "ye_outCard", "ye_clock", "ye_win", "ye_lose", "ye_sangong", "ye_zhadan"}) {
            provide(sound(name));
        }
        for (int n = 1; n <= 10; ++n) provide(sound("ye_" + std::to_string(n) + "dian"));
    }
    void TearDown() override {
        table = nullptr;
        SeatTableTest::TearDown();
    }

    // The sheets the game's loading screen loads (the loading screen of the hall drops the frames a
    // left table used).
    static void loadTableSheets() { loadSheets({"CardRes", "PublicRes", "YeyeyeRes"}); }
    // Leaves the table for the hall, ready for the next case of a table to enter it again.
    void leaveGame() {
        SeatTableTest::leaveGame();
        loadTableSheets();
    }

    // Enters the points game and waits for the login on the new connection.
    YEGameScene* enterTable() {
        table = dynamic_cast<YEGameScene*>(enterAndLogin(GAME_YEYEYE));
        EXPECT_NE(table, nullptr) << "game 11 opens the points table";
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
    // bobIsBanker, the stakes (own 5, zed 2), the own cards and the deal, landed.
    void dealt() {
        bobIsBanker();
        send("14@8&1,2,5,10,20");
        send("15@1&5");
        send("16@0#2");
        send("51@1#0#1,2,3#6#3");
        send("17@");
        advance(1.4f);
    }

    // Every card of the view's hand is visible.
    bool cardsShown(int view) const {
        for (int i = 0; i < 3; ++i) {
            if (!visible(table->getHandNode(view)->getSpriteCard(i))) return false;
        }
        return true;
    }
    // Which of the view's three badges show: points, three faces, bomb.
    std::array<bool, 3> badges(int view) const {
        YEHandCardNode* hand = table->getHandNode(view);
        return {visible(hand->getPointsNode()), visible(hand->getFacesNode()), visible(hand->getBombNode())};
    }
    engine::Node* rootChild(const char* name) const { return table->getLayoutRoot()->getChildByName(name); }

    YEGameScene* table = nullptr;
};

}  // namespace yetest
