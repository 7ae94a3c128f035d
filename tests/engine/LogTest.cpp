/*
 * Checks that a capture collects formatted log lines in full while it lives, and that captures
 * nest: the innermost gets the line, and its end hands logging back to the one around it.
 */
#include "engine/base/Log.h"

#include <gtest/gtest.h>

TEST(Log, CaptureSeesFormattedLinesAndRestoresSink) {
    {
        engine::LogCapture capture;
        engine::log("request name: %s", "login");
        // Long enough to expose a fixed-size format buffer.
        engine::log("%s", std::string(3000, 'x').c_str());
        ASSERT_EQ(capture.lines().size(), 2u);
        EXPECT_EQ(capture.lines()[0], "request name: login");
        EXPECT_EQ(capture.lines()[1].size(), 3000u);
        EXPECT_TRUE(capture.contains("name: log"));
    }
    engine::LogCapture outer;
    { engine::LogCapture inner; engine::log("inner"); }
    engine::log("outer");
    ASSERT_EQ(outer.lines().size(), 1u);
    EXPECT_EQ(outer.lines()[0], "outer");
}
