// The slot's message switch as wire texts against a recording scene: each message the server
// sends, the scene call it makes and the records it leaves.
#include <gtest/gtest.h>

#include <string>

#include "tests/games/shuihu/ShuihuDelegateFixture.h"

namespace shutest {
namespace {

// No message is fed here: the grid the calculator holds right after the delegate is built must
// already count as a loss.
TEST_F(ShuihuDelegateTest, TheFirstGridHasNoWin) {
    auto* calc = delegate.getSlotResultCalculator();
    EXPECT_EQ(calc->getWinAmount(), 0);
    EXPECT_TRUE(calc->getConnectedLines().empty());
    EXPECT_EQ(calc->getspecialWinType(), 0);
}

TEST_F(ShuihuDelegateTest, LoginAndRoom) {
    // callsOf clears the recorder before feeding, so the list holds this message's calls alone,
    // and comparing vectors checks their order too.
    EXPECT_EQ(callsOf("1@77&123.4&x&y&Hall&0.05"), (Calls{"onLoginSuccess", "startHeartBeat 1"}));
    auto* p = delegate.getPlayerInfo();
    EXPECT_EQ(p->getPlayerID(), 77);
    EXPECT_DOUBLE_EQ(p->getPlayerGold(), 123.4);
    EXPECT_DOUBLE_EQ(p->getLoginGold(), 123.4);
    EXPECT_FLOAT_EQ(p->getShuying(), 0);
    EXPECT_DOUBLE_EQ(p->getCredit(), 0);  // not until the room
    EXPECT_EQ(delegate.getRoomInfo()->getRoomName(), "Hall");
    EXPECT_FLOAT_EQ(delegate.getRoomInfo()->getCommision(), 0.05f);

    // The room message carries no balance. Entering turns the gold from the login into credit at
    // the room's base stake, 123.4 / 0.5 = 246.8, and the room's name replaces the hall's.
    EXPECT_EQ(callsOf("5@3&Room A&0.5"), Calls{"onEnterRoom"});
    EXPECT_EQ(delegate.getRoomInfo()->getRoomID(), 3);
    EXPECT_EQ(delegate.getRoomInfo()->getRoomName(), "Room A");
    EXPECT_FLOAT_EQ(delegate.getRoomInfo()->getRoomDizhu(), 0.5f);
    EXPECT_FLOAT_EQ(p->getDizhu(), 0.5f);
    EXPECT_NEAR(p->getCredit(), 246.8, 1e-9);
    EXPECT_DOUBLE_EQ(p->getPlayerGold(), 123.4);

    // A second login overwrites the player's values without resetting the others.
    p->setBet(3);
    // The bet set just above is the probe: it must still be 3 after the id and balance have
    // changed.
    feed("1@78&50&x&y&Hall 2&0");
    EXPECT_EQ(p->getPlayerID(), 78);
    EXPECT_EQ(p->getBet(), 3);
}

TEST_F(ShuihuDelegateTest, SpinsDrawsAndDoubleUps) {
    enterRoom();
    auto* p = delegate.getPlayerInfo();
    // A spin with line 2 of four 7s.
    EXPECT_EQ(callsOf("10@7,0,0,0,3,8,7,6,5,4,8,7,6,5,4&4.5&130&0"), Calls{"onShuihuResult"});
    EXPECT_FLOAT_EQ(p->getThisRoundIncome(), 4.5f);
    EXPECT_DOUBLE_EQ(p->getPlayerGold(), 130);
    // Credit follows each new balance at the stake of 0.5 from enterRoom: 130 / 0.5 = 260.
    EXPECT_NEAR(p->getCredit(), 260, 1e-9);
    EXPECT_EQ(p->getMaliTimes(), 0);
    auto* calc = delegate.getSlotResultCalculator();
    EXPECT_EQ(calc->getSpinResult(0), 7);
    EXPECT_EQ(calc->getSpinResult(14), 4);
    // The second line is number 9, which shares the three 0s and reads 8 0 0 0 4, so it counts as
    // four 8s.
    ASSERT_EQ(calc->getConnectedLines().size(), 2u);
    EXPECT_EQ(calc->getConnectedLines()[0].lineNo, 2);
    EXPECT_EQ(calc->getConnectedLines()[0].symbol, 7);

    // A bonus draw adds its win to the held win.
    EXPECT_EQ(callsOf("12@3"), Calls{"onMaliTimes"});
    EXPECT_EQ(p->getMaliTimes(), 3);
    EXPECT_EQ(callsOf("11@1,2,3,8&7&9&2.5&10&132.5&2"), Calls{"onMaliResult"});
    auto* mali = delegate.getMaliGameInfo();
    EXPECT_EQ(mali->getDataIcon(0), 1);
    EXPECT_EQ(mali->getDataIcon(3), 8);
    EXPECT_EQ(mali->getMaliStopCode(), 7);
    EXPECT_EQ(mali->getMaliStopPosition(), 9);
    EXPECT_FLOAT_EQ(mali->getWinGold(), 2.5f);
    EXPECT_FLOAT_EQ(mali->getTotalwinGold(), 10);
    // The spin's 4.5 plus this draw's 2.5 gives 7.0; the bonus total of 10 from the same reply is
    // stored apart and does not enter the sum.
    EXPECT_FLOAT_EQ(p->getThisRoundIncome(), 7.0f);
    EXPECT_DOUBLE_EQ(p->getPlayerGold(), 132.5);
    EXPECT_EQ(p->getMaliTimes(), 2);
    // Negative draw counts read as 0.
    feed("12@-4");
    EXPECT_EQ(p->getMaliTimes(), 0);
    // The win is 0 here, so the held win stays at 7.0 for the double-up below.
    feed("11@1,2,3,8&7&9&0&10&132.5&-1");
    EXPECT_EQ(p->getMaliTimes(), 0);

    // The double-up: the held win replaced, the odds back to 1.
    p->setBetOdds(2.0f);
    EXPECT_EQ(callsOf("20@6,5&2&14&139"), Calls{"onBibeiResult"});
    auto* bibei = delegate.getBibeiGameInfo();
    EXPECT_EQ(bibei->getDiceValue(0), 6);
    EXPECT_EQ(bibei->getDiceValue(1), 5);
    EXPECT_EQ(bibei->getResult(), 2);
    // The reply's 14 stands alone; adding it to the held 7.0 would give 21.
    EXPECT_FLOAT_EQ(p->getThisRoundIncome(), 14);
    EXPECT_DOUBLE_EQ(p->getPlayerGold(), 139);
    EXPECT_FLOAT_EQ(p->getBetOdds(), 1.0f);

    // A scene change brings a balance as well, so credit is counted again: 200 / 0.5 = 400.
    EXPECT_EQ(callsOf("7@bibei&200"), Calls{"onChangeScene"});
    EXPECT_EQ(delegate.getRoomInfo()->getSceneName(), "bibei");
    EXPECT_NEAR(p->getCredit(), 400, 1e-9);
}

TEST_F(ShuihuDelegateTest, NoticesWarningsAndTheLink) {
    // The login makes the player number 77, which is what silences the first prize row; number 12
    // in the next rows is someone else. In the row with % signs, the inserted texts must come out
    // literally and not be read as further placeholders.
    enterRoom();
    const struct {
        const char* wire;
        Calls calls;
    } cases[] = {
        {"66@first&77&second&third", {}},  // the player's own prize
        {"66@first&12&second&third", {"onWarning 恭喜玩家 second 在 first 中赢得 third！"}},
        {"66@%d&12&%s&%n", {"onWarning 恭喜玩家 %s 在 %d 中赢得 %n！"}},
        {"91@Hello there#3", {"onGameMarquee Hello there 3"}},
        {"254@Careful", {"onWarning Careful"}},
        {"255@Go away", {"onWarningAndExit Go away"}},
        {"99@whatever", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(callsOf(c.wire), c.calls) << c.wire;

    // The link callbacks are called directly, without callsOf, so the recorder is emptied by hand;
    // the three calls then pile up and are compared in order.
    scene.calls.clear();
    delegate.onConnectTimeout();
    delegate.onDisconnected();
    delegate.onExceptionCaught(SocketStatusConnectFailed);
    EXPECT_EQ(scene.calls, (Calls{"onWarningAndExit " + text("Connect_Timeout"), "onWarningAndExit " + text("Disconnect"),
                                  "onWarningAndExit " + text("Connect_Error")}));
}

TEST_F(ShuihuDelegateTest, ThePrizeTemplateIsFilledInOrderWithoutPrintf) {
    EXPECT_EQ(SHuGameDelegate::fillPrize("%s-%s-%s", "a", "b", "c"), "a-b-c");
    // Only %s takes a value. %d and %x stay as they are and use none up, so the third value is
    // left over.
    EXPECT_EQ(SHuGameDelegate::fillPrize("%d %s %x %s", "a", "b", "c"), "%d a %x b");
    // With the three values spent, a fourth %s stays in the text.
    EXPECT_EQ(SHuGameDelegate::fillPrize("%s%s%s%s", "a", "b", "c"), "abc%s");
    EXPECT_EQ(SHuGameDelegate::fillPrize("", "a", "b", "c"), "");
    // A long value must come through whole, with no fixed buffer cutting it.
    EXPECT_EQ(SHuGameDelegate::fillPrize("%s", std::string(5000, 'x'), "b", "c").size(), 5000u);
}

TEST_F(ShuihuDelegateTest, RankListsWithTimesInTheLocalZone) {
    // Must stand before the feed, since the times are formatted while the message is handled; its
    // destructor puts the old zone back.
    UtcZone utc;
    EXPECT_EQ(callsOf("30@ann#100#0;bob#2.5#86460.9;cid#7;dan#9#soon;"), Calls{"openRank 4"});
    EXPECT_EQ(scene.nicks, (std::vector<std::string>{"ann", "bob", "cid", "dan"}));
    EXPECT_EQ(scene.golds, (std::vector<std::string>{"100", "2.5", "7", "9"}));
    // 86460.9 loses its fraction and is one day and 60 seconds, hence 00:01 on the second day. A
    // time of 0 is a real time, while a missing one (cid) or one that is no number (dan) gives an
    // empty text.
    EXPECT_EQ(scene.times, (std::vector<std::string>{"1970-1-1 00:00", "1970-1-2 00:01", "", ""}));
    // A record is taken as received; the parts it lacks read as empty.
    EXPECT_EQ(callsOf("30@a"), Calls{"openRank 1"});
    EXPECT_EQ(scene.nicks, std::vector<std::string>{"a"});
    EXPECT_EQ(scene.golds, std::vector<std::string>{""});
    EXPECT_EQ(scene.times, std::vector<std::string>{""});
    EXPECT_EQ(SHuGameDelegate::rankTime("1767225600"), "2026-1-1 00:00");

    // More than 30 records are read whole.
    std::string list;
    for (int i = 0; i < 45; ++i) list += "p" + std::to_string(i) + "#" + std::to_string(i) + "#60;";
    EXPECT_EQ(callsOf("30@" + list), Calls{"openRank 45"});
    EXPECT_EQ(scene.nicks.back(), "p44");
    EXPECT_EQ(scene.times.back(), "1970-1-1 00:01");
    // An empty list still opens the rank box, with no records, instead of being dropped.
    EXPECT_EQ(callsOf("30@"), Calls{"openRank 0"});
}

}  // namespace
}  // namespace shutest
