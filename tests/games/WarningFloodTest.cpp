// A hostile game server floods the niuniu table with warnings, then sends the table's snapshot:
// the table keeps at most eight warning boxes open, logs the others in a few lines, and seats
// the players within a second of frames (60 at 60 frames a second), because each frame reads only
// its budget and a dropped warning costs no box.
#include <gtest/gtest.h>

#include "core/net/SocketServer.h"
#include "core/ui/UIWarning.h"
#include "engine/base/Log.h"
#include "games/session/GameSessionRules.h"
#include "tests/games/seat/niuniu/NNTableFixture.h"

namespace nntest {
namespace {

TEST_F(NNTableTest, FloodOfWarningsThenTheSnapshotReachesTheTableWithinASecond) {
    constexpr size_t kWarnings = 100000;
    ASSERT_NE(enterTable(), nullptr);
    send(kLogin);
    ASSERT_FALSE(visible(table->getPlayerNode(kBob)));

    Texts flood(kWarnings, gcfake::serverText(SessionMsg::MsgWarning, {"w"}));
    flood.push_back(kSnapshot);
    engine::LogCapture log;
    ASSERT_TRUE(server.sendBatch(flood));

    int frames = 0;
    while (frames < 60 && !visible(table->getPlayerNode(kBob))) {
        frame();
        ++frames;
    }
    EXPECT_TRUE(visible(table->getPlayerNode(kBob))) << "the snapshot did not land within 60 frames";
    EXPECT_GE(frames, int(kWarnings / SocketServer::kPollMessageBudget)) << "the budget holds each frame";
    EXPECT_EQ(stringOf(table->getPlayerNode(kBob)->getNameLabel()), "bob");

    const auto shown = boxes<UIWarning>();
    EXPECT_EQ(shown.size(), UIWarning::kMaxOpen);
    for (const UIWarning* box : shown) EXPECT_EQ(box->getString(), "w");
    // One line for the first dropped warning of a frame and one with the count of the others.
    EXPECT_LE(log.lines().size(), size_t(2 * frames + 2)) << log.joined();
    EXPECT_TRUE(log.contains("more warnings not shown"));

    // The box on top still closes, and the next warning takes its place.
    press(shown.front()->getOkButton());
    send(gcfake::serverText(SessionMsg::MsgWarning, {"after"}));
    EXPECT_EQ(boxes<UIWarning>().size(), UIWarning::kMaxOpen);
    EXPECT_NE(table->getChildByTag(UIWarning::kFirstTag), nullptr);
    EXPECT_EQ(dynamic_cast<UIWarning*>(table->getChildByTag(UIWarning::kFirstTag))->getString(), "after");
}

}  // namespace
}  // namespace nntest
