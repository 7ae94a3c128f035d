// The three-card points table driven by the fake game server's wire texts in what is its own: the
// room label, the music, the hands with their badges and voices, the settlement's hand names, the
// resumed round and the way out. What the grab tables do alike is in GrabTableSceneTest.cpp.
#include <gtest/gtest.h>

#include <set>

#include "core/ui/UIDialog.h"
#include "core/ui/UIWarning.h"
#include "engine/base/Log.h"
#include "engine/platform/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/TextAtlas.h"
#include "games/seat/UIPlayerNode.h"
#include "resources/ResourceTables.h"
#include "tests/games/seat/LoadingRunFrames.h"
#include "tests/games/seat/points/YETableFixture.h"

namespace yetest {
namespace {

// The house cut shows as a whole percentage of the room's commission, cut down.
TEST_F(YETableTest, TheRoomLabelShowsTheHouseCutInPercent) {
    ASSERT_NE(enterTable(), nullptr);
    const struct {
        const char* commission;
        const char* label;
    } cases[] = {{"0.05", "Hall(抽水:5%)"}, {"0.1", "Hall(抽水:10%)"}, {"0.259", "Hall(抽水:25%)"}, {"0", "Hall(抽水:0%)"}};
    for (const auto& c : cases) {
        send(std::string("1@r&me&k&100&Hall&") + c.commission + "&2");
        EXPECT_EQ(stringOf(rootChild("Text_roomname")), c.label) << c.commission;
    }
}

// The music is one of two, drawn with the engine's random: a draw of 0 plays the second file.
TEST_F(YETableTest, TheMusicIsDrawnFromTheTwoTunes) {
    const struct {
        int draw;
        const char* music;
    } cases[] = {{0, "Sound/yeyeye/ye_bg2.mp3"}, {1, "Sound/yeyeye/ye_bg1.mp3"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.music);
        unsigned seed = 1;
        for (;; ++seed) {
            engine::seed(seed);
            if (engine::random(0, 1) == c.draw) break;
        }
        engine::seed(seed);
        clearPlays();
        ASSERT_NE(enterTable(), nullptr);
        const auto& history = engine::AudioEngine::getInstance()->history();
        ASSERT_FALSE(history.empty());
        EXPECT_EQ(history.front().file, c.music);
        EXPECT_TRUE(history.front().loop);
        leaveGame();
    }
}

TEST_F(YETableTest, FiveSeatsDealFifteenCardsTheLastLandingAfterTwoPointOneSeconds) {
    ASSERT_NE(enterTable(), nullptr);
    send(kLogin);
    send("10@x&y&0&100&0&2&s0#a#1#0#0#0#0#0#;s1#b#1#0#0#0#0#0#;s2#c#1#0#0#0#0#0#;s3#d#1#0#0#0#0#0#;s4#e#1#0#0#0#0#0#");
    send("17@");
    advance(2.09f);
    EXPECT_FALSE(visible(table->getHandNode(3)->getSpriteCard(2))) << "the last card, the seat above the banker's";
    EXPECT_TRUE(visible(table->getHandNode(4)->getSpriteCard(2)));
    advance(0.02f);
    EXPECT_TRUE(visible(table->getHandNode(3)->getSpriteCard(2)));
}

// A hand shown: its cards face up, the badge of its type (the points picture in the points
// badge) and its voice; a hand without points shows no badge, looks up no picture and is silent.
TEST_F(YETableTest, HandsShowTheirTypesBadgeAndVoice) {
    const struct {
        int type;
        std::array<bool, 3> badges;  // points, three faces, bomb
        const char* picture;         // of the points badge ("" when it does not show)
        const char* voice;           // "" none
    } cases[] = {
        {0, {false, false, false}, "", ""},
        {1, {true, false, false}, "Yeyeye/sangong_px_01.png", "ye_1dian"},
        {7, {true, false, false}, "Yeyeye/sangong_px_07.png", "ye_7dian"},
        {10, {true, false, false}, "Yeyeye/sangong_px_010.png", "ye_10dian"},
        {11, {false, true, false}, "", "ye_sangong"},
        {12, {false, false, true}, "", "ye_zhadan"},
    };
    dealt();
    for (const auto& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type));
        clearPlays();
        engine::LogCapture log;
        send("19@2#40,41,42#" + std::to_string(c.type) + "#42");
        EXPECT_EQ(plays(), *c.voice ? Texts{sound(c.voice)} : Texts{});
        EXPECT_EQ(badges(kBob), c.badges);
        if (*c.picture) {
            EXPECT_EQ(frameOf(table->getHandNode(kBob)->getPointsNode()->getChildByName("jidian")), c.picture);
        }
        EXPECT_TRUE(cardsShown(kBob));
        EXPECT_EQ(frameOf(table->getHandNode(kBob)->getSpriteCard(2)), "Public/Card/spade3.png");
        EXPECT_FALSE(log.contains("not found")) << log.joined();
    }
}

