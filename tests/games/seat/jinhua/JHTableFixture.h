// The jinhua table on the real connection against the fake game server on 127.0.0.1: the game's
// sheets in the frame cache, stand-in files of the table's sounds (the audio engine records only
// plays of files it finds), and helpers to bring the table to a point of the hand with the
// server's own wire texts.
//
// The table of the helpers: three players, the own seat 1 ("me", view 0), seat 2 ("bob", view 1)
// and seat 0 ("zed", view 4); bottom price 10, top stake 200, top limit 1000, a cut of 0.1.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "games/seat/UIOutCardLayer.h"
#include "games/seat/UIPlayerNode.h"
#include "games/seat/UIResultLayer.h"
#include "games/seat/jinhua/JHBipaiShowNode.h"
#include "games/seat/jinhua/JHGameScene.h"
#include "games/seat/jinhua/JHHandCardNode.h"
#include "games/seat/jinhua/JHMainOperatorNode.h"
#include "resources/ResourceTables.h"
#include "tests/games/seat/SeatTableFixture.h"

namespace jhtable {

using gcfake::clientText;
using seattable::Texts;

// -&nickname&-&coins&room&cut&bottom price&top limit&top stake
inline const char* const kLogin = "1@r&me&k&500&Hall&0.1&10&1000&200";
// Own seat 1, no banker yet, nothing staked.
inline const char* const kSnapshot =
    "10@x&y&1&500&0&-1&0&0&0&"
    "sz#zed#0#1#0,0,0,-1#0#0#0#Xian;sm#me#0#1#0,0,0,-1#0#0#0#Shanghai;sb#bob#0#1#0,0,0,-1#0#0#0#Beijing";
constexpr int kZed = 4, kMe = 0, kBob = 1;  // the views of seats 0, 1, 2
// The deal: banker seat 1, follow 10, highest unit stake 40, an ante of 10 each.
inline const char* const kDeal = "12@1&10&40&30&0#1#0#10;1#1#0#10;2#1#0#10";
inline const char* const kOwnCards = "51@1#3,16,29";

inline std::string sound(const char* name) { return std::string("Sound/Jinhua/jinhua_") + name + ".mp3"; }
// What the table sends for an amount and for a comparison.
inline std::string chipIn(const char* amount) { return clientText(17, {amount}); }
inline std::string compareWith(int seat) { return clientText(13, {std::to_string(seat)}); }
// The turn prompt of a seat that may compare and look: seconds 15, follow, highest unit stake.
inline std::string prompt(int seat, const std::string& follow = "10", const std::string& max = "40",
                          const std::string& looked = "0") {
    return "17@15&" + std::to_string(seat) + "&" + follow + "&" + max + "&490&1&" + looked + "&" +
           (looked == "1" ? "0" : "1");
}
// A seat's action: action&seat&amount&out&hand&total out&follow&max&pot.
inline std::string action(int result, int seat, const std::string& amount, const std::string& total,
                          const std::string& pot, const std::string& follow = "10") {
    return "18@" + std::to_string(result) + "&" + std::to_string(seat) + "&" + amount + "&" + amount + "&0&" + total +
           "&" + follow + "&40&" + pot;
}

class JHTableTest : public seattable::SeatTableTest {
protected:
    void SetUp() override {
        SeatTableTest::SetUp();
        loadTableSheets();
        for (const char* name : {"btn_click", "chip", "Follow_Bet", "Add_Bet", "Give_Up", "Bright_Card", "Game_Start",
                                 "Win", "Lose", "Fight"}) {
            provide(sound(name));
        }
    }
    void TearDown() override {
        table = nullptr;
        SeatTableTest::TearDown();
    }

    // The sheets of jinhua's loading run (the loading screen of the hall drops the frames a left
    // table used).
    static void loadTableSheets() { loadSheets({"DZPokeRes", "CardRes", "PublicRes"}); }
    void leaveGame() {
        SeatTableTest::leaveGame();
        loadTableSheets();
    }

    JHGameScene* enterTable() {
        table = dynamic_cast<JHGameScene*>(enterAndLogin(GAME_JINHUA));
        EXPECT_NE(table, nullptr) << "game 4 opens the jinhua table";
        return table;
    }
    void seatThree() {
        ASSERT_NE(enterTable(), nullptr);
        send(kLogin);
        send(kSnapshot);
        send("11@3&1,1,1");
    }
    // seatThree, the deal and the own cards, landed.
    void dealt() {
        seatThree();
        send(kDeal);
        send(kOwnCards);
        advance(3);
    }
    // dealt, then the own prompt.
    void ownPrompt(const std::string& follow = "10", const std::string& max = "40") {
        dealt();
        send(prompt(1, follow, max));
    }

    JHMainOperatorNode* bar() const { return table->getActionBar(); }
    engine::ui::Button* barButton(int button) const { return bar()->mainButton(button); }
    // A press of the bar's button as a finger makes it.
    void tap(engine::Node* button) {
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isVisible());
        press(button);
    }
    // The way out by the back key (SeatTableTest's); the table is gone afterwards.
    Texts leaveByTheBackKey() {
        table = nullptr;
        return SeatTableTest::leaveByTheBackKey();
    }

    engine::Node* rootChild(const char* name) const { return table->getLayoutRoot()->getChildByName(name); }
    std::string card(int view, int index) const { return frameOf(table->getHandNode(view)->getSpriteCard(index)); }
    bool cardShown(int view, int index) const {
        return table->getHandNode(view)->isVisible() && visible(table->getHandNode(view)->getSpriteCard(index));
    }
    std::string stake(int view) const { return stringOf(table->getStakeLabel(view)); }
    bool masked(int view) const { return visible(table->getPlayerNode(view)->getMask()); }

    JHGameScene* table = nullptr;
};

}  // namespace jhtable
