// The session every game runs with its game server: entering, login, heartbeat, the server's
// warnings, lost links and leaving, game by game against the fake game server.
#include <gtest/gtest.h>

#include "core/net/SocketServer.h"
#include "core/ui/UIDialog.h"
#include "core/ui/UINotice.h"
#include "core/ui/UIWarning.h"
#include "engine/base/Director.h"
#include "engine/platform/AudioEngine.h"
#include "lobby/PlatformInfo.h"
#include "tests/games/session/SessionFixture.h"
#include "tests/support/FullBacklogListener.h"

namespace sessiontest {
namespace {

using gcfake::clientText;

// Fields of the login reply, the table snapshot and the settlement that a seat table's own delegate
// accepts (one player, "me", at seat 0); the plain session screens do not read them.
std::vector<std::string> seatFields(int id) {
    switch (id) {
        // Show hand reads its limit from field 7, jinhua its top stake from field 8.
        case 1: return {"0", "me", "0", "100", "Hall", "0.1", "1", "200", "20"};
        // Niuniu's seven fields; Texas hold'em reads its seat records from field 12 (no hand running).
        case 10: return {"0", "0", "0", "100", "0", "-1", "s#me#1#0#0#0#0#0#", "-1", "-1", "-1", "", "", "s#me#1#0#0#0#0#"};
        case 60: return {"1", "0#me#0#1#1#1"};
        case 5: return {"1", "Room", "1", "10"};  // the fishing room: id, name, price, highest level
        default: return {};
    }
}

std::vector<std::string> texts(std::initializer_list<int> ids) {
    std::vector<std::string> out;
    for (int id : ids) out.push_back(clientText(id));
    return out;
}

TEST_F(SessionTest, ConnectThatFailsAtOnceShowsConnectErrorOnTheNewScreenOfEveryGame) {
    // An address text that is no address becomes the broadcast address, which the system's
    // connect refuses before anything is sent.
    PlatformInfo::getInstance()->setIp("no address");
    for (int game = 1; game <= 14; ++game) {
        SCOPED_TRACE("game " + std::to_string(game));
        ASSERT_NE(enter(game), nullptr);
        EXPECT_EQ(SocketServer::sharedDelegate()->getDelegate(), session->getDelegate());
        EXPECT_EQ(SocketServer::sharedDelegate()->getSocketStatus(), SocketStatusConnectFailed);
        auto warnings = boxes<UIWarning>();
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_EQ(textOf(warnings[0]), text("Connect_Error"));
        press(warnings[0]->getOkButton());
        frame(0);
        EXPECT_TRUE(leftTheGame());
        EXPECT_EQ(SocketServer::sharedDelegate()->getDelegate(), nullptr) << "the screen took its delegate back";
    }
}

// Back key, OK: the leave messages of each game in their order, the other leave steps, the
// closed connection and the loading screen.
TEST_F(SessionTest, BackKeyAndOkLeaveEachGameWithItsLeaveMessagesInOrder) {
    struct Row {
        int game;
        std::vector<std::string> leave;
        bool cursorShown;   // the leave step shows the mouse cursor
        float stageHeight;  // design height while the game is on the stage
        const char* music;  // the looping music's folder ("": none)
    };
    const Row rows[] = {
        {1, texts({8, 27}), false, 640, "Sound/dz_sh/"},
        {2, texts({8, 102}), false, 640, "Sound/dz_sh/"},
        {3, texts({102, 8}), false, 640, "dizhu/"},
        {4, texts({8, 102}), false, 640, "Sound/Jinhua/"},
        {5, texts({8, 102}), false, 640, "Sound/niuniu/"},
        {6, texts({102}), true, 450, "Sound/fishing/"},
        {7, {}, true, 640, "Sound/baccarat/"},
        {8, texts({102}), false, 640, ""},
        {9, texts({102}), false, 640, "Sound/benz/"},
        {10, texts({102}), false, 640, "Animal/"},
        {11, texts({8, 102}), false, 640, "Sound/yeyeye/"},
        {12, {}, true, 640, "Sound/Niuniu2/"},
        {13, texts({102}), true, 640, "Sound/SSGoo/"},
        {14, texts({102}), true, 640, "Sound/UUpan/"},
    };
    auto* audio = engine::AudioEngine::getInstance();
    for (const Row& row : rows) {
        SCOPED_TRACE("game " + std::to_string(row.game));
        audio->clearHistory();
        ASSERT_NE(enterAndLogin(row.game), nullptr);
        if (*row.music) {
            ASSERT_EQ(audio->history().size(), 1u);
            EXPECT_EQ(audio->history()[0].file.rfind(row.music, 0), 0u) << audio->history()[0].file;
            EXPECT_TRUE(audio->history()[0].loop);
        } else {
            EXPECT_TRUE(audio->history().empty());
        }
        const engine::Size design = view()->getDesignResolutionSize();
        EXPECT_FLOAT_EQ(design.height, row.stageHeight);
        EXPECT_NEAR(design.width / design.height, 1136.0 / 640, 1e-4) << "the screen's aspect";
        view()->setCursorVisible(false);
        const size_t from = mark();

        pressBackKey();
        auto dialogs = boxes<UIDialog>();
        ASSERT_EQ(dialogs.size(), 1u);
        EXPECT_EQ(textOf(dialogs[0]), text("WantToExitGame"));
        EXPECT_EQ(sentSince(from), std::vector<std::string>{}) << "nothing is sent before the OK";
        const size_t beforeOk = mark();
        press(dialogs[0]->getOkButton());
        // The reel slot's OK only replaces its screen; the screen's end leaves the game.
        EXPECT_EQ(SocketServer::sharedDelegate()->getSocketStatus() == SocketStatusConnected, row.game == GAME_SHUIHU);
        frame(0);  // the loading screen takes over; the game's screen is destroyed
        session = nullptr;

        ASSERT_TRUE(server.waitForDisconnect(kWaitMs, pump()));
        const auto all = server.received();
        EXPECT_EQ(std::vector<std::string>(all.begin() + long(beforeOk), all.end()), row.leave);
        EXPECT_EQ(SocketServer::sharedDelegate()->getSocketStatus(), SocketStatusClosed);
        EXPECT_TRUE(leftTheGame());
        EXPECT_EQ(view()->isCursorVisible(), row.cursorShown);
        if (*row.music) {
            EXPECT_EQ(audio->getState(audio->history()[0].id), engine::AudioState::None) << "stopped";
        }
        EXPECT_EQ(view()->getDesignResolutionSize().width, 1136);
        EXPECT_EQ(view()->getDesignResolutionSize().height, 640);
    }
}

TEST_F(SessionTest, ExitQuestionCancelledKeepsTheGamePlaying) {
    ASSERT_NE(enterAndLogin(GAME_NIUNIU), nullptr);
    serverSends(1, seatFields(1));
    serverSends(10, seatFields(10));
    pressBackKey();
    auto dialogs = boxes<UIDialog>();
    ASSERT_EQ(dialogs.size(), 1u);
    press(dialogs[0]->getCancelButton());
    frame(0);
    EXPECT_TRUE(boxes<UIDialog>().empty());
    EXPECT_FALSE(leftTheGame());
    EXPECT_EQ(SocketServer::sharedDelegate()->getSocketStatus(), SocketStatusConnected);
    const size_t from = mark();
    advance(6.05f);
    EXPECT_EQ(heartbeatsSince(from), 1);
}

// The heartbeat of each game: what goes out on the login reply and on the start message, the
// interval on the manual clock, and the stop at the settlement.
TEST_F(SessionTest, HeartbeatStartsAndStopsAsEachGameSays) {
    struct Row {
        int game;
        std::vector<std::string> onLogin;  // sent on the login reply
        int start;                         // the message that starts the heartbeat
        int beatsAtStart;                  // heartbeats sent at once on it
        float interval;
        int stop;  // the settlement that stops it, 0 none
    };
    const std::string m = clientText(91), h = clientText(250);
    const Row rows[] = {
        {1, {m}, 10, 1, 6, 25},   {2, {m}, 10, 1, 6, 60},    {3, {m, h, h}, 1, 2, 10, 0}, {4, {m}, 10, 1, 6, 60},
        {5, {m}, 10, 1, 6, 60},   {6, {}, 5, 0, 6, 0},       {7, {}, 5, 1, 8, 0},         {8, {m, h}, 1, 1, 10, 0},
        {9, {h}, 1, 1, 10, 0},    {10, {h}, 1, 1, 10, 0},    {11, {m}, 10, 1, 6, 60},     {12, {}, 5, 1, 8, 0},
        {13, {h}, 1, 1, 10, 0},   {14, {h}, 1, 1, 10, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("game " + std::to_string(row.game));
        size_t from = server.receivedCount();  // the last game's link is closed
        ASSERT_NE(enterAndLogin(row.game), nullptr);
        advance(12);
        EXPECT_EQ(sentSince(from).size(), 1u) << "nothing but the login before the login reply";
        from = mark();
        serverSends(1, seatFields(1));
        EXPECT_EQ(sentSince(from), row.onLogin);
        if (row.start != 1) {
            from = mark();
            advance(row.interval + 1);
            EXPECT_EQ(heartbeatsSince(from), 0) << "no heartbeat before the start message";
            from = mark();
            serverSends(row.start, seatFields(row.start));
            EXPECT_EQ(heartbeatsSince(from), row.beatsAtStart);
        }
        from = mark();
        advance(row.interval - 0.05f);
        EXPECT_EQ(heartbeatsSince(from), 0);
        advance(0.1f);
        EXPECT_EQ(heartbeatsSince(from), 1);
        advance(row.interval);
        EXPECT_EQ(heartbeatsSince(from), 2);
        if (row.stop) {
            serverSends(row.stop, seatFields(row.stop));
            from = mark();
            advance(3 * row.interval);
            EXPECT_EQ(heartbeatsSince(from), 0) << "stopped by the settlement";
            serverSends(row.start, seatFields(row.start));
            advance(row.interval + 0.05f);
            EXPECT_EQ(heartbeatsSince(from), 2) << "the next snapshot starts it again";
        }
        leaveGame();
    }
}

// Every game drops a login reply whose gold (or balance) is empty before anything acts on it: no
// notice request, no heartbeat, however long the player waits.
TEST_F(SessionTest, ALoginReplyWithoutItsMoneyIsDroppedByEveryGame) {
    const int goldField[] = {0, 3, 3, 3, 3, 1, 3, 1, 1, 1, 3, 3, 1, 1};  // of game i + 1
    for (int game = 1; game <= 14; ++game) {
        SCOPED_TRACE("game " + std::to_string(game));
        ASSERT_NE(enterAndLogin(game), nullptr);
        std::vector<std::string> fields = seatFields(1);
        fields[size_t(goldField[game - 1])] = "";
        const size_t from = mark();
        serverSends(1, fields);
        advance(12);
        EXPECT_EQ(sentSince(from), std::vector<std::string>{});
        leaveGame();
    }
}

TEST_F(SessionTest, HeartbeatRestartsReplaceTheTimerAndSinglesLeaveItAlone) {
    // Dou dizhu: the table reset starts the heartbeat anew with one at once.
    ASSERT_NE(enterAndLogin(GAME_DIZHU), nullptr);
    serverSends(1, seatFields(1));
    advance(5);
    size_t from = mark();
    serverSends(9);
    EXPECT_EQ(heartbeatsSince(from), 1);
    advance(9.9f);
    EXPECT_EQ(heartbeatsSince(from), 1) << "the timer was restarted, not kept";
    advance(0.2f);
    EXPECT_EQ(heartbeatsSince(from), 2);
    leaveGame();

    // Roulette: its room message sends one more and leaves the timer of the login reply running;
    // a second login reply restarts it rather than adding a second one.
    // (The roulette's own delegate reads only whole messages: six fields of login, nine of room.)
    const std::vector<std::string> rouletteRoom = {"r", "n", "1", "20", "10", "100", "10", "5", "3"};
    ASSERT_NE(enterAndLogin(GAME_UUPAN), nullptr);
    serverSends(1, seatFields(1));
    advance(4);
    from = mark();
    serverSends(5, rouletteRoom);
    advance(6.05f);
    EXPECT_EQ(heartbeatsSince(from), 2) << "one for the room, one at 10 s after the login";
    advance(3);
    from = mark();
    serverSends(1, seatFields(1));
    advance(9.9f);
    EXPECT_EQ(heartbeatsSince(from), 1) << "one at once, and the old timer's next one is gone";
    advance(0.2f);
    EXPECT_EQ(heartbeatsSince(from), 2) << "10 s after the second login reply";
}

TEST_F(SessionTest, WarningShowsTheTextAndPlayGoesOnWhileWarningAndExitLeaves) {
    ASSERT_NE(enterAndLogin(GAME_DDCHE), nullptr);
    serverSends(1);
    serverSends(254, {"server says hello"});
    auto warnings = boxes<UIWarning>();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(textOf(warnings[0]), "server says hello");
    press(warnings[0]->getOkButton());
    frame(0);
    EXPECT_TRUE(boxes<UIWarning>().empty());
    EXPECT_FALSE(leftTheGame());
    EXPECT_EQ(SocketServer::sharedDelegate()->getSocketStatus(), SocketStatusConnected);

    serverSends(255, {"you are out"});
    warnings = boxes<UIWarning>();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(textOf(warnings[0]), "you are out");
    EXPECT_FALSE(leftTheGame()) << "the box waits for its button";
    const size_t before = mark();
    press(warnings[0]->getOkButton());
    frame(0);
    session = nullptr;
    ASSERT_TRUE(server.waitForDisconnect(kWaitMs, pump()));
    EXPECT_EQ(server.received().back(), clientText(102));
    EXPECT_EQ(server.receivedCount(), before + 1);
    EXPECT_TRUE(leftTheGame());
}

// A dropped link after the settlement of a seat game or dou dizhu shows no box, and the continue
// request reconnects and logs in again; any other drop shows "Disconnect" and its button leaves.
TEST_F(SessionTest, DroppedLinkShowsDisconnectUnlessTheRoundIsOver) {
    struct Row {
        int game;
        std::vector<int> before;  // messages from the server before the drop
        bool box;
    };
    const Row rows[] = {
        {GAME_JINHUA, {1, 10}, true},        {GAME_JINHUA, {1, 10, 60}, false},
        {GAME_JINHUA, {1, 10, 60, 9}, true}, {GAME_JINHUA, {1, 10, 60, 1}, true},
        {GAME_TEXAS, {1, 10, 25}, false},    {GAME_TEXAS, {1, 10, 60}, true},
        {GAME_DIZHU, {1, 60}, false},        {GAME_BACCARAT, {1, 5, 60}, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("game " + std::to_string(row.game) + ", " + std::to_string(row.before.size()) + " messages");
        ASSERT_NE(enterAndLogin(row.game), nullptr);
        // A login reply with the fields of a seat game (jinhua drops one that lacks its fields).
        for (int id : row.before) serverSends(id, id == 1 ? seatFields(1) : std::vector<std::string>{});
        ASSERT_TRUE(server.dropClient());
        ASSERT_TRUE(framesUntil([] { return SocketServer::sharedDelegate()->getSocketStatus() == SocketStatusClosed; }));
        auto warnings = boxes<UIWarning>();
        if (row.box) {
            ASSERT_EQ(warnings.size(), 1u);
            EXPECT_EQ(textOf(warnings[0]), text("Disconnect"));
            press(warnings[0]->getOkButton());
            frame(0);
            EXPECT_TRUE(leftTheGame());
            session = nullptr;
            continue;
        }
        EXPECT_TRUE(warnings.empty());
        EXPECT_FALSE(leftTheGame());
        const size_t from = server.receivedCount();  // the link is closed
        const size_t connections = server.connectionCount();
        session->getDelegate()->sendContinue();
        ASSERT_TRUE(server.waitForConnection(kWaitMs, connections + 1, pump()));
        ASSERT_TRUE(server.waitForMessage(gcfake::Match::id(1), kWaitMs, from, pump()).has_value());
        EXPECT_EQ(sentSince(from), std::vector<std::string>{clientText(1, {kRoom, kAccount, kLoginKey})})
            << "the login again, and no continue request over the closed link";
        leaveGame();
    }
}

TEST_F(SessionTest, ContinueWhileConnectedSendsTheGamesContinueRequest) {
    const std::pair<int, int> rows[] = {{GAME_NIUNIU, 101}, {GAME_TEXAS, 26}, {GAME_DIZHU, 101}};
    for (const auto& [game, id] : rows) {
        SCOPED_TRACE("game " + std::to_string(game));
        ASSERT_NE(enterAndLogin(game), nullptr);
        const size_t from = mark();
        const size_t connections = server.connectionCount();
        session->getDelegate()->sendContinue();
        EXPECT_EQ(sentSince(from), std::vector<std::string>{clientText(id)});
        EXPECT_EQ(server.connectionCount(), connections);
        leaveGame();
    }
}

TEST_F(SessionTest, ConnectTimeoutShowsItsBoxWhoseButtonLeaves) {
    gcfake::FullBacklogListener pending;
    if (!pending.start()) GTEST_SKIP() << "the system does not keep a connect pending";
    PlatformInfo::getInstance()->setPort(pending.port());
    SocketServer::sharedDelegate()->setSoTimeout(1);
    ASSERT_NE(enter(GAME_BACCARAT), nullptr);
    advance(0.9f);
    EXPECT_TRUE(boxes<UIWarning>().empty());
    advance(0.3f);
    auto warnings = boxes<UIWarning>();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(textOf(warnings[0]), text("Connect_Timeout"));
    press(warnings[0]->getOkButton());
    frame(0);
    EXPECT_TRUE(leftTheGame());
}

TEST_F(SessionTest, MarqueeGoesToTheNoticeLineOfTheGamesThatShowIt) {
    ASSERT_NE(enterAndLogin(GAME_FISHING), nullptr);
    ASSERT_NE(session->getNoticeLine(), nullptr);
    serverSends(91, {"big catch#3"});
    EXPECT_TRUE(session->getNoticeLine()->isRolling());
    EXPECT_EQ(session->getNoticeLine()->getLabel()->getString(), "big catch");
    EXPECT_EQ(session->getNoticeLine()->getPassesLeft(), 3);
    leaveGame();

    ASSERT_NE(enterAndLogin(GAME_BACCARAT), nullptr);
    EXPECT_EQ(session->getNoticeLine(), nullptr);
    serverSends(91, {"big catch#3"});
    EXPECT_TRUE(boxes<UIWarning>().empty());
}

// A game that owns its corner controls: the session builds no corner menu and no notice line and
// listens for no back key; the rest of the session runs as the game's row says.
class OwnControlsScene : public GameSessionScene {
protected:
    bool ownsCornerControls() const override { return true; }

private:
    friend class GameSessionScene;
    OwnControlsScene() = default;
};

TEST_F(SessionTest, AGameThatOwnsItsCornerControlsGetsNoneFromTheSession) {
    engine::Scene* scene = GameSessionScene::createSceneFor<OwnControlsScene>(GAME_JINHUA);
    ASSERT_NE(scene, nullptr);
    session = dynamic_cast<GameSessionScene*>(scene->getChildren().front());
    engine::Director::getInstance()->replaceScene(scene);
    frame(0);
    ASSERT_TRUE(server.waitForConnection(10000, 1, pump()));
    EXPECT_EQ(session->getMainMenu(), nullptr);
    EXPECT_EQ(session->getNoticeLine(), nullptr);
    pressBackKey();
    EXPECT_TRUE(boxes<UIDialog>().empty());
    serverSends(254, {"still here"});
    EXPECT_EQ(boxes<UIWarning>().size(), 1u);
    leaveGame();
}

TEST(MarqueeField, TextAndPassesAreCutAtTheLastHash) {
    struct Case {
        const char* field;
        const char* text;
        int passes;
    } cases[] = {{"hello#3", "hello", 3}, {"a#b#2", "a#b", 2}, {"no passes", "no passes", 0}, {"#", "", 0}, {"x#", "x", 0}};
    for (const auto& c : cases) {
        std::string text;
        int passes = -1;
        GameSessionDelegate::parseMarquee(c.field, text, passes);
        EXPECT_EQ(text, c.text) << c.field;
        EXPECT_EQ(passes, c.passes) << c.field;
    }
}

}  // namespace
}  // namespace sessiontest
