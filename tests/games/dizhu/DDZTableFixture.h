// The dou dizhu table on the real connection against the fake game server on 127.0.0.1: the
// table's sheets, stand-in files of its sounds (the audio engine records only plays of files it
// finds), and helpers to bring the table to a point of the game with the server's own wire texts.
//
// The table of the helpers: logged in as "me" (base stake 0.5), own seat 1, so seat 1 is view 0,
// seat 2 view 1 (the left seat) and seat 0 view 2 (the right seat).
#pragma once

#include <string>
#include <vector>

#include "games/dizhu/DDZGameScene.h"
#include "tests/games/dizhu/DDZCardText.h"
#include "tests/games/seat/SeatTableFixture.h"

namespace ddztest {


inline std::string w(const char* text) { return wire(cards(text)); }

inline const char* const kLogin = "1@77&me&-&1000.5&Room A&0.05&0.5&200";
// Own seat 1: seat 1 is view 0, seat 2 view 1 (left), seat 0 view 2 (right).
inline std::string tableSeat(const std::string& name, int cards = 17) {
    return "s" + name + "#" + name + "#0#1#0#1.5#0#2#" + std::to_string(cards) + "#" + std::to_string(cards) + "#at " +
           name;
}
inline std::string tableSnapshot() {
    return "10@SN1&R9&1&990.5&3&-1&0&1&0.5&&1&4&" + tableSeat("ann") + ";" + tableSeat("me") + ";" + tableSeat("bob");
}
inline const char* const kOwn = "3456789TJQKA2xX33";

class DDZTableTest : public seattable::SeatTableTest {
protected:
    void SetUp() override {
        SeatTableTest::SetUp();
        loadSheets({"PublicRes", "CardRes", "DZPokeRes", "DDZAnimation"});
        for (const char* name : {"click", "gamestart", "fapai", "outcard", "bujiao", "1fen", "2fen", "3fen", "jiabei",
                                 "bujiabei", "pass", "dan2", "dui2", "shunzi", "zhadan", "huojian", "Special_alert",
                                 "jiu1pai", "jiu2pai", "MusicEx_Win", "MusicEx_Lose", "xiaowang"}) {
            provide(std::string("dizhu/") + name + ".mp3");
        }
    }
    void TearDown() override {
        table = nullptr;
        SeatTableTest::TearDown();
    }
    void enterTable() {
        table = dynamic_cast<DDZ::DDZGameScene*>(enterAndLogin(3));
        ASSERT_NE(table, nullptr) << "game 3 opens the dou dizhu table";
    }
    // Logged in, seated, the deal and the own cards; the hand drawn.
    void dealt() {
        enterTable();
        send(kLogin);
        send(tableSnapshot());
        send("11@3&1,1,1");
        send("12@" + w("5") + "&1&1#17;1#17;1#17");
        send("51@1&17&" + w(kOwn));
    }
    // dealt(), the calls with the player as the landlord (3 points), and the landlord's cards.
    void landlord() {
        dealt();
        send("15@15&1&0&3");
        advance(0.35f);
        press(table->getOperatorNode()->getButtonByTag(103));
        send("16@1&1.5");
        advance(0.35f);  // the panel slides out
        send("19@1#" + w("K/1 Q/1 4/1"));
        send("23@1,1,1");
    }
    Cards handShown(int view = 0) const {
        Cards out;
        for (DDZ::DDZPokerCard* c : table->getHand(view)->getCards()) out.push_back(c->getCardValue());
        return out;
    }
    std::string labelOf(const char* name) const { return stringOf(table->getRoot()->getChildByName(name)); }
    // The table's own sprite showing the picture (a call, doubling or pass result), or nullptr.
    engine::Sprite* resultPicture(const std::string& picture) const {
        for (engine::Node* child : table->getChildren()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            if (sprite && sprite->getDisplayName() == picture) return sprite;
        }
        return nullptr;
    }

    DDZ::DDZGameScene* table = nullptr;
};

}  // namespace ddztest
