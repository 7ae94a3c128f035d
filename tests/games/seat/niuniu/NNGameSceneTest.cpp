// The niuniu table driven by the fake game server's wire texts in what is its own: the plain and
// arranged hands with their pictures and voices, the settlement's hand names, the resumed round.
// What the grab tables do alike is in GrabTableSceneTest.cpp.
#include <gtest/gtest.h>

#include "core/ui/UIWarning.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/TextAtlas.h"
#include "tests/games/seat/niuniu/NNTableFixture.h"

namespace nntest {
namespace {

// A hand shown: a niu on the arranged hand with its picture (gold niu with its own animation),
// no niu on the plain hand with the no-niu animation; the cards face up; the type's voice.
TEST_F(NNTableTest, HandsShowTheirTypeWithItsPictureAndVoice) {
    const struct {
        int type;
        const char* picture;  // of the niu animation ("" none)
        const char* voice;
    } cases[] = {
        {0, "", "nn_wuniu_femal"},
        {3, "Niuniu/niuniu_niu_03.png", "nn_niu3_femal"},
        {9, "Niuniu/niuniu_niu_09.png", "nn_niu9_femal"},
        {10, "Niuniu/niuniu_niu.png", "nn_niuniu_femal"},
        {11, "", "nn_jinniu_femal"},
    };
    dealt();
    for (const auto& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type));
        clearPlays();
        send("19@2#40,41,42,43,44#" + std::to_string(c.type) + "#44");
        NNHandCardNode* plain = table->getHandNode(kBob);
        NNHandCardNode2* arranged = table->getHandNode2(kBob);
        EXPECT_EQ(plays(), Texts{sound(c.voice)});
        EXPECT_EQ(visible(plain), c.type == 0);
        EXPECT_EQ(visible(arranged), c.type != 0);
        if (c.type == 0) {
            EXPECT_TRUE(visible(plain->getResultNode()));
        }
        if (*c.picture) {
            EXPECT_TRUE(visible(arranged->getNiuNode()));
            EXPECT_FALSE(visible(arranged->getGoldNode()));
            EXPECT_EQ(frameOf(arranged->getNiuNode()->getChildByName("Node_1")->getChildByName("niuji")), c.picture);
        }
        if (c.type == 11) {
            EXPECT_TRUE(visible(arranged->getGoldNode()));
            EXPECT_FALSE(visible(arranged->getNiuNode()));
        }
        EXPECT_TRUE(cardsShown(kBob));
        EXPECT_EQ(frameOf(plain->getSpriteCard(4)), "Public/Card/spade5.png");
        EXPECT_EQ(frameOf(arranged->getSpriteCard(4)), "Public/Card/spade5.png");
    }
}

TEST_F(NNTableTest, AllHandsShowTheHandsNotShownYet) {
    dealt();
    send("19@1#1,2,3,4,5#3#5");
    clearPlays();
    send("20@1#1#1,2,3,4,5#3#5;0#0#14,15,16,17,18#0#18;2#0#27,28,29,30,31#11#31");
    EXPECT_EQ(plays(), (Texts{sound("nn_wuniu_femal"), sound("nn_jinniu_femal")})) << "the own hand was on show";
    EXPECT_TRUE(visible(table->getHandNode(kZed)->getResultNode()));
    EXPECT_TRUE(visible(table->getHandNode2(kBob)->getGoldNode()));
    EXPECT_TRUE(visible(table->getHandNode2(kMe)));
}

