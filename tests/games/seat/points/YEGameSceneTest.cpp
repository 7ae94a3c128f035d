// The three-card points table driven by the fake game server's wire texts, phase by phase: what
// the nodes show, which sounds play and what the player's buttons send.
#include <gtest/gtest.h>

#include "core/ui/UIDialog.h"
#include "core/ui/UIWarning.h"
#include "engine/base/Log.h"
#include "engine/platform/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/TextAtlas.h"
#include "tests/games/seat/points/YETableFixture.h"

namespace yetest {
namespace {

TEST_F(YETableTest, LoginShowsTheWaitingAnimationAndTheLabelsThenTheSnapshotSeatsThePlayers) {
    ASSERT_NE(enterTable(), nullptr);
    for (int view = 0; view < 5; ++view) EXPECT_FALSE(visible(table->getPlayerNode(view))) << view;
    const size_t from = mark();
    send(kLogin);
    EXPECT_TRUE(visible(table->getWaitingNode()));
    EXPECT_TRUE(table->getWaitingNode()->getNumberOfRunningActions() > 0) << "its timeline loops";
    EXPECT_EQ(stringOf(rootChild("Text_roomname")), "Hall(抽水:10%)");
    EXPECT_EQ(stringOf(rootChild("Text_gold")), "100.00");
    EXPECT_EQ(stringOf(table->getPlayerNode(kMe)->getNameLabel()), "me");
    EXPECT_EQ(sentSince(from), Texts{clientText(91)}) << "one marquee request";

    clearPlays();
    send("10@x&y&1&87.5&0&-1&sz#zed#1#0#0#0#0#3#Xian;sm#me#1#0#0#0#0#0#Shanghai;sb#bob#1#0#0#0#0#0#Beijing");
    EXPECT_FALSE(visible(table->getWaitingNode()));
    EXPECT_TRUE(table->isHeartBeatRunning());
    EXPECT_EQ(stringOf(rootChild("Text_gold")), "87.50");
    const struct {
        int view;
        const char* name;
        const char* address;
        const char* stake;
    } seats[] = {{kMe, "me", "Shanghai", "0"}, {kBob, "bob", "Beijing", "0"}, {kZed, "zed", "Xian", "3"}};
    for (const auto& s : seats) {
        SCOPED_TRACE(s.name);
        EXPECT_TRUE(visible(table->getPlayerNode(s.view)));
        EXPECT_EQ(stringOf(table->getPlayerNode(s.view)->getNameLabel()), s.name);
        EXPECT_EQ(stringOf(table->getPlayerNode(s.view)->getAddressLabel()), s.address);
        EXPECT_TRUE(visible(table->getStakeLabel(s.view)));
        EXPECT_TRUE(visible(table->getStakeBed(s.view)));
        EXPECT_EQ(stringOf(table->getStakeLabel(s.view)), s.stake);
    }
    for (int view : {2, 3}) EXPECT_FALSE(visible(table->getPlayerNode(view))) << view;
    EXPECT_EQ(plays(), Texts{sound("ye_game_start")});
}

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

// The grab: only the own prompt opens the grab panel; every answer for the own seat closes it,
// pressed or not; the buttons send the answer.
TEST_F(YETableTest, GrabPanelOpensForTheOwnPromptAndClosesOnTheOwnAnswer) {
    seatThree();
    send("12@10&2");
    EXPECT_TRUE(visible(table->getPlayerNode(kBob)->getRing()));
    EXPECT_FALSE(visible(table->getGrabPanel()));
    send("12@10&1");
    EXPECT_TRUE(visible(table->getGrabPanel()));
    send("13@1&0");
    EXPECT_FALSE(visible(table->getGrabPanel())) << "closed though no button was pressed";
    EXPECT_FALSE(visible(table->getPlayerNode(kMe)->getRing()));

    const struct {
        const char* button;
        std::string sent;
    } cases[] = {{"Button_qz", clientText(12, {"1"})}, {"Button_bqz", clientText(12, {"0"})}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        send("12@10&1");
        ASSERT_TRUE(visible(table->getGrabPanel()));
        const size_t from = mark();
        clearPlays();
        press(table->getGrabPanel()->getChildByName(c.button));
        EXPECT_EQ(sentSince(from), Texts{c.sent});
        EXPECT_FALSE(visible(table->getGrabPanel()));
        EXPECT_EQ(plays(), Texts{sound("ye_btn_click")});
    }
}

TEST_F(YETableTest, GrabAnswersShowTheirTipAndTheGrabberGetsTheBankerMarker) {
    seatThree();
    clearPlays();
    send("13@0&0");
    YEUIPlayerNode* zed = table->getPlayerNode(kZed);
    EXPECT_EQ(frameOf(zed->getTip()), "Yeyeye/sangong_ts_buqiang.png");
    EXPECT_TRUE(visible(zed->getTip()));
    EXPECT_FALSE(visible(table->getBankerMarker()));

    send("13@2&1");
    EXPECT_EQ(frameOf(table->getPlayerNode(kBob)->getTip()), "Yeyeye/sangong_ts_qiangzhuang.png");
    EXPECT_TRUE(visible(table->getBankerMarker()));
    EXPECT_EQ(table->getBankerMarker()->getPosition(), table->getStakeBed(kBob)->getPosition());
    EXPECT_FALSE(visible(table->getStakeLabel(kBob)));
    EXPECT_FALSE(visible(table->getStakeBed(kBob)));
    EXPECT_EQ(plays(), (Texts{sound("ye_buqiang_femal"), sound("ye_qiangzhuang_femal")}));
}

// The stakes: the own banker gets no stake panel while the others' rings run; a stake button sends
// its value with two decimals and the stakes fill the labels.
TEST_F(YETableTest, StakePanelIsTheOwnSeatsWhenItMayStakeAndItsButtonsSendTheirValue) {
    seatThree();
    send("13@1&1");  // the own seat is the banker
    send("14@8&1,2,5,10,20");
    EXPECT_FALSE(visible(table->getStakePanel()));
    EXPECT_FALSE(visible(table->getPlayerNode(kMe)->getRing()));
    EXPECT_TRUE(visible(table->getPlayerNode(kBob)->getRing()));
    EXPECT_TRUE(visible(table->getPlayerNode(kZed)->getRing()));
    EXPECT_TRUE(visible(table->getStakeTip()));
    EXPECT_FALSE(visible(table->getShowTip()));
    leaveGame();

    bobIsBanker();
    send("14@8&1,2.5,5,10,20");
    ASSERT_TRUE(visible(table->getStakePanel()));
    const char* values[] = {"1", "2.5", "5", "10", "20"};
    for (int i = 0; i < 5; ++i) {
        auto* atlas = table->getStakePanel()->getChildByName<engine::ui::TextAtlas*>("AtlasLabel_" + std::to_string(i + 1));
        ASSERT_NE(atlas, nullptr) << i;
        EXPECT_EQ(atlas->getString(), values[i]);
    }
    EXPECT_FALSE(visible(table->getPlayerNode(kBob)->getRing())) << "the banker";
    const size_t from = mark();
    press(table->getStakePanel()->getChildByTag(803));
    EXPECT_EQ(sentSince(from), Texts{clientText(15, {"5.00"})});
    EXPECT_FALSE(visible(table->getStakePanel()));

    clearPlays();
    send("15@1&5");
    EXPECT_EQ(stringOf(table->getStakeLabel(kMe)), "5");
    EXPECT_EQ(stringOf(rootChild("Text_gold")), "95.00");
    send("16@0#2.5");
    EXPECT_EQ(stringOf(table->getStakeLabel(kZed)), "2.5");
    EXPECT_EQ(stringOf(rootChild("Text_gold")), "95.00") << "another seat's stake leaves the own coins";
    EXPECT_EQ(plays(), (Texts{sound("ye_chip"), sound("ye_chip")}));
}

// Each pass of the deal gives the banker its card first, then the seats below it down and round;
// each real card shows when its flying copy lands, (k + 1) x 0.14 s after the deal.
TEST_F(YETableTest, DealGoesBackwardFromTheBankerOneCardEachPass) {
    const struct {
        int own;
        int banker;
        int count;
        std::vector<int> views;  // of one pass
    } cases[] = {
        {0, 2, 5, {2, 1, 0, 4, 3}},
        {0, 0, 3, {0, 2, 1}},
        {0, -1, 4, {3, 2, 1, 0}},
        {2, 2, 5, {0, 4, 3, 2, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("own " + std::to_string(c.own) + ", banker " + std::to_string(c.banker));
        ASSERT_NE(enterTable(), nullptr);
        send(kLogin);
        std::string records;
        for (int seat = 0; seat < c.count; ++seat) {
            records += (seat ? ";s" : "s") + std::to_string(seat) + "#p" + std::to_string(seat) + "#1#0#0#0#0#0#";
        }
        send("10@x&y&" + std::to_string(c.own) + "&100&0&" + std::to_string(c.banker) + "&" + records);
        send("51@" + std::to_string(c.own) + "#0#14,15,16#0#16");
        clearPlays();
        send("17@");
        EXPECT_FALSE(cardsShown(0));
        advance(0.07f);
        const size_t cards = 3 * c.views.size();
        for (size_t k = 0; k < cards; ++k) {
            advance(0.14f);  // halfway between card k's landing and the next one's
            for (size_t j = 0; j < cards; ++j) {
                const int view = c.views[j % c.views.size()];
                const int card = int(j / c.views.size());
                EXPECT_EQ(visible(table->getHandNode(view)->getSpriteCard(card)), j <= k)
                    << "card " << card << " of view " << view << " after " << k + 1 << " landings";
            }
        }
        EXPECT_EQ(playCount(sound("ye_outCard")), cards);
        EXPECT_EQ(frameOf(table->getHandNode(0)->getSpriteCard(0)), "Public/Card/diamond1.png") << "own cards face up";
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

// The show button and the show tip come together after half a second a player, unless the own
// hand was shown before.
TEST_F(YETableTest, ShowButtonAndShowTipWaitHalfASecondPerPlayer) {
    const struct {
        const char* ownShownAt;  // a text showing the own hand at 0.5 s ("" none)
        bool button;
    } cases[] = {{"", true}, {"19@0#1,2,3#6#3", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ownShownAt);
        ASSERT_NE(enterTable(), nullptr);
        send(kLogin);
        // Four players; seat 3 showed its hand before.
        send("10@x&y&0&100&0&0&s0#a#1#0#0#0#0#0#;s1#b#1#0#0#0#0#0#;s2#c#1#0#0#0#0#0#;s3#d#1#1#0#0#0#0#");
        send("18@10");
        for (int seat = 0; seat < 3; ++seat) EXPECT_TRUE(visible(table->getPlayerNode(seat)->getRing())) << seat;
        EXPECT_FALSE(visible(table->getPlayerNode(3)->getRing())) << "a seat that showed gets no ring";
        advance(0.5f);
        if (*c.ownShownAt) send(c.ownShownAt);
        advance(1.45f);
        EXPECT_FALSE(visible(table->getShowButton()));
        EXPECT_FALSE(visible(table->getShowTip()));
        advance(0.1f);
        EXPECT_EQ(visible(table->getShowButton()), c.button);
        EXPECT_TRUE(visible(table->getShowTip()));
        EXPECT_FALSE(visible(table->getStakeTip()));
        if (c.button) {
            const size_t from = mark();
            press(table->getShowButton());
            EXPECT_EQ(sentSince(from), Texts{clientText(19)});
            EXPECT_FALSE(visible(table->getShowButton()));
        }
        leaveGame();
    }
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

// Show-down and settlement: the coins with the bonus, the win or lose sound of the own entry of
// that settlement (none without one), the heartbeat off and the result list open; its continue
// button asks for the next hand and resets the table.
TEST_F(YETableTest, SettlementSoundsTheOwnEntryAndContinueAsksForTheNextHand) {
    dealt();
    send("18@10");
    advance(2);
    send("22@1#10#1,2,3#6#3;0#0#14,15,16#0#16;2#0#27,28,29#11#29");
    EXPECT_EQ(stringOf(rootChild("Text_gold")), "105.00");
    EXPECT_FALSE(visible(table->getShowTip()));

    const struct {
        const char* settlement;
        Texts sounds;
    } cases[] = {
        {"60@1&1#me#0#5#-10#6;2#bob#1#0#10#11", {sound("ye_lose")}},
        {"60@1&0#zed#0#2#-2#0;1#me#0#5#10#6;2#bob#1#0#-8#11", {sound("ye_win")}},
        {"60@1&2#bob#1#0#8#11;0#zed#0#2#-2#0", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.settlement);
        clearPlays();
        send(c.settlement);
        EXPECT_EQ(plays(), c.sounds);
        EXPECT_TRUE(visible(table->getResultLayer()));
        EXPECT_FALSE(table->isHeartBeatRunning());
    }
    advance(0.7f);
    YEUIResultLayer* result = table->getResultLayer();
    EXPECT_EQ(stringOf(result->getColumn(SeatHandResultLayer::PAIXING)->getItem(0)), text("yeyeye_6dian"));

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

TEST_F(YETableTest, PlayersWhoDropAndComeBackAreMarked) {
    seatThree();
    YEUIPlayerNode* bob = table->getPlayerNode(kBob);
    send("119@2");
    EXPECT_TRUE(visible(bob->getTip()));
    EXPECT_EQ(frameOf(bob->getTip()), "Yeyeye/sangong_ts_diaoxian.png.png");
    EXPECT_FALSE(visible(bob->getNameLabel()));
    send("120@2");
    EXPECT_FALSE(visible(bob->getTip()));
    EXPECT_TRUE(visible(bob->getNameLabel()));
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
    ASSERT_TRUE(server.waitForDisconnect(2000, pump()));
    const auto all = server.received();
    EXPECT_EQ(Texts(all.begin() + long(*from), all.end()), (Texts{clientText(8), clientText(102)}));
    EXPECT_EQ(audio->getState(music), engine::AudioState::None);
    EXPECT_TRUE(leftTheGame());
}

}  // namespace
}  // namespace yetest
