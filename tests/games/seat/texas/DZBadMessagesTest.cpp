// Messages Texas hold'em cannot use (seats, actions, hand types and card codes outside their
// tables, dealer or blind marks that are no seat, counts past the table, lists that are too long,
// missing fields, texts that are no message) are dropped or skipped with one log line, and a whole
// hand is still played after them. Run under the sanitizers, this is also the check that nothing
// from the wire indexes past an array.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/net/SocketServer.h"
#include "tests/games/HostileTable.h"
#include "tests/games/seat/texas/DZHostileTexts.h"
#include "tests/games/seat/texas/DZOnlineFixture.h"
#include "tests/games/seat/texas/DZTableFixture.h"

namespace dztest {
namespace {

// Each of these is dropped whole: no scene call, no change to the records, one log line.
TEST_F(DZDelegateTest, BadMessagesAreDroppedWithALogLine) {
    // Each row pairs a text with the reason logged for it. The number before @ picks the message,
    // & splits fields, ; records, # parts and , items. Some rows carry the full count of fields
    // with one left empty, so they pass the count check and must be refused for the value itself;
    // an empty seat must not be read as seat 0.
    const hostile::Dropped cases[] = {
        {"1@100&me", "2 fields where 5 are read"},
        {snapshot(5, threeSeats()), "seat 5 outside 0..4"},
        {"10@t&r&&x&0&1&y&-1&-1&-1&&z&" + threeSeats(), "the seat is missing"},
        {"10@t&r&1", "3 fields where 13 are read"},
        {"11@3", "1 fields where 2 are read"},
        {"12@0&1&2", "3 fields where 4 are read"},
        {"13@1,2,55", "card code 55 outside 0..54"},
        {"13@-1,2,3", "card code -1 outside 0..54"},
        {"14@60", "card code 60 outside 0..54"},
        {"15@-2", "card code -2 outside 0..54"},
        {"16@15&5&2&4&78&1", "seat 5 outside 0..4"},
        {"16@15&-1&2&4&78&1", "seat -1 outside 0..4"},
        {"16@15&&2&4&78&1", "the seat is missing"},
        {"16@15&1", "2 fields where 6 are read"},
        {"17@2&7&2&2&78&2", "seat 7 outside 0..4"},
        {"17@6&1&2&2&78&2", "action 6 outside 0..5"},
        {"17@-1&1&2&2&78&2", "action -1 outside 0..5"},
        {"17@2&1", "2 fields where 6 are read"},
        {"19@9&x&5", "seat 9 outside 0..4"},
        {"19@-3&x&5", "seat -3 outside 0..4"},
        {"19@1", "1 fields where 3 are read"},
        {"22@&&10&&1,1,1,1,1&1#1,2#0,0#1#0#5", "hand type 10 outside 0..9"},
        {"22@&&-1&&1,1,1,1,1&1#1,2#0,0#1#0#5", "hand type -1 outside 0..9"},
        {"22@&&3", "3 fields where 6 are read"},
        {"24@5&x&10&y&40&1,2", "seat 5 outside 0..4"},
        {"24@1&x&10", "3 fields where 6 are read"},
        {"30@1,55", "card code 55 outside 0..54"},
        {"30@-5,3", "card code -5 outside 0..54"},
        {"119@5", "seat 5 outside 0..4"},
        {"120@-1", "seat -1 outside 0..4"},
        {"119@", "the seat is missing"},
        // money that is there in count but empty
        {"1@&me&k&Hall&0.1", "the gold (field 0) is missing"},
        {"17@2&1&&2&78&2", "the amount put in (field 2) is missing"},
        {"17@0&1&2&2&78&", "the round total (field 5) is missing"},
        {"19@1&x&", "the bonus (field 2) is missing"},
        {"24@1&x&&y&40&1,2", "the winnings (field 2) is missing"},
        {"24@1&x&10&y&inf&1,2", "the pot (field 4) \"inf\" is not a finite number"},
    };
    // Every row meets a resumed hand: a round played, a reset, a snapshot of a hand running and
    // the own cards.
    const auto resumedHand = [](DZDelegateTest& t) {
        // The order matters: the settlement needs seated players and leaves a win behind, the
        // reset must come before the snapshot because it clears the resume flag, and the own cards
        // come last because they go to the own seat the snapshot names.
        t.seatThree();
        t.feed("12@0&1&2&1#50#1;1#80#2;1#60#0");
        t.feed("25@1#11#10");
        t.feed("9@");
        // The big blind at seat 2 makes this a running hand, which sets the resume flag, and the
        // board 3,4,5 gives the comparison something other than zeros.
        t.feed(snapshot(1, threeSeats(), "0&1&2", "3,4,5"));
        t.feed("30@7,8");
    };
    // The records and the resume flag.
    const auto records = [](const DZDelegateTest& t) { return std::make_pair(t.table(), t.delegate.isResume()); };
    // A bad text must leave both the records and the flag equal to what the setup produced. With a
    // bare table as the start, a text that wrongly cleared something could go unnoticed.
    hostile::dropped(*this, resumedHand, records, cases);
}

// A bad entry of a list is skipped and the rest is read; a mark that is no seat is taken as none;
// a count or list past the table is read to its limit. One log line each.
TEST_F(DZDelegateTest, BadEntriesAreSkippedAndTheRestIsRead) {
    const Calls entered{"onEnterRoom", "startHeartBeat 1"};
    const Calls preflop{"onChangeScenePreflop"};
    const Calls settled1{"onGameOver 1", "stopHeartBeat"};
    const std::string deal = "&1#50#1;1#80#2;1#60#0";
    // A row holds the text, the scene calls still expected, the words to find in the log and a
    // check of the records, or nullptr where calls and log are enough. A bad entry does not hold
    // back the scene call of its message.
    const hostile::Skipped<DZDelegateTest> cases[] = {
        {snapshot(1, threeSeats(), "7&1&2"), entered, "banker 7 is neither -1 nor a seat 0..4; read as -1",
         [](const DZDelegateTest& t) {
             EXPECT_EQ(t.room().getBanker(), -1);
             EXPECT_EQ(t.room().getSmaller(), 1);
             EXPECT_TRUE(t.delegate.isResume());
         }},
        {snapshot(1, threeSeats(), "0&1&9"), entered, "big blind 9 is neither -1 nor a seat",
         [](const DZDelegateTest& t) {
             // The resume flag follows the mark as it was read, -1, and not the 9 on the wire.
             // Banker 0 and small blind 1 are valid here and do not set it.
             EXPECT_EQ(t.room().getBigger(), -1);
             EXPECT_FALSE(t.delegate.isResume()) << "a big blind that is no seat runs no hand";
         }},
        {snapshot(1, threeSeats(), "0&-7&2"), entered, "small blind -7",
         [](const DZDelegateTest& t) { EXPECT_EQ(t.room().getSmaller(), -1); }},
        {snapshot(1, threeSeats(), "-1&-1&-1", "1,2,3,4,5,6"), entered, "6 cards where at most 5",
         [](const DZDelegateTest& t) { EXPECT_EQ(boardOf(t.room()), "1,2,3,4,5"); }},
        {snapshot(1, threeSeats(), "-1&-1&-1", "1,2,77"), entered, "card code 77 outside 0..54",
         [](const DZDelegateTest& t) { EXPECT_EQ(boardOf(t.room()), "0,0,0,0,0"); }},
        {snapshot(1, threeSeats() + ";;;" + seatRecord("106", "extra")), entered, "6 seat records where at most 5",
         [](const DZDelegateTest& t) { EXPECT_EQ(t.room().getPlayerCount(), 3); }},
        {"11@7&9,9,9,9,9", {}, "player count 7 used as 5",
         [](const DZDelegateTest& t) {
             EXPECT_EQ(t.room().getPlayerCount(), 5);
             // Five states came with the count of 7, so after the cut to 5 the last seat still
             // gets its state.
             EXPECT_EQ(int(t.seat(4).getPlayerState()), 9);
         }},
        {"11@-2&9", {}, "player count -2 used as 0",
         [](const DZDelegateTest& t) { EXPECT_EQ(t.room().getPlayerCount(), 0); }},
        {"11@3&9,9,9,9,9,9", {}, "6 seat states where at most 5", nullptr},
        {"12@9&1&2" + deal, preflop, "banker 9 is neither -1 nor a seat",
         [](const DZDelegateTest& t) {
             EXPECT_EQ(t.room().getBanker(), -1);
             // Only the banker is lost; the big blind of the same message is kept and the hand
             // starts.
             EXPECT_EQ(t.room().getBigger(), 2);
         }},
        {"12@0&1&5" + deal, preflop, "big blind 5", [](const DZDelegateTest& t) { EXPECT_EQ(t.room().getBigger(), -1); }},
        {"12@0&1&2&" + repeated("1#10#1;", 6), preflop, "7 seat records where at most 5",
         [](const DZDelegateTest& t) { EXPECT_FLOAT_EQ(t.seat(2).getTotalOutChip(), 1); }},
        {"13@1,2,3,4", {"onPubCardUpdate 0"}, "4 cards where at most 3",
         [](const DZDelegateTest& t) { EXPECT_EQ(boardOf(t.room()), "1,2,3,0,0"); }},
        {"14@5,6", {"onPubCardUpdate 1"}, "2 cards where at most 1",
         [](const DZDelegateTest& t) { EXPECT_EQ(t.room().getPubCard(3), 5); }},
        {"21@1,2;3,99;5,6", {"onEndShowCard"}, "card record 1: card code 99 outside 0..54",
         [](const DZDelegateTest& t) {
             EXPECT_EQ(cardsOf(t.seat(0)), "1,2");
             // Card 3 was valid, but a pair is stored whole or not at all. These records are
             // matched to seats by position, so the skipped one still takes up seat 1 and 5,6
             // lands on seat 2.
             EXPECT_EQ(cardsOf(t.seat(1)), "0,0");
             EXPECT_EQ(cardsOf(t.seat(2)), "5,6");
         }},
        {"21@1,2,3;4,5", {"onEndShowCard"}, "3 cards where at most 2",
         [](const DZDelegateTest& t) { EXPECT_EQ(cardsOf(t.seat(0)), "1,2"); }},
        {"22@&&3&&1,1,1,1,1&7#1,2#0,0#1#0#5;2#3,4#0,0#1#0#5", {"onBeforeGameOver"}, "hand record 0: seat 7 outside 0..4",
         [](const DZDelegateTest& t) { EXPECT_EQ(cardsOf(t.seat(2)), "3,4"); }},
        {"22@&&3&&1,1,1,1,1&0#1,60#0,0#1#0#5;2#3,4#0,0#1#0#5", {"onBeforeGameOver"}, "card code 60 outside 0..54",
         [](const DZDelegateTest& t) {
             // Code 1 is valid and 60 is not, yet neither is stored: one bad card refuses the
             // whole hand record.
             EXPECT_EQ(cardsOf(t.seat(0)), "0,0");
             EXPECT_EQ(cardsOf(t.seat(2)), "3,4");
         }},
        {"22@&&3&&1,1,1,1,1&0#1,2#0,0#12#0#5;2#3,4#0,0#1#0#5", {"onBeforeGameOver"}, "hand type 12 outside 0..9",
         [](const DZDelegateTest& t) {
             // seatThree leaves gold of 150, 100 and 100. Seat 0's record offers 5 but its type 12
             // refuses it, while seat 2 is paid: 100 + 5 = 105.
             EXPECT_FLOAT_EQ(t.seat(0).getGold(), 150) << "a skipped record pays nothing";
             EXPECT_FLOAT_EQ(t.seat(2).getGold(), 105);
         }},
        {"22@&&3&&1,1,1,1,1&0#1,2#0,0#1;2#3,4#0,0#1#0#5", {"onBeforeGameOver"}, "hand record 0: 4 parts where 6",
         nullptr},
        {"22@&&3&&1,1,1,1,1&0#1,2#0,0#1#0;2#3,4#0,0#1#0#5", {"onBeforeGameOver"}, "hand record 0: 5 parts where 6",
         [](const DZDelegateTest& t) {
             EXPECT_FLOAT_EQ(t.seat(0).getGold(), 150) << "no winnings is not winnings of 0: nothing is paid";
             EXPECT_EQ(cardsOf(t.seat(0)), "0,0");
             EXPECT_FLOAT_EQ(t.seat(2).getGold(), 105);
         }},
        {"22@&&3&&1,1,1,1,1,1,1&2#3,4#0,0#1#0#5", {"onBeforeGameOver"}, "7 board highlights where at most 5",
         [](const DZDelegateTest& t) { EXPECT_TRUE(t.room().getPubCardIsSelected(4)); }},
        {"24@1&x&10&y&40&1,60", {"onBeforeGameOver2 1"}, "card code 60 outside 0..54",
         [](const DZDelegateTest& t) {
             // In this message the cards are judged apart from the money: 100 + 10 is paid
             // although the pair 1,60 is refused whole.
             EXPECT_FLOAT_EQ(t.seat(1).getGold(), 110) << "the win stands";
             EXPECT_EQ(cardsOf(t.seat(1)), "0,0");
         }},
        {"25@7#10#5;1#11#3", settled1, "settlement record 0: seat 7 outside 0..4",
         [](const DZDelegateTest& t) {
             // A settlement record names its own seat, so losing the first does not shift the
             // second, and the round ends all the same.
             EXPECT_EQ(t.scene.settlement.seats, std::vector<int>{1});
             EXPECT_TRUE(t.delegate.isRoundOver());
         }},
        {"25@1#11;0#10#4", settled1, "settlement record 0: 2 parts where 3 are read",
         [](const DZDelegateTest& t) { EXPECT_EQ(t.scene.settlement.seats, std::vector<int>{0}); }},
        {"25@" + repeated("0#10#1;", 6), {"onGameOver 3", "stopHeartBeat"}, "7 settlement records where at most 5",
         nullptr},
        // records whose money is there in count but empty: only they are skipped
        {snapshot(1, seatRecord("101", "zed", 50, 1, 0, 100) + ";102#me#80#1#0#0##at me;" +
                         seatRecord("103", "bob", 60, 1, 0, 40)),
         entered, "seat record 1: the brought gold (part 6) is missing; skipped",
         [](const DZDelegateTest& t) {
             EXPECT_FLOAT_EQ(t.seat(1).getGold(), 100) << "the own seat keeps its gold, not 0 + 80";
             EXPECT_EQ(t.seat(2).getNickName(), "bob");
             // The skipped record does not end the run of occupied seats, so bob at seat 2 is
             // still counted.
             EXPECT_EQ(t.room().getPlayerCount(), 3);
         }},
        {snapshot(1, seatRecord("101", "zed") + ";102#me##1#0#0#20#at me"), entered,
         "seat record 1: the hand chips (part 2) is missing; skipped", nullptr},
        {"12@0&1&2&1#50#1;1##2;1#60#0", preflop, "seat record 1: the hand chips (part 1) is missing; skipped",
         [](const DZDelegateTest& t) {
             // The round total of 2 was readable but falls with its record; applied alone it would
             // have left 98.
             EXPECT_FLOAT_EQ(t.seat(1).getGold(), 100) << "no round total is taken from the gold";
             EXPECT_FLOAT_EQ(t.seat(2).getGold(), 100);
             // Seat 0's round total of 1 comes off its 150, while seat 2's total of 0 leaves its
             // 100 as it was.
             EXPECT_FLOAT_EQ(t.seat(0).getGold(), 149);
         }},
        {"12@0&1&2&1#50#1;1#80#;1#60#0", preflop, "seat record 1: the round total (part 2) is missing; skipped",
         [](const DZDelegateTest& t) { EXPECT_FLOAT_EQ(t.seat(1).getGold(), 100); }},
        {"22@&&3&&1,1,1,1,1&0#1,2#0,0#1#0#;2#3,4#0,0#1#0#5", {"onBeforeGameOver"},
         "hand record 0: the winnings (part 5) is missing; skipped",
         [](const DZDelegateTest& t) {
             EXPECT_FLOAT_EQ(t.seat(0).getGold(), 150) << "empty winnings are no winnings of 0";
             EXPECT_FLOAT_EQ(t.seat(2).getGold(), 105);
         }},
        {"25@1#11#;0#10#4", settled1, "settlement record 0: the amount (part 2) is missing; skipped",
         [](const DZDelegateTest& t) { EXPECT_EQ(t.scene.settlement.seats, std::vector<int>{0}); }},
    };
    // seatThree is handed over as the setup of a row: several rows expect 105 at seat 2, which
    // holds only if each starts again from gold 100.
    hostile::skipped(*this, &DZDelegateTest::seatThree, cases);
}


// A record without a name is an empty seat, read as one whatever its money: the seat is emptied,
// with no log line; only a taken seat's record must carry its chips and gold.
TEST_F(DZDelegateTest, ARecordWithoutANameIsAnEmptySeatWhateverItsMoney) {
    // Seat 2 must hold a player first, or finding it empty afterwards would show nothing.
    seatThree();
    engine::LogCapture log;
    // The third record, 0#, has id 0, an empty name and none of the later parts that a taken seat
    // needs.
    EXPECT_EQ(callsOf(snapshot(1, seatRecord("101", "zed") + ";" + seatRecord("102", "me", 80, 1, 0, 20) + ";0#")),
              (Calls{"onEnterRoom", "startHeartBeat 1"}));
    EXPECT_TRUE(log.lines().empty()) << log.joined();
    EXPECT_EQ(seat(2).getNickName(), "");
    EXPECT_EQ(room().getPlayerCount(), 2);
}

// The delegate on the real connection: the hostile texts come from the fake game server, the
// own actions go back to it.
class DZBadMessagesTest : public DZOnlineTest {
protected:
    // The flood ends with a valid 120@0. The connection keeps the order of the texts, so the scene
    // call of this one shows that those before it have been handled.
    void flood(const std::vector<std::string>& texts) {
        deliver(texts, "120@0", "onPlayerConnect 0");
        for (const std::string& c : scene.calls) EXPECT_EQ(c.find("onWarning"), std::string::npos) << c;
        // A failed ASSERT leaves only this helper, not the test that called it, so the test goes
        // on with its own steps.
        ASSERT_EQ(net->getSocketStatus(), SocketStatusConnected);
        // The skipped texts may change the records, so only ranges are checked here: a count from
        // 0 to 5 and a banker from -1, which is none, to 4.
        const DZRoomInfo room = delegate.getRoomInfo();
        EXPECT_GE(room.getPlayerCount(), 0);
        EXPECT_LE(room.getPlayerCount(), 5);
        EXPECT_GE(room.getBanker(), -1);
        EXPECT_LE(room.getBanker(), 4);
    }
    // What the client sent since `from`, heartbeats and notice requests left out.
    std::vector<std::string> actionsSince(size_t from) {
        std::vector<std::string> actions;
        const auto received = server.received();
        for (size_t i = from; i < received.size(); ++i) {
            // These two would otherwise turn up between the actions and upset the exact comparison
            // at the end of the hand.
            if (received[i] != gcfake::clientText(250) && received[i] != gcfake::clientText(91)) actions.push_back(received[i]);
        }
        return actions;
    }
};

// The first flood comes right after the login, the second in mid-hand. The hand has known numbers,
// so something left over from either flood would show in the pot, the gold, the cards or the texts
// sent back.
TEST_F(DZBadMessagesTest, BadMessagesLeaveTheTableAsItWasAndAHandIsStillPlayed) {
    connect();
    deliver("1@100&me&k&Hall&0.1", "onLogin");
    std::vector<std::string> all = kDroppedTexts;
    all.insert(all.end(), kSkippedTexts.begin(), kSkippedTexts.end());
    flood(all);

    // A hand from the table reset to the continue request, with a flood in the middle.
    const size_t from = server.receivedCount();
    // The reset and the snapshot replace what the skipped texts left at the seats. The preflop
    // message then takes 2 from the own gold, 100 - 2 = 98, and puts three bottom prices of 1 into
    // the pot.
    deliver({"9@", snapshot(1, threeSeats()), "11@3&9,9,9", "30@7,20"}, "12@0&1&2&1#49#1;1#78#2;1#60#0",
            "onChangeScenePreflop");
    deliver("16@15&1&2&2&78&0", "onBetChoice");
    delegate.sendChipIn(2);
    // The report moves the money, once: the own gold goes from 98 to 96 and the pot from 3 to 5.
    deliver("17@2&1&2&2&76&2", "onBetResult");
    const std::string before = tableOf(delegate);
    // Only texts that are dropped whole may be sent here. The skipped ones change the records by
    // whatever is still readable in them, and the comparison with the state before would fail.
    flood(kDroppedTexts);
    EXPECT_EQ(tableOf(delegate), before);
    deliver({"17@0&2&0&0&60&0"}, "13@12,25,38", "onPubCardUpdate 0");
    deliver("16@15&1&0&2&76&0", "onBetChoice");
    delegate.sendChipIn(0);
    deliver({"17@1&1&0&0&76&2", "14@51"}, "15@3", "onPubCardUpdate 2");
    // Sets board highlight 2 and pays the own seat 9, so its gold ends at 96 + 9 = 105; seat 0's
    // record pays nothing.
    deliver("22@&&1&&0,0,1,0,0&1#7,20#1,0#1#0#9;0#5,6#0,0#0#0#0", "onBeforeGameOver");
    // The own record stands second on the wire but is expected first in the result, and its amount
    // above 0 is what sets the win.
    deliver("25@0#10#-5;1#11#4", "onGameOver 2");
    delegate.sendContinue();

    const std::vector<std::string> actions{"!^^!16@2.00$$", "!^^!16@0.00$$", gcfake::clientText(26)};
    // The wait ends once enough actions are in; the comparison of the whole list after it catches
    // an extra, missing or reordered text.
    ASSERT_TRUE(framesUntil([&] { return actionsSince(from).size() >= actions.size(); }));
    EXPECT_EQ(actionsSince(from), actions);
    const DZRoomInfo room = delegate.getRoomInfo();
    EXPECT_EQ(boardOf(room), "12,25,38,51,3");
    EXPECT_TRUE(room.getPubCardIsSelected(2));
    EXPECT_FLOAT_EQ(room.getTotalChip(), 5) << "3 bottom prices and the call";
    const DZPlayerInfo me = delegate.getPlayerInfo(1);
    EXPECT_EQ(cardsOf(me), "7,20");
    EXPECT_FLOAT_EQ(me.getGold(), 105);
    // Seat 2 folded during the hand, and its state 2 lasts through the show-down and the
    // settlement.
    EXPECT_EQ(int(delegate.getPlayerInfo(2).getCardState()), 2);
    EXPECT_EQ(scene.settlement.seats, (std::vector<int>{1, 0}));
    EXPECT_EQ(room.getIsWin(), 1);
    EXPECT_TRUE(delegate.isRoundOver());
}

}  // namespace
}  // namespace dztest