// Show-down and settlement: the coins with the bonus, the win or lose sound, the heartbeat off
// and the result list open; its continue button asks for the next hand and resets the table.
TEST_F(NNTableTest, SettlementOpensTheResultListWhoseContinueAsksForTheNextHand) {
    dealt();
    send("18@10");
    advance(2);
    send("22@1#10#1,2,3,4,5#3#5;0#0#14,15,16,17,18#0#18;2#0#27,28,29,30,31#11#31");
    EXPECT_EQ(stringOf(rootChild("Text_gold")), "105.00");
    EXPECT_FALSE(visible(table->getArrangeTip()));
    clearPlays();
    send("60@1&0#zed#0#2#-2#0;1#me#0#5#10#3;2#bob#1#0#-8#11");
    EXPECT_EQ(plays(), Texts{sound("nn_win")});
    EXPECT_FALSE(table->isHeartBeatRunning());
    NNUIResultLayer* result = table->getResultLayer();
    EXPECT_TRUE(visible(result));
    advance(0.7f);
    engine::ui::ListView* names = result->getColumn(SeatHandResultLayer::NICKNAME);
    ASSERT_EQ(names->getItems().size(), 3u);
    EXPECT_TRUE(visible(names));
    EXPECT_EQ(stringOf(names->getItem(0)), "me");
    EXPECT_EQ(stringOf(names->getItem(1)), "zed");
    EXPECT_EQ(stringOf(names->getItem(2)), "bob");
    EXPECT_EQ(stringOf(result->getColumn(SeatHandResultLayer::PAIXING)->getItem(2)), "金牛");
    EXPECT_EQ(stringOf(result->getColumn(SeatHandResultLayer::DIZHU)->getItem(2)), " ");
    EXPECT_EQ(stringOf(result->getColumn(SeatHandResultLayer::COIN)->getItem(0)), "10");

    const size_t from = mark();
    clearPlays();
    press(result->getContinueButton());
    EXPECT_EQ(sentSince(from), Texts{clientText(101)});
    EXPECT_EQ(plays(), Texts{sound("nn_btn_click")});
    EXPECT_FALSE(visible(result));
    EXPECT_TRUE(visible(table->getWaitingNode()));
    for (int view = 0; view < 5; ++view) {
        EXPECT_FALSE(visible(table->getPlayerNode(view))) << view;
        EXPECT_FALSE(visible(table->getStakeLabel(view))) << view;
        EXPECT_TRUE(visible(table->getHandNode(view))) << view;
        EXPECT_FALSE(cardsShown(view)) << view;
        EXPECT_FALSE(visible(table->getHandNode2(view))) << view;
    }
    EXPECT_FALSE(visible(table->getBankerMarker()));
    advance(0.35f);
    EXPECT_TRUE(result->getColumn(SeatHandResultLayer::NICKNAME)->getItems().empty()) << "the list is emptied";

    send(kSnapshot);
    EXPECT_TRUE(table->isHeartBeatRunning());
    EXPECT_FALSE(visible(table->getWaitingNode()));
}

// A snapshot of a round in progress brings back the banker, the hands on show and the cards.
TEST_F(NNTableTest, SnapshotOfARoundInProgressRestoresTheHands) {
    ASSERT_NE(enterTable(), nullptr);
    send(kLogin);
    send("10@x&y&1&90&11&2&sz#zed#1#1#14,15,16,17,18#0#18#2#;sm#me#1#0#1,2,3,4,5#3#5#5#;"
         "sb#bob#1#1#27,28,29,30,31#7#31#0#");
    EXPECT_TRUE(visible(table->getBankerMarker()));
    EXPECT_EQ(table->getBankerMarker()->getPosition(), table->getStakeBed(kBob)->getPosition());
    EXPECT_FALSE(visible(table->getStakeLabel(kBob)));
    EXPECT_TRUE(visible(table->getHandNode(kZed)->getResultNode())) << "no niu on show";
    EXPECT_FALSE(visible(table->getHandNode2(kZed)));
    EXPECT_TRUE(visible(table->getHandNode2(kBob)));
    EXPECT_EQ(frameOf(table->getHandNode2(kBob)->getNiuNode()->getChildByName("Node_1")->getChildByName("niuji")),
              "Niuniu/niuniu_niu_07.png");
    EXPECT_TRUE(visible(table->getHandNode(kMe)));
    EXPECT_FALSE(visible(table->getHandNode2(kMe))) << "the own hand is not on show";
    for (int view : {kMe, kZed, kBob}) EXPECT_TRUE(cardsShown(view)) << view;
    EXPECT_EQ(frameOf(table->getHandNode(kMe)->getSpriteCard(0)), "Public/Card/club1.png");
    EXPECT_EQ(stringOf(table->getStakeLabel(kMe)), "5");
}

// The own cards: set on both hands without touching their visibility; what shows depends on
// whether the hand is on show and on its type.
TEST_F(NNTableTest, OwnCardsSetBothHandsAndShowTheirState) {
    const struct {
        const char* text;
        bool plain, arranged, noNiu;
    } cases[] = {
        {"51@1#0#1,2,3,4,5#3#5", true, false, false},
        {"51@1#1#1,2,3,4,5#3#5", false, true, false},
        {"51@1#1#1,2,3,4,5#0#5", true, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        seatThree();
        send(c.text);
        EXPECT_EQ(visible(table->getHandNode(kMe)), c.plain);
        EXPECT_EQ(visible(table->getHandNode2(kMe)), c.arranged);
        EXPECT_EQ(visible(table->getHandNode(kMe)->getResultNode()), c.noNiu);
        EXPECT_EQ(frameOf(table->getHandNode(kMe)->getSpriteCard(1)), "Public/Card/club2.png");
        EXPECT_EQ(frameOf(table->getHandNode2(kMe)->getSpriteCard(1)), "Public/Card/club2.png");
        EXPECT_FALSE(cardsShown(kMe)) << "the deal shows them";
        leaveGame();
    }
}

}  // namespace
}  // namespace nntest
