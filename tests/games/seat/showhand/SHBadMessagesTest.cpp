// Messages show hand's table cannot use: seats, card codes, hand types and actions outside their
// tables, counts beyond the five seats, missing fields, lists that are too long, texts that are no
// message. Each is dropped or its record skipped with one log line, and a whole hand is still
// played after them. Run under the sanitizers, this is also the check that nothing from the wire
// indexes past an array.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/games/HostileTable.h"
#include "tests/games/seat/showhand/SHDelegateFixture.h"

namespace shtest {
namespace {

using hostile::repeated;

// Each of these is dropped whole: no scene call, no change to the records, one log line.
TEST_F(SHDelegateTest, BadMessagesAreDroppedWithALogLine) {
    // Each row is a wire text and a piece of the log line it must cause. How many fields a message
    // needs can hang on its content: action 0 needs 3, so "17@0&1" is one short, while action 2
    // needs 6, so "17@2&1&6" is three short. Fields count from 0 after the @: in
    // "24@2&&x&2#0,27,30" the empty one is field 1.
    const hostile::Dropped cases[] = {
        {"1@r&me&k&500&Hall&0.1&2", "7 fields where 8 are read"},
        {"10@x&y&5&100&0&a#a#1", "seat 5 outside 0..4"},
        {"10@x&y&-1&100&0&a#a#1", "seat -1 outside 0..4"},
        {"10@x&y&&100&0&a#a#1", "the seat is missing"},
        {"10@x&y&1&100", "4 fields where 6 are read"},
        {"11@3", "1 fields where 2 are read"},
        {"13@0", "1 fields where 2 are read"},
        {"16@15&5&4&2&40&96&1", "seat 5 outside 0..4"},
        {"16@15&-1&4&2&40&96&1", "seat -1 outside 0..4"},
        {"16@15&1&4&2&40&96", "6 fields where 7 are read"},
        {"17@2&7&6&6&93&7", "seat 7 outside 0..4"},
        {"17@2&&6&6&93&7", "the seat is missing"},
        {"17@7&1&6&6&93&7", "action 7 outside 0..6"},
        {"17@-1&1&6", "action -1 outside 0..6"},
        {"17@2&1&6", "3 fields where 6 are read"},
        {"17@0&1", "2 fields where 3 are read"},
        {"19@5&x&10", "seat 5 outside 0..4"},
        {"19@1&x", "2 fields where 3 are read"},
        {"22@x&10&1#3,16,17,18,19#2#1#7.5", "hand type 10 outside 0..9"},
        {"22@x&-1&1#3,16,17,18,19#2#1#7.5", "hand type -1 outside 0..9"},
        {"22@x&8", "2 fields where 3 are read"},
        {"24@9&12&x&2#0,27,30", "seat 9 outside 0..4"},
        {"24@2&12&x", "3 fields where 4 are read"},
        {"32@5&1&0,27,44", "seat 5 outside 0..4"},
        {"32@-2&1", "seat -2 outside 0..4"},
        {"32@2&1&0,27,55", "card code 55 outside 0..54"},
        {"32@2&1", "2 fields where 3 are read"},
        {"32@1", "1 fields where 2 are read"},
        {"51@1,2,-3", "card code -3 outside 0..54"},
        {"51@1,2,99", "card code 99 outside 0..54"},
        {"119@5", "seat 5 outside 0..4"},
        {"120@-3", "seat -3 outside 0..4"},
        {"119@", "the seat is missing"},
        // money that is there in count but empty
        {"1@r&me&k&&Hall&0.1&2&9", "the gold (field 3) is missing"},
        {"10@x&y&1&&0&" + seatRecord("zed"), "the own coins (field 3) is missing"},
        {"17@2&1&&6&93&7", "the chips (field 2) is missing"},
        {"17@0&1&", "the chips (field 2) is missing"},
        {"17@2&1&6&6&93&", "the chips this round (field 5) is missing"},
        {"19@1&x&", "the bonus (field 2) is missing"},
        {"24@2&&x&2#0,27,30", "the bonus (field 1) is missing"},
    };
    // The dealt table has cards, a pot of 3 and own coins of 599 that a half-read message could
    // spoil. tableText joins the room and the five seats into one text, so a member that describe
    // does not write is not covered by this comparison.
    hostile::dropped(*this, &SHDelegateTest::dealThree, &SHDelegateTest::tableText, cases);
}

// A bad record of a list is skipped and the rest of the list goes on; a list or hand longer than
// it may be is read to its limit; a count or start seat outside its range is brought into it. One
// log line each (two where two records are bad).
TEST_F(SHDelegateTest, BadEntriesAreSkippedAndTheRestIsRead) {
    // The calls of a snapshot that does not resume a round. The snapshots below carry 0 in field 4
    // and no earlier one has set the resume flag, so onConnectBack is not among them.
    const Calls kEntered{"onEnterRoom", "startHeartBeat 1"};
    // Both records carry 2 chips for this round because a snapshot counts the seats that have such
    // chips. With the default of 0 they would not be counted.
    const std::string zed = seatRecord("zed", "2"), me = seatRecord("me", "2");
    // A row holds the text, the scene calls still due, a piece of the log and a look at the
    // records, with nullptr where calls and log are enough. Where a piece has a line break in it,
    // it joins the end of one log line to the start of the next, which also fixes their order.
    const hostile::Skipped<SHDelegateTest> cases[] = {
        // snapshot records
        {"10@x&y&1&500&0&" + zed + ";" + me + ";s#bob#1#1#0,1,60#0#5#", kEntered, "seat record 2: card code 60",
         [](const SHDelegateTest& t) {
             // The record is dropped whole although just its third card is bad: its empty location
             // would otherwise have replaced the one from seatThree.
             EXPECT_EQ(t.seat(2).getStrAddress(), "at bob") << "the seat keeps what it had";
             // zed and me count with 2 chips each from this snapshot, bob with the ante of 1 left
             // from dealThree. In the row with six records seat 2 has an empty record instead of a
             // bad one; that does replace the seat, and the count is 2.
             EXPECT_EQ(t.room().getPlayerCount(), 3) << "and its chips of this round";
         }},
        {"10@x&y&1&500&0&" + zed + ";" + me + ";a#b#1", kEntered, "seat record 2: 3 parts where 8",
         [](const SHDelegateTest& t) { EXPECT_EQ(t.seat(2).getNickName(), "bob"); }},
        {"10@x&y&1&500&0&" + zed + ";" + me + ";;;;" + seatRecord("extra", "9"), kEntered, "6 seat records where at most 5",
         [](const SHDelegateTest& t) { EXPECT_EQ(t.room().getPlayerCount(), 2); }},
        {"10@x&y&1&500&0&" + seatRecord("zed", "2", "1,2,3,4,5,6,7"), kEntered, "7 cards where at most 5",
         [](const SHDelegateTest& t) {
             // The first five of the seven cards are kept and the record still counts as read,
             // unlike one with a bad card code, which is skipped.
             EXPECT_EQ(cardsOf(t.seat(0)), "1,2,3,4,5");
             EXPECT_EQ(t.seat(0).getCardNum(), 5);
             // The turn follows the index of the last card kept: five cards give 4. Taken from the
             // seven sent it would be 6.
             EXPECT_EQ(t.room().getGameTurn(), 4);
         }},
        // the count of the seats in play
        {"11@7&1,1,1,1,1", {}, "player count 7 used as 5",
         [](const SHDelegateTest& t) { EXPECT_EQ(t.room().getPlayerCount(), 5); }},
        {"11@-2&", {}, "player count -2 used as 0",
         [](const SHDelegateTest& t) { EXPECT_EQ(t.room().getPlayerCount(), 0); }},
        {"11@3&1,1,1,1,1,1,1", {}, "7 seat states where at most 5", nullptr},
        // the first deal
        {"12@1#0,77#99#1;1#0,0#99#1;1#0,27#99#1", {"onChangeScenePreflop"}, "deal record 0: card code 77",
         [](const SHDelegateTest& t) {
             // These are the cards of the earlier deal in dealThree; the skipped record leaves
             // them in place.
             EXPECT_EQ(cardsOf(t.seat(0)), "0,14,0,0,0");
             // The pot is summed anew from the records that were read, 1 + 1, and not added to the
             // 3 of the earlier deal. In the row after next, six repeats end in a semicolon and so
             // make seven records, of which three are summed because three seats are in play.
             EXPECT_FLOAT_EQ(t.room().getTotalChip(), 2);
         }},
        {"12@1#0,14#99;1#0,0#99#1;1#0,27#99#1", {"onChangeScenePreflop"}, "deal record 0: 3 parts where 4", nullptr},
        {"12@" + repeated("1#0,1#9#1;", 6), {"onChangeScenePreflop"}, "7 deal records where at most 5",
         [](const SHDelegateTest& t) { EXPECT_FLOAT_EQ(t.room().getTotalChip(), 3) << "the seats in play"; }},
        // streets
        {"13@7&2#0,27,30", {"onPubCardUpdate"}, "deal start 7 outside -1..4 taken as 0",
         [](const SHDelegateTest& t) {
             // A start seat beyond the range becomes 0 and not the nearest seat 4, whereas the
             // player count above goes to its nearest limit (7 to 5, -2 to 0). The value -1 is
             // inside the range and causes no log line.
             EXPECT_EQ(t.room().getFapaiPos(), 0);
             // The street goes on with the corrected start: the record is still read and takes bob
             // from two cards to three.
             EXPECT_EQ(t.seat(2).getCardNum(), 3);
         }},
        {"14@-5&2#0,27,30", {"onPubCardUpdate"}, "deal start -5 outside -1..4", nullptr},
        {"13@0&9#0,1,2;2#0,27,30", {"onPubCardUpdate"}, "card record 0: seat 9 outside 0..4",
         [](const SHDelegateTest& t) { EXPECT_EQ(t.seat(2).getCardNum(), 3); }},
        {"13@0&0#0,14,54;2#0,27,55", {"onPubCardUpdate"}, "card record 1: card code 55",
         [](const SHDelegateTest& t) {
             // 54 is the highest card code and must be accepted; the 55 in the next record is the
             // first one outside.
             EXPECT_EQ(cardsOf(t.seat(0)), "0,14,54,0,0");
             // bob keeps the two cards of the deal. The valid 0 and 27 ahead of the bad code must
             // not be stored on their own.
             EXPECT_EQ(t.seat(2).getCardNum(), 2);
         }},
        {"13@0&2;0#0,14,20", {"onPubCardUpdate"}, "card record 0: 1 parts where 2",
         [](const SHDelegateTest& t) { EXPECT_EQ(t.seat(2).getCardNum(), 2); }},
        {"15@0&2#0,27,30,31,32,33", {"onPubCardUpdate"}, "6 cards where at most 5",
         [](const SHDelegateTest& t) { EXPECT_EQ(t.seat(2).getCardNum(), 5); }},
        {"13@0&" + repeated("2#0,27,30;", 6), {"onPubCardUpdate"}, "7 card records where at most 5", nullptr},
        // show-down and the round won without it
        {"22@x&8&7#1,2,3,4,5#8#1#30;2#1,2,3,4,5#8#1#30", {"onBeforeGameOver"}, "hand record 0: seat 7 outside 0..4",
         [](const SHDelegateTest& t) { EXPECT_EQ(t.seat(2).getMaxPaixing(), 8); }},
        {"22@x&8&2#1,2,3,4,5#12#1#30;0#1,2,3,4,5#9#0#0", {"onBeforeGameOver"}, "hand record 0: hand type 12 outside 0..9",
         [](const SHDelegateTest& t) {
             // The five cards of this record are valid, but its hand type is not, so none of them
             // may reach the seat.
             EXPECT_EQ(t.seat(2).getCardNum(), 2);
             // 9 is the highest hand type that is accepted, and it comes in the record after the
             // bad one, which shows that reading went on.
             EXPECT_EQ(t.seat(0).getMaxPaixing(), 9);
         }},
        {"22@x&8&1#3,16,17,18,19#2#1#7.5;2#1,2,3,4,-5#8#1#30;0#1,2,3#2", {"onBeforeGameOver"},
         "hand record 1: card code -5 outside 0..54\nshow hand message 22, hand record 2: 3 parts where 5",
         [](const SHDelegateTest& t) { EXPECT_FLOAT_EQ(t.seat(1).getGold(), 606.5f); }},
        {"22@x&8&1#3,16,17,18,19#2#1;0#1,2,3,4,5#9#0#0", {"onBeforeGameOver"}, "hand record 0: 4 parts where 5",
         [](const SHDelegateTest& t) {
             // 599 is the 500 coins plus 100 chips of the snapshot less the ante of 1. In the row
             // before, the bonus of 7.5 is read and gives 606.5.
             EXPECT_FLOAT_EQ(t.seat(1).getGold(), 599) << "no bonus is not a bonus of 0: nothing is added";
             EXPECT_EQ(t.seat(0).getMaxPaixing(), 9);
         }},
        {"24@2&12&x&8#0,1;2#0,27,30", {"onBeforeGameOver2 2"}, "hand record 0: seat 8 outside 0..4",
         [](const SHDelegateTest& t) { EXPECT_EQ(t.seat(2).getCardNum(), 3); }},
        {"24@2&12&x&0#0,1,2,3,4,5,6;2#0,27,99", {"onBeforeGameOver2 2"},
         "the rest is ignored\nshow hand message 24, hand record 1: card code 99",
         [](const SHDelegateTest& t) { EXPECT_EQ(t.seat(0).getCardNum(), 5); }},
        // the others' cards
        {"33@0,14,60;1,1;0,27,28", {"onUpdatePlayersCard"}, "card record 0: card code 60",
         [](const SHDelegateTest& t) {
             // The records of message 33 name no seat: their place in the list is the seat. Seat 0
             // keeps its two cards here.
             EXPECT_EQ(t.seat(0).getCardNum(), 2);
             // The skipped record must still use up its place, or this hand of three would land on
             // the wrong seat. The record between them belongs to the own seat and is not used.
             EXPECT_EQ(t.seat(2).getCardNum(), 3);
         }},
        {"33@" + repeated("0,14;", 7), {"onUpdatePlayersCard"}, "8 card records where at most 5", nullptr},
        {"51@1,2,3,4,5,6", {"onUpdateMyCard"}, "6 cards where at most 5",
         [](const SHDelegateTest& t) { EXPECT_EQ(cardsOf(t.seat(1)), "1,2,3,4,5"); }},
        // the settlement
        {"60@7#1001#5;2#1003#-5", {"onGameOver 1", "stopHeartBeat"}, "settlement record 0: seat 7 outside 0..4",
         [](const SHDelegateTest& t) { EXPECT_EQ(t.scene.settlement.seats, std::vector<int>{2}); }},
        {"60@0#-4#5;1#1003#-5", {"onGameOver 1", "stopHeartBeat"}, "settlement record 0: player id -4 below 0",
         [](const SHDelegateTest& t) { EXPECT_EQ(t.scene.settlement.ids, std::vector<unsigned>{1003}); }},
        {"60@0#1001;1#1003#-5", {"onGameOver 1", "stopHeartBeat"}, "settlement record 0: 2 parts where 3", nullptr},
        {"60@" + repeated("0#1#1;", 6), {"onGameOver 3", "stopHeartBeat"}, "7 settlement records where at most 5",
         [](const SHDelegateTest& t) { EXPECT_TRUE(t.delegate.isRoundOver()); }},
        // records whose money is there in count but empty: only they are skipped
        {"10@x&y&1&500&0&" + zed + ";" + me + ";sbob#bob##1#0#0#5#at bob", kEntered,
         "seat record 2: the hand chips (part 2) is missing; skipped",
         [](const SHDelegateTest& t) {
             // This is the ante from dealThree; the skipped record carried 5 in that part.
             EXPECT_FLOAT_EQ(t.seat(2).getTotalOutChip(), 1) << "the seat keeps what it had";
             // A snapshot sets the own coins anew, 500 from field 3 plus 100 hand chips, instead
             // of adding to the 599 of the deal. In the next row the own record is the skipped
             // one, so the 500 stand alone.
             EXPECT_FLOAT_EQ(t.seat(1).getGold(), 600);
         }},
        {"10@x&y&1&500&0&" + zed + ";sme#me#100#1#0##2#at me", kEntered,
         "seat record 1: the chips this street (part 5) is missing; skipped",
         [](const SHDelegateTest& t) { EXPECT_FLOAT_EQ(t.seat(1).getGold(), 500) << "no hand chips are added"; }},
        {"12@1#0,14#99#1;1#0,0##1;1#0,27#99#1", {"onChangeScenePreflop"},
         "deal record 1: the hand chips (part 2) is missing; skipped",
         [](const SHDelegateTest& t) {
             // Reading the record would have taken 1 more from the own coins and left 598.
             EXPECT_FLOAT_EQ(t.seat(1).getGold(), 599) << "no second ante";
             // Records 0 and 2 give 1 each; the skipped one adds nothing to the pot.
             EXPECT_FLOAT_EQ(t.room().getTotalChip(), 2);
         }},
        {"12@1#0,14#99#;1#0,0#99#1;1#0,27#99#1", {"onChangeScenePreflop"},
         "deal record 0: the chips this round (part 3) is missing",
         nullptr},
        {"22@x&8&1#3,16,17,18,19#2#1#;0#1,2,3,4,5#9#0#0", {"onBeforeGameOver"},
         "hand record 0: the bonus (part 4) is missing; skipped",
         [](const SHDelegateTest& t) {
             // The empty part still counts as a part, so the record has its five and passes the
             // count; the empty value needs a check of its own.
             EXPECT_FLOAT_EQ(t.seat(1).getGold(), 599) << "an empty bonus is not a bonus of 0";
             EXPECT_EQ(t.seat(0).getMaxPaixing(), 9);
         }},
        {"60@0#1001#;1#1003#-5", {"onGameOver 1", "stopHeartBeat"},
         "settlement record 0: the amount (part 2) is missing; skipped",
         [](const SHDelegateTest& t) { EXPECT_EQ(t.scene.settlement.seats, std::vector<int>{1}); }},
    };
    // Starting from dealThree is what gives the checks above their old values: bob's ante of 1,
    // two cards a seat and own coins of 599.
    hostile::skipped(*this, &SHDelegateTest::dealThree, cases);
}

// These texts have no expected result of their own; after them just the bounds of expectBounds
// must hold. A few are well formed: in list order "11@3&1,1,1" brings the count back to 3 after
// "11@-4&1" made it 0, so later lists limited by the count have seats to work on. A repeated piece
// that ends in its separator gives one empty entry more, so 40 times "2," is 41 cards.
const std::vector<std::string> kBadTexts = {
    // not a message
    "hello",
    "@@@&&&",
    "13@5&1@7",
    "17@" + repeated("9", 1500),
    // missing fields
    "1@",
    "1@r&me&k",
    "10@x&y",
    "11@",
    "12@",
    "13@",
    "16@1",
    "17@",
    "17@2&1",
    "19@",
    "22@",
    "24@",
    "31@",
    "32@",
    "33@",
    "51@",
    "60@",
    "119@",
    // money fields and parts missing
    "17@2&1&6&6&93",
    "19@1&x",
    "24@2",
    "22@x&8&1#3,16,17,18,19#2#1;0#1,2,3,4,5#9",
    "60@1#1002;0#1001",
    "1@r&me&k&&Hall&0.1&2&9",
    "10@x&y&1&&0&s#zed#1#1#0#0#1#",
    "17@2&1&&6&93&7",
    "17@0&1&",
    "17@2&1&6&6&93&",
    "19@1&x&",
    "24@2&&x&2#0,27,30",
    "12@1#0,14##1;1#0,0#99#",
    "22@x&8&1#3,16,17,18,19#2#1#",
    "60@1#1002#;0#1001#",
    // seats outside 0 to 4
    "10@x&y&9&100&0&s#zed#1#1#0#0#0#",
    "10@x&y&-1&100&0&s#zed#1#1#0#0#0#",
    "16@15&5&4&2&40&96&1",
    "16@15&-7&4&2&40&96&1",
    "17@2&9&6&6&93&7",
    "17@0&-1&6",
    "19@5&x&10",
    "24@5&12&x&2#0,27,30",
    "32@7&1&0,1,2",
    "13@0&9#0,1,2;-1#0,1,2;5#0,1,2",
    "22@x&8&9#1,2,3,4,5#8#1#30;-3#1,2,3,4,5#8#1#30",
    "24@2&12&x&8#0,1;-1#0,1",
    "60@9#1001#5;-2#1003#-5",
    "119@9",
    "120@-2",
    // counts and start seats outside their ranges
    "11@9&1,1,1,1,1,1,1,1,1",
    "11@-4&1",
    "11@3&1,1,1",
    "13@77&2#0,27,30",
    "14@-9&2#0,27,30",
    // card codes, hand types and actions outside their tables
    "12@1#0,99#99#1;1#0,-1#99#1;1#0,55#99#1",
    "13@0&2#0,27,300",
    "22@x&40&2#1,2,3,4,5#8#1#30",
    "22@x&8&2#1,2,3,4,5#10#1#30;0#1,2,3,4,5#-1#0#0",
    "24@2&12&x&2#0,-27",
    "32@2&1&0,27,56",
    "33@0,14,88;1,1;0,27,-28",
    "51@3,16,60",
    "17@7&1&6&6&93&7",
    "17@-1&1&6&6&93&7",
    "17@100&1&6&6&93&7",
    // lists and hands longer than the table
    "13@0&2#" + repeated("1,", 12) + "1",
    "51@" + repeated("2,", 29) + "2",
    "51@" + repeated("2,", 40),
    "13@0&2#" + repeated("1,", 40),
    "12",
    "31",
    "60",
    "33@" + repeated("1,2,3,4,5,6;", 8),
    "60@" + repeated("0#1#1;", 29),
    "22@x&8&" + repeated("1#1,2,3,4,5,6,7#1#1#1;", 20),
    // unknown ids
    "999@junk",
    "18@1&2",
};

// A hand from the first deal to the settlement, with a street, an own raise and an exchange: the
// calls and records it must give.
void playAHand(SHDelegateTest& t) {
    // The count must come first, since the first deal, the show-down and the settlement stop at
    // it. The caller must have seated three with 100 chips each, with the own seat 1 and 500 own
    // coins; the sums below rest on that.
    t.feed("11@3&1,1,1");
    EXPECT_EQ(t.callsOf("12@1#0,14#99#1;1#0,0#99#1;1#0,27#99#1"), Calls{"onChangeScenePreflop"});
    EXPECT_EQ(t.callsOf("51@3,16"), Calls{"onUpdateMyCard"});
    // The offer names the own seat, but the bet itself takes effect with the result message that
    // follows, not here.
    EXPECT_EQ(t.callsOf("16@15&1&0&2&40&99&1"), Calls{"onBetChoice"});
    // Field 2, the 4, goes into the pot and out of the own coins: 3 becomes 7 and 599 becomes 595.
    EXPECT_EQ(t.callsOf("17@3&1&4&4&95&5"), Calls{"onBetResult"});
    EXPECT_EQ(t.callsOf("17@2&2&4&4&95&5"), Calls{"onBetResult"});
    EXPECT_EQ(t.callsOf("17@0&0&1"), Calls{"onBetResult"});
    // The own record starts with 0 in place of the hole card. The seat keeps the 3 from message 51
    // and takes the 16 and the 41.
    EXPECT_EQ(t.callsOf("13@2&2#0,27,30;1#0,16,41"), Calls{"onPubCardUpdate"});
    EXPECT_EQ(t.callsOf("31@8"), Calls{"onChangeCard 8"});
    // The exchange replaces the whole hand of seat 2, so the order changes from 27,30 to 30,27.
    EXPECT_EQ(t.callsOf("32@2&1&0,30,27"), Calls{"onChangeCardResult 2 1"});
    EXPECT_EQ(t.callsOf("22@x&5&1#3,16,41#5#1#11;2#4,30,27#1#1#0"), Calls{"onBeforeGameOver"});
    EXPECT_EQ(t.callsOf("60@2#1003#-5;1#1002#10;0#1001#-1"), (Calls{"onGameOver 3", "stopHeartBeat"}));

    const SHRoomInfo r = t.room();
    // Three antes of 1 and two bets of 4. The fold of seat 0 adds nothing.
    EXPECT_FLOAT_EQ(r.getTotalChip(), 11);
    EXPECT_EQ(r.getFapaiPos(), 2);
    // Three cards on the table make the turn 2, the index of the last one.
    EXPECT_EQ(r.getGameTurn(), 2);
    EXPECT_EQ(r.getMaxPaixing(), SH_CardType(5));
    EXPECT_EQ(cardsOf(t.seat(1)), "3,16,41,0,0");
    EXPECT_EQ(cardsOf(t.seat(2)), "4,30,27,0,0");
    EXPECT_EQ(t.seat(0).getCardState(), SH_CardState_Out);
    // 600 - 1 - 4 + 11 = 606.
    EXPECT_FLOAT_EQ(t.seat(1).getGold(), 606) << "600, the ante, the bet, the bonus";
    // The message lists the seats as 2, 1, 0. The own entry moves to the front and the others
    // follow by falling amount, so -1 comes before -5.
    EXPECT_EQ(t.scene.settlement.seats, (std::vector<int>{1, 0, 2}));
    EXPECT_EQ(t.scene.settlement.amounts, (std::vector<float>{10, -1, -5}));
    EXPECT_TRUE(t.delegate.isRoundOver());
}

// What every value of the records keeps to whatever came: the count, the deal start, the hand
// type, each card count and card code inside its table.
void expectBounds(const SHDelegateTest& t) {
    // The bounds are ASSERTs, so the first broken one leaves this function. That does not end the
    // calling test, which needs ASSERT_NO_FATAL_FAILURE for it.
    const SHRoomInfo r = t.room();
    ASSERT_GE(r.getPlayerCount(), 0);
    ASSERT_LE(r.getPlayerCount(), 5);
    // The wire may say -1, but it is stored as 0, so a negative start here would mean that a raw
    // value got through.
    ASSERT_GE(r.getFapaiPos(), 0);
    ASSERT_LE(r.getFapaiPos(), 4);
    ASSERT_GE(int(r.getMaxPaixing()), 0);
    ASSERT_LT(int(r.getMaxPaixing()), 10);
    for (int s = 0; s < 5; ++s) {
        const SHPlayerInfo p = t.seat(s);
        ASSERT_LE(p.getCardNum(), 5);
        // The five slots are checked whatever the card count says. The cast turns a negative code
        // into a very large one, so a single comparison covers both ends.
        for (int i = 0; i < 5; ++i) ASSERT_LE(unsigned(p.getHandCard(i)), 54u);
    }
}

TEST_F(SHDelegateTest, BadMessagesLeaveTheTableUsableAndAHandIsStillPlayed) {
    seatThree();
    // Without this wrapper a broken bound would be reported while the test went on to play a hand
    // on the damaged table.
    ASSERT_NO_FATAL_FAILURE(hostile::flood(*this, kBadTexts, expectBounds));

    // The table as the next round finds it: a reset, a snapshot, a whole hand.
    feed("9@");
    // The snapshot puts back what playAHand counts on: own seat 1, 500 + 100 coins and three
    // seated players. The closing semicolons stand for the empty seats 3 and 4. After the reset
    // the resume flag is clear, so no onConnectBack is expected.
    EXPECT_EQ(callsOf("10@x&y&1&500&0&" + seatRecord("zed") + ";" + seatRecord("me") + ";" + seatRecord("bob") + ";;"),
              (Calls{"onEnterRoom", "startHeartBeat 1"}));
    // playAHand sends its own game begin, which is needed here: the snapshot's records hold no
    // chips of this round, so it counts no player.
    playAHand(*this);
}

}  // namespace
}  // namespace shtest
