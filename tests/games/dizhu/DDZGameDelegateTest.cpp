// Dou dizhu's message switch: wire texts in, records and one scene call out, against a recording
// scene; the records' reset values, the edge cases of the turn and play messages, the hints
// through the delegate and one whole game in the server's order.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/games/dizhu/DDZDelegateFixture.h"

namespace ddztest {
namespace {

// Messages carry wire numbers while checks compare bytes or ranks, so every card list that goes
// into a text passes through here.
std::string w(const char* text) { return wire(cards(text)); }

// All rows run on one table in the order written, so each starts from what the rows before it
// left. Seats 0, 1 and 2 are views 2, 0 and 1 throughout, which is why expected calls name another
// number than the message.
TEST_F(DDZDelegateTest, EveryMessageChangesItsRecordsAndMakesItsOneCall) {
    const struct {
        std::string wire;
        Calls calls;
        // Gets the fixture to look at the records after the message; nullptr where the call is all
        // that is checked.
        std::function<void(DDZDelegateTest&)> check;
    } rows[] = {
        {"11@3&4,5,6", {"onGamePlay"},
         [](DDZDelegateTest& t) {
             EXPECT_EQ(t.room().getPlayerCount(), 3);
             EXPECT_EQ(t.player(0).getGameState(), 5) << "seat 1 is view 0";
             EXPECT_EQ(t.player(1).getGameState(), 6);
             EXPECT_EQ(t.player(2).getGameState(), 4);
         }},
        {"12@" + w("9/2") + "&2&2#17;3#16;4#15", {"onSendCard"},
         [](DDZDelegateTest& t) {
             // A 9 has rank code 8, and suit 2 goes into the high four bits: 0x28.
             EXPECT_EQ(t.room().getFirstDizhuCard(), 0x28);
             EXPECT_EQ(t.room().getFirstDizhuCardPos(), 1);
             // The entries after the second field are state#count in seat order: 2#17 is seat 0
             // and so view 2, 4#15 is seat 2 and so view 1.
             EXPECT_EQ(t.player(2).getCardState(), 2);
             EXPECT_EQ(t.player(0).getCardState(), 3);
             EXPECT_EQ(t.delegate.getCardListCount(2), 17);
             EXPECT_EQ(t.delegate.getCardListCount(1), 15);
         }},
        {"51@7&17&" + w("3456789TJQKA2xX33"), {"onUserCardInfo"},
         [](DDZDelegateTest& t) {
             EXPECT_EQ(t.player(0).getCardState(), 7);
             // The hand keeps the server's order here; it is sorted later, when the bottom cards
             // join it or a sort is asked for.
             EXPECT_EQ(ranks(t.hand()), "3456789TJQKA2xX33") << "as sent";
         }},
        {"13@", {"onReSendCard"}, nullptr},
        {"15@15&2&1.5&3", {"onCallScore 1 15"},
         [](DDZDelegateTest& t) {
             // The current call is kept as an integer, so 1.5 becomes 1, while the highest call
             // beside it stays a float.
             EXPECT_EQ(t.room().getJiaofen(), 1) << "truncated";
             EXPECT_FLOAT_EQ(t.room().getMaxJiaofen(), 3);
         }},
        {"16@0&1.5", {"onCallScoreResult 2 1.5"}, nullptr},
        {"17@10&1", {"onAddDouble 0 10"}, nullptr},
        {"18@2&1", {"onAddDoubleResult 1 1"}, [](DDZDelegateTest& t) { EXPECT_TRUE(t.player(1).getAddDouble()); }},
        {"19@1#" + w("K/1 Q/1 4/1"), {"onAddDoubleFinish"},
         [](DDZDelegateTest& t) {
             EXPECT_EQ(t.room().getDizhuID(), 0);
             EXPECT_EQ(ranks({t.room().getDipaiData(0), t.room().getDipaiData(1), t.room().getDipaiData(2)}), "KQ4");
             // The landlord's 17 cards and the three bottom cards make 20.
             EXPECT_EQ(t.delegate.getCardListCount(0), 20);
             EXPECT_EQ(t.hand(), sorted(cards("3456789TJQKA2xX33 K/1 Q/1 4/1"))) << "sorted in the sort style";
         }},
        {"22@0&1&1", {"onAuto 2"},
         [](DDZDelegateTest& t) {
             // The two flags are separate: the first says the seat is played automatically, the
             // second that it may be.
             EXPECT_TRUE(t.player(2).getAuto());
             EXPECT_TRUE(t.player(2).getCanAuto());
         }},
        {"23@1,0,1", {"onFirstRoundOutCard"},
         [](DDZDelegateTest& t) {
             // One flag a seat, so 1,0,1 clears the own view and sets the other two.
             EXPECT_TRUE(t.player(2).getCanAuto());
             EXPECT_FALSE(t.player(0).getCanAuto());
             EXPECT_TRUE(t.player(1).getCanAuto());
         }},
        {"24@20&2&0&" + w("34567") + "&4&5&3&9", {"onOutCard 1 20"},
         [](DDZDelegateTest& t) {
             // The seat whose turn it is comes first and the seat that played last second: 2 is
             // view 1 and 0 is view 2. Swapping them would offer the turn to the wrong player.
             EXPECT_EQ(t.delegate.getCurrentOutCardID(), 1);
             EXPECT_EQ(t.table().view, 2);
             EXPECT_EQ(ranks(Cards(t.table().cards, t.table().cards + t.table().count)), "34567");
             EXPECT_EQ(t.table().shape, 4);
             EXPECT_EQ(t.table().value, 3);
             EXPECT_EQ(t.table().extra, 9);
         }},
        {"25@1&2&" + w("56789") + "&4&5&5&0&12&1&4", {"onOutCardResult 1 56789"},
         [](DDZDelegateTest& t) {
             EXPECT_EQ(t.table().view, 1);
             EXPECT_EQ(t.table().count, 5);
             EXPECT_FALSE(t.table().pass);
             // For another seat the count comes from the message, since its cards are not known
             // here.
             EXPECT_EQ(t.delegate.getCardListCount(1), 12);
             EXPECT_TRUE(t.player(1).getCanAuto());
             EXPECT_FLOAT_EQ(t.room().getBeishu(), 4);
         }},
        {"26@2#1#0#8", {"onOutGameEnd 1 1 0"}, [](DDZDelegateTest& t) { EXPECT_FLOAT_EQ(t.room().getBeishu(), 8); }},
        {"27@0#1500.5#2#" + w("2A") + ";2#800#1#" + w("x"), {"onOutGameEndV2"},
         [](DDZDelegateTest& t) {
             EXPECT_DOUBLE_EQ(t.player(2).getPlayerGold(), 1500.5);
             // At the end the other hands are revealed, and the real cards replace the hidden
             // ones.
             EXPECT_EQ(ranks(t.hand(2)), "2A");
             EXPECT_EQ(ranks(t.hand(1)), "x");
         }},
        {"60@1&0.5#3#1#0#1#0#24&1#77#1#1#30;0#88#0#0#-12.5;2#99#0#1#-17.5", {"onGameResult 3"},
         [](DDZDelegateTest& t) {
             const Settlement& s = t.scene.settlement;
             // The entries arrive with the own seat first and stay in that order; they are not
             // sorted by seat or view.
             EXPECT_EQ(s.landlords, (std::vector<bool>{true, false, false}));
             EXPECT_EQ(s.ids, (std::vector<unsigned>{77, 88, 99}));
             EXPECT_EQ(s.wins, (std::vector<bool>{true, false, false}));
             EXPECT_EQ(s.doubled, (std::vector<bool>{true, false, true}));
             EXPECT_EQ(s.coins, (std::vector<float>{30, -12.5f, -17.5f}));
             EXPECT_FLOAT_EQ(s.figures.baseStake, 0.5f);
             EXPECT_FLOAT_EQ(s.figures.calledScore, 3);
             EXPECT_EQ(s.figures.bombs, 1);
             EXPECT_EQ(s.figures.rockets, 0);
             EXPECT_EQ(s.figures.spring, 1);
             EXPECT_EQ(s.figures.antiSpring, 0);
             EXPECT_FLOAT_EQ(s.figures.totalMultiplier, 24);
             // The win is the own seat's: its entry, 1#77#1#1#30, is the one marked as won.
             EXPECT_TRUE(t.room().getWin());
             EXPECT_TRUE(t.delegate.isRoundOver());
         }},
        {"91@hello there#2", {"onMarquee hello there 2"}, nullptr},
        {"119@2", {"onPlayerDisconnection 1"}, nullptr},
        {"120@0", {"onPlayerReconnect 2"}, nullptr},
        {"254@careful", {"onSystemMessage careful"}, nullptr},
        {"255@bye", {"onSystemDisconnect bye"}, nullptr},
        {"250@3", {}, nullptr},
        {"9@", {"onGameContinue", "startHeartBeat 1"},
         [](DDZDelegateTest& t) {
             EXPECT_FALSE(t.delegate.isRoundOver());
             // The own seat is forgotten, so no seat can be turned into a view any more. That is
             // why this row has to be the last.
             EXPECT_EQ(t.room().getUserSeatID(), -1);
         }},
    };
    sitDown();
    for (const auto& row : rows) {
        // The text is printed with a failure, since the line number is the same for every row.
        EXPECT_EQ(callsOf(row.wire), row.calls) << row.wire;
        if (row.check) row.check(*this);
    }
}

TEST_F(DDZDelegateTest, LoginReplyResetsTheTableAndFillsTheOwnRecord) {
    deal();
    // Gives the table a landlord and a 20-card hand, so that the reset below has something to
    // clear.
    feed("19@1#" + w("KQ4"));
    EXPECT_EQ(callsOf("1@77&me2&-&1000.123456789&Room B&0.05&0.5&200.9"), (Calls{"onLoginSuccess", "startHeartBeat 2"}));
    EXPECT_EQ(player(0).getPlayerID(), 77);
    EXPECT_EQ(player(0).getNickName(), "me2");
    // Six decimals more than a float could hold at this size, so a detour through float would
    // show.
    EXPECT_DOUBLE_EQ(player(0).getPlayerGold(), 1000.123456789) << "full double precision";
    EXPECT_EQ(room().getRoomName(), "Room B");
    EXPECT_FLOAT_EQ(room().getCommision(), 0.05f);
    EXPECT_FLOAT_EQ(room().getDizhu(), 0.5f);
    // 200.9 becomes 200: the fraction is cut, not rounded.
    EXPECT_FLOAT_EQ(room().getFengding(), 200) << "read as an integer";
    EXPECT_EQ(room().getDizhuID(), -1);
    EXPECT_EQ(delegate.getCardListCount(0), 0);
}

TEST_F(DDZDelegateTest, SnapshotFillsTheTableWithOrWithoutTheBottomCards) {
    feed(kLogin);
    // The landlord and the cards differ from the defaults of snapshot(), so values left from a
    // reset could not pass for them.
    EXPECT_EQ(callsOf(snapshot("2", w("K Q 4"))), Calls{"onUpdatePlayerInfo"});
    EXPECT_EQ(room().getSerialNumber(), "SN1");
    EXPECT_EQ(room().getRoundNumber(), "R9");
    EXPECT_EQ(room().getUserSeatID(), 1);
    // The snapshot's 990.5 replaces the 1000.125 of the login.
    EXPECT_DOUBLE_EQ(player(0).getPlayerGold(), 990.5);
    EXPECT_EQ(room().getCurrentScene(), 3);
    EXPECT_EQ(room().getDizhuID(), 1) << "seat 2 is view 1";
    EXPECT_EQ(room().getJiaofen(), 1);
    EXPECT_FLOAT_EQ(room().getBeishu(), 2);
    EXPECT_FLOAT_EQ(room().getDizhu(), 0.5f);
    EXPECT_EQ(room().getDipaiData(0), cards("K")[0]);
    EXPECT_EQ(room().getDipaiData(2), cards("4")[0]);
    EXPECT_EQ(room().getFirstOutcardPos(), 1);
    EXPECT_EQ(room().getCanAutoCardCount(), 4);
    // A copy, as the snapshots fed further down rewrite the record.
    const auto ann = player(2);
    EXPECT_EQ(ann.getSerialID(), "sann");
    EXPECT_EQ(ann.getNickName(), "ann");
    EXPECT_FALSE(ann.getAuto());
    EXPECT_TRUE(ann.getCanAuto());
    EXPECT_EQ(ann.getLastAction(), 0);
    EXPECT_FLOAT_EQ(ann.getBaseScore(), 1.5f);
    EXPECT_EQ(ann.getCardState(), 2);
    EXPECT_EQ(ann.getCardLeft(), 17);
    EXPECT_EQ(ann.getAddress(), "at ann");
    EXPECT_EQ(delegate.getCardListCount(2), 17);
    EXPECT_EQ(player(0).getNickName(), "me");
    EXPECT_EQ(player(1).getNickName(), "bob");

    // A last play whose first value is above 0 is the seat's last play; the landlord -1 stays -1.
    const std::string played = "10@SN2&R9&0&5&3&-1&1&2&0.5&&1&4&" + seatRecord("ann", w("5 5")) + ";" +
                               seatRecord("me", "-1") + ";" + seatRecord("bob");
    // The own seat is 0 here, so the views shift: ann becomes view 0, me view 1 and bob view 2.
    EXPECT_EQ(callsOf(played), Calls{"onUpdatePlayerInfo"});
    EXPECT_EQ(room().getDizhuID(), -1);
    EXPECT_EQ(ranks(Cards(player(0).lastOutCards, player(0).lastOutCards + player(0).lastOutCount)), "55");
    EXPECT_EQ(player(0).getLastAction(), 5) << "the first wire number";
    EXPECT_EQ(player(1).getLastAction(), -1);
    // A pass has an action of -1 but no cards, so the count and not the action tells whether there
    // is a play to show.
    EXPECT_EQ(player(1).lastOutCount, 0);

    // Twelve fields: no bottom cards, the fields after them one place earlier.
    const std::string twelve = "10@SN3&R9&1&5&3&0&1&2&0.5&2&6&" + seatRecord("ann") + ";" + seatRecord("me", "0", 9) +
                               ";" + seatRecord("bob");
    EXPECT_EQ(callsOf(twelve), Calls{"onUpdatePlayerInfo"});
    EXPECT_EQ(room().getFirstOutcardPos(), 2);
    EXPECT_EQ(room().getCanAutoCardCount(), 6);
    EXPECT_EQ(room().getDizhuID(), 2);
    // The K was sent by the first snapshot. Neither the second, whose field was empty, nor this
    // one, which lacks the field, clears it.
    EXPECT_EQ(room().getDipaiData(0), cards("K")[0]) << "kept from before";
    EXPECT_EQ(delegate.getCardListCount(0), 9);
}

TEST_F(DDZDelegateTest, ResetValuesOfTheRecords) {
    // Everything up to the sort moves the records away from their reset values; a field that was
    // never changed would prove nothing when it is checked after the reset.
    deal();
    feed("19@1#" + w("KQ4"));
    feed("15@15&2&3&3");
    feed("22@1&1&1");
    feed("24@20&1&0&" + w("3") + "&1&1&3&0");
    // Leaves hints behind, so that the search count has something to lose.
    delegate.tipAutoOutCard();
    feed("26@1#0#0#6");
    feed("60@1&0.5#3#1#0#1#0#24&1#77#1#1#30");
    delegate.sortCardList(0, 1);
    // Without a style of 1 here, the 0 after the reset would say nothing.
    ASSERT_EQ(delegate.getSortStyle(), 1);

    EXPECT_EQ(callsOf("9@"), (Calls{"onGameContinue", "startHeartBeat 1"}));
    const DDZ::DDZRoomInfo r = room();
    EXPECT_EQ(r.getUserSeatID(), -1);
    EXPECT_EQ(r.getDizhuID(), -1);
    EXPECT_EQ(r.getJiaofen(), 0);
    EXPECT_FLOAT_EQ(r.getMaxJiaofen(), 0);
    EXPECT_FLOAT_EQ(r.getBeishu(), 0);
    EXPECT_FLOAT_EQ(r.getDizhu(), 0);
    EXPECT_EQ(r.getCanAutoCardCount(), 0);
    EXPECT_EQ(r.getPlayerCount(), 0);
    // 0xFF stands for none, because 0 is both the hidden card and a valid view.
    EXPECT_EQ(r.getFirstDizhuCard(), 0xFF);
    EXPECT_EQ(r.getFirstDizhuCardPos(), 0xFF);
    EXPECT_FALSE(r.getWin());
    for (int i = 0; i < 3; ++i) EXPECT_EQ(r.getDipaiData(i), 0);
    EXPECT_EQ(r.getRoomName(), "Room A") << "kept";
    EXPECT_EQ(r.getSerialNumber(), "SN1") << "kept";
    EXPECT_EQ(r.getCurrentScene(), 3) << "kept";
    for (int v = 0; v < 3; ++v) {
        const auto p = player(v);
        EXPECT_EQ(p.getPlayerID(), 0);
        EXPECT_FALSE(p.getAuto());
        EXPECT_FALSE(p.getCanAuto());
        EXPECT_FALSE(p.getAddDouble());
        EXPECT_EQ(p.getCardLeft(), 0);
        EXPECT_EQ(p.getSeatID(), -1);
        EXPECT_DOUBLE_EQ(p.getPlayerGold(), 0);
        EXPECT_EQ(p.lastOutCount, 0);
        EXPECT_EQ(delegate.getCardListCount(v), 0);
        // All 54 bytes are compared, not just those within the count, so old cards left behind a
        // count of 0 would be found.
        EXPECT_EQ(Cards(delegate.getCardList(v), delegate.getCardList(v) + 54), Cards(54, 0));
    }
    EXPECT_EQ(player(2).getNickName(), "ann") << "kept";
    EXPECT_EQ(table().count, 0);
    EXPECT_EQ(table().view, -1);
    // Shape and extra use 0xFF for nothing played, the value and the view -1; code that tests for
    // an empty table must not look for 0 in them.
    EXPECT_EQ(table().shape, 0xFF);
    EXPECT_EQ(table().value, -1);
    EXPECT_EQ(table().extra, 0xFF);
    EXPECT_FALSE(table().pass);
    EXPECT_EQ(delegate.getSearchCardCount(), 0);
    EXPECT_EQ(delegate.getSortStyle(), 0);
    EXPECT_EQ(delegate.getCurrentOutCardID(), -1);
}

TEST_F(DDZDelegateTest, TurnBackToTheLastPlayerLeadsAndAPassHandsOnAnEmptyList) {
    deal();
    feed("24@20&1&0&" + w("K") + "&1&1&13&0");
    // The table holds a K of seat 0, so a lower single is refused and a higher one allowed.
    EXPECT_FALSE(delegate.canOutCard(cards("3"))) << "a 3 does not beat the K";
    EXPECT_TRUE(delegate.canOutCard(cards("A")));

    // Turn and last player are both seat 1 now. The message still lists the K, but it is dropped,
    // or the player would have to beat a card of their own.
    EXPECT_EQ(callsOf("24@20&1&1&" + w("K") + "&1&1&13&0"), Calls{"onOutCard 0 20"});
    EXPECT_EQ(table().count, 0) << "everybody passed: the player leads";
    EXPECT_EQ(table().view, 0);
    EXPECT_TRUE(delegate.canOutCard(cards("3")));
    EXPECT_TRUE(delegate.canOutCard(cards("33")));
    // Leading frees the player from beating anything but not from playing a valid shape: a pair is
    // one, two different ranks are not.
    EXPECT_FALSE(delegate.canOutCard(cards("34")));

    // A card list of -1 is a pass. It is still recorded with its view, so the table tells who
    // passed last.
    EXPECT_EQ(callsOf("25@1&2&-1&0&0&0&0&17&1&2"), Calls{"onOutCardResult 1 "});
    EXPECT_TRUE(table().pass);
    EXPECT_EQ(table().count, 0);
    EXPECT_EQ(table().view, 1);
}

TEST_F(DDZDelegateTest, OwnPlayLeavesTheHandAndClearsTheTurn) {
    deal("3456789TJQKA2xX33");
    feed("24@20&1&2&" + w("K") + "&1&1&13&0");
    // The turn has to be the own one first; otherwise the -1 after the play would not show that
    // the play cleared it.
    ASSERT_EQ(delegate.getCurrentOutCardID(), 0);
    // The count the server sends beside the list is 99: the hand's own count is what it holds.
    EXPECT_EQ(callsOf("25@1&1&" + w("33") + "&2&2&3&0&99&0&2"), Calls{"onOutCardResult 0 33"});
    // The text "33" gives suits 0 and 1, so these two go and the third 3, of suit 2, stays at its
    // place at the end. Removal goes by exact byte, not by rank.
    EXPECT_EQ(ranks(hand()), "456789TJQKA2xX3") << "the 3s of suits 0 and 1";
    EXPECT_EQ(delegate.getCardListCount(0), 15);
    EXPECT_EQ(delegate.getCurrentOutCardID(), -1);
    // Another player's play changes nothing of its hidden hand but its count.
    feed("25@1&2&" + w("44") + "&2&2&4&0&15&0&2");
    EXPECT_EQ(delegate.getCardListCount(1), 15);
    // Seventeen bytes are compared although the count is 15, so the two 4s were not written
    // anywhere in the hidden hand.
    EXPECT_EQ(Cards(delegate.getCardList(1), delegate.getCardList(1) + 17), Cards(17, 0));
}

TEST_F(DDZDelegateTest, RejectedPlayKeepsTheTable) {
    deal();
    feed("24@20&1&2&" + w("K") + "&1&1&13&0");
    // A first field of 0 marks the play as refused and the next one is the reason, which is passed
    // on as it is.
    EXPECT_EQ(callsOf("25@0&3"), Calls{"onOutCardResultEx 3"});
    EXPECT_EQ(table().count, 1);
    EXPECT_EQ(table().view, 1);
    EXPECT_FALSE(delegate.canOutCard(cards("3"))) << "the check still beats the K";
    // The turn stays with the player, who can choose again; clearing it as for an accepted play
    // would leave them stuck.
    EXPECT_EQ(delegate.getCurrentOutCardID(), 0);
}

TEST_F(DDZDelegateTest, LandlordOfAnotherViewGetsThreeHiddenCards) {
    deal();
    EXPECT_EQ(callsOf("19@2#" + w("KQ4")), Calls{"onAddDoubleFinish"});
    EXPECT_EQ(room().getDizhuID(), 1);
    EXPECT_EQ(delegate.getCardListCount(1), 20);
    // The three bottom cards are known to everybody, yet they join this hand as zeros, so a hidden
    // hand holds nothing but hidden cards.
    EXPECT_EQ(Cards(delegate.getCardList(1), delegate.getCardList(1) + 20), Cards(20, 0));
    EXPECT_EQ(delegate.getCardListCount(0), 17);
}

TEST_F(DDZDelegateTest, SortCardListSortsAndHandsACopyToTheScene) {
    deal("33 5 777 K");
    // An empty text is no message and makes no call.
    EXPECT_EQ(callsOf("").size(), 0u);
    delegate.sortCardList(0, 1);
    // Style 1 puts larger groups first: three 7s, two 3s, then the singles K and 5. Style 0 below
    // goes by rank alone.
    EXPECT_EQ(scene.calls, Calls{"sortCardListBoard 0 77733K5"});
    EXPECT_EQ(delegate.getSortStyle(), 1);
    scene.calls.clear();
    delegate.sortCardList(0, 0);
    EXPECT_EQ(scene.calls, Calls{"sortCardListBoard 0 K777533"});
}

TEST_F(DDZDelegateTest, HintStateIsClearedByEveryPlayResultAndTheTableReset) {
    deal("358 89K");
    delegate.sortCardList(0, 0);
    feed("24@20&0&2&" + w("7") + "&1&1&7&0");
    scene.calls.clear();
    delegate.tipAutoOutCard();
    // An 8 would beat the 7 too, but it is one of a pair; the hint raises the lone 9 instead.
    EXPECT_EQ(scene.calls, Calls{"setUpCardList 0 9"});
    ASSERT_EQ(delegate.getSearchCardCount(), 1);
    // A pass, a play and the reset, in this order because the reset takes the hand away and no
    // hint could be made after it.
    for (const std::string& text : {std::string("25@1&2&-1&0&0&0&0&17&1&2"), "25@1&2&" + w("T") + "&1&1&10&0&16&1&2", std::string("9@")}) {
        // Asked for anew in every round, since the round before ended with the hints cleared.
        delegate.tipAutoOutCard();
        EXPECT_GT(delegate.getSearchCardCount(), 0) << text;
        feed(text);
        EXPECT_EQ(delegate.getSearchCardCount(), 0) << text;
    }
}

TEST_F(DDZDelegateTest, TappedCardAndDragThroughTheDelegate) {
    deal("456789TJQKA2xX");
    delegate.sortCardList(0, 0);
    // Leading: a drag of five or more keeps its run; a tap raises the card alone.
    feed("24@20&0&0&&0&0&0&0");
    scene.calls.clear();
    // The second 9 does not fit the run 4 to 9 and is left out: seven cards touched, six raised.
    delegate.autoOutCheck(0, cards("4567899"));
    delegate.autoOutCheck(0, cards("9"));
    delegate.autoOutCheck(0, cards("9TJ"));
    EXPECT_EQ(scene.calls, (Calls{"setUpCardList 0 456789", "setUpCardList 0 9", "setUpCardList 0 9TJ"}));
    // Following a single 3: tapping the big joker raises it; a valid hint or nothing else.
    feed("24@20&0&1&" + w("3") + "&1&1&3&0");
    scene.calls.clear();
    delegate.autoOutCheck(0, cards("X"));
    // Five cards cannot answer a single 3, but a drag of a whole run is raised as it was touched.
    delegate.autoOutCheck(0, cards("45678"));
    EXPECT_EQ(scene.calls, (Calls{"setUpCardList 0 X", "setUpCardList 0 45678"}));
    scene.calls.clear();
    // The view is checked before anything is looked up, so a bad one makes no call.
    delegate.autoOutCheck(3, cards("X"));
    EXPECT_TRUE(scene.calls.empty()) << "a view outside 0 to 2";
}

TEST_F(DDZDelegateTest, OneWholeGameInTheServersOrder) {
    feed(kLogin);
    playWholeGame();
    // 17 dealt, 3 bottom cards taken and one pair played leave 18.
    EXPECT_EQ(delegate.getCardListCount(0), 18);
    EXPECT_TRUE(room().getWin());
    EXPECT_TRUE(delegate.isRoundOver());
    // The table can be used again after a settlement: continuing makes the same two calls as in
    // the middle of a round.
    EXPECT_EQ(callsOf("9@"), (Calls{"onGameContinue", "startHeartBeat 1"}));
}

}  // namespace
}  // namespace ddztest
