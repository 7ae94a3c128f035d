// The demo game server's jinhua table, played by the client's own delegate (JHGameDelegate)
// against a recording scene: every text of the server is read as the client reads it, with no line
// of the delegate's checks logged (nothing dropped, skipped or read otherwise); every comparison
// and the settlement fit the cards of the deals, and the amounts sum to zero.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/net/NetMessage.h"
#include "core/net/SocketServer.h"
#include "engine/base/Log.h"
#include "games/seat/jinhua/JHGameDelegate.h"
#include "lobby/PlatformInfo.h"
#include "runner/DemoCards.h"
#include "runner/DemoTables.h"
#include "tests/games/seat/jinhua/JHDelegateFixture.h"
#include "tests/support/ClientSettingsReset.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace demo = runner::demo;
using Texts = std::vector<std::string>;
using Table = demo::JinhuaTable;

// The player's moves, one a step: 'l' looks, 'f' follows, 'r' raises by the first option, 'c'
// asks for a comparison with seat 1, 'g' gives up, 'x' an amount that is no move (the turn is
// asked again).
class DemoJinhuaClient : public gctest::EngineTest {
protected:
    void TearDown() override {
        SocketServer::destroyInstance();
        gctest::dropClientSettings();
        EngineTest::TearDown();
    }

    void send(const std::string& id, const std::string& field = "") {
        for (const std::string& text : server->answer("!^^!" + id + "@" + field + "$$")) {
            wire.push_back(text);
            NetMessage m;
            ASSERT_TRUE(m.parseMessage(text.c_str(), '@', '&')) << text;
            delegate.onMessageReceived(m);
        }
    }
    static std::string amount(float value) {
        char text[32];
        std::snprintf(text, sizeof text, "%0.2f", double(value));
        return text;
    }
    void play(const std::string& moves) {
        for (char move : moves) {
            ASSERT_TRUE(delegate.isOwnTurn()) << "move " << move << " after " << wire.back();
            const JHRoomInfo& room = delegate.getRoomInfo();
            const float times = delegate.getPlayerInfo(0).getIsKanPai() ? 2 : 1;
            const size_t before = wire.size();
            if (move == 'l') send("15");
            if (move == 'f') send("17", amount(times * room.getGenzhuNum()));
            if (move == 'r') send("17", amount(times * (room.getGenzhuNum() + room.getBetBottomPrice())));
            if (move == 'c') send("13", "1");
            if (move == 'g') send("17", amount(-1));
            if (move == 'x') send("17", amount(times * room.getGenzhuNum() + 0.5f));
            ASSERT_GT(wire.size(), before) << "no answer to " << move;
        }
    }
    // The cards of a seat in the hand the table dealt (hands count from 1).
    static std::vector<int> cardsOf(int hand, int seat) {
        return demo::cardsOf(Table::kDeals[(hand - 1) % Table::kDealCount].hands[seat]);
    }
    // Every comparison on the wire went to the better hand.
    void expectComparisonsFitTheCards(int hand) const {
        for (const std::string& text : wire) {
            if (text.rfind("14@", 0) != 0) continue;
            NetMessage m;
            ASSERT_TRUE(m.parseMessage(text.c_str(), '@', '&'));
            const int asking = NetMessage::stringToInteger(m.getObject(0));
            const int compared = NetMessage::stringToInteger(m.getObject(1));
            const bool won = NetMessage::stringToBool(m.getObject(2));
            const int better = Table::compare(Table::judge(cardsOf(hand, asking)), Table::judge(cardsOf(hand, compared)));
            EXPECT_EQ(won, better > 0) << text;
        }
    }
    // The hand settled: three entries, the own first, summing to zero; the winner's cards and type
    // shown as dealt and judged; the own coins as the client counted them.
    void expectSettled(int hand, int winner, float ownAmount, float coinsBefore) {
        ASSERT_EQ(scene.settlement.seats.size(), 3u) << joined();
        EXPECT_EQ(scene.settlement.seats[0], 0);
        EXPECT_FLOAT_EQ(scene.settlement.amounts[0], ownAmount) << joined();
        float sum = 0;
        for (float a : scene.settlement.amounts) sum += a;
        EXPECT_NEAR(sum, 0, 0.001) << "what one seat wins the others lose";
        for (size_t k = 0; k < scene.settlement.seats.size(); ++k)
            EXPECT_EQ(scene.settlement.amounts[k] > 0, scene.settlement.seats[k] == winner) << k;
        for (int seat = 0; seat < 3; ++seat) {
            const JHPlayerInfo& p = delegate.getPlayerInfo(seat);
            EXPECT_EQ(jhtest::cardsOf(p), demo::cardList(cardsOf(hand, seat))) << seat;
            EXPECT_EQ(int(p.getPaixing()), Table::judge(cardsOf(hand, seat)).type) << seat;
            EXPECT_EQ(p.getGetCaijin() > 0, seat == winner) << seat;
        }
        EXPECT_FLOAT_EQ(delegate.getPlayerInfo(0).getGold(), coinsBefore + ownAmount) << "the client's count";
        EXPECT_EQ(delegate.getOwnResult(), ownAmount > 0 ? 1 : -1);
        expectComparisonsFitTheCards(hand);
        expectNothingLogged();
    }
    void expectNothingLogged() const {
        for (const std::string& line : log.lines())
            EXPECT_EQ(line.find(" message "), std::string::npos) << line << "\nwire:\n" << joined();
    }
    std::string joined() const { return demo::joinedWith(wire, '\n'); }
    void nextHand() {
        wire.clear();
        scene.calls.clear();
        send("101");
    }

