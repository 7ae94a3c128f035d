// The niuniu table on the real connection against the fake game server on 127.0.0.1: the game's
// sheets in the frame cache, stand-in files of the table's sounds (the audio engine records only
// plays of files it finds), and helpers to bring the table to a point of the round with the
// server's own wire texts.
//
// The table of the helpers: three players, the own seat 1 ("me", view 0), seat 2 ("bob", view 1)
// and seat 0 ("zed", view 4).
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "core/config/ChineseConfig.h"
#include "engine/platform/AudioEngine.h"
#include "games/seat/UIOutCardLayer.h"
#include "games/seat/UIPlayerNode.h"
#include "games/seat/UIResultLayer.h"
#include "games/seat/niuniu/NNGameScene.h"
#include "games/seat/niuniu/NNHandCardNode.h"
#include "tests/games/seat/SeatTableFixture.h"

namespace nntest {

using gcfake::clientText;
using seattable::Texts;

inline const char* const kLogin = "1@r&me&k&100&Hall&0.1&2";
inline const char* const kSnapshot =
    "10@x&y&1&100&0&-1&sz#zed#1#0#0#0#0#0#Xian;sm#me#1#0#0#0#0#0#Shanghai;sb#bob#1#0#0#0#0#0#Beijing";
// The views of the seats of that snapshot.
constexpr int kZed = 4, kMe = 0, kBob = 1;

inline std::string sound(const char* name) { return std::string("Sound/niuniu/") + name + ".mp3"; }

class NNTableTest : public seattable::SeatTableTest {
protected:
    void SetUp() override {
        SeatTableTest::SetUp();
        loadSheets({"CardRes", "NiuniuRes"});
        for (const char* name : {"nn_btn_click", "nn_game_start", "nn_qiangzhuang_femal", "nn_buqiang_femal", "nn_chip",
                                 "nn_outCard", "nn_clock", "nn_win", "nn_lose", "nn_wuniu_femal", "nn_niuniu_femal",
                                 "nn_jinniu_femal"}) {
            provide(sound(name));
        }
        for (int n = 1; n <= 9; ++n) provide(sound(("nn_niu" + std::to_string(n) + "_femal").c_str()));
    }
    void TearDown() override {
        table = nullptr;
        SeatTableTest::TearDown();
    }

    // Enters niuniu and waits for the login on the new connection.
    NNGameScene* enterTable() {
        table = dynamic_cast<NNGameScene*>(enterAndLogin(5));
        EXPECT_NE(table, nullptr) << "game 5 opens the niuniu table";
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
        send("51@1#0#1,2,3,4,5#3#5");
        send("17@");
        advance(2.2f);
    }

    // Every card of the view's plain hand is visible.
    bool cardsShown(int view) const {
        for (int i = 0; i < 5; ++i) {
            if (!visible(table->getHandNode(view)->getSpriteCard(i))) return false;
        }
        return true;
    }
    engine::Node* rootChild(const char* name) const { return table->getLayoutRoot()->getChildByName(name); }

    NNGameScene* table = nullptr;
};

}  // namespace nntest
