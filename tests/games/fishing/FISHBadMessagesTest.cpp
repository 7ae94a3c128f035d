// Hostile texts for the fishing delegate, each dropped or kept to its previous value with one log
// line; after every one a hit is still reported and judged.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "tests/games/fishing/FISHDelegateFixture.h"

namespace fishtest {
namespace {

// Feeds malformed texts to the fishing delegate and checks its reports, its log and the balance
// and room values it holds. The first test runs the rows of kDropped, where the whole message is
// refused. The second covers room texts that are accepted while their bad values are replaced by
// the previous ones. The third sends empty and oversized texts and looks only at the balance and
// at a final valid hit.
struct Hostile {
    const char* wire;
    const char* logged;  // a fragment of the log line
    Calls calls;         // the reports it still makes
};

// Field numbers count from 0 after the "@", so in message 1 the balance is field 1. 1e39 is
// refused because it exceeds the largest float, about 3.4e38. In the row with 3e38 twice each
// amount fits, but their sum does not, so the win has to be checked as well.
const Hostile kDropped[] = {
    {"1@x&100&nemo&y&Reef", "fishing message 1: 5 fields where 6 are read", {}},
    {"1@x&nan&nemo&y&Reef&0", "fishing message 1: the balance (field 1) \"nan\" is not a finite number", {}},
    {"1@x&5&nemo&y&Reef&inf", "field 5 \"inf\" is not a finite number", {}},
    {"1@x&1e39&nemo&y&Reef&0", "the balance (field 1) \"1e39\" is not a finite number", {}},
    {"5@1&R&1", "fishing message 5: 3 fields where 4 are read", {}},
    {"5@1&R&nan&4", "field 2 \"nan\" is not a finite number", {}},
    {"5@1&R&1&4&-inf", "field 4 \"-inf\" is not a finite number", {}},
    {"10@1&17&5", "fishing message 10: 3 fields where 4 are read", {}},
    {"10@1&17&nan&3", "the amount A (field 2) \"nan\" is not a finite number", {}},
    {"10@1&17&5&inf", "the amount B (field 3) \"inf\" is not a finite number", {}},
    {"10@1&17&3e38&3e38", "the win 3e38 + 3e38 is not a finite number", {}},
    {"15@x", "fishing message 15: 1 fields where 2 are read", {}},
    {"15@x&-3", "fishing message 15: negative amount -3; dropped", {}},
    {"15@x&nan", "the deduction (field 1) \"nan\" is not a finite number", {}},
    // coins missing: not 0
    {"1@x&&nemo&y&Reef&0", "fishing message 1: the balance (field 1) is missing; dropped", {}},
    {"10@1&17&&3", "fishing message 10: the amount A (field 2) is missing; dropped", {}},
    {"10@1&17&5&", "fishing message 10: the amount B (field 3) is missing; dropped", {}},
    {"15@x&", "fishing message 15: the deduction (field 1) is missing; dropped", {}},
};

TEST_F(FishDelegateTest, HostileMessagesAreDroppedWithALogLine) {
    // Known good values first; without them an unchanged balance or price could not be told from
    // one never set.
    feed("1@x&100&nemo&y&Reef&0.1");
    feed("5@4&Reef&0.5&6&0.25");
    for (const Hostile& h : kDropped) {
        engine::LogCapture log;
        EXPECT_EQ(callsOf(h.wire), h.calls) << h.wire;
        EXPECT_TRUE(log.contains(h.logged)) << h.wire << "\n" << log.joined();
        EXPECT_FLOAT_EQ(player().getGold(), 100) << h.wire;
        EXPECT_FLOAT_EQ(room().getBetBottomPrice(), 0.5f) << h.wire;
        EXPECT_FLOAT_EQ(room().getFireTime(), 0.25f) << h.wire;
        // The valid hit has amounts 2 and 3 and is reported with 2 and their sum 5. It must leave
        // the balance at 100, since the next row checks that again.
        EXPECT_EQ(callsOf("10@1&41&2&3&0"), Calls{"onDayuResult 41 2 5"}) << "judged after " << h.wire;
    }
}

TEST_F(FishDelegateTest, BadRoomValuesKeepTheirPreviousValues) {
    feed("5@4&Reef&0.5&6&0.25");
    struct Case {
        const char* wire;
        const char* logged;
    };
    // Each of the first six rows spoils one value, and the log names both the refused and the kept
    // one. The last row spoils all three at once, but only its price line is looked for.
    const Case cases[] = {
        {"5@4&Reef&0&6&0.25", "price 0 not above 0; 0.5 kept"},
        {"5@4&Reef&-1&6&0.25", "price -1 not above 0; 0.5 kept"},
        {"5@4&Reef&0.5&0&0.25", "highest level 0 below 1; 6 kept"},
        {"5@4&Reef&0.5&-7&0.25", "highest level -7 below 1; 6 kept"},
        {"5@4&Reef&0.5&6&0", "fire time 0 not above 0; 0.25 kept"},
        {"5@4&Reef&0.5&6&-2", "fire time -2 not above 0; 0.25 kept"},
        {"5@4&Reef&abc&x&", "price abc not above 0"},
    };
    for (const Case& c : cases) {
        engine::LogCapture log;
        // The room is still entered and the heartbeat started, so a bad value alone does not
        // refuse the message.
        EXPECT_EQ(callsOf(c.wire), (Calls{"onEnterRoom", "startHeartBeat 0"})) << c.wire;
        EXPECT_TRUE(log.contains(c.logged)) << c.wire << "\n" << log.joined();
        EXPECT_FLOAT_EQ(room().getBetBottomPrice(), 0.5f) << c.wire;
        EXPECT_EQ(room().getMaxLevel(), 6) << c.wire;
        EXPECT_FLOAT_EQ(room().getFireTime(), 0.25f) << c.wire;
    }
}

TEST_F(FishDelegateTest, EmptyAndOversizedTextsChangeNothing) {
    feed("1@x&100&nemo&y&Reef&0.1");
    // 300 nines is near 1e300: it fits a double but not a float, so it must not slip through by
    // way of the wider type.
    const std::string big(300, '9');
    const std::vector<std::string> wires = {"10@", "15@", "5@", "1@", "10@1&" + big + "&" + big + "&1", "15@x&" + big,
                                            "91@", "91@#", "91@text#x"};
    for (const std::string& wire : wires) {
        scene.calls.clear();
        feed(wire);
        EXPECT_FLOAT_EQ(player().getGold(), 100) << wire;
    }
    EXPECT_EQ(callsOf("10@1&41&2&3&0"), Calls{"onDayuResult 41 2 5"});
}

}  // namespace
}  // namespace fishtest
