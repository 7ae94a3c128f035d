// The Texas hold'em table on the real connection against the fake game server on 127.0.0.1: the
// game's sheets in the frame cache, stand-in files of the table's sounds (the audio engine records
// only plays of files it finds), and helpers to bring the table to a point of a hand with the
// server's own wire texts.
//
// The table of the helpers: three players, the own seat 1 ("me", view 0), seat 2 ("bob", view 1)
// and seat 0 ("zed", view 4).
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/Director.h"
#include "engine/platform/AudioEngine.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "games/seat/UIOutCardLayer.h"
#include "games/seat/UIPlayerNode.h"
#include "games/seat/UIResultLayer.h"
#include "games/seat/texas/DZButtonNode.h"
#include "games/seat/texas/DZGameScene.h"
#include "games/seat/texas/DZUIGongpaiNode.h"
#include "tests/games/seat/SeatTableFixture.h"
#include "tests/games/seat/texas/DZTableFixture.h"

namespace dztest {

using gcfake::clientText;
using seattable::Texts;

// Gold 100, "me", room "Hall" with a commission of 0.1.
inline const char* const kSceneLogin = "1@100&me&k&Hall&0.1";
// The views of the seats of threeSeats() with the own seat 1.
constexpr int kZed = 4, kMe = 0, kBob = 1;

inline std::string dzSound(const char* name) { return std::string("Sound/dz_sh/dz_effect_") + name + ".mp3"; }

class DZSceneTest : public seattable::SeatTableTest {
protected:
    static constexpr float kFrame = 1.0f / 60;

    void SetUp() override {
        SeatTableTest::SetUp();
        loadSheets({"CardRes", "PublicRes", "DZPokeRes"});
        for (const char* name : {"btn_click", "game_start", "chip", "win", "fail", "giveup", "pass_btn", "genzhu",
                                 "chipin", "add_btn", "sh_btn", "clock", "send_card"}) {
            provide(dzSound(name));
        }
    }
    void TearDown() override {
        table = nullptr;
        SeatTableTest::TearDown();
    }

    // Enters the Texas hold'em table and waits for the login on the new connection.
    DZGameScene* enterTable() {
        const size_t from = server.receivedCount();
        const size_t connections = server.connectionCount();
        engine::Scene* screen = DZGameScene::createScene();
        if (!screen || screen->getChildren().empty()) {
            ADD_FAILURE() << "no Texas hold'em table";
            return nullptr;
        }
        table = dynamic_cast<DZGameScene*>(screen->getChildren().front());
        session = table;
        engine::Director::getInstance()->replaceScene(screen);
        frame(0);
        EXPECT_TRUE(server.waitForConnection(10000, connections + 1, pump())) << "the table connects";
        auto login = server.waitForMessage(gcfake::Match::id(1), 10000, from, pump());
        EXPECT_TRUE(login) << "the table logs in";
        if (login) {
            EXPECT_EQ(*login, clientText(1, {sessiontest::kRoom, sessiontest::kAccount, sessiontest::kLoginKey}));
        }
        return table;
    }
    // The login reply and the snapshot of the three-player table (no hand running), bottom price
    // `bottom`.
    void seatThree(const std::string& bottom = "1") {
        ASSERT_NE(enterTable(), nullptr);
        send(kSceneLogin);
        send(snapshot(1, threeSeats(), "-1&-1&-1", "", bottom));
    }
    // seatThree, the hand's start, the own cards 5 and 6, the preflop (dealer 0, blinds 1 and 2)
    // and the deal landed.
    void preflop(const std::string& bottom = "1") {
        seatThree(bottom);
        send("11@3&9,9,9");
        send("30@5,6");
        send("12@0&1&2&1#50#0;1#79#1;1#58#2");
        advance(1.6f);
    }
    // The own prompt: seconds 15, to call `follow`, hand chips `hand`; the bar has slid in.
    void ownTurn(const std::string& follow, const std::string& hand) {
        send("16@15&1&" + follow + "&1&" + hand + "&0");
        stillAll();
    }
    // Frames until neither the bar nor the panel moves.
    void stillAll() {
        for (int i = 0; i < 120 && (table->getActionBar()->isMoving() || table->getRaisePanel()->isMoving()); ++i) {
            frame(kFrame);
        }
    }
    // A tap on the widget's button of that tag.
    void pressTag(engine::Node* node, int tag) {
        engine::Node* button = byTag(node, tag);
        ASSERT_NE(button, nullptr) << tag;
        press(button);
    }
    // The first node of that tag under `node`, depth first.
    static engine::Node* byTag(engine::Node* node, int tag) {
        for (engine::Node* child : node->getChildren()) {
            if (child->getTag() == tag) return child;
            if (engine::Node* found = byTag(child, tag)) return found;
        }
        return nullptr;
    }
    // What the client sent while `step` ran.
    Texts sentDuring(const std::function<void()>& step) {
        const size_t from = mark();
        step();
        return sentSince(from);
    }

    // The back key, the "WantToExitGame" question and its OK: what the client sent from the OK on
    // until the link closed. The table is gone afterwards.
    Texts leaveThroughTheQuestion() {
        const std::optional<size_t> from = okTheExitQuestion();
        if (!from) return {};
        frame(0);
        session = table = nullptr;
        EXPECT_TRUE(server.waitForDisconnect(10000, pump()));
        const auto all = server.received();
        return Texts(all.begin() + long(*from), all.end());
    }

    engine::Node* rootChild(const char* name) const { return table->getLayoutRoot()->getChildByName(name); }
    static std::string chipIn(const char* amount) { return clientText(16, {amount}); }

    DZGameScene* table = nullptr;
};

}  // namespace dztest
