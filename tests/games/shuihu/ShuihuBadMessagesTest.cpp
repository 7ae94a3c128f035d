// Messages the slot cannot use: counts short of what a reply lists, money (balances, wins, totals)
// missing from a reply, grids, icons, lamps, dice and results outside their tables, numbers that
// are not finite, negative wins, base stakes without a whole hundredth. Each is dropped whole with
// one log line (a bad spin reply is reported so the slot is ready again); a spin, a double-up and a
// bonus draw still play after them. Run under the sanitizers, this is also the check that nothing
// from the wire indexes past an array.
#include <gtest/gtest.h>

#include <string>

#include "engine/base/Log.h"
#include "tests/games/shuihu/ShuihuDelegateFixture.h"

namespace shutest {
namespace {

constexpr const char* kGrid = "7,0,0,0,3,8,7,6,5,4,8,7,6,5,4";

TEST_F(ShuihuDelegateTest, BadMessagesAreDroppedWithALogLine) {
    const struct {
        std::string wire;
        const char* logged;
        Calls calls;
    } cases[] = {
        {"1@77&123.4&x&y&Hall", "5 fields where 6 are read", {}},
        {"1@77&nan&x&y&Hall&0", "balance (field 1) \"nan\" is not a finite number", {}},
        {"1@77&&x&y&Hall&0", "balance (field 1) is missing", {}},
        {"5@3&Room", "2 fields where 3 are read", {}},
        {"5@3&Room&0.009", "holds no whole hundredth", {}},
        {"5@3&Room&0", "holds no whole hundredth", {}},
        {"5@3&Room&-2", "holds no whole hundredth", {}},
        {"5@3&Room&inf", "is not finite", {}},
        {"5@3&Room&1e39", "is not finite", {}},
        {"7@bibei", "1 fields where 2 are read", {}},
        {"7@bibei&-inf", "is not a finite number", {}},
        {"7@bibei&", "balance (field 1) is missing", {}},
        {"10@" + std::string(kGrid) + "&1&2", "3 fields where 4 are read", {"onShuihuResultDropped"}},
        {"10@1,2,3&1&2&0", "3 symbols where 15 are read", {"onShuihuResultDropped"}},
        {"10@" + std::string(kGrid) + ",1&1&2&0", "16 symbols where 15 are read", {"onShuihuResultDropped"}},
        {"10@7,0,0,0,3,8,7,6,5,4,8,7,6,5,9&1&2&0", "symbols 9 outside 0..8", {"onShuihuResultDropped"}},
        {"10@7,0,0,0,3,8,7,6,5,4,8,7,6,5,-1&1&2&0", "symbols -1 outside 0..8", {"onShuihuResultDropped"}},
        {"10@7,0,0,0,3,8,7,,5,4,8,7,6,5,4&1&2&0", "symbols 7 is empty", {"onShuihuResultDropped"}},
        {"10@" + std::string(kGrid) + "&-1&2&0", "win -1 below 0", {"onShuihuResultDropped"}},
        {"10@" + std::string(kGrid) + "&nan&2&0", "win (field 1) \"nan\" is not a finite number", {"onShuihuResultDropped"}},
        {"10@" + std::string(kGrid) + "&1e300&2&0", "win (field 1) \"1e300\" is not a finite number", {"onShuihuResultDropped"}},
        {"10@" + std::string(kGrid) + "&1&inf&0", "balance (field 2) \"inf\" is not a finite number", {"onShuihuResultDropped"}},
        {"10@" + std::string(kGrid) + "&&2&0", "win (field 1) is missing", {"onShuihuResultDropped"}},
        {"10@" + std::string(kGrid) + "&1&&0", "balance (field 2) is missing", {"onShuihuResultDropped"}},
        {"11@1,2,3&7&9&2.5&10&132.5", "6 fields where 7 are read", {}},
        {"11@1,2,3&7&9&2.5&10&132.5&1", "3 icons where 4 are read", {}},
        {"11@1,2,3,9&7&9&2.5&10&132.5&1", "icons 9 outside 0..8", {}},
        {"11@1,2,3,4&7&24&2.5&10&132.5&1", "stop lamp 24 outside 0..23", {}},
        {"11@1,2,3,4&7&-1&2.5&10&132.5&1", "stop lamp -1 outside 0..23", {}},
        {"11@1,2,3,4&7&9&-2.5&10&132.5&1", "draw win -2.5 below 0", {}},
        {"11@1,2,3,4&7&9&2.5&nan&132.5&1", "bonus total (field 4) \"nan\"", {}},
        {"11@1,2,3,4&7&9&2.5&10&inf&1", "balance (field 5) \"inf\"", {}},
        {"11@1,2,3,4&7&9&2.5&1e39&132.5&1", "bonus total (field 4) \"1e39\" is not a finite number", {}},
        {"11@1,2,3,4&7&9&&10&132.5&1", "draw win (field 3) is missing", {}},
        {"11@1,2,3,4&7&9&2.5&&132.5&1", "bonus total (field 4) is missing", {}},
        {"11@1,2,3,4&7&9&2.5&10&&1", "balance (field 5) is missing", {}},
        {"20@6,5&2&14", "3 fields where 4 are read", {}},
        {"20@6&2&14&139", "1 dice where 2 are read", {}},
        {"20@6,7&2&14&139", "dice 7 outside 1..6", {}},
        {"20@0,5&2&14&139", "dice 0 outside 1..6", {}},
        {"20@6,5&3&14&139", "result 3 outside 0..2", {}},
        {"20@6,5&-1&14&139", "result -1 outside 0..2", {}},
        {"20@6,5&2&-14&139", "held win -14 below 0", {}},
        {"20@6,5&2&14&nan", "balance (field 3) \"nan\"", {}},
        {"20@6,5&2&&139", "held win (field 2) is missing", {}},
        {"20@6,5&2&14&", "balance (field 3) is missing", {}},
        {"66@a&1&b", "3 fields where 4 are read", {}},
    };
    for (const auto& c : cases) {
        enterRoom();
        const std::string before = describe(delegate);
        engine::LogCapture log;
        EXPECT_EQ(callsOf(c.wire), c.calls) << c.wire;
        EXPECT_EQ(describe(delegate), before) << c.wire;
        EXPECT_TRUE(log.contains(c.logged)) << c.wire << " logged: " << log.joined();
        EXPECT_EQ(log.lines().size(), 1u) << c.wire << " logged: " << log.joined();
    }
    // Play goes on.
    EXPECT_EQ(callsOf("10@" + std::string(kGrid) + "&4.5&130&1"), Calls{"onShuihuResult"});
    EXPECT_EQ(callsOf("20@6,5&2&9&139"), Calls{"onBibeiResult"});
    EXPECT_EQ(callsOf("11@1,2,3,4&7&9&2.5&10&132.5&0"), Calls{"onMaliResult"});
}

// A draw whose win would take the held win past the range of a float is dropped: the held win
// stays a number the screens can show and count in credits.
TEST_F(ShuihuDelegateTest, ADrawThatWouldOverflowTheHeldWinIsDropped) {
    enterRoom();
    feed("10@" + std::string(kGrid) + "&3e38&130&2");
    const std::string before = describe(delegate);
    engine::LogCapture log;
    EXPECT_EQ(callsOf("11@1,2,3,4&7&9&3e38&10&132.5&1"), Calls{});
    EXPECT_TRUE(log.contains("the held win with the draw's 3e38 is out of range")) << log.joined();
    EXPECT_EQ(describe(delegate), before);
    EXPECT_FLOAT_EQ(delegate.getPlayerInfo()->getThisRoundIncome(), 3e38f);
    EXPECT_EQ(callsOf("11@1,2,3,4&7&9&2.5&10&132.5&0"), Calls{"onMaliResult"});
}

TEST_F(ShuihuDelegateTest, ADroppedRoomCountsNoCredit) {
    feed("1@77&123.4&x&y&Hall&0.05");
    feed("5@3&Room&0.001");
    EXPECT_DOUBLE_EQ(delegate.getPlayerInfo()->getCredit(), 0);
    EXPECT_FLOAT_EQ(delegate.getPlayerInfo()->getDizhu(), 1.0f);
}

}  // namespace
}  // namespace shutest
