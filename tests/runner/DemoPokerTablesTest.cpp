// The demo game server's Texas hold'em and show hand tables, played by the client's own delegates
// (DZGameDelegate, SHGameDelegate) against recording scenes: every text of the server is read as
// the client reads it, with no line of the delegate's checks logged (nothing dropped, skipped or
// read otherwise), and the results fit the cards of the deals.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/config/Config.h"
#include "core/config/GameConfig.h"
#include "core/net/NetMessage.h"
#include "core/net/SocketServer.h"
#include "engine/base/Log.h"
#include "games/seat/showhand/SHGameDelegate.h"
#include "games/seat/texas/DZGameDelegate.h"
#include "lobby/PlatformInfo.h"
#include "runner/DemoCards.h"
#include "runner/DemoTables.h"
#include "tests/games/seat/showhand/SHDelegateFixture.h"
#include "tests/engine/PlatformTestDir.h"
#include "tests/games/seat/texas/DZTableFixture.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace demo = runner::demo;
using Texts = std::vector<std::string>;

// The player's moves, one a turn: 'c' checks or calls, 'f' folds, 'r' raises by five bottom
// prices over the call, 'a' puts in all the chips, 'l' a call less than asked (no move: the turn
// is asked again); for show hand 'x' exchanges the hole card and 'k' keeps it.
template <class Delegate, class Scene>
class DemoTableClient : public gctest::EngineTest {
protected:
    // Reading a text asks the settings whether texts are enciphered, which makes the settings,
    // the server addresses and the stores under them: all go again with the case, so a client
    // launched later in the process reads its own.
    void TearDown() override {
        SocketServer::destroyInstance();
        GameConfig::destroyInstance();
        Config::destroyInstance();
        EngineTest::TearDown();
    }

    // A text from the client, as the wire carries it; the server's replies go to the delegate.
    void send(const std::string& id, const std::string& field = "") {
        for (const std::string& text : server.answer("!^^!" + id + "@" + field + "$$")) {
            wire.push_back(text);
            NetMessage m;
            ASSERT_TRUE(m.parseMessage(text.c_str(), '@', '&')) << text;
            delegate.onMessageReceived(m);
        }
    }
    void logIn(int game) { send("1", std::to_string(demo::firstRoomOf(game)) + "&demo01&KEY"); }
    bool ownTurn() const { return !wire.empty() && wire.back().rfind("16@15&0&", 0) == 0; }
    static std::string amount(float value) {
        char text[32];
        std::snprintf(text, sizeof text, "%0.2f", double(value));
        return text;
    }
    // Plays the moves, each at an own turn; then the hand must be settled.
    void play(const std::string& moves) {
        for (char move : moves) {
            const auto& room = delegate.getRoomInfo();
            if (move == 'x' || move == 'k') {
                ASSERT_EQ(wire.back().rfind("32@", 0) == 0 || wire.back().rfind("31@", 0) == 0, true) << wire.back();
                send("32", move == 'x' ? "1" : "0");
                continue;
            }
            ASSERT_TRUE(ownTurn()) << "move " << move << " after " << wire.back();
            ASSERT_EQ(room.getBetSeatID(), 0);
            const float call = room.getBetFollow();
            if (move == 'c') send("16", amount(call));
            if (move == 'f') send("16", amount(-1));
            if (move == 'r') send("16", amount(call + 5 * 1.0f));
            if (move == 'a') send("16", amount(room.getHandChip()));
            if (move == 'l') send("16", amount(call - 0.5f));
        }
    }
    // A new sitting at the game's table and its first hand played; the settlement lists every seat,
    // the own first, and what one seat wins the others lose.
    void playAHand(int game, const char* moves, float ownAmount) {
        wire.clear();
        scene.calls.clear();
        logIn(game);
        play(moves);
        ASSERT_EQ(scene.settlement.seats.size(), 3u) << joinedWire();
        EXPECT_EQ(scene.settlement.seats[0], 0) << "the own entry first";
        EXPECT_FLOAT_EQ(scene.settlement.amounts[0], ownAmount) << joinedWire();
        float sum = 0;
        for (float a : scene.settlement.amounts) sum += a;
        EXPECT_NEAR(sum, 0, 0.001) << "what one seat wins the others lose";
    }
    // The own coins as the delegate has counted them.
    float ownGold() const { return delegate.getPlayerInfo(0).getGold(); }
    // The delegates' checks name the message of each line they log ("texas message 12, ...").
    void expectNothingLogged() const {
        for (const std::string& line : log.lines())
            EXPECT_EQ(line.find(" message "), std::string::npos) << line << "\nwire:\n" << joinedWire();
    }
    std::string joinedWire() const { return demo::joinedWith(wire, '\n'); }
    int countOf(const std::string& call) const {
        int n = 0;
        for (const std::string& c : scene.calls) n += c == call;
        return n;
    }

