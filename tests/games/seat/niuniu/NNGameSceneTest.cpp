// The niuniu table driven by the fake game server's wire texts, phase by phase: what the nodes
// show, which sounds play and what the player's buttons send.
#include <gtest/gtest.h>

#include "core/ui/UIWarning.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/TextAtlas.h"
#include "tests/games/seat/niuniu/NNTableFixture.h"

namespace nntest {
namespace {

TEST_F(NNTableTest, LoginShowsTheWaitingAnimationAndTheLabelsThenTheSnapshotSeatsThePlayers) {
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
    for (int view : {2, 3}) {
        EXPECT_FALSE(visible(table->getPlayerNode(view))) << view;
        EXPECT_FALSE(visible(table->getStakeLabel(view))) << view;
    }
    EXPECT_EQ(plays(), Texts{sound("nn_game_start")});
}

// The grab: the prompted seat's ring runs (with the clock in its last seconds), the own prompt
// opens the grab panel, and every answer for the own seat closes it.
TEST_F(NNTableTest, GrabPromptsRunTheRingAndOnlyTheOwnPromptOpensThePanel) {
    seatThree();
    send("11@3&1,1,1");
    send("12@10&2");
    NNUIPlayerNode* bob = table->getPlayerNode(kBob);
    EXPECT_TRUE(visible(bob->getRing()));
    EXPECT_FALSE(visible(table->getGrabPanel()));
    clearPlays();
    advance(1.51f);
    EXPECT_EQ(bob->getRing()->getColor(), engine::Color3B(180, 255, 0)) << "84.9 % left";
    advance(9);
    EXPECT_FALSE(visible(bob->getRing()));
    EXPECT_EQ(playCount(sound("nn_clock")), 6u);

    send("12@10&1");
    EXPECT_TRUE(visible(table->getGrabPanel()));
    EXPECT_TRUE(visible(table->getPlayerNode(kMe)->getRing()));
    send("13@1&0");
    EXPECT_FALSE(visible(table->getGrabPanel())) << "closed though no button was pressed";
    EXPECT_FALSE(visible(table->getPlayerNode(kMe)->getRing()));
}

TEST_F(NNTableTest, GrabButtonsSendTheAnswerAndCloseThePanel) {
    seatThree();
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
        EXPECT_EQ(plays(), Texts{sound("nn_btn_click")});
    }
}

TEST_F(NNTableTest, GrabAnswersShowTheirTipAndTheGrabberGetsTheBankerMarker) {
    seatThree();
    clearPlays();
    send("13@0&0");
    NNUIPlayerNode* zed = table->getPlayerNode(kZed);
    EXPECT_EQ(frameOf(zed->getTip()), "Niuniu/niuniu_ts_buqiang.png");
    EXPECT_TRUE(visible(zed->getTip()));
    EXPECT_FALSE(visible(table->getBankerMarker()));
    EXPECT_TRUE(visible(table->getStakeLabel(kZed))) << "a seat that does not grab keeps its stake label";

    send("13@2&1");
    EXPECT_EQ(frameOf(table->getPlayerNode(kBob)->getTip()), "Niuniu/niuniu_ts_qiangzhuang.png");
    EXPECT_TRUE(visible(table->getBankerMarker()));
    EXPECT_EQ(table->getBankerMarker()->getPosition(), table->getStakeBed(kBob)->getPosition());
    EXPECT_FALSE(visible(table->getStakeLabel(kBob)));
    EXPECT_FALSE(visible(table->getStakeBed(kBob)));
    EXPECT_EQ(plays(), (Texts{sound("nn_buqiang_femal"), sound("nn_qiangzhuang_femal")}));
}

// The stakes: the seats that may stake get a ring, the own seat the panel with the server's values;
// the banker stakes nothing.
TEST_F(NNTableTest, StakePromptOpensThePanelWithTheValuesAndTimesTheSeatsThatMayStake) {
    bobIsBanker();
    send("14@8&1,2.5,5,10,20");
    EXPECT_TRUE(visible(table->getStakePanel()));
    const char* values[] = {"1", "2.5", "5", "10", "20"};
    for (int i = 0; i < 5; ++i) {
        auto* atlas = table->getStakePanel()->getChildByName<engine::ui::TextAtlas*>("AtlasLabel_" + std::to_string(i + 1));
        ASSERT_NE(atlas, nullptr) << i;
        EXPECT_EQ(atlas->getString(), values[i]);
    }
    EXPECT_TRUE(visible(table->getPlayerNode(kMe)->getRing()));
    EXPECT_TRUE(visible(table->getPlayerNode(kZed)->getRing()));
    EXPECT_FALSE(visible(table->getPlayerNode(kBob)->getRing())) << "the banker";
    EXPECT_TRUE(visible(table->getStakeTip()));
    EXPECT_FALSE(visible(table->getArrangeTip()));
}

TEST_F(NNTableTest, StakeButtonsSendTheirValueAndTheStakesFillTheLabels) {
    bobIsBanker();
    send("14@8&1,2,5,10,20");
    const size_t from = mark();
    press(table->getStakePanel()->getChildByTag(803));
    EXPECT_EQ(sentSince(from), Texts{clientText(15, {"5.00"})});
    EXPECT_FALSE(visible(table->getStakePanel()));

    send("14@8&1,2,5,10,20");
    clearPlays();
    const size_t panelChildren = table->getPlayerNode(kMe)->getChildrenCount();
    send("15@1&5");
    EXPECT_EQ(stringOf(table->getStakeLabel(kMe)), "5");
    EXPECT_EQ(stringOf(rootChild("Text_gold")), "95.00");
    EXPECT_FALSE(visible(table->getStakePanel()));
    EXPECT_FALSE(visible(table->getPlayerNode(kMe)->getRing()));
    EXPECT_EQ(table->getPlayerNode(kMe)->getChildrenCount(), panelChildren + 1) << "a chip flies";
    advance(0.25f);
    EXPECT_EQ(table->getPlayerNode(kMe)->getChildrenCount(), panelChildren) << "and is gone";

    send("16@0#2.5");
    EXPECT_EQ(stringOf(table->getStakeLabel(kZed)), "2.5");
    EXPECT_FALSE(visible(table->getPlayerNode(kZed)->getRing()));
    EXPECT_EQ(stringOf(rootChild("Text_gold")), "95.00") << "another seat's stake leaves the own coins";
    EXPECT_EQ(plays(), (Texts{sound("nn_chip"), sound("nn_chip")}));
}

// The deal goes backward from the banker, one card to every seat per pass; each real card shows
// when its flying copy lands, (k + 1) x 0.14 s after the deal.
TEST_F(NNTableTest, DealGoesBackwardFromTheBankerOneCardEachPass) {
    const struct {
        int own;
        int banker;
        int count;
        std::vector<int> views;  // of one pass
    } cases[] = {
        {2, 4, 5, {2, 1, 0, 4, 3}},
        {1, 2, 3, {1, 0, 4}},
        {0, -1, 4, {3, 2, 1, 0}},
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
        send("51@1#0#14,15,16,17,18#0#18");
        clearPlays();
        send("17@");
        EXPECT_FALSE(cardsShown(0));
        advance(0.07f);
        const size_t cards = 5 * c.views.size();
        for (size_t k = 0; k < cards; ++k) {
            advance(0.14f);  // halfway between card k's landing and the next one's
            for (size_t j = 0; j < cards; ++j) {
                const int view = c.views[j % c.views.size()];
                const int card = int(j / c.views.size());
                EXPECT_EQ(visible(table->getHandNode(view)->getSpriteCard(card)), j <= k)
                    << "card " << card << " of view " << view << " after " << k + 1 << " landings";
            }
        }
        EXPECT_EQ(playCount(sound("nn_outCard")), cards);
        EXPECT_EQ(frameOf(table->getHandNode(0)->getSpriteCard(0)), "Public/Card/diamond1.png") << "own cards face up";
        EXPECT_EQ(frameOf(table->getHandNode(c.views[0])->getSpriteCard(0)), "Public/Card/poker.png");
        leaveGame();
    }
}

TEST_F(NNTableTest, ShowButtonAndArrangeTipWaitHalfASecondPerPlayer) {
    ASSERT_NE(enterTable(), nullptr);
    send(kLogin);
    // Four players; seat 3 showed its hand before.
    send("10@x&y&0&100&0&0&s0#a#1#0#0#0#0#0#;s1#b#1#0#0#0#0#0#;s2#c#1#0#0#0#0#0#;s3#d#1#1#0#0#0#0#");
    send("18@10");
    for (int seat = 0; seat < 3; ++seat) EXPECT_TRUE(visible(table->getPlayerNode(seat)->getRing())) << seat;
    EXPECT_FALSE(visible(table->getPlayerNode(3)->getRing())) << "a seat that showed gets no ring";
    advance(1.95f);
    EXPECT_FALSE(visible(table->getShowButton()));
    EXPECT_FALSE(visible(table->getArrangeTip()));
    advance(0.1f);
    EXPECT_TRUE(visible(table->getShowButton()));
    EXPECT_TRUE(visible(table->getArrangeTip()));
    EXPECT_FALSE(visible(table->getStakeTip()));

    const size_t from = mark();
    press(table->getShowButton());
    EXPECT_EQ(sentSince(from), Texts{clientText(19)});
    EXPECT_FALSE(visible(table->getShowButton()));
}

TEST_F(NNTableTest, OwnHandShownBeforeTheDelayKeepsTheShowButtonHidden) {
    dealt();
    send("18@10");
    advance(0.5f);
    send("19@1#1,2,3,4,5#3#5");
    advance(2);
    EXPECT_FALSE(visible(table->getShowButton()));
    EXPECT_FALSE(visible(table->getPlayerNode(kMe)->getRing()));
    EXPECT_TRUE(visible(table->getPlayerNode(kBob)->getRing()));
}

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

// The result sound is the own entry's of that settlement: a lost own entry plays the lose sound,
// a settlement without one plays neither, even after a hand the own seat won.
TEST_F(NNTableTest, TheResultSoundComesFromTheOwnEntryOnly) {
    dealt();
    clearPlays();
    send("60@1&1#me#0#5#-10#3;2#bob#1#0#10#11");
    EXPECT_EQ(plays(), Texts{sound("nn_lose")});
    EXPECT_TRUE(visible(table->getResultLayer()));

    clearPlays();
    send("60@1&2#bob#1#0#8#11;0#zed#0#2#-2#0");
    EXPECT_EQ(plays(), Texts{});
    EXPECT_TRUE(visible(table->getResultLayer()));

    clearPlays();
    send("60@1&0#zed#0#2#-2#0;1#me#0#5#10#3;2#bob#1#0#-8#11");
    EXPECT_EQ(plays(), Texts{sound("nn_win")});
    clearPlays();
    send("60@1&2#bob#1#0#8#11;0#zed#0#2#-2#0");
    EXPECT_EQ(plays(), Texts{}) << "no own entry: the earlier win does not sound again";
}

TEST_F(NNTableTest, SettlementWithoutAListRunsTheContinueStep) {
    dealt();
    const size_t from = mark();
    send("60@0");
    EXPECT_EQ(sentSince(from), Texts{clientText(101)});
    EXPECT_FALSE(visible(table->getResultLayer()));
    EXPECT_TRUE(visible(table->getWaitingNode()));
    EXPECT_FALSE(cardsShown(kMe));
    EXPECT_TRUE(table->isHeartBeatRunning()) << "no settlement: the heartbeat goes on";
}

TEST_F(NNTableTest, PlayersWhoDropAndComeBackAreMarked) {
    seatThree();
    NNUIPlayerNode* bob = table->getPlayerNode(kBob);
    send("119@2");
    EXPECT_TRUE(visible(bob->getTip()));
    EXPECT_EQ(frameOf(bob->getTip()), "Niuniu/niuniu_ts_diaoxian.png");
    EXPECT_FALSE(visible(bob->getNameLabel()));
    send("120@2");
    EXPECT_FALSE(visible(bob->getTip()));
    EXPECT_TRUE(visible(bob->getNameLabel()));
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

TEST_F(NNTableTest, ServerWarningsShowTheirBoxesOnTheTable) {
    seatThree();
    send("254@mind the stakes");
    auto warnings = boxes<UIWarning>();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(textOf(warnings[0]), "mind the stakes");
    press(warnings[0]->getOkButton());
    frame(0);
    EXPECT_FALSE(leftTheGame());

    send("255@the table closes");
    warnings = boxes<UIWarning>();
    ASSERT_EQ(warnings.size(), 1u);
    const size_t from = mark();
    press(warnings[0]->getOkButton());
    frame(0);
    session = table = nullptr;
    ASSERT_TRUE(server.waitForDisconnect(2000, pump()));
    const auto all = server.received();
    EXPECT_EQ(Texts(all.begin() + long(from), all.end()), (Texts{clientText(8), clientText(102)}));
    EXPECT_TRUE(leftTheGame());
}

}  // namespace
}  // namespace nntest
