// The show-hand table on the real connection against the fake game server on 127.0.0.1: the
// game's sheets in the frame cache, stand-in files of the table's sounds (the audio engine records
// only plays of files it finds), and helpers to bring the table to a point of the round with the
// server's own wire texts.
//
// The table of the helpers: three players, the own seat 1 ("me", view 0), seat 2 ("bob", view 1)
// and seat 0 ("zed", view 4); base stake 2, limit 200.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/platform/AudioEngine.h"
#include "engine/platform/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "games/seat/UIOutCardLayer.h"
#include "games/seat/UIPlayerNode.h"
#include "games/seat/UIResultLayer.h"
#include "games/seat/showhand/SHGameScene.h"
#include "games/seat/showhand/SHHandCardNode.h"
#include "games/seat/showhand/SHOperatorNode.h"
#include "resources/ResourceTables.h"
#include "tests/games/seat/SeatTableFixture.h"

namespace shtable {

using gcfake::clientText;
using seattable::Texts;

inline const char* const kLogin = "1@r&me&k&500&Hall&0.1&2&200";
inline const char* const kSnapshot =
    "10@x&y&1&500&0&sz#zed#100#1#0#0#0#Xian;sm#me#100#1#0#0#0#Shanghai;sb#bob#100#1#0#0#0#Beijing";
// The views of the seats of that snapshot.
constexpr int kZed = 4, kMe = 0, kBob = 1;
// The first deal: one base stake each; the own cards (hole 40, up 3) come with 51.
inline const char* const kFirstDeal = "12@1#0,14#98#2;1#0,0#98#2;1#0,27#98#2";
inline const char* const kOwnCards = "51@40,3";

inline std::string sound(const char* name) { return std::string("Sound/dz_sh/dz_effect_") + name + ".mp3"; }
// What the table sends for an amount and for an exchange answer.
inline std::string chipIn(const char* amount) { return clientText(16, {amount}); }
inline std::string exchange(bool change) { return clientText(32, {change ? "1" : "0"}); }

class SHTableTest : public seattable::SeatTableTest {
protected:
    void SetUp() override {
        SeatTableTest::SetUp();
        loadTableSheets();
        for (const char* name : {"btn_click", "game_start", "chip", "change", "win", "fail", "giveup", "pass_btn",
                                 "genzhu", "chipin", "add_btn", "sh_btn", "opencard", "clock", "fapai"}) {
            provide(sound(name));
        }
    }
    void TearDown() override {
        table = nullptr;
        SeatTableTest::TearDown();
    }

    // The sheets of the table (the loading screen of the hall drops the frames a left table used).
    static void loadTableSheets() { loadSheets({"PublicRes", "CardRes", "DZPokeRes", "ShowhandRes"}); }
    // Leaves the table for the hall, ready for the next case of a table to enter it again.
    void leaveGame() {
        SeatTableTest::leaveGame();
        loadTableSheets();
    }

    // Enters show hand and waits for the login on the new connection.
    SHGameScene* enterTable() {
        table = dynamic_cast<SHGameScene*>(enterAndLogin(2));
        EXPECT_NE(table, nullptr) << "game 2 opens the show-hand table";
        return table;
    }
    void seatThree() {
        ASSERT_NE(enterTable(), nullptr);
        send(kLogin);
        send(kSnapshot);
        send("11@3&1,1,1");
    }
    // seatThree, the first deal and the own cards, landed.
    void dealt() {
        seatThree();
        send(kFirstDeal);
        send(kOwnCards);
        advance(3);
    }
    // dealt, then the own prompt of the second street: call `follow`, limit `max`.
    void ownPrompt(const std::string& follow, const std::string& max, const std::string& hand = "98") {
        dealt();
        send("16@15&1&" + follow + "&0&" + max + "&" + hand + "&1");
        advance(0.4f);  // the bar has slid in
    }

    // A press of the button that ends on it.
    void tap(engine::Node* button) {
        ASSERT_NE(button, nullptr);
        press(button);
        frame(0);
    }
    SHMainOperatorNode* bar() const { return table->getActionBar(); }
    SHChipOperatorNode* panel() const { return table->getRaisePanel(); }
    engine::ui::Button* barButton(int index) const { return bar()->getButton(size_t(index)); }
    engine::ui::Button* panelButton(int tag) const {
        return dynamic_cast<engine::ui::Button*>(panel()->getLayoutRoot()->getChildByTag(tag));
    }
    // The way out by the back key (SeatTableTest's); the table is gone afterwards.
    Texts leaveByTheBackKey() {
        table = nullptr;
        return SeatTableTest::leaveByTheBackKey();
    }

    engine::Node* rootChild(const char* name) const { return table->getLayoutRoot()->getChildByName(name); }
    engine::Node* chipChild(const char* name) const { return table->getChipNode()->getChildByName(name); }
    std::string card(int view, int index) const { return frameOf(table->getHandNode(view)->getSpriteCard(index)); }
    bool cardShown(int view, int index) const { return visible(table->getHandNode(view)->getSpriteCard(index)); }

    SHGameScene* table = nullptr;
};

}  // namespace shtable