    PlatformTestDir settings;  // the stores the settings open, on a folder of the case's own
    engine::LogCapture log;
    demo::GameServerReplies server;
    Scene scene;
    Delegate delegate{&scene};
    Texts wire;
};

// ---------------------------------------------------------------------------------------------
// Texas hold'em
// ---------------------------------------------------------------------------------------------

using TexasClient = DemoTableClient<DZGameDelegate, dztest::RecordingDZScene>;

TEST_F(TexasClient, TheLoginReplyAndTheTableReadAsTheClientReadsThem) {
    logIn(GAME_TEXAS);
    ASSERT_GE(wire.size(), 6u);
    EXPECT_EQ(wire[0], "1@10000.00&demo01&0&Demo room 11&0.05");
    const auto& room = delegate.getRoomInfo();
    EXPECT_FLOAT_EQ(room.getGold(), 10000);
    EXPECT_EQ(room.getNickName(), "demo01");
    EXPECT_EQ(room.getRoomName(), "Demo room 11");
    EXPECT_FLOAT_EQ(room.getCommision(), 0.05f);
    EXPECT_EQ(room.getSeatid(), 0);
    EXPECT_EQ(room.getPlayerCount(), 3);
    EXPECT_FALSE(delegate.isResume()) << "no hand was running when the player sat down";
    EXPECT_EQ(delegate.getPlayerInfo(1).getNickName(), "Robot Ann");
    // The first hand: the button on seat 2, the player's small blind, Ann's big blind.
    EXPECT_EQ(room.getBanker(), 2);
    EXPECT_EQ(room.getSmaller(), 0);
    EXPECT_EQ(room.getBigger(), 1);
    EXPECT_FLOAT_EQ(room.getTotalChip(), 5) << "the blinds and Max's call";
    EXPECT_EQ(dztest::cardsOf(delegate.getPlayerInfo(0)), demo::cardList(demo::cardsOf("QH 5H")));
    EXPECT_FLOAT_EQ(ownGold(), 9999) << "the small blind left the coins";
    // Max, the button, called the big blind; the player is asked for the one still owed.
    EXPECT_TRUE(ownTurn());
    EXPECT_FLOAT_EQ(room.getBetFollow(), 1);
    EXPECT_EQ(countOf("onEnterRoom"), 1);
    EXPECT_EQ(countOf("onChangeScenePreflop"), 1);
    expectNothingLogged();
}

