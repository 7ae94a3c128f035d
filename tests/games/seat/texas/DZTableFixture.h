// Texas hold'em's delegate against a recording scene: wire texts in, records and scene calls out.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "games/seat/texas/DZGameDelegate.h"
#include "tests/games/seat/SeatDelegateFixture.h"
#include "tests/games/seat/texas/RecordingDZScene.h"

namespace dztest {

using Calls = std::vector<std::string>;

// A seat record of the snapshot: serial#nickname#hand chips#card state#out chips#round total#
// brought gold#location.
inline std::string seatRecord(const std::string& serial, const std::string& name, int handChips = 50, int cardState = 1,
                              int roundTotal = 0, int brought = 100) {
    return serial + "#" + name + "#" + std::to_string(handChips) + "#" + std::to_string(cardState) + "#0#" +
           std::to_string(roundTotal) + "#" + std::to_string(brought) + "#at " + name;
}

// A snapshot: field 2 the own seat, 5 the bottom price, 7 to 9 dealer and blinds, 10 the board,
// 12 the seat records.
inline std::string snapshot(int own, const std::string& records, const std::string& marks = "-1&-1&-1",
                            const std::string& board = "", const std::string& bottom = "1") {
    return "10@t&r&" + std::to_string(own) + "&x&0&" + bottom + "&y&" + marks + "&" + board + "&z&" + records;
}

// Seats 0 to 2 taken by zed, me and bob (gold 150, 100, 100), own seat 1, no hand running.
inline std::string threeSeats() {
    return seatRecord("101", "zed", 50, 1, 0, 100) + ";" + seatRecord("102", "me", 80, 1, 0, 20) + ";" +
           seatRecord("103", "bob", 60, 1, 0, 40);
}

inline std::string describe(const DZRoomInfo& r) {
    std::ostringstream out;
    out << r.getCommision() << '|' << r.getTotalChip() << '|' << r.getRoomName() << '|' << r.getNoticeInfo() << '|'
        << r.getPlayerCount() << '|' << r.getBetBottomPrice() << '|' << r.getOnlineNums() << '|' << r.getNickName()
        << '|' << r.getGold() << '|' << r.getSeatid() << '|' << r.getIsWin() << '|' << r.getBanker() << '|'
        << r.getSmaller() << '|' << r.getBigger() << '|' << r.getBetime() << '|' << r.getBetSeatID() << '|'
        << r.getBetFollow() << '|' << r.getBetMin() << '|' << r.getHandChip() << '|' << r.getFirstBet() << '|'
        << r.getBetResult() << '|' << r.getRBetSeatID() << '|' << r.getRTurnBet() << '|' << r.getRTurnTotalBet()
        << '|' << r.getRHandChip() << '|' << r.getRTotalBet() << '|' << r.getMaxPaixing() << '|';
    for (int i = 0; i < 5; ++i) out << r.getPubCard(i) << r.getPubCardIsSelected(i) << r.getPubCardIsShow(i) << ',';
    return out.str();
}

inline std::string describe(const DZPlayerInfo& p) {
    std::ostringstream out;
    out << p.getPlayerState() << '|' << p.getCardState() << '|' << p.getHandChip() << '|' << p.getOutChip() << '|'
        << p.getTotalOutChip() << '|' << p.getGold() << '|' << p.getSeatNo() << '|' << p.getSerialNo() << '|'
        << p.getNickName() << '|' << p.getStrAddress() << '|' << p.getWinOrLost() << '|' << p.getIsSelf() << '|'
        << p.getMaxPaixing() << '|' << p.getGetCaijin() << '|';
    for (int i = 0; i < 2; ++i) out << p.getHandCard(i) << p.getCardIsSelected(i) << ',';
    return out.str();
}

inline std::string cardsOf(const DZPlayerInfo& p) {
    return std::to_string(p.getHandCard(0)) + "," + std::to_string(p.getHandCard(1));
}

inline std::string boardOf(const DZRoomInfo& r) {
    std::string text;
    for (int i = 0; i < 5; ++i) text += (i ? "," : "") + std::to_string(r.getPubCard(i));
    return text;
}

// The room record, the five seat records and the two flags, as text.
inline std::string tableOf(const DZGameDelegate& delegate) {
    std::string text = describe(delegate.getRoomInfo());
    for (int s = 0; s < 5; ++s) text += "\n" + describe(delegate.getPlayerInfo(s));
    return text + "\n" + std::to_string(delegate.isResume()) + std::to_string(delegate.isRoundOver());
}

class DZDelegateTest : public seatdelegate::SeatDelegateTest<RecordingDZScene, DZGameDelegate> {
public:
    // Logged in as "me" with 100 gold; seats 0 to 2 taken, own seat 1.
    void seatThree() {
        feed("1@100&me&k&Hall&0.1");
        feed(snapshot(1, threeSeats()));
        ASSERT_EQ(room().getPlayerCount(), 3);
        scene.calls.clear();
    }
    std::string table() const { return tableOf(delegate); }
};

}  // namespace dztest
