// Jinhua's delegate against a recording scene: every call of IJHUISceneCallback (and of the
// session's callback) is recorded as a line ("onPlayerConnect 4", "startHeartBeat 1"), the
// settlement lists are kept whole, and the records can be written out whole to compare a table
// before and after a message.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "games/seat/jinhua/JHGameDelegate.h"
#include "tests/games/seat/RecordingSeatScene.h"
#include "tests/games/seat/SeatDelegateFixture.h"

namespace jhtest {

using Calls = std::vector<std::string>;

struct Settlement {
    std::vector<int> seats;
    std::vector<unsigned> ids;
    std::vector<bool> wins;
    std::vector<float> amounts;
};

class RecordingJHScene : public gctest::RecordingSeatSceneOf<IJHUISceneCallback> {
public:
    void onGameBegin() override { record("onGameBegin"); }
    void onFapai() override { record("onFapai"); }
    void onBipaiResult() override { record("onBipaiResult"); }
    void onKanpaiResult() override { record("onKanpaiResult"); }
    void onBetChoice() override { record("onBetChoice"); }
    void onBetResult() override { record("onBetResult"); }
    void onGameOver(std::vector<int> seats, std::vector<unsigned> ids, std::vector<bool> wins,
                    std::vector<float> amounts) override {
        record("onGameOver", double(seats.size()));
        settlement = {std::move(seats), std::move(ids), std::move(wins), std::move(amounts)};
    }
    void onUpdateMyCard() override { record("onUpdateMyCard"); }

    Settlement settlement;
};

inline std::string cardsOf(const JHPlayerInfo& p) {
    return std::to_string(p.getHandCard(0)) + "," + std::to_string(p.getHandCard(1)) + "," +
           std::to_string(p.getHandCard(2));
}

inline std::string describe(const JHRoomInfo& r) {
    std::ostringstream out;
    out << r.getCommision() << '|' << r.getRoomName() << '|' << r.getNoticeInfo() << '|' << r.getOnlineNums() << '|'
        << r.getPlayerCount() << '|' << r.getBetBottomPrice() << '|' << r.getTopLimit() << '|' << r.getBetTopPrice()
        << '|' << r.getNickName() << '|' << r.getGold() << '|' << r.getSeatid() << '|' << r.getBanker() << '|'
        << r.getGenzhuNum() << '|' << r.getMaxJiazhu() << '|' << r.getTotalChipin() << '|' << r.getBipaiSeatid()
        << '|' << r.getBeiBipaiSeatid() << '|' << r.getBipaiResult() << '|' << r.getKanpaiSeatid() << '|'
        << r.getBetTime() << '|' << r.getBetSeatID() << '|' << r.getBetResult() << '|' << r.getRBetSeatID();
    return out.str();
}

inline std::string describe(const JHPlayerInfo& p) {
    std::ostringstream out;
    out << p.getPlayerState() << '|' << p.getCardState() << '|' << p.getHandChip() << '|' << p.getOutChip() << '|'
        << p.getTotalOutChip() << '|' << p.getGold() << '|' << p.getSeatNo() << '|' << p.getSerialNo() << '|'
        << p.getNickName() << '|' << p.getStrAddress() << '|' << p.getWinOrLost() << '|' << p.getIsSelf() << '|'
        << p.getIsKanPai() << '|' << p.getIsCanKanpai() << '|' << p.getIsCanBipai() << '|' << p.getIsExist() << '|'
        << p.getBenCiBetNum() << '|' << p.getPaixing() << '|' << p.getGetCaijin() << '|' << cardsOf(p);
    return out.str();
}

// A seat record of the snapshot: serial#nickname#hand chips#card state#cards,type#out chips#total
// out#looked#location.
inline std::string seatRecord(const std::string& name, int cardState = 1, const std::string& cards = "0,0,0,-1",
                              const std::string& totalOut = "2", int looked = 0) {
    return "s" + name + "#" + name + "#50#" + std::to_string(cardState) + "#" + cards + "#2#" + totalOut + "#" +
           std::to_string(looked) + "#at " + name;
}

const char* const kLogin = "1@r&me&k&500&Hall&0.05&10&1000&200";

// A snapshot with own seat `own`, round state `state` and the five records given (missing ones
// empty), banker 0, follow 10, max raise 40, pot 6.
inline std::string snapshot(int own, const std::vector<std::string>& records, int state = 0) {
    std::string text = "10@x&y&" + std::to_string(own) + "&500&" + std::to_string(state) + "&0&10&40&6&";
    for (size_t i = 0; i < records.size(); ++i) text += (i ? ";" : "") + records[i];
    return text;
}

// Seats 0 to count - 1 taken, named p0, p1 ...
inline std::vector<std::string> takenSeats(int count) {
    std::vector<std::string> records;
    for (int s = 0; s < count; ++s) records.push_back(seatRecord("p" + std::to_string(s)));
    return records;
}

class JHDelegateTest : public seatdelegate::SeatDelegateTest<RecordingJHScene, JHGameDelegate> {
public:
    // Logged in as "me" with 500 coins, seats 0 to count - 1 taken, own seat `own`, the game begun.
    void sitDown(int own, int count) {
        feed(kLogin);
        feed(snapshot(own, takenSeats(count)));
        feed("11@" + std::to_string(count) + "&1,1,1,1,1");
        ASSERT_EQ(room().getPlayerCount(), count);
        scene.calls.clear();
    }
    // Three seats in play, own seat 1, banker 0; the deal with an ante of 1 each and the own cards.
    void dealThree() {
        sitDown(1, 3);
        feed("12@0&1&4&3&0#1#49#1;1#1#49#1;2#1#49#1");
        feed("51@1#3,16,29");
        scene.calls.clear();
    }
    std::string tableText() const {
        std::string text = describe(delegate.getRoomInfo());
        for (int s = 0; s < 5; ++s) text += "\n" + describe(delegate.getPlayerInfo(s));
        return text + "\nturn " + std::to_string(delegate.isOwnTurn()) + " result " +
               std::to_string(delegate.getOwnResult());
    }
};

}  // namespace jhtest
