// The table of session rules: row i is game i + 1, and a lookup never hands out a row of another
// game.
#include "games/session/GameSessionRules.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/base/Log.h"
#include "lobby/PlatformInfo.h"

namespace {

TEST(GameSessionRulesTest, EveryGameHasItsOwnRowAndNothingElseHasOne) {
    for (int game = kFirstGameId; game <= kLastGameId; ++game) {
        const GameSessionRules* rules = gameSessionRules(game);
        ASSERT_NE(rules, nullptr) << "game " << game << ": its row names another game";
        EXPECT_EQ(rules->gameId, game);
        EXPECT_FALSE(rules->title.empty()) << "game " << game;
    }
    for (int other : {int(GAME_HALL), -1, kLastGameId + 1, int(GAME_LOGIN)}) EXPECT_EQ(gameSessionRules(other), nullptr) << other;
}

// The seat tables leave with MsgCancelGroup and then their own leave message, which the seat
// delegate's sendExit sends alone.
TEST(GameSessionRulesTest, SeatTablesEndTheirLeaveWithTheGamesLeaveMessage) {
    for (PLATFORM_GAMELIST game : {GAME_TEXAS, GAME_SHOWHAND, GAME_JINHUA, GAME_NIUNIU, GAME_YEYEYE}) {
        const GameSessionRules& rules = *gameSessionRules(game);
        EXPECT_EQ(rules.leaveMessages, (std::vector<int>{SessionMsg::MsgCancelGroup, rules.leaveGameId})) << game;
        EXPECT_EQ(rules.leaveGameId, game == GAME_TEXAS ? SessionMsg::MsgTexasLeaveGame : SessionMsg::MsgLeaveGame);
    }
}

TEST(GameSessionRulesTest, ARowOfAnotherGameIsRefusedWithALogLine) {
    GameSessionRules rows[3];
    rows[0].gameId = 1;
    rows[1].gameId = 3;  // the rows of games 2 and 3 swapped
    rows[2].gameId = 2;
    engine::LogCapture log;
    EXPECT_EQ(findSessionRules(rows, 3, 1), &rows[0]);
    EXPECT_TRUE(log.lines().empty()) << log.joined();
    EXPECT_EQ(findSessionRules(rows, 3, 2), nullptr);
    EXPECT_EQ(findSessionRules(rows, 3, 3), nullptr);
    EXPECT_TRUE(log.contains("session rules: row 1 is game 3, not game 2")) << log.joined();
    EXPECT_TRUE(log.contains("session rules: row 2 is game 2, not game 3")) << log.joined();
    log.clear();
    for (int outside : {0, 4, -5}) EXPECT_EQ(findSessionRules(rows, 3, outside), nullptr) << outside;
    EXPECT_TRUE(log.lines().empty()) << "an id outside the table is no fault of the table";
}

}  // namespace