    engine::LogCapture log;
    std::unique_ptr<demo::GameServerReplies> server = std::make_unique<demo::GameServerReplies>();
    jhtest::RecordingJHScene scene;
    JHGameDelegate delegate{&scene};
    Texts wire;
};

}  // namespace

TEST(DemoJinhuaJudge, ThreeCardHandsRankAsTheTableJudgesThem) {
    const struct {
        const char* a;
        const char* b;
        int typeA;
        int result;  // of a against b
    } cases[] = {
        {"7S 7D 7C", "AH KH QH", 5, 1},   // three of a kind beats a straight flush
        {"AH KH QH", "2C 5C 9C", 4, 1},   // straight flush beats a flush
        {"2C 5C 9C", "9D TS JH", 3, 1},   // flush beats a straight
        {"9D TS JH", "AC AD KS", 2, 1},   // straight beats a pair
        {"AS 2D 3C", "KD QS JC", 2, -1},  // A-2-3 is the lowest straight
        {"TC TH 3S", "TD TS 2C", 1, 1},   // equal pairs: the kicker
        {"KS KH 4D", "QC JD 9S", 1, 1},
        {"QC JD 9S", "QD JS 8C", 0, 1},   // high cards, one by one
        {"QC JD 9S", "QH JC 9D", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        const Table::Judged a = Table::judge(demo::cardsOf(c.a));
        EXPECT_EQ(a.type, c.typeA);
        EXPECT_EQ(Table::compare(a, Table::judge(demo::cardsOf(c.b))), c.result);
    }
}

TEST_F(DemoJinhuaClient, TheLoginReplyCarriesTheTopLimitAndTopStake) {
    send("1", std::to_string(demo::firstRoomOf(GAME_JINHUA)) + "&demo01&KEY");
    ASSERT_GE(wire.size(), 5u);
    EXPECT_EQ(wire[0], "1@41&demo01&0&10000.00&Demo room 41&0.05&1.00&100.00&10.00");
    const JHRoomInfo& room = delegate.getRoomInfo();
    EXPECT_FLOAT_EQ(room.getBetBottomPrice(), 1);
    EXPECT_FLOAT_EQ(room.getTopLimit(), 100);
    EXPECT_FLOAT_EQ(room.getBetTopPrice(), 10);
    EXPECT_EQ(room.getPlayerCount(), 3);
    EXPECT_EQ(room.getBanker(), 2);
    EXPECT_FLOAT_EQ(room.getTotalChipin(), 3) << "the antes";
    EXPECT_FLOAT_EQ(delegate.getPlayerInfo(0).getGold(), 9999);
    EXPECT_EQ(delegate.getPlayerInfo(1).getNickName(), "Ann");
    EXPECT_TRUE(delegate.isOwnTurn()) << "the player acts first";
    expectNothingLogged();
}

TEST_F(DemoJinhuaClient, HandsPlayToTheirEndsAndTheResultsFitTheCards) {
    const struct {
        const char* moves;  // of the first hand (the first deal)
        int winner;
        float ownAmount;
    } cases[] = {
        // Look, follow 2, raise to 4, compare with Ann (cost 8): the kings win Ann's 7 and Max's ante.
        {"lfrc", 0, 8},
        // Follow to the show-down (three turns each): the kings take the pot of 12, 4 of them the
        // player's.
        {"fff", 0, 8},
        // An amount that is no move is asked again.
        {"xfff", 0, 8},
        // Give up at once: Ann alone is left after Max gives up.
        {"g", 1, -1},
        // Compare at once (cost 2) and win; Max gives up after: the antes and Ann's follow.
        {"c", 0, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.moves);
        server = std::make_unique<demo::GameServerReplies>();
        wire.clear();
        scene.calls.clear();
        send("1", std::to_string(demo::firstRoomOf(GAME_JINHUA)) + "&demo01&KEY");
        play(c.moves);
        ASSERT_NO_FATAL_FAILURE(expectSettled(1, c.winner, c.ownAmount, 10000));
        EXPECT_TRUE(delegate.isRoundOver());
    }
}

TEST_F(DemoJinhuaClient, ThreeDealsInTurnWithRobotsThatLookCompareAndGiveUp) {
    send("1", std::to_string(demo::firstRoomOf(GAME_JINHUA)) + "&demo01&KEY");
    play("lfrc");
    ASSERT_NO_FATAL_FAILURE(expectSettled(1, 0, 8, 10000));
    EXPECT_TRUE(delegate.getPlayerInfo(1).getIsKanPai()) << "Ann looked";

    // The second deal: the player gives up; Ann asks Max for a comparison and loses to his three
    // sevens.
    nextHand();
    play("g");
    ASSERT_NO_FATAL_FAILURE(expectSettled(2, 2, -1, 10008));
    bool annAsked = false;
    for (const std::string& t : wire) annAsked = annAsked || t.rfind("14@1&2&0&", 0) == 0;
    EXPECT_TRUE(annAsked) << joined();

    // The second deal again would have Ann ask the player; the third: the straight flush wins.
    nextHand();
    play("fff");
    ASSERT_NO_FATAL_FAILURE(expectSettled(3, 0, 11, 10007));
    EXPECT_TRUE(delegate.getPlayerInfo(2).getIsKanPai()) << "Max looked";
    EXPECT_EQ(server->jinhua().handsDealt(), 3);
}

TEST_F(DemoJinhuaClient, TheRobotAsksThePlayerForAComparisonWhileThePlayerIsIn) {
    send("1", std::to_string(demo::firstRoomOf(GAME_JINHUA)) + "&demo01&KEY");
    play("g");
    nextHand();
    // The second deal: follow; Ann's tens ask the player's nine high at her second turn and win.
    play("ff");
    bool asked = false;
    for (const std::string& t : wire) asked = asked || t.rfind("14@1&0&1&", 0) == 0;
    EXPECT_TRUE(asked) << joined();
    EXPECT_EQ(delegate.getPlayerInfo(0).getCardState(), JH_CardState_Out);
    ASSERT_EQ(scene.settlement.seats.size(), 3u) << joined();
    expectComparisonsFitTheCards(2);
    expectNothingLogged();
}

TEST_F(DemoJinhuaClient, TextsOutOfTurnGetNothing) {
    send("1", std::to_string(demo::firstRoomOf(GAME_JINHUA)) + "&demo01&KEY");
    play("g");  // settled
    for (const char* id : {"17", "15", "13"}) {
        const size_t before = wire.size();
        send(id, "1");
        EXPECT_EQ(wire.size(), before) << id;
    }
}