TEST_F(TexasClient, HandsPlayToTheirEndsAndTheResultsFitTheCards) {
    const struct {
        const char* moves;   // of the first hand
        int winner;          // the seat the pot goes to
        int winningType;     // at the show-down; -1: won without one
        float ownAmount;     // the player's settlement amount
    } cases[] = {
        // Call the small blind and Ann's raise, then check and call her bet on each street: the
        // player's flush takes the pot of 30, of which 10 were the player's.
        {"cccccccc", 0, 5, 20},
        // A bet of 5 on the flop, which both robots call.
        {"ccrcccc", 0, 5, 26},
        // The player folds at once: Ann's three aces beat Max's two pairs; the player loses the
        // small blind.
        {"f", 1, 3, -1},
        // The calls before the flop, then a fold on the flop.
        {"ccf", 1, 3, -4},
        // All in at once: the robots call it with all their chips, the board comes without
        // turns, the flush takes 600.
        {"a", 0, 5, 400},
        // A call less than asked is no move: the turn comes again.
        {"lcccccccc", 0, 5, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.moves);
        ASSERT_NO_FATAL_FAILURE(playAHand(GAME_TEXAS, c.moves, c.ownAmount));
        const auto& winner = delegate.getPlayerInfo(c.winner);
        EXPECT_GT(winner.getGetCaijin(), 0);
        if (c.winningType >= 0) {
            EXPECT_EQ(countOf("onBeforeGameOver"), 1);
            EXPECT_EQ(int(delegate.getRoomInfo().getMaxPaixing()), c.winningType);
            EXPECT_EQ(winner.getMaxPaixing(), c.winningType);
        } else {
            EXPECT_EQ(countOf("onBeforeGameOver2 " + std::to_string(c.winner)), 1);
        }
        EXPECT_EQ(delegate.getRoomInfo().getIsWin(), c.ownAmount > 0 ? 1 : -1);
        EXPECT_FLOAT_EQ(ownGold(), 10000 + c.ownAmount) << "the client's count of the coins";
        EXPECT_TRUE(delegate.isRoundOver());
        expectNothingLogged();
    }
}

TEST_F(TexasClient, ThreeHandsFromTheDealsAndTheCoinsCarryOver) {
    logIn(GAME_TEXAS);
    play("cccccccc");  // the flush: +20
    EXPECT_EQ(countOf("onPubCardUpdate 0") + countOf("onPubCardUpdate 1") + countOf("onPubCardUpdate 2"), 3);
    EXPECT_EQ(dztest::boardOf(delegate.getRoomInfo()), demo::cardList(demo::cardsOf("AH 7H 2C KH 9S")));
    // The flush's board cards are lit: the ace, seven and king of hearts.
    for (int slot = 0; slot < 5; ++slot)
        EXPECT_EQ(delegate.getRoomInfo().getPubCardIsSelected(slot), slot == 0 || slot == 1 || slot == 3) << slot;
    EXPECT_EQ(delegate.getPlayerInfo(1).getMaxPaixing(), 3);  // Ann's three aces
    EXPECT_EQ(delegate.getPlayerInfo(2).getMaxPaixing(), 2);  // Max's kings and nines
    EXPECT_FLOAT_EQ(scene.settlement.amounts[0], 20);

    // The second hand: the button on the player, who calls the big blind; both robots fold.
    wire.clear();
    scene.calls.clear();
    send("26");
    ASSERT_EQ(wire.at(0), "9@");
    EXPECT_EQ(wire.at(1).rfind("10@", 0), 0u);
    EXPECT_FALSE(delegate.isRoundOver());
    EXPECT_EQ(delegate.getRoomInfo().getBanker(), 0);
    play("c");
    EXPECT_EQ(countOf("onBeforeGameOver2 0"), 1);
    EXPECT_EQ(countOf("onBeforeGameOver"), 0);
    EXPECT_FLOAT_EQ(scene.settlement.amounts[0], 3) << "the blinds";
    EXPECT_FLOAT_EQ(ownGold(), 10023);

    // The third: Max's straight takes the pot of the player's check and calls.
    send("26");
    EXPECT_EQ(delegate.getRoomInfo().getBanker(), 1);
    play("cccc");
    EXPECT_EQ(delegate.getRoomInfo().getMaxPaixing(), 4);
    EXPECT_GT(delegate.getPlayerInfo(2).getGetCaijin(), 0);
    EXPECT_EQ(delegate.getRoomInfo().getIsWin(), -1);
    EXPECT_FLOAT_EQ(scene.settlement.amounts[0], -2);
    EXPECT_FLOAT_EQ(server.texas().coins(), 10021);
    EXPECT_EQ(server.texas().handsDealt(), 3);
    expectNothingLogged();
}

