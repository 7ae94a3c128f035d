// The grab-the-bank message switch of niuniu and the three-card points game: wire texts in,
// records and scene calls out, against a recording scene. The protocol is one, so every table runs
// for both games; a card list of a wire text or an expectation is written with niuniu's five cards
// and cut to the game's hand (hand("1,2,3,4,5") is "1,2,3" in the points game).
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "games/seat/niuniu/NNGameDelegate.h"
#include "games/seat/points/YEGameDelegate.h"
#include "tests/games/HostileTable.h"
#include "tests/games/seat/GrabTableHostileTexts.h"
#include "tests/games/seat/RecordingGrabScene.h"
#include "tests/games/seat/SeatDelegateFixture.h"

namespace {

using Calls = std::vector<std::string>;

// Each of these two types ties a game's constants (hand size, number of hand types, name) to the
// delegate that reads its messages. The typed tests below are built once for each.
struct Niuniu {
    using Game = NiuniuGame;
    using Delegate = NNGameDelegate;
};
struct Points {
    using Game = PointsGame;
    using Delegate = YEGameDelegate;
};

// Joins the room's values into one text, so that two states can be compared with a single string
// comparison. A new field has to be added here, or a change to it goes unnoticed in the checks
// that a message changed nothing.
template <class Game>
std::string describe(const GrabTableRoomInfo<Game>& r) {
    std::ostringstream out;
    out << r.getCommision() << '|' << r.getRoomName() << '|' << r.getPlayerCount() << '|' << r.getBetBottomPrice()
        << '|' << r.getOnlineNums() << '|' << r.getNickName() << '|' << r.getGold() << '|' << r.getSeatid() << '|'
        << r.getBanker();
    for (int i = 0; i < 5; ++i) out << ',' << r.getChipsValue(i);
    return out.str();
}

template <class Game>
std::string describe(const GrabTablePlayerInfo<Game>& p) {
    std::ostringstream out;
    out << p.getPlayerState() << '|' << p.getCardState() << '|' << p.getOutChip() << '|' << p.getGold() << '|'
        << p.getSerialNo() << '|' << p.getNickName() << '|' << p.getStrAddress() << '|' << p.getWinOrLost()
        << p.getIsSelf() << p.getHasBainiu() << p.getCanChip() << '|' << p.getGetCaijin() << '|'
        << p.getPlayerCardType() << '|' << p.getMaxCard() << '|';
    // The hand size differs between the games, so the loop follows Game::kHandCards; reading five
    // cards from a three-card hand would leave its range.
    for (int i = 0; i < Game::kHandCards; ++i) out << p.getHandCard(i) << ',';
    return out.str();
}

// The hand as a "," list of its cards.
template <class Game>
std::string cardsOf(const GrabTablePlayerInfo<Game>& p) {
    std::string text;
    for (int i = 0; i < Game::kHandCards; ++i) text += (i ? "," : "") + std::to_string(p.getHandCard(i));
    return text;
}

template <class Case>
class GrabTableDelegateTest
    : public seatdelegate::SeatDelegateTest<gctest::RecordingGrabScene<typename Case::Game>, typename Case::Delegate> {
    using Base = seatdelegate::SeatDelegateTest<gctest::RecordingGrabScene<typename Case::Game>, typename Case::Delegate>;

public:  // the checks of the case tables read the table through the fixture
    using Base::delegate;
    using Base::feed;
    using Base::room;
    using Base::scene;
    using Game = typename Case::Game;
    using RoomInfo = GrabTableRoomInfo<Game>;
    using PlayerInfo = GrabTablePlayerInfo<Game>;
    // Five for niuniu and three for the points game. The helpers below use it to shape both the
    // wire texts and the expectations.
    static constexpr int kCards = Game::kHandCards;

    // The first kCards items of a "," list of five.
    static std::string hand(const std::string& five) {
        std::string cut;
        size_t from = 0;
        for (int i = 0; i < kCards && from <= five.size(); ++i) {
            // The last item has no comma after it: find then gives npos, min brings that back to
            // the length, and `from` moves past the end, which stops the loop. With three cards
            // "1,2,3,4,5" gives "1,2,3"; a list with fewer items comes back unchanged.
            const size_t comma = std::min(five.find(',', from), five.size());
            cut += (i ? "," : "") + five.substr(from, comma - from);
            from = comma + 1;
        }
        return cut;
    }
    // A list of the hand's cards and `extra` more: 1,2,3,... one past the hand.
    static std::string overlong(int extra) {
        // overlong(2) runs from 1 to 7 in niuniu and from 1 to 5 in the points game, so the cards
        // that are kept are the first ones of hand("1,2,3,4,5") in both.
        std::string list;
        for (int i = 1; i <= kCards + extra; ++i) list += (i > 1 ? "," : "") + std::to_string(i);
        return list;
    }
    static std::string cardsOver(int extra) {
        return std::to_string(kCards + extra) + " cards where at most " + std::to_string(kCards);
    }
    // The log text of a hand type outside the game's table.
    static std::string typeOutside(int type) {
        // The number of types belongs to the game, so the upper bound in the expected text is
        // computed and not written out.
        return "hand type " + std::to_string(type) + " outside 0.." + std::to_string(Game::kCardTypeCount - 1);
    }
    // A seat record of the snapshot: serial#name#card state#shown#cards#type#deciding card#stake#location.
    static std::string seatRecord(const std::string& name, int cardState = 1, const std::string& stake = "0",
                                  const std::string& cards = "0,0,0,0,0") {
        // For "bob" in the points game this gives sbob#bob#1#0#0,0,0#0#0#0#at bob, nine parts. An
        // empty name makes a record that is not counted as a player, which the snapshot test
        // relies on.
        return "s" + name + "#" + name + "#" + std::to_string(cardState) + "#0#" + hand(cards) + "#0#0#" + stake +
               "#at " + name;
    }

    // Logged in as "me", own seat 1, banker seat 0; seats 0 to 2 taken by "zed", "me" and "bob".
    void seatThree() {
        // The login has to come first, because it resets the table; sent after the snapshot it
        // would empty the seats again. It also makes every call of this method a fresh start, even
        // on a table that has been played on.
        feed("1@r&me&k&100&Hall&0.1&2");
        feed("10@x&y&1&100&0&0&" + seatRecord("zed") + ";" + seatRecord("me") + ";" + seatRecord("bob") + ";;");
        ASSERT_EQ(room().getPlayerCount(), 3);
        // Drops the calls of the login and the entry, so that a test starts with an empty
        // recording.
        scene.calls.clear();
    }
    // The room and all five seats as one text, taken seats or not, so that a write to a wrong seat
    // shows as well.
    std::string table() const {
        std::string text = describe(delegate.getRoomInfo());
        for (int s = 0; s < 5; ++s) text += "\n" + describe(delegate.getPlayerInfo(s));
        return text;
    }
};

using Games = ::testing::Types<Niuniu, Points>;
TYPED_TEST_SUITE(GrabTableDelegateTest, Games);

TYPED_TEST(GrabTableDelegateTest, LoginReplyResetsTheTableAndFillsTheRoom) {
    this->seatThree();
    // Brings the table into the state the login has to clear: this settlement sets the round-over
    // flag, and the snapshot with state 11 below sets the resume flag. It also gives seat 1 a win,
    // which is meant to outlast the reset.
    this->feed("60@1&1#me#0#2#6#10");
    ASSERT_TRUE(this->delegate.isRoundOver());
    this->feed("10@x&y&1&100&11&0&" + TestFixture::seatRecord("me"));
    ASSERT_TRUE(this->delegate.isResume());

    EXPECT_EQ(this->callsOf("1@r&me2&k&250.5&Big room&0.05&3"), Calls{"onLogin"});
    EXPECT_FALSE(this->delegate.isRoundOver());
    EXPECT_FALSE(this->delegate.isResume());
    EXPECT_EQ(this->room().getNickName(), "me2");
    EXPECT_FLOAT_EQ(this->room().getGold(), 250.5f);
    EXPECT_EQ(this->room().getRoomName(), "Big room");
    EXPECT_FLOAT_EQ(this->room().getCommision(), 0.05f);
    EXPECT_FLOAT_EQ(this->room().getBetBottomPrice(), 3);
    // -1 stands for no banker. 0 would be a real seat.
    EXPECT_EQ(this->room().getBanker(), -1);
    EXPECT_EQ(this->seat(1).getNickName(), "");
    EXPECT_FALSE(this->seat(1).getIsSelf());
    EXPECT_TRUE(this->seat(1).getWinOrLost()) << "the last result outlives the reset";
}

TYPED_TEST(GrabTableDelegateTest, SnapshotSeatsTheTableAndCountsSeatsInPlay) {
    this->feed("1@r&me&k&100&Hall&0.1&2");
    // Five records with two names among them: seat 0 is "a", seat 2 is "b", the rest are empty,
    // the last one through the trailing separator. The taken seats are not next to each other, so
    // a count of 2 cannot be read as "seats 0 and 1".
    const std::string records = "s1#a#1#1#" + TestFixture::hand("5,18,31,44,53") + "#10#44#12.5#north;" + TestFixture::seatRecord("", 0) + ";" +
                                TestFixture::seatRecord("b", 0, "3") + ";" + TestFixture::seatRecord("", 0) + ";";
    EXPECT_EQ(this->callsOf("10@x&y&2&88.5&3&4&" + records), (Calls{"onEnterRoom", "startHeartBeat 1"}));

    EXPECT_EQ(this->room().getPlayerCount(), 2) << "seats are counted, not located";
    EXPECT_EQ(this->room().getSeatid(), 2);
    EXPECT_EQ(this->room().getBanker(), 4);
    EXPECT_FLOAT_EQ(this->room().getGold(), 88.5f);
    EXPECT_TRUE(this->seat(2).getIsSelf());
    // A seat record carries no gold. The own seat gets it from the message's own field, 88.5.
    EXPECT_FLOAT_EQ(this->seat(2).getGold(), 88.5f);
    EXPECT_FALSE(this->seat(0).getIsSelf());
    const typename TestFixture::PlayerInfo a = this->seat(0);
    EXPECT_EQ(a.getSerialNo(), "s1");
    EXPECT_EQ(a.getNickName(), "a");
    EXPECT_EQ(int(a.getCardState()), 1);
    EXPECT_TRUE(a.getHasBainiu());
    EXPECT_EQ(cardsOf(a), TestFixture::hand("5,18,31,44,53"));
    EXPECT_EQ(int(a.getPlayerCardType()), 10);
    EXPECT_EQ(a.getMaxCard(), 44);
    EXPECT_FLOAT_EQ(a.getOutChip(), 12) << "the snapshot's stake is read as a whole number";
    EXPECT_EQ(a.getStrAddress(), "north");
    EXPECT_EQ(this->seat(2).getNickName(), "b");
}

TYPED_TEST(GrabTableDelegateTest, SnapshotOfARoundInProgressResumesUntilTheNextReset) {
    this->feed("1@r&me&k&100&Hall&0.1&2");
    const std::string records = "&" + TestFixture::seatRecord("me");
    const Calls entered{"onEnterRoom", "startHeartBeat 1"};
    const Calls resumed{"onEnterRoom", "onConnectBack", "startHeartBeat 1"};
    // State 10 enters the room as usual and 11 restores the round, so this pair of messages pins
    // the boundary.
    EXPECT_EQ(this->callsOf("10@x&y&0&1&10&-1" + records), entered);
    EXPECT_FALSE(this->delegate.isResume());
    EXPECT_EQ(this->callsOf("10@x&y&0&1&11&-1" + records), resumed);
    EXPECT_TRUE(this->delegate.isResume());
    // State 0 alone would not resume. The flag from the message before is still set, and it is
    // cleared by the reset (message 9) or by a login.
    EXPECT_EQ(this->callsOf("10@x&y&0&1&0&-1" + records), resumed) << "every snapshot while the flag is set restores the round";
    EXPECT_EQ(this->callsOf("9@"), Calls{});
    EXPECT_FALSE(this->delegate.isResume());
    EXPECT_EQ(this->callsOf("10@x&y&0&1&0&-1" + records), entered);
}

TYPED_TEST(GrabTableDelegateTest, GameBeginSetsTheCountAndTheStatesOfTheSeatsInPlay) {
    this->seatThree();
    // Three states are sent for a count of two. Seat 2 is taken, yet its 9 is not stored.
    EXPECT_EQ(this->callsOf("11@2&7,8,9"), Calls{"onGameBegin"});
    EXPECT_EQ(this->room().getPlayerCount(), 2);
    EXPECT_EQ(int(this->seat(0).getPlayerState()), 7);
    EXPECT_EQ(int(this->seat(1).getPlayerState()), 8);
    EXPECT_EQ(int(this->seat(2).getPlayerState()), 0) << "only the seats below the count";
}

TYPED_TEST(GrabTableDelegateTest, GrabPromptsAndAnswers) {
    this->seatThree();
    EXPECT_EQ(this->callsOf("12@8&2"), Calls{"onQiangzhuang 8 2"});
    EXPECT_EQ(this->callsOf("13@2&1"), Calls{"onQZResult 2 1"});
    EXPECT_EQ(this->room().getBanker(), 2);
    EXPECT_EQ(this->callsOf("13@3&0"), Calls{"onQZResult 3 0"});
    // Seat 3 declined and is still recorded as banker, so a refusal moves the banker just as a
    // grab does. A hand therefore depends on the order of the answers: the one who grabbed has to
    // come last.
    EXPECT_EQ(this->room().getBanker(), 3) << "the banker follows the last answer, grabbed or not";
}

TYPED_TEST(GrabTableDelegateTest, StakePromptOffersTheValuesToTheSeatsThatMayStake) {
    struct Case {
        const char* grab;  // answer before the prompt, "" for none (no banker)
        const char* stakes;  // earlier stakes
        std::vector<bool> canChip;
    };
    // The three reasons are tried apart: the banker (seat 0) may not stake, without a banker all
    // three may, and a seat that has staked already (seat 2 with 5) may not stake again.
    const Case cases[] = {
        {"13@0&1", "", {false, true, true}},
        {"", "", {true, true, true}},
        {"", "15@2&5", {true, true, false}},
    };
    for (const Case& c : cases) {
        // Logs in and seats the table anew for each case; otherwise the banker and the stakes of
        // the case before would still decide who may stake.
        this->feed("1@r&me&k&100&Hall&0.1&2");
        this->feed("10@x&y&1&100&0&-1&" + TestFixture::seatRecord("zed") + ";" + TestFixture::seatRecord("me") + ";" + TestFixture::seatRecord("bob"));
        if (*c.grab) this->feed(c.grab);
        if (*c.stakes) this->feed(c.stakes);
        EXPECT_EQ(this->callsOf("14@8&1,2,5,10,20"), Calls{"onBetChoice 8"}) << c.grab << c.stakes;
        for (int s = 0; s < 3; ++s) EXPECT_EQ(this->seat(s).getCanChip(), c.canChip[size_t(s)]) << c.grab << c.stakes << s;
        const float values[] = {1, 2, 5, 10, 20};
        for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(this->room().getChipsValue(i), values[i]);
    }
}

TYPED_TEST(GrabTableDelegateTest, StakesLowerTheOwnGoldOnly) {
    this->seatThree();
    EXPECT_EQ(this->callsOf("15@2&5"), Calls{"onBetResult 2"});
    EXPECT_FLOAT_EQ(this->seat(2).getOutChip(), 5);
    EXPECT_FLOAT_EQ(this->seat(1).getGold(), 100);
    // Message 16 carries a list of stakes and makes one call for each record, in list order. The
    // own 2.5 takes the gold from 100 to 97.5.
    EXPECT_EQ(this->callsOf("16@1#2.5;2#10"), (Calls{"onBetResult 1", "onBetResult 2"}));
    EXPECT_FLOAT_EQ(this->seat(1).getGold(), 97.5f);
    // A new stake replaces the one before: seat 2 had 5 and now has 10, not 15. Its gold is left
    // alone, since it is not the own seat.
    EXPECT_FLOAT_EQ(this->seat(2).getOutChip(), 10);
    EXPECT_FLOAT_EQ(this->seat(2).getGold(), 0);
    const std::string before = this->table();
    // An empty list is no error: nothing is called and nothing changes.
    EXPECT_EQ(this->callsOf("16@"), Calls{});
    EXPECT_EQ(this->table(), before);
}

TYPED_TEST(GrabTableDelegateTest, DealAndShowingTheHands) {
    this->seatThree();
    EXPECT_EQ(this->callsOf("17@"), Calls{"onOutCard"});
    EXPECT_EQ(this->callsOf("18@12"), Calls{"onGameBainiu 12"});

    // Fills seat 0 first with a whole hand and the shown flag. Without that the next message could
    // leave old values standing and the checks could not tell.
    this->feed("20@0#1#" + TestFixture::hand("1,2,3,4,5") + "#3#4");
    ASSERT_TRUE(this->seat(0).getHasBainiu());
    // Message 19 has no flag part, and the shown flag of the seat is cleared by it. The three
    // cards fill a points hand; in niuniu the places of the old 4 and 5 become 0.
    EXPECT_EQ(this->callsOf("19@0#9,10,11#7#11"), Calls{"onGameBainiuResult 0"});
    EXPECT_EQ(cardsOf(this->seat(0)), TestFixture::hand("9,10,11,0,0")) << "a shown hand sets all its cards";
    EXPECT_EQ(this->seat(0).getPlayerCardType(), 7);
    EXPECT_EQ(this->seat(0).getMaxCard(), 11);
    EXPECT_FALSE(this->seat(0).getHasBainiu());

    // Here each record has the flag between the seat and the cards. The calls follow the order of
    // the records, not of the seats.
    EXPECT_EQ(this->callsOf("20@2#1#" + TestFixture::hand("14,15,16,17,18") + "#11#18;0#0#" + TestFixture::hand("1,2,3,4,5") + "#0#5"),
              (Calls{"onGameBainiuResult 2", "onGameBainiuResult 0"}));
    EXPECT_TRUE(this->seat(2).getHasBainiu());
    EXPECT_EQ(int(this->seat(2).getPlayerCardType()), 11);
    EXPECT_EQ(cardsOf(this->seat(0)), TestFixture::hand("1,2,3,4,5"));
    EXPECT_FALSE(this->seat(0).getHasBainiu());
}

TYPED_TEST(GrabTableDelegateTest, OwnCardsSetOnlyTheCardsListed) {
    this->seatThree();
    this->feed("19@1#" + TestFixture::hand("1,2,3,4,5") + "#0#5");
    // Two cards are listed, so the first two places change and the rest of the hand stays. Message
    // 19 would have set the rest to 0.
    EXPECT_EQ(this->callsOf("51@1#1#40,41#9#41"), Calls{"onUpdateMyCard"});
    const typename TestFixture::PlayerInfo me = this->seat(1);
    EXPECT_EQ(cardsOf(me), TestFixture::hand("40,41,3,4,5"));
    EXPECT_EQ(int(me.getCardState()), 1);
    EXPECT_TRUE(me.getHasBainiu());
    EXPECT_EQ(me.getPlayerCardType(), 9);
    EXPECT_EQ(me.getMaxCard(), 41);
}

TYPED_TEST(GrabTableDelegateTest, ShowDownPaysTheBonusIntoTheOwnGold) {
    this->seatThree();
    // Four records for three seats in play: the last names seat 0 again with a bonus of 9, and is
    // not read. The seat keeps its bonus of 3.
    EXPECT_EQ(this->callsOf("22@0#3#" + TestFixture::hand("1,2,3,4,5") + "#1#5;1#7.5#" + TestFixture::hand("6,7,8,9,10") + "#2#10;2#1#" +
                            TestFixture::hand("11,12,13,14,15") + "#3#15;0#9#" + TestFixture::hand("1,1,1,1,1") + "#4#1"),
              Calls{"onBeforeGameOver"});
    EXPECT_FLOAT_EQ(this->seat(1).getGetCaijin(), 7.5f);
    // The own gold becomes 100 + 7.5. Seat 0 has a bonus too, but its gold stays at 0.
    EXPECT_FLOAT_EQ(this->seat(1).getGold(), 107.5f);
    EXPECT_FLOAT_EQ(this->seat(0).getGold(), 0);
    EXPECT_FLOAT_EQ(this->seat(0).getGetCaijin(), 3) << "only the records of the seats in play are read";
    EXPECT_EQ(cardsOf(this->seat(2)), TestFixture::hand("11,12,13,14,15"));
    EXPECT_EQ(this->seat(2).getPlayerCardType(), 3);
}

TYPED_TEST(GrabTableDelegateTest, SettlementPutsTheOwnEntryFirst) {
    this->seatThree();
    // A record is seat, name, banker, stake, amount and hand type. The own record stands second on
    // the wire and first in the scene's lists. The record without a name is not counted, so the
    // scene is told of 2.
    EXPECT_EQ(this->callsOf("60@1&3#bob#0#2#-2#4;1#me#1#2#6#10;4##0#0#0#0"), (Calls{"onGameOver 2", "stopHeartBeat"}));
    EXPECT_TRUE(this->delegate.isRoundOver());
    const gctest::SettlementLists& s = this->scene.settlement;
    EXPECT_EQ(s.seats, (std::vector<int>{1, 3}));
    EXPECT_EQ(s.names, (std::vector<std::string>{"me", "bob"}));
    EXPECT_EQ(s.bankers, (std::vector<bool>{true, false}));
    EXPECT_EQ(s.stakes, (std::vector<float>{2, 2}));
    EXPECT_EQ(s.amounts, (std::vector<float>{6, -2}));
    EXPECT_EQ(s.wins, (std::vector<bool>{true, false}));
    EXPECT_EQ(s.types, (std::vector<int>{10, 4}));
    EXPECT_TRUE(this->seat(1).getWinOrLost());
    EXPECT_FALSE(this->seat(3).getWinOrLost());

    // Now the nameless record stands before the own one and cuts it off. Seat 1 is then missing
    // from the lists and keeps the win of the settlement before.
    EXPECT_EQ(this->callsOf("60@1&3#bob#0#2#-2#4;4##0#0#0#0;1#me#1#2#6#10"), (Calls{"onGameOver 1", "stopHeartBeat"}));
    EXPECT_EQ(s.seats, std::vector<int>{3}) << "the record without a name ends the list";
    EXPECT_TRUE(this->seat(1).getWinOrLost()) << "a seat after the end keeps its earlier result";
}

TYPED_TEST(GrabTableDelegateTest, SettlementSortsTheOthersByExchange) {
    struct Case {
        const char* list;
        std::vector<std::string> names;
    };
    // In the second case c with 9 trades places with a, so a, b, c becomes c, b, a in one
    // exchange; a sort that keeps equals in order would give c, a, b. In the first case the equal
    // 7s of b and c stay in order. The own entry is brought to the front before the others are
    // sorted, even with the lowest amount, as in the last case.
    const Case cases[] = {
        {"1#me#0#1#0#0;0#a#0#1#-2#0;2#b#0#1#7#0;3#c#0#1#7#0", {"me", "b", "c", "a"}},
        {"1#me#0#1#0#0;0#a#0#1#5#0;2#b#0#1#5#0;3#c#0#1#9#0", {"me", "c", "b", "a"}},  // equal amounts swap
        {"0#x#0#1#-5#0;2#y#0#1#3#0;3#z#0#1#8#0", {"x", "z", "y"}},  // no own entry: the first stays
        {"0#x#0#1#-5#0;1#me#0#1#-9#0;3#z#0#1#8#0", {"me", "z", "x"}},
    };
    this->seatThree();
    // Puts four seats in play, to match the lists of four records.
    this->feed("11@4&0,0,0,0");
    for (const Case& c : cases) {
        EXPECT_EQ(this->callsOf(std::string("60@1&") + c.list).size(), 2u);
        EXPECT_EQ(this->scene.settlement.names, c.names) << c.list;
    }
}

TYPED_TEST(GrabTableDelegateTest, SettlementWithoutAListAsksForTheNextRound) {
    this->seatThree();
    // The first field decides: with 0 the scene is asked to go on and the round does not count as
    // over, even if a list follows, as in the second text.
    EXPECT_EQ(this->callsOf("60@0"), Calls{"onGameContinue"});
    EXPECT_FALSE(this->delegate.isRoundOver());
    EXPECT_EQ(this->callsOf("60@0&1#me#0#2#6#10"), Calls{"onGameContinue"});
    EXPECT_FALSE(this->delegate.isRoundOver());
}

TYPED_TEST(GrabTableDelegateTest, SharedMessages) {
    this->seatThree();
    const struct {
        const char* wire;
        Calls calls;
    } cases[] = {
        {"91@Welcome, all#3", {"onGameMarquee Welcome, all 3"}},
        {"91@Welcome", {"onGameMarquee Welcome 0"}},
        {"119@2", {"onPlayerDisConnect 2"}},
        {"120@4", {"onPlayerConnect 4"}},
        {"254@Careful", {"onWarning Careful 0"}},
        {"255@Goodbye", {"onWarning Goodbye 1"}},
        {"250@321", {}},
        {"77@1&2", {}},
        {"9@", {}},
    };
    // The texts run in order on one table, with the reset last. The checks after the loop
    // therefore also show what outlives it: the online number and the player count do, the names
    // do not.
    for (const auto& c : cases) EXPECT_EQ(this->callsOf(c.wire), c.calls) << c.wire;
    EXPECT_EQ(this->room().getOnlineNums(), 321);
    EXPECT_EQ(this->room().getPlayerCount(), 3) << "the reset keeps the count";
    EXPECT_EQ(this->seat(1).getNickName(), "");
}

// Each of these is dropped whole: no scene call, no change to the records, one log line.
TYPED_TEST(GrabTableDelegateTest, BadMessagesAreDroppedWithALogLine) {
    using T = TestFixture;
    // The first hand type beyond the game's table, so the case sits right on the boundary in both
    // games.
    const int past = T::Game::kCardTypeCount;
    // The expected reason pins the check that turned the message down. An empty seat has to be
    // reported as missing: read as 0 it would be a valid seat, and the message would act on "zed".
    const hostile::Dropped cases[] = {
        {"1@r&me", "2 fields where 7 are read"},
        {"10@x&y&5&100&0&-1&a#a#1", "seat 5 outside 0..4"},
        {"10@x&y&&100&0&-1&a#a#1", "the seat is missing"},
        {"10@x&y&1", "3 fields where 7 are read"},
        {"11@3", "1 fields where 2 are read"},
        {"12@8&5", "seat 5 outside 0..4"},
        {"12@8&-1", "seat -1 outside 0..4"},
        {"12@8", "1 fields where 2 are read"},
        {"12@8&", "the seat is missing"},
        {"13@7&1", "seat 7 outside 0..4"},
        {"14@8", "1 fields where 2 are read"},
        {"15@9&5", "seat 9 outside 0..4"},
        {"15@2", "1 fields where 2 are read"},
        {"19@7#" + T::hand("1,2,3,4,5") + "#3#0", "seat 7 outside 0..4"},
        {"19@1#" + T::hand("1,2,55,4,5") + "#3#0", "card code 55 outside 0..54"},
        {"19@1#" + T::hand("1,2,-3,4,5") + "#3#0", "card code -3 outside 0..54"},
        {"19@1#" + T::hand("1,2,3,4,5") + "#" + std::to_string(past) + "#0", T::typeOutside(past)},
        {"19@1#" + T::hand("1,2,3,4,5") + "#-1#0", T::typeOutside(-1)},
        {"19@1#1,2,3", "2 parts where 4 are read"},
        {"51@1#0#" + T::hand("1,2,99,4,5") + "#2#0", "card code 99 outside 0..54"},
        {"51@1#0#" + T::hand("1,2,3,4,5") + "#20#0", T::typeOutside(20)},
        {"51@1#0", "2 parts where 5 are read"},
        {"60@1", "1 fields where 2 are read"},
        {"119@5", "seat 5 outside 0..4"},
        {"120@-3", "seat -3 outside 0..4"},
        {"119@", "the seat is missing"},
        // money that is there in count but empty
        {"1@r&me&k&&Hall&0.1&2", "the gold (field 3) is missing"},
        {"10@x&y&1&&0&0&" + T::seatRecord("zed"), "the own coins (field 3) is missing"},
        {"15@2&", "the stake (field 1) is missing"},
    };
    // The fixture is handed over as two members: seatThree to set a table up, and table() to
    // compare it before and after a text.
    hostile::dropped(*this, &T::seatThree, &T::table, cases);
}

// A bad record of a list is skipped, the rest of the list goes on; a list longer than it may be
// is read to its limit. One log line each.
TYPED_TEST(GrabTableDelegateTest, BadEntriesAreSkippedAndTheRestIsRead) {
    using T = TestFixture;
    const int past = T::Game::kCardTypeCount;
    // The calls of a normal entry, without onConnectBack: the snapshots below carry state 0, so a
    // bad record inside them must not look like a resumed round.
    const Calls kEntered{"onEnterRoom", "startHeartBeat 1"};
    // Each case gives the text, the calls that still happen, the log text and, where the calls do
    // not show enough, a check of the records. In the list of six stakes the last, 2#3, lies past
    // the limit of five, so seat 2 keeps its 1.
    const hostile::Skipped<TestFixture> cases[] = {
        {"16@9#5;2#5", {"onBetResult 2"}, "seat 9 outside 0..4",
         [](const TestFixture& t) { EXPECT_FLOAT_EQ(t.seat(2).getOutChip(), 5); }},
        {"16@1#5;;2#5", {"onBetResult 1", "onBetResult 2"}, "stake record 1: the stake (part 1) is missing; skipped",
         nullptr},
        {"16@0#1;1#1;2#1;0#2;1#2;2#3",
         {"onBetResult 0", "onBetResult 1", "onBetResult 2", "onBetResult 0", "onBetResult 1"},
         "6 stake records where at most 5",
         [](const TestFixture& t) { EXPECT_FLOAT_EQ(t.seat(2).getOutChip(), 1); }},
        {"20@7#0#" + T::hand("1,2,3,4,5") + "#3#0;2#0#" + T::hand("1,2,3,4,5") + "#3#0", {"onGameBainiuResult 2"}, "seat 7 outside 0..4", nullptr},
        {"20@2#0#" + T::hand("1,2,60,4,5") + "#3#0;0#1#" + T::hand("1,2,3,4,5") + "#13#0;1#0#" + T::hand("6,7,8,9,10") + "#2#0",
         {"onGameBainiuResult 1"},
         "hand record 0: card code 60 outside 0..54\n" + std::string(T::Game::kName) + " message 20, hand record 1: hand type 13 outside", [](const TestFixture& t) {
             // The bad code 60 is the third card, after two good ones. The zeros show that the
             // hand is checked whole before it is stored, not card by card.
             EXPECT_EQ(cardsOf(t.seat(2)), T::hand("0,0,0,0,0"));
             // Type 13 lies outside both games' tables, so the text works for either. The record
             // had the flag set to 1, and none of it may arrive.
             EXPECT_FALSE(t.seat(0).getHasBainiu());
         }},
        {"22@0#3#" + T::hand("1,2,3,4,5") + "#1#5;8#7#" + T::hand("6,7,8,9,10") + "#2#10;2#1#" + T::hand("11,12,13,14,15") + "#3#15",
         {"onBeforeGameOver"},
         "seat 8 outside 0..4", [](const TestFixture& t) { EXPECT_EQ(cardsOf(t.seat(2)), T::hand("11,12,13,14,15")); }},
        {"60@1&0#zed#1#1#5#3;7#x#0#1#-5#3;2#bob#0#1#-5#3", {"onGameOver 2", "stopHeartBeat"}, "seat 7 outside 0..4",
         [](const TestFixture& t) {
             // The skipped record leaves no gap in the lists, and the records after it are still
             // read.
             EXPECT_EQ(t.scene.settlement.names, (std::vector<std::string>{"zed", "bob"}));
             // A skipped record does not hold up the settlement itself: the round ends all the
             // same.
             EXPECT_TRUE(t.delegate.isRoundOver());
         }},
        {"60@1&0#zed#1#1#5#" + std::to_string(past) + ";1#me#0#1#-5#3", {"onGameOver 1", "stopHeartBeat"}, T::typeOutside(past),
         [](const TestFixture& t) { EXPECT_EQ(t.scene.settlement.names, std::vector<std::string>{"me"}); }},
        {"60@1&0#zed#1#1", {"onGameOver 0", "stopHeartBeat"}, "settlement record 0: 4 parts where 6", nullptr},
        // A record without its money is skipped: a missing bonus or amount is not 0.
        {"22@1;0#3#" + T::hand("1,2,3,4,5") + "#1#5", {"onBeforeGameOver"}, "hand record 0: 1 parts where 5 are read",
         [](const TestFixture& t) {
             // The record "1" names the own seat but has no bonus. Seat 0 behind it still gets its
             // 3.
             EXPECT_FLOAT_EQ(t.seat(1).getGold(), 100) << "nothing is added to the own coins";
             EXPECT_FLOAT_EQ(t.seat(0).getGetCaijin(), 3);
         }},
        {"60@1&0#zed#1#1#5#3;1#me#0#2;2#bob#0#1#-5#3", {"onGameOver 2", "stopHeartBeat"},
         "settlement record 1: 4 parts where 6 are read", [](const TestFixture& t) {
             EXPECT_EQ(t.scene.settlement.names, (std::vector<std::string>{"zed", "bob"}));
             // The amounts have to stay in step with the names. An entry left behind in one list
             // would pair bob with another player's result.
             EXPECT_EQ(t.scene.settlement.amounts, (std::vector<float>{5, -5}));
         }},
        {"19@1#" + T::overlong(2) + "#3#0", {"onGameBainiuResult 1"}, T::cardsOver(2),
         [](const TestFixture& t) { EXPECT_EQ(cardsOf(t.seat(1)), T::hand("1,2,3,4,5")); }},
        {"51@1#0#" + T::overlong(1) + "#2#0", {"onUpdateMyCard"}, T::cardsOver(1),
         [](const TestFixture& t) { EXPECT_EQ(cardsOf(t.seat(1)), T::hand("1,2,3,4,5")); }},
        {"14@8&1,2,5,10,20,50", {"onBetChoice 8"}, "6 stake values where at most 5",
         [](const TestFixture& t) { EXPECT_FLOAT_EQ(t.room().getChipsValue(4), 20); }},
        {"11@3&1,1,1,1,1,1,1", {"onGameBegin"}, "7 seat states where at most 5", nullptr},
        {"11@7&1,1,1,1,1", {"onGameBegin"}, "player count 7 used as 5",
         [](const TestFixture& t) { EXPECT_EQ(t.room().getPlayerCount(), 5); }},
        {"11@-2&", {"onGameBegin"}, "player count -2 used as 0",
         [](const TestFixture& t) { EXPECT_EQ(t.room().getPlayerCount(), 0); }},
        {"10@x&y&1&100&0&9&" + TestFixture::seatRecord("zed") + ";" + TestFixture::seatRecord("me"), kEntered, "seat 9 outside 0..4",
         [](const TestFixture& t) { EXPECT_EQ(t.room().getBanker(), 0) << "the banker is kept"; }},
        {"10@x&y&1&100&0&0&" + TestFixture::seatRecord("zed", 1, "0", "1,2,77,4,5") + ";" + TestFixture::seatRecord("me"),
         kEntered, "seat record 0: card code 77", [](const TestFixture& t) {
             EXPECT_EQ(t.seat(0).getStrAddress(), "at zed") << "the seat keeps what it had";
             EXPECT_EQ(cardsOf(t.seat(0)), T::hand("0,0,0,0,0"));
         }},
        {"10@x&y&1&100&0&0&" + TestFixture::seatRecord("zed") + ";" + TestFixture::seatRecord("me") + ";a#b#1", kEntered,
         "seat record 2: 3 parts where 9", [](const TestFixture& t) {
             EXPECT_EQ(t.seat(2).getNickName(), "bob");
             // "bob" is still on seat 2 from seatThree and counts, although his new record was
             // skipped. Had the bad record emptied the seat, the count would be 2.
             EXPECT_EQ(t.room().getPlayerCount(), 3);
         }},
        {"10@x&y&1&100&0&0&" + TestFixture::seatRecord("zed") + ";" + TestFixture::seatRecord("me") + ";;;;" + TestFixture::seatRecord("extra"),
         kEntered, "6 seat records where at most 5",
         [](const TestFixture& t) { EXPECT_EQ(t.room().getPlayerCount(), 2); }},
        // records whose money is there in count but empty: only they are skipped
        {"10@x&y&1&100&0&0&" + T::seatRecord("zed", 1, "") + ";" + T::seatRecord("me", 1, "4"), kEntered,
         "seat record 0: the stake (part 7) is missing; skipped", [](const TestFixture& t) {
             EXPECT_EQ(t.seat(0).getNickName(), "zed") << "the seat keeps what it had";
             EXPECT_FLOAT_EQ(t.seat(1).getOutChip(), 4);
             // Seat 0 keeps "zed" and counts with "me". The list has no third record, so "bob" no
             // longer counts.
             EXPECT_EQ(t.room().getPlayerCount(), 2);
         }},
        {"22@0##" + T::hand("1,2,3,4,5") + "#1#5;2#1#" + T::hand("6,7,8,9,10") + "#3#10", {"onBeforeGameOver"},
         "hand record 0: the bonus (part 1) is missing; skipped",
         [](const TestFixture& t) { EXPECT_FLOAT_EQ(t.seat(2).getGetCaijin(), 1); }},
        {"60@1&0#zed#1#1##3;1#me#0#2#6#10", {"onGameOver 1", "stopHeartBeat"},
         "settlement record 0: the amount (part 4) is missing; skipped",
         [](const TestFixture& t) { EXPECT_EQ(t.scene.settlement.names, std::vector<std::string>{"me"}); }},
    };
    hostile::skipped(*this, &T::seatThree, cases);
}

// Hostile texts (GrabTableHostileTexts.h, the ones the niuniu table is flooded with) written for the
// game's hand: each is dropped or its bad records skipped, nothing indexes past a table (the
// sanitizer build checks it), every value the table would index with stays in its table, and a
// whole hand plays after them.
TYPED_TEST(GrabTableDelegateTest, HostileTextsLeaveEveryValueInItsTableAndAHandPlaysAfterThem) {
    using T = TestFixture;
    this->seatThree();
    this->feed("11@3&1,1,1");
    // Run against the fixture during the flood. A lambda that returns nothing is needed here,
    // since ASSERT macros leave the function with a plain return.
    const auto bounds = [](const T& t) {
        const typename T::RoomInfo room = t.room();
        ASSERT_TRUE(room.getPlayerCount() >= 0 && room.getPlayerCount() <= 5);
        // -1 is allowed for the banker, as it means none, but not for the own seat.
        ASSERT_TRUE(room.getBanker() >= -1 && room.getBanker() <= 4);
        ASSERT_TRUE(room.getSeatid() >= 0 && room.getSeatid() <= 4);
        for (int s = 0; s < 5; ++s) {
            const typename T::PlayerInfo p = t.seat(s);
            const int type = int(p.getPlayerCardType());
            ASSERT_TRUE(type >= 0 && type < T::Game::kCardTypeCount);
            // 0 is in range: it is what an unfilled place of a hand holds.
            for (int c = 0; c < T::kCards; ++c) ASSERT_TRUE(p.getHandCard(c) >= 0 && p.getHandCard(c) <= 54);
        }
    };
    // A failed ASSERT inside the helper would only leave the helper. This wrapper ends the test
    // there, so that the hand below is not played on a broken table.
    ASSERT_NO_FATAL_FAILURE(hostile::flood(*this, gctest::grabTableHostileTexts<typename T::Game>(), bounds));
    EXPECT_FALSE(this->delegate.isRoundOver());

    // The hand that follows, from the snapshot to the settlement.
    const std::string me = T::hand("1,12,13,40,41"), zed = T::hand("14,15,16,17,18"), bob = T::hand("27,28,29,30,31");
    // Logs in and seats the three again, so that nothing the hostile texts left behind takes part
    // in the hand.
    this->seatThree();
    EXPECT_EQ(this->callsOf("11@3&1,1,1"), Calls{"onGameBegin"});
    EXPECT_EQ(this->callsOf("12@5&1"), Calls{"onQiangzhuang 5 1"});
    this->feed("13@1&0");
    // Seat 2 answers last and becomes the banker, which is why the stake prompt below lets seat 1
    // stake and not seat 2.
    EXPECT_EQ(this->callsOf("13@2&1"), Calls{"onQZResult 2 1"});
    EXPECT_EQ(this->callsOf("14@8&1,2,5,10,20"), Calls{"onBetChoice 8"});
    EXPECT_TRUE(this->seat(1).getCanChip());
    EXPECT_FALSE(this->seat(2).getCanChip());
    EXPECT_EQ(this->callsOf("16@1#5;0#2"), (Calls{"onBetResult 1", "onBetResult 0"}));
    EXPECT_EQ(this->callsOf("51@1#0#" + me + "#3#13"), Calls{"onUpdateMyCard"});
    EXPECT_EQ(this->callsOf("17@"), Calls{"onOutCard"});
    EXPECT_EQ(this->callsOf("18@10"), Calls{"onGameBainiu 10"});
    EXPECT_EQ(this->callsOf("19@1#" + me + "#3#13"), Calls{"onGameBainiuResult 1"});
    EXPECT_EQ(this->callsOf("20@1#1#" + me + "#3#13;0#0#" + zed + "#0#16;2#0#" + bob + "#11#29"),
              (Calls{"onGameBainiuResult 1", "onGameBainiuResult 0", "onGameBainiuResult 2"}));
    EXPECT_EQ(this->callsOf("22@1#10#" + me + "#3#13;0#0#" + zed + "#0#16;2#0#" + bob + "#11#29"),
              Calls{"onBeforeGameOver"});
    EXPECT_EQ(cardsOf(this->seat(2)), bob);
    // The stake of 5 took the own gold from 100 to 95, and the bonus of 10 brings it to 105. The
    // settlement that follows is not part of this figure.
    EXPECT_FLOAT_EQ(this->seat(1).getGold(), 105);
    EXPECT_EQ(this->callsOf("60@1&1#me#0#5#5#3;0#zed#0#2#-2#0;2#bob#1#0#-3#11"),
              (Calls{"onGameOver 3", "stopHeartBeat"}));
    // The amounts 5, -2 and -3 are already in falling order behind the own entry, so the names
    // keep the order of the wire.
    EXPECT_EQ(this->scene.settlement.names, (std::vector<std::string>{"me", "zed", "bob"}));
    EXPECT_TRUE(this->delegate.isRoundOver());
}

TYPED_TEST(GrabTableDelegateTest, RecordsAreCopiedWholeAndResetKeepsTheLastResult) {
    this->seatThree();
    this->feed("19@1#" + TestFixture::hand("1,2,3,4,5") + "#7#5");
    this->feed("60@1&1#me#0#2#6#7");
    // Offers stakes that differ from the defaults, so that the reset of the values shows, and lets
    // seat 1 stake, which the reset keeps.
    this->feed("14@8&3,4,5,6,7");
    // A copy by value, taken before the reset. If it shared its cards or its name with the table,
    // the reset would empty it too.
    typename TestFixture::PlayerInfo copy = this->seat(1);
    this->feed("9@");
    EXPECT_EQ(cardsOf(copy), TestFixture::hand("1,2,3,4,5"));
    EXPECT_EQ(copy.getNickName(), "me");

    const typename TestFixture::PlayerInfo after = this->seat(1);
    EXPECT_EQ(cardsOf(after), TestFixture::hand("0,0,0,0,0"));
    EXPECT_EQ(after.getNickName(), "");
    EXPECT_FALSE(after.getIsSelf());
    EXPECT_TRUE(after.getWinOrLost());
    // The reset is a partial one: cards, name, own-seat mark, banker and stake values go back,
    // while the last result, the hand type, the permission to stake, the commission and the room
    // name remain. The next messages have to overwrite those.
    EXPECT_EQ(after.getPlayerCardType(), 7);
    EXPECT_TRUE(after.getCanChip());
    EXPECT_EQ(this->room().getBanker(), -1);
    // The first stake value is 1 again after the 3 that was offered above.
    EXPECT_FLOAT_EQ(this->room().getChipsValue(0), 1);
    EXPECT_FLOAT_EQ(this->room().getCommision(), 0.1f);
    EXPECT_EQ(this->room().getRoomName(), "Hall");

    // Created before the call, as the capture can hold just what is logged while it exists. Seat 5
    // is one past the last, and asking for it gives an empty record and a log line.
    engine::LogCapture log;
    EXPECT_EQ(describe(this->delegate.getPlayerInfo(5)), describe(typename TestFixture::PlayerInfo()));
    EXPECT_TRUE(log.contains("seat 5 outside 0..4"));
}

// The games differ on a stake list whose first record is empty: niuniu skips that record like any
// bad one and reads the rest; the points game stakes nothing (YEGameDelegateTest).
using NiuniuStakeListTest = GrabTableDelegateTest<Niuniu>;
// The alias names one instance of the fixture, so a plain TEST_F can be used and the members are
// reached without `this->`.
TEST_F(NiuniuStakeListTest, AnEmptyFirstRecordIsSkippedAndTheRestIsRead) {
    seatThree();
    engine::LogCapture log;
    // The text before the semicolon is empty, which makes a first record without a stake. That is
    // not the same as the empty list "16@", which does nothing and is covered above.
    EXPECT_EQ(callsOf("16@;1#5"), Calls{"onBetResult 1"});
    EXPECT_FLOAT_EQ(seat(1).getOutChip(), 5);
    EXPECT_TRUE(log.contains("niuniu message 16, stake record 0: the stake (part 1) is missing; skipped"))
        << log.joined();
}

}  // namespace
