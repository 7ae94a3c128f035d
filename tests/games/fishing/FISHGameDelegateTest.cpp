// The fishing delegate's message switch: wire texts in, records and scene reports out.
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "tests/games/fishing/FISHDelegateFixture.h"

namespace fishtest {
namespace {

TEST_F(FishDelegateTest, FreshRecordsHoldTheirResetValues) {
    EXPECT_FLOAT_EQ(room().getCommision(), 1);
    EXPECT_EQ(room().getRoomID(), 1);
    EXPECT_FLOAT_EQ(room().getBetBottomPrice(), 1);
    EXPECT_EQ(room().getMaxLevel(), 10);
    EXPECT_FLOAT_EQ(room().getFireTime(), 0.3f);
    EXPECT_EQ(room().getRoomName(), "");
    EXPECT_FLOAT_EQ(player().getGold(), 0);
    EXPECT_FLOAT_EQ(player().getWinOrLost(), 0);
}

TEST_F(FishDelegateTest, TheLoginReplyStoresTheCoinsAndShowsNothing) {
    // A wire text is an id, an @ and fields parted by &. The empty Calls shows that the reply
    // fills the two records without a single report to the scene.
    EXPECT_EQ(callsOf("1@x&250.5&nemo&y&Reef&0.05"), Calls{});
    EXPECT_FLOAT_EQ(player().getGold(), 250.5f);
    EXPECT_EQ(player().getNickName(), "nemo");
    EXPECT_EQ(room().getRoomName(), "Reef");
    EXPECT_FLOAT_EQ(room().getCommision(), 0.05f);
}

TEST_F(FishDelegateTest, EnterRoomStoresTheRoomAndStartsTheHeartbeatEveryTime) {
    EXPECT_EQ(callsOf("5@12&Deep sea&0.5&8&0.2"), (Calls{"onEnterRoom", "startHeartBeat 0"}));
    EXPECT_EQ(room().getRoomID(), 12);
    EXPECT_EQ(room().getRoomName(), "Deep sea");
    EXPECT_FLOAT_EQ(room().getBetBottomPrice(), 0.5f);
    EXPECT_EQ(room().getMaxLevel(), 8);
    EXPECT_FLOAT_EQ(room().getFireTime(), 0.2f);

    // With the fifth field left out, the fire time has to survive from the message before, 0.2
    // here, while the price sent in the same text still moves from 0.5 to 2.
    EXPECT_EQ(callsOf("5@13&Shallows&2&5"), (Calls{"onEnterRoom", "startHeartBeat 0"})) << "four fields";
    EXPECT_FLOAT_EQ(room().getFireTime(), 0.2f) << "the fire time keeps its value";
    EXPECT_FLOAT_EQ(room().getBetBottomPrice(), 2);
}

TEST_F(FishDelegateTest, FourFieldsOnAFreshRecordKeepTheFireTimeOfTheReset) {
    EXPECT_EQ(callsOf("5@3&R&1&10"), (Calls{"onEnterRoom", "startHeartBeat 0"}));
    EXPECT_FLOAT_EQ(room().getFireTime(), 0.3f);
}

TEST_F(FishDelegateTest, JudgementsCreditAPlusBOnlyWhenBIsPositive) {
    struct Case {
        const char* wire;
        Calls calls;
    };
    // The reported sum is A + B when B is above zero and 0 otherwise: 5 and 3 give 8, but 5 and -2
    // give 0, not 3. A flag of 0 ends the handling before any report.
    const Case cases[] = {
        {"10@1&17&5&3&0", {"onDayuResult 17 5 8"}},
        {"10@1&17&5&0&0", {"onDayuResult 17 5 0"}},
        {"10@0&17&5&3&0", {}},                             // not answered
        {"10@1&17&5&-2&0", {"onDayuResult 17 5 0"}},        // B negative: no catch whatever A holds
        {"10@2&41&0.5&1.5", {"onDayuResult 41 0.5 2"}},     // four fields, any flag but 0
        {"10@1&9&5&3&nan", {"onDayuResult 9 5 8"}},         // the last field is not used
    };
    for (const Case& c : cases) EXPECT_EQ(callsOf(c.wire), c.calls) << c.wire;
}

TEST_F(FishDelegateTest, MemberCoinMarqueeWarningsAndOtherIds) {
    struct Case {
        const char* wire;
        Calls calls;
    };
    // The first field of 15 has no say in the amount, so x and 3 both pass. 91 cuts its text at
    // the # into words and a number. 254 and 255 differ in the flag handed to onWarning, 0 or 1,
    // and the last two rows must reach no scene method.
    const Case cases[] = {
        {"15@x&10", {"onUpdateMenberCoin 10"}},
        {"15@3&0", {"onUpdateMenberCoin 0"}},
        {"91@Big catch#3", {"onGameMarquee Big catch 3"}},
        {"254@Mind the sharks", {"onWarning Mind the sharks 0"}},
        {"255@Room closed", {"onWarning Room closed 1"}},
        {"250@", {}},
        {"77@1&2", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(callsOf(c.wire), c.calls) << c.wire;
}

TEST_F(FishDelegateTest, LostLinksLeaveTheGame) {
    scene.calls.clear();
    delegate.onConnectTimeout();
    delegate.onDisconnected();
    delegate.onExceptionCaught(SocketStatusConnectFailed);
    // The count comes first because the loop below would also pass on an empty list. The loop
    // compares the last two characters of each recorded call, which hold the argument 1.
    ASSERT_EQ(scene.calls.size(), 3u);
    for (const std::string& call : scene.calls) EXPECT_EQ(call.substr(call.size() - 2), " 1") << call;
}

}  // namespace
}  // namespace fishtest
