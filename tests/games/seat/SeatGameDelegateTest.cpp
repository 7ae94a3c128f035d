// The seat delegate's leave senders take the game's leave message from its row of session rules.
#include "games/seat/SeatGameDelegate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/net/SocketServer.h"
#include "engine/base/Log.h"
#include "lobby/PlatformInfo.h"
#include "tests/games/session/SessionFixture.h"

namespace {

using gcfake::clientText;

// Puts a bare seat delegate on the shared socket, lets it log in at the fake server and compares
// the full list of texts that arrived with the list expected for the game. Each game gets a
// connection of its own, so the lists cannot mix. A game id without session rules is checked
// without a connection, through the rules the delegate reports and the log. The session callback
// does nothing here, as only the delegate's own sends matter.
struct NoSession final : IGameSessionCallback {
    void onSessionWarning(const std::string&, bool) override {}
    void onSessionMarquee(const std::string&, int) override {}
    void startHeartBeat(int) override {}
    void stopHeartBeat() override {}
};

// The seat part alone, for any game id.
class BareSeatDelegate final : public SeatGameDelegate {
public:
    BareSeatDelegate(IGameSessionCallback* session, int gameId) : SeatGameDelegate(session, gameId) {}
};

class SeatGameDelegateTest : public sessiontest::SessionTest {};

TEST_F(SeatGameDelegateTest, EachSeatTableLeavesWithItsOwnLeaveMessage) {
    const struct {
        int game;
        int leave;
    } cases[] = {{GAME_TEXAS, 27}, {GAME_SHOWHAND, 102}, {GAME_JINHUA, 102}, {GAME_NIUNIU, 102}, {GAME_YEYEYE, 102}};
    auto* info = PlatformInfo::getInstance();
    auto* net = SocketServer::sharedDelegate();
    net->setInetAddress(InetAddress(info->getIp(), uint16_t(info->getPort())));
    for (const auto& c : cases) {
        SCOPED_TRACE("game " + std::to_string(c.game));
        NoSession session;
        BareSeatDelegate delegate(&session, c.game);
        net->setDelegate(&delegate);
        // Connections are numbered from zero, so the count before the connect is the index of the
        // one about to be made. Waiting for a larger count makes sure that the server has it
        // before its texts are read.
        const size_t connection = server.connectionCount();
        ASSERT_TRUE(net->connect());
        ASSERT_TRUE(framesUntil([&] { return net->isConnected() && server.connectionCount() > connection; }));
        delegate.sendExit();
        delegate.sendLeaveMessages();
        // The login goes out by itself before the leave senders run. Texas hold'em, for example,
        // must give 1, 27, 8, 27.
        const std::vector<std::string> expected{clientText(1, {sessiontest::kRoom, sessiontest::kAccount,
                                                                sessiontest::kLoginKey}),
                                                clientText(c.leave), clientText(8), clientText(c.leave)};
        // The wait ends at four texts or more; the comparison after it then also fails on a
        // surplus text that has arrived.
        ASSERT_TRUE(framesUntil([&] { return server.receivedOn(connection).size() >= expected.size(); }));
        EXPECT_EQ(server.receivedOn(connection), expected);
        net->close();
        // The socket is shared and outlives the loop body while the delegate is local to it, so it
        // has to be taken off before it is destroyed.
        net->setDelegate(nullptr);
    }
}

TEST_F(SeatGameDelegateTest, AGameWithoutARowRunsOnTheDefaultsWithALogLine) {
    engine::LogCapture log;
    NoSession session;
    const BareSeatDelegate delegate(&session, 99);
    EXPECT_EQ(delegate.getRules().gameId, 0);
    EXPECT_TRUE(delegate.getRules().leaveMessages.empty());
    EXPECT_TRUE(delegate.getRules().heartbeatStarts.empty());
    EXPECT_TRUE(log.contains("seat delegate: game 99 has no session rules")) << log.joined();
}

}  // namespace
