// Show hand's delegate against a recording scene: every call of ISHUISceneCallback (and of the
// session's callback) is recorded as a line ("onChangeCardResult 2 1", "startHeartBeat 1"), the
// settlement lists are kept whole, and the records can be written out whole to compare a table
// before and after a message.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "games/seat/showhand/SHGameDelegate.h"
#include "tests/games/seat/RecordingSeatScene.h"
#include "tests/games/seat/SeatDelegateFixture.h"

namespace shtest {

using Calls = std::vector<std::string>;

class RecordingSHScene : public gctest::RecordingPokerSceneOf<ISHUISceneCallback> {
public:
    void onPubCardUpdate() override { record("onPubCardUpdate"); }
    void onChangeCard(float seconds) override { record("onChangeCard", seconds); }
    void onChangeCardResult(int seat, int result) override { record("onChangeCardResult", seat, result); }
    void onUpdatePlayersCard() override { record("onUpdatePlayersCard"); }
    void onUpdateMyCard() override { record("onUpdateMyCard"); }
};

inline std::string cardsOf(const SHPlayerInfo& p) {
    std::string text;
    for (int i = 0; i < 5; ++i) text += (i ? "," : "") + std::to_string(p.getHandCard(i));
    return text;
}

inline std::string describe(const SHRoomInfo& r) {
    std::ostringstream out;
    out << r.getCommision() << '|' << r.getTotalChip() << '|' << r.getRoomName() << '|' << r.getNoticeInfo() << '|'
        << r.getPlayerCount() << '|' << r.getBetBottomPrice() << '|' << r.getOnlineNums() << '|' << r.getBottonBet()
        << '|' << r.getTopBet() << '|' << r.getNickName() << '|' << r.getGold() << '|' << r.getSeatid() << '|'
        << r.getBanker() << r.getSmaller() << r.getBigger() << '|' << r.getGameTurn() << '|' << r.getFapaiPos() << '|'
        << r.getBetime() << '|' << r.getBetSeatID() << '|' << r.getBetFollow() << '|' << r.getBetMin() << '|'
        << r.getBetAddMax() << '|' << r.getHandChip() << '|' << r.getFirstBet() << '|' << r.getBetResult() << '|'
        << r.getRBetSeatID() << '|' << r.getRTurnBet() << '|' << r.getRTurnTotalBet() << '|' << r.getRHandChip() << '|'
        << r.getRTotalBet() << '|' << r.getMaxPaixing() << '|';
    for (int i = 0; i < 5; ++i) out << r.getPubCard(i) << r.getPubCardIsSelected(i) << r.getPubCardIsShow(i) << ',';
    return out.str();
}

inline std::string describe(const SHPlayerInfo& p) {
    std::ostringstream out;
    out << p.getCardNum() << '|' << p.getPlayerState() << '|' << p.getCardState() << '|' << p.getHandChip() << '|'
        << p.getOutChip() << '|' << p.getTotalOutChip() << '|' << p.getGold() << '|' << p.getSeatNo() << '|'
        << p.getSerialNo() << '|' << p.getNickName() << '|' << p.getStrAddress() << '|' << p.getWinOrLost() << '|'
        << p.getIsSelf() << '|' << p.getMaxPaixing() << '|' << p.getIsExsit() << '|' << p.getGetCaijin() << '|'
        << cardsOf(p);
    return out.str();
}

// A seat record of the snapshot: serial#nickname#hand chips#card state#cards#chips this
// street#chips this round#location.
inline std::string seatRecord(const std::string& name, const std::string& round = "0", const std::string& cards = "0",
                              int cardState = 1) {
    return "s" + name + "#" + name + "#100#" + std::to_string(cardState) + "#" + cards + "#0#" + round + "#at " + name;
}

class SHDelegateTest : public seatdelegate::SeatDelegateTest<RecordingSHScene, SHGameDelegate> {
public:
    // Logged in as "me" with 500 coins, own seat 1; a round of three begun: "zed" at 0, "me" at
    // 1, "bob" at 2, each with 100 chips on the table.
    void seatThree() {
        feed(std::string("1@r&me&k&500&Hall&0.1&2&200"));
        feed("10@x&y&1&500&0&" + seatRecord("zed") + ";" + seatRecord("me") + ";" + seatRecord("bob") + ";;");
        feed("11@3&1,1,1");
        ASSERT_EQ(room().getPlayerCount(), 3);
        scene.calls.clear();
    }
    // seatThree, the first deal with an ante of 1 each, the own cards.
    void dealThree() {
        seatThree();
        feed("12@1#0,14#99#1;1#0,0#99#1;1#0,27#99#1");
        feed("51@3,16");
        scene.calls.clear();
    }
    std::string tableText() const {
        std::string text = describe(delegate.getRoomInfo());
        for (int s = 0; s < 5; ++s) text += "\n" + describe(delegate.getPlayerInfo(s));
        return text;
    }
};

}  // namespace shtest