TEST_F(TexasClient, TextsOutOfTurnGetNothing) {
    logIn(GAME_TEXAS);
    const Texts none;
    EXPECT_EQ(server.answer("!^^!26@$$"), none) << "no continue before the settlement";
    play("f");
    EXPECT_EQ(server.answer("!^^!16@2.00$$"), none) << "no move after the hand";
    EXPECT_EQ(server.answer("!^^!101@$$"), none) << "show hand's continue";
    EXPECT_EQ(server.answer("!^^!8@$$"), none);
    EXPECT_EQ(server.answer("!^^!27@$$"), none);
    EXPECT_EQ(server.answer("!^^!26@$$"), none) << "the player left";
}

// ---------------------------------------------------------------------------------------------
// Show hand
// ---------------------------------------------------------------------------------------------

using ShowhandClient = DemoTableClient<SHGameDelegate, shtest::RecordingSHScene>;

TEST_F(ShowhandClient, TheLoginReplyAndTheFirstDealReadAsTheClientReadsThem) {
    logIn(GAME_SHOWHAND);
    EXPECT_EQ(wire.at(0), "1@21&demo01&0&10000.00&Demo room 21&0.05&1.00&100.00");
    const auto& room = delegate.getRoomInfo();
    EXPECT_FLOAT_EQ(room.getBetBottomPrice(), 1);
    EXPECT_FLOAT_EQ(room.getTopBet(), 100);
    EXPECT_EQ(room.getPlayerCount(), 3);
    EXPECT_FALSE(delegate.isResume());
    EXPECT_FLOAT_EQ(room.getTotalChip(), 3) << "the antes";
    EXPECT_FLOAT_EQ(ownGold(), 9999);
    EXPECT_EQ(shtest::cardsOf(delegate.getPlayerInfo(0)), demo::cardList(demo::cardsOf("KS KH")) + ",0,0,0");
    EXPECT_EQ(shtest::cardsOf(delegate.getPlayerInfo(1)), "0," + demo::cardList(demo::cardsOf("QD")) + ",0,0,0")
        << "Ann's hole card face down";
    // The king of hearts shows best: the player acts first.
    EXPECT_TRUE(ownTurn());
    expectNothingLogged();
}

TEST_F(ShowhandClient, HandsPlayToTheirEndsAndTheResultsFitTheCards) {
    const struct {
        const char* moves;
        int winner;
        int winningType;  // -1: won without a show-down
        float ownAmount;
        const char* ownCards;  // after the hand
    } cases[] = {
        // Check, call Ann's bet of 2 on each street, exchange: the full house takes it; the
        // exchange puts the four of clubs down and the king of spades up.
        {"cccccccc" "x", 0, 6, 2 * (1 + 2 + 2 + 2 + 2), "4C KH 4D KD KS"},
        // The same, keeping the hole card.
        {"cccccccck", 0, 6, 18, "KS KH 4D KD 4C"},
        // A raise on the third street and show hand on the last, which both robots call.
        {"cccrcca" "k", 0, 6, 200, "KS KH 4D KD 4C"},
        // The player folds at once: Max's three eights beat Ann's two pairs; no exchange offer.
        {"f", 2, 3, -1, "KS KH"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.moves);
        ASSERT_NO_FATAL_FAILURE(playAHand(GAME_SHOWHAND, c.moves, c.ownAmount));
        EXPECT_GT(delegate.getPlayerInfo(c.winner).getGetCaijin(), 0);
        EXPECT_EQ(int(delegate.getRoomInfo().getMaxPaixing()), c.winningType);
        EXPECT_EQ(delegate.getPlayerInfo(c.winner).getMaxPaixing(), c.winningType);
        std::vector<int> own = demo::cardsOf(c.ownCards);
        own.resize(5);
        EXPECT_EQ(shtest::cardsOf(delegate.getPlayerInfo(0)), demo::cardList(own));
        EXPECT_FLOAT_EQ(ownGold(), 10000 + c.ownAmount);
        EXPECT_TRUE(delegate.isRoundOver());
        expectNothingLogged();
    }
}