TEST_F(YETableTest, AllHandsShowTheHandsNotShownYet) {
    dealt();
    send("19@1#1,2,3#6#3");
    EXPECT_EQ(badges(kMe), (std::array<bool, 3>{true, false, false}));
    clearPlays();
    send("20@1#1#1,2,3#6#3;0#0#14,15,16#0#16;2#0#27,28,29#11#29");
    EXPECT_EQ(plays(), Texts{sound("ye_sangong")}) << "the own hand was on show; zed's has no points";
    EXPECT_EQ(badges(kZed), (std::array<bool, 3>{false, false, false}));
    EXPECT_TRUE(cardsShown(kZed));
    EXPECT_EQ(badges(kBob), (std::array<bool, 3>{false, true, false}));
}

// Show-down and settlement: the coins with the bonus, the heartbeat off and the result list open
// with the hand names; its continue button asks for the next hand and resets the hands.
TEST_F(YETableTest, SettlementOpensTheResultListWhoseContinueAsksForTheNextHand) {
    dealt();
    send("18@10");
    advance(2);
    send("22@1#10#1,2,3#6#3;0#0#14,15,16#0#16;2#0#27,28,29#11#29");
    EXPECT_EQ(stringOf(rootChild("Text_gold")), "105.00");
    EXPECT_FALSE(visible(table->getShowTip()));
    send("60@1&0#zed#0#2#-2#0;1#me#0#5#10#6;2#bob#1#0#-8#11");
    EXPECT_TRUE(visible(table->getResultLayer()));
    EXPECT_FALSE(table->isHeartBeatRunning());
    advance(0.7f);
    YEUIResultLayer* result = table->getResultLayer();
    EXPECT_EQ(stringOf(result->getColumn(SeatHandResultLayer::PAIXING)->getItem(0)), text("yeyeye_6dian"));
    EXPECT_EQ(stringOf(result->getColumn(SeatHandResultLayer::PAIXING)->getItem(2)), text("yeyeye_yeyeye"));

    const size_t from = mark();
    clearPlays();
    press(result->getContinueButton());
    EXPECT_EQ(sentSince(from), Texts{clientText(101)});
    EXPECT_EQ(plays(), Texts{sound("ye_btn_click")});
    EXPECT_FALSE(visible(result));
    EXPECT_TRUE(visible(table->getWaitingNode()));
    for (int view = 0; view < 5; ++view) {
        EXPECT_FALSE(visible(table->getPlayerNode(view))) << view;
        EXPECT_FALSE(cardsShown(view)) << view;
        EXPECT_EQ(badges(view), (std::array<bool, 3>{false, false, false})) << view;
    }
    EXPECT_FALSE(visible(table->getBankerMarker()));
}

// A snapshot of a round in progress brings back the banker, the badges of the hands on show and
// the cards of the seats in the round.
TEST_F(YETableTest, SnapshotOfARoundInProgressRestoresTheHands) {
    ASSERT_NE(enterTable(), nullptr);
    send(kLogin);
    send("10@x&y&1&90&11&2&sz#zed#1#1#14,15,16#12#16#2#;sm#me#1#0#1,2,3#6#3#5#;sb#bob#1#1#27,28,29#4#29#0#");
    EXPECT_TRUE(visible(table->getBankerMarker()));
    EXPECT_EQ(table->getBankerMarker()->getPosition(), table->getStakeBed(kBob)->getPosition());
    EXPECT_EQ(badges(kZed), (std::array<bool, 3>{false, false, true}));
    EXPECT_EQ(badges(kBob), (std::array<bool, 3>{true, false, false}));
    EXPECT_EQ(frameOf(table->getHandNode(kBob)->getPointsNode()->getChildByName("jidian")), "Yeyeye/sangong_px_04.png");
    EXPECT_EQ(badges(kMe), (std::array<bool, 3>{false, false, false})) << "the own hand is not on show";
    for (int view : {kMe, kZed, kBob}) EXPECT_TRUE(cardsShown(view)) << view;
    EXPECT_EQ(frameOf(table->getHandNode(kMe)->getSpriteCard(0)), "Public/Card/club1.png");
}

