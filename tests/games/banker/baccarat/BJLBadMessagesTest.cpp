// Texts the table cannot use: areas, counts, card codes and road letters outside their tables,
// missing fields, non-finite and huge numbers. Each is dropped or skipped (or read as empty where
// nothing indexes with it); the records keep values the table can index with, and a round still
// runs through the delegate after them. Run under the sanitizers, this is also the check that
// nothing from the wire reads or writes past an array.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "games/banker/baccarat/BJLGameDelegate.h"
#include "resources/ResourceTables.h"
#include "tests/games/banker/BankerDelegateFixture.h"
#include "tests/games/banker/baccarat/BJLTableFixture.h"
#include "tests/games/banker/baccarat/BJLWireTexts.h"
#include "core/ui/UIWarning.h"

namespace {

using namespace bjlwire;
using bankertest::Calls;

std::string longList(int records, const char* record) {
    std::string text;
    for (int i = 0; i < records; ++i) text += (i ? ";" : "") + std::string(record);
    return text;
}

// A room message with other own bets.
std::string withOwnBets(std::string room, const std::string& bets) {
    const std::string own = "&0,10,0,0,0,0,0&";
    return room.replace(room.find(own), own.size(), "&" + bets + "&");
}

// Each with what the scene hears of it.
struct Hostile {
    std::string text;
    Calls calls;
};

const std::vector<Hostile>& hostileTexts() {
    static const std::vector<Hostile> texts = {
        // Own bets past the largest amount a record holds: the room's own bet leaves its area as
        // it was, an accepted bet that would carry the own bet past it is dropped.
        {withOwnBets(roomMessage(BeginBet), "1e40,10,0,0,0,0,0"), {"onEnterRoom", "startHeartBeat 1"}},
        {"14@1&1&2e38", {}},
        {"14@1&1&2e38", {}},
        // Bets on areas outside 0 to 6, or without an area or amount; amounts that are no number.
        {"14@1&7&10", {}},
        {"14@1&-1&10", {}},
        {"14@1&1", {}},
        {"14@1", {}},
        {"14@1&1&inf", {}},
        {"14@1&1&nan", {}},
        {"14@1&1&-10", {}},
        {"14@1&1&1e300", {}},
        // Counts: records beyond 7, values beyond 6, counts outside 0 to 100000, missing fields.
        {"16@1,1,1,1,1,1,1&x&" + longList(9, "1,1,1,1,1,1,1,1"), {"onUpdateChipAreaAdd"}},
        {"16@1&x&100001,0,0,0,0,0;-1", {"onUpdateChipAreaAdd"}},
        {"16@1&x", {}},
        {"17@1", {}},
        {"16@1e999,nan,-inf&x&0", {"onUpdateChipAreaAdd"}},
        // The room message by phase: fields missing for its phase drop it.
        {"5@0&15&1&R&" + std::string(kParams) + "&" + kBanker + "&1&0&&a0", {"startHeartBeat 1"}},
        {"5@0&20&1&R&" + std::string(kParams) + "&" + kBanker + "&1&0&&a0&1&1", {"startHeartBeat 1"}},
        {"5", {"startHeartBeat 1"}},
        // Short room parameters and banker records are kept as before; huge seconds are clamped.
        {"12@5&R&a#b&x#y", {"onGameBegin"}},
        {"5@0&12&1e40&R&x&y&&&&", {"onEnterRoom", "startHeartBeat 1"}},
        {"5@0&12&nan&R&" + std::string(kParams) + "&" + kBanker + "&&" + longList(20, "1") + "&98x7&zz", {"onEnterRoom", "startHeartBeat 1"}},
        // Cards: over three a side, codes outside 0 to 54.
        {"20@1&a0&55&1,2,3,4,5;55,1;1;1;1;1;1;1", {"onGameResult"}},
        {"20@1&a0&55&-1;99999999999;1;1;1;1;1;1", {"onGameResult"}},
        // Road letters outside a to l, short codes, points not two digits.
        {"20@1&z9&5&" + std::string(kResult), {"onGameResult"}},
        {"20@1&&&" + std::string(kResult), {"onGameResult"}},
        {"20@1", {}},
        // Results without their money parts drop their message, the room's too.
        {"20@1&a0&55&1,2;3,4;30;1.5;40", {}},
        {"20@1&a0&55&1;2;3;4;5;6;7", {}},
        {"20@1&a0&55&", {}},
        {"20@1&&&", {}},
        {"5@0&20&1&R&" + std::string(kParams) + "&" + kBanker + "&1&0&&a0&1&1&1,2;3,4;30", {"startHeartBeat 1"}},
        {"92@zzq", {"onUpdateLuziList"}},
        // Lists with empty records, or one value only.
        {"29@1&;;,;A", {"onUpdateBankList 1"}},
        {"29@1&A;B;C", {"onUpdateBankList 1"}},
        {"29@0&A", {"onUpdateBankList 0"}},
        {"93@1&;A;,", {"onUpDataPlayerList"}},
        {"94@1", {"onUpDataPlayerListAdd"}},
        // A login reply without its result total, or with its money empty.
        {"1@s1&me&x&1", {}},
        {"1@s1&me&x&&5", {}},
        {"1@s1&me&x&1000&", {}},
        // Money there in count but empty: an accepted bet, a result, a banker record, a queue record.
        {"14@1&1&", {}},
        {"20@1&a0&55&1,2;3,4;30;1.5;;2;1040;55", {}},
        {"5@0&20&1&R&" + std::string(kParams) + "&" + kBanker + "&1&0&&a0&1&1&1,2;3,4;30;1.5;40;2;;55",
         {"startHeartBeat 1"}},
        {"12@5&R&" + std::string(kParams) + "&-9##3#&1", {"onGameBegin"}},
        {"29@1&A,;B,", {"onUpdateBankList 1"}},
        // No message of this game.
        {"0@", {}},
        {"77@1&2&3", {}},
    };
    return texts;
}

class BJLBadMessagesTest : public bankertest::BankerDelegateTest<BJLGameDelegate> {
protected:
    // The values the table indexes or draws with lie inside their tables.
    void expectUsableRecords() {
        const BJLRoomInfo r = room();
        for (int area = 0; area < 7; ++area) {
            EXPECT_TRUE(std::isfinite(r.getAreaHasChipIn(area)));
            EXPECT_TRUE(std::isfinite(r.getCanChipValue(area)));
            for (int kind = 0; kind < 6; ++kind) {
                EXPECT_GE(r.getAreaChipNum(area, kind), 0);
                EXPECT_LE(r.getAreaChipNum(area, kind), kMaxAreaChipCount);
            }
        }
        EXPECT_LE(r.getPlayerCards().size(), 3u);
        EXPECT_LE(r.getBankerCards().size(), 3u);
        for (int code : r.getPlayerCards()) EXPECT_TRUE(isValidCardCode(code) && code != 0);
        for (int code : r.getBankerCards()) EXPECT_TRUE(isValidCardCode(code) && code != 0);
        EXPECT_TRUE(std::isfinite(player().getGold()));
        for (int area = 0; area < 7; ++area) EXPECT_TRUE(std::isfinite(player().getChipinValue(area)));
    }
};

TEST_F(BJLBadMessagesTest, HostileTextsAreDroppedOrSkippedAndARoundStillRuns) {
    feed(kLogin);
    feed(roomMessage(BeginBet));
    for (const Hostile& h : hostileTexts()) {
        SCOPED_TRACE(h.text.substr(0, 60));
        EXPECT_EQ(callsOf(h.text), h.calls);
        expectUsableRecords();
    }
    const BJLRoomInfo after = room();
    EXPECT_EQ(after.getRoomName(), "Hall") << "short room parameters are kept as before";
    EXPECT_EQ(after.getAreaChipNum(Xian, 0), 1) << "records beyond the seventh and out-of-range counts are skipped";
    EXPECT_EQ(after.getAreaChipNum(ZhuangDui, 5), 2);

    // A round after them.
    feed("12@10&R9&" + std::string(kParams) + "&bob#500#1#0&5,5,5,5,5,5,5");
    EXPECT_EQ(callsOf("15@15"), Calls{"onBeginBet"});
    EXPECT_EQ(callsOf("14@1&0&100"), Calls{"onBetResult 0 4"});
    EXPECT_EQ(callsOf("16@1,1,1,1,1,1,1&x&0,1;0,0,2"), Calls{"onUpdateChipAreaAdd"});
    EXPECT_EQ(callsOf("17@1,1,1,1,1,1,1&x&"), Calls{"onBetWillEnd"});
    EXPECT_EQ(callsOf(std::string("20@15&e2&36&") + kResult), Calls{"onGameResult"});
    EXPECT_EQ(room().getBenjuResult(), ResultZhuang);
    EXPECT_EQ(room().getBankerCards(), (std::vector<int>{14, 15}));
}

TEST_F(BJLBadMessagesTest, SecondsOfNumbersBeyondTheIntegersAreClampedOrZero) {
    feed(kLogin);
    feed("5@0&12&1e40&R&x&y&&&&");
    EXPECT_EQ(room().getRemainTimeNow(), 1000000000);
    feed("5@0&12&-1e40&R&x&y&&&&");
    EXPECT_EQ(room().getRemainTimeNow(), -1000000000);
    feed("5@0&12&nan&R&x&y&&&&");
    EXPECT_EQ(room().getRemainTimeNow(), 0);
}

TEST_F(BJLBadMessagesTest, IncrementsStopAtTheLargestCount) {
    feed(kLogin);
    feed(roomMessage(BeginBet));
    feed("16@1&x&100000");
    feed("16@1&x&100000");
    EXPECT_EQ(room().getAreaChipNum(Xian, 0), kMaxAreaChipCount);
}

// The same texts on the table screen, each with a tenth of a second of frames: no box opens, the
// link stays, and a round plays after them, with its deal, flashes and panel.
class BJLBadMessagesSceneTest : public bjltable::BJLTableTest {};

TEST_F(BJLBadMessagesSceneTest, TheTableTakesTheHostileTextsAndARoundStillPlays) {
    inRoom(BeginBet);
    for (const Hostile& h : hostileTexts()) {
        SCOPED_TRACE(h.text.substr(0, 60));
        send(h.text);
        advance(0.1f);
        ASSERT_TRUE(boxes<UIWarning>().empty());
        ASSERT_EQ(SocketServer::sharedDelegate()->getSocketStatus(), SocketStatusConnected);
    }
    advance(6);
    EXPECT_FALSE(leftTheGame());
    send(kLogin);  // the hostile results changed the own gold
    send("12@5&R9&" + std::string(kParams) + "&" + kBanker + "&1,1,1,1,1,1,1");
    send("15@10");
    tap(table->getChipButton(2));
    const size_t from = mark();
    touchAt(areaCentre(Zhuang));
    EXPECT_EQ(sentNow(from), bjltable::Texts{gcfake::clientText(14, {"R9", "1", "10"})});
    send("14@1&1&10");
    EXPECT_EQ(stringOf(table->getOwnBetLabel(Zhuang)), "10");
    send("17@1,1,1,1,1,1,1&x&");
    send(std::string("20@10&e2&36&") + kResult);
    advance(5);
    EXPECT_TRUE(visible(table->getResultLayer()));
    EXPECT_EQ(table->getHistoryNode()->getStrip().results().back(), ResultZhuang);
}

}  // namespace