TEST_F(ShowhandClient, TheStreetsTheExchangeAndThreeHandsFromTheDeals) {
    logIn(GAME_SHOWHAND);
    play("cccccccc");
    // Streets three to five, each dealt from the seat that shows best.
    EXPECT_EQ(countOf("onChangeScenePreflop"), 1);
    EXPECT_EQ(countOf("onPubCardUpdate"), 3);
    EXPECT_EQ(countOf("onChangeCard 8"), 1);
    EXPECT_EQ(countOf("onChangeCardResult 1 1"), 1) << "Ann exchanges";
    EXPECT_EQ(countOf("onChangeCardResult 2 0"), 1) << "Max keeps";
    EXPECT_EQ(shtest::cardsOf(delegate.getPlayerInfo(1)), "0," + demo::cardList(demo::cardsOf("QD 9S 9H QC")))
        << "Ann's queen of clubs shows";
    play("x");
    EXPECT_EQ(countOf("onChangeCardResult 0 1"), 1);
    EXPECT_EQ(countOf("onUpdateMyCard"), 2) << "the own cards of the deal and of the exchange";
    EXPECT_EQ(countOf("onUpdatePlayersCard"), 1);
    EXPECT_EQ(countOf("onBeforeGameOver"), 1);
    EXPECT_EQ(shtest::cardsOf(delegate.getPlayerInfo(2)), demo::cardList(demo::cardsOf("AC 8D 8S 3H 8C")));
    EXPECT_EQ(server.answer("!^^!32@0$$"), Texts{}) << "the table's own keep after the offer ends";

    // The second hand: both robots fold at their first turn.
    scene.calls.clear();
    send("101");
    play("c");
    EXPECT_EQ(countOf("onBeforeGameOver2 0"), 1);
    EXPECT_EQ(countOf("onChangeCard 8"), 0);
    EXPECT_FLOAT_EQ(scene.settlement.amounts[0], 2) << "the robots' antes";

    // The third: Max's flush; Ann's aces show best and act first, and nobody bets.
    send("101");
    play("cccck");
    EXPECT_EQ(delegate.getRoomInfo().getMaxPaixing(), 5);
    EXPECT_GT(delegate.getPlayerInfo(2).getGetCaijin(), 0);
    EXPECT_FLOAT_EQ(scene.settlement.amounts[0], -1) << "the ante";
    EXPECT_EQ(server.showhand().handsDealt(), 3);
    expectNothingLogged();
}

// ---------------------------------------------------------------------------------------------

TEST(DemoPokerJudge, HandsAreJudgedByTheirBestFive) {
    const struct {
        const char* cards;
        int type;
    } cases[] = {
        {"QH 5H AH 7H 2C KH 9S", 5}, {"AC AD AH 7H 2C KH 9S", 3}, {"KC 9D AH 7H 2C KH 9S", 2},
        {"QC 8S 9C TD 3S JH 2H", 4}, {"AS 2D 3C 4H 5S", 4},        {"TS JS QS KS AS 2D 3C", 9},
        {"9S TS JS QS KS", 8},       {"KS KH 4D KD 4C", 6},        {"8C 8D 8S 8H 2C", 7},
        {"QS JS TH 7D 3C", 0},       {"KH QD", 0},                 {"8D 3H 8S", 1},
    };
    for (const auto& c : cases) EXPECT_EQ(demo::bestPokerHand(demo::cardsOf(c.cards)).type, c.type) << c.cards;
    // One type: the deciding ranks, the ace to five straight lowest of the straights.
    const auto judge = [](const char* cards) { return demo::bestPokerHand(demo::cardsOf(cards)); };
    EXPECT_GT(demo::comparePoker(judge("AS AD KC 3H 2S"), judge("AH AC QC JH TS")), 0);
    EXPECT_LT(demo::comparePoker(judge("AS 2D 3C 4H 5S"), judge("2S 3D 4C 5H 6S")), 0);
    EXPECT_EQ(demo::comparePoker(judge("AS KD 3C 4H 5S"), judge("AH KC 3D 4S 5C")), 0);
}

}  // namespace