// The own cards are set without touching their visibility; a hand on show gets its badge.
TEST_F(YETableTest, OwnCardsSetTheHandAndShowItsState) {
    const struct {
        const char* text;
        std::array<bool, 3> badges;
    } cases[] = {
        {"51@1#0#1,2,3#6#3", {false, false, false}},
        {"51@1#1#1,2,3#6#3", {true, false, false}},
        {"51@1#1#11,12,13#11#13", {false, true, false}},
        {"51@1#1#1,2,3#0#3", {false, false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        seatThree();
        send(c.text);
        EXPECT_TRUE(visible(table->getHandNode(kMe)));
        EXPECT_EQ(badges(kMe), c.badges);
        EXPECT_NE(frameOf(table->getHandNode(kMe)->getSpriteCard(1)), "Public/Card/poker.png");
        EXPECT_FALSE(cardsShown(kMe)) << "the deal shows them";
        leaveGame();
    }
}

// The back key asks "WantToExitGame"; its OK sends the cancel-group and leave messages, stops the
// sounds, closes the connection and opens the hall.
TEST_F(YETableTest, BackKeyAndOkLeaveTheTable) {
    seatThree();
    auto* audio = engine::AudioEngine::getInstance();
    ASSERT_FALSE(audio->history().empty());
    const int music = audio->history().front().id;
    const auto from = okTheExitQuestion();
    ASSERT_TRUE(from);
    frame(0);
    session = table = nullptr;
    ASSERT_TRUE(server.waitForDisconnect(kWaitMs, pump()));
    const auto all = server.received();
    EXPECT_EQ(Texts(all.begin() + long(*from), all.end()), (Texts{clientText(8), clientText(102)}));
    EXPECT_EQ(audio->getState(music), engine::AudioState::None);
    EXPECT_TRUE(leftTheGame());
}

}  // namespace
}  // namespace yetest

namespace yetest {
namespace {

// Every frame the table's layouts, its hands' badges, tips and banker mark name is in a sheet of
// the points game's loading run, so nothing shows blank after the loading screen.
TEST_F(YETableTest, EveryFrameOfTheTableIsInASheetTheLoadingScreenLoads) {
    auto* frames = seattable::framesOfLoadingRun(GAME_YEYEYE);
    std::set<std::string> names;
    seattable::addLayoutFrames(names, {"YEGameScene.csb", "YEHandCardNode.csb", "YEMainOperatorNode.csb",
                                       "YEMainOperatorNode2.csb", "YEPlayerNode.csb", "YEResultNode.csb",
                                       "Action/yeyeye/sg_xg_jidian.csb", "Action/yeyeye/sg_xg_sangong.csb",
                                       "Action/yeyeye/sg_xg_zhadan.csb", "Action/yeyeye/sg_ts_zhunbeikaipai.csb",
                                       "Action/niuniu/nn_ts_fenzuzhong_1.csb", "Action/niuniu/nn_ts_dengdaixiazhu.csb"});
    for (const std::string& name : YEHandPicTable)
        if (!name.empty()) names.insert(name);
    for (const std::string& name : YEUserTipPicTable) names.insert(name);
    names.insert(YETable::kFiles.bankerFrame);
    for (int code = 0; code < kCardCodeCount; ++code) names.insert(cardPicture(code));
    EXPECT_GT(names.size(), 70u);
    for (const std::string& name : names) EXPECT_NE(frames->getSpriteFrameByName(name), nullptr) << name;
}

}  // namespace
}  // namespace yetest
