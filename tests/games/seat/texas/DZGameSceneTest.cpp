// The Texas hold'em table driven by the fake game server's wire texts, phase by phase: what the
// nodes show, which sounds play and when, and what the table's own buttons send.
#include <gtest/gtest.h>

#include "core/ui/UIDialog.h"
#include "core/ui/UIWarning.h"
#include "tests/games/seat/texas/DZHostileTexts.h"
#include "tests/games/seat/texas/DZSceneFixture.h"

namespace dztest {
namespace {

TEST_F(DZSceneTest, LoginShowsTheWaitingAnimationAndTheLabelsThenTheSnapshotSeatsThePlayers) {
    ASSERT_NE(enterTable(), nullptr);
    for (int view = 0; view < 5; ++view) EXPECT_FALSE(visible(table->getPlayerNode(view))) << view;
    const size_t from = mark();
    send("1@87.5&me&k&A&0.05");
    EXPECT_TRUE(visible(table->getWaitingNode()));
    EXPECT_GT(table->getWaitingNode()->getNumberOfRunningActions(), 0) << "its timeline loops";
    EXPECT_EQ(stringOf(rootChild("Text_roomname")), "A(抽水:5%)");
    EXPECT_EQ(stringOf(rootChild("Text_gold")), "87.5");
    EXPECT_EQ(stringOf(table->getLayoutRoot()->findDescendantByName("Text_chipmiss")), "0.00");
    EXPECT_EQ(sentSince(from), Texts{clientText(91)}) << "one marquee request";

    send(snapshot(1, seatRecord("101", "zed", 50, 1, 3) + ";" + seatRecord("102", "me", 80, 1, 0, 20) + ";" +
                         seatRecord("103", "bob", 60, 2, 0)));
    EXPECT_FALSE(visible(table->getWaitingNode()));
    EXPECT_TRUE(table->isHeartBeatRunning());
    EXPECT_EQ(stringOf(rootChild("Text_gold")), "100") << "brought 20 + hand chips 80";
    EXPECT_EQ(stringOf(table->getLayoutRoot()->findDescendantByName("Text_chipmiss")), "3.00");
    const struct {
        int view;
        const char* name;
        const char* bet;
        bool masked;
    } seats[] = {{kMe, "me", "0", false}, {kBob, "bob", "0", true}, {kZed, "zed", "3", false}};
    for (const auto& s : seats) {
        SCOPED_TRACE(s.name);
        DZUIPlayerNode* panel = table->getPlayerNode(s.view);
        EXPECT_TRUE(visible(panel));
        EXPECT_EQ(stringOf(panel->getNameLabel()), s.name);
        EXPECT_EQ(stringOf(panel->getAddressLabel()), std::string("at ") + s.name);
        EXPECT_TRUE(visible(table->getStakeLabel(s.view)));
        EXPECT_TRUE(visible(table->getStakeBed(s.view)));
        EXPECT_EQ(stringOf(table->getStakeLabel(s.view)), s.bet);
        EXPECT_EQ(visible(panel->getMask()), s.masked);
    }
    for (int view : {2, 3}) EXPECT_FALSE(visible(table->getPlayerNode(view))) << view;
    for (int tag = DZGameScene::kTagFlag; tag < DZGameScene::kTagFlag + 5; ++tag) {
        EXPECT_FALSE(visible(table->getFlag(tag))) << "blinds of -1 show no mark: " << tag;
    }
    EXPECT_FALSE(visible(table->getContinueButton()));
}

// Dealer and blinds: a snapshot shows them only when all three are seats; the preflop shows them
// as they come; a seat that carries two marks shows its second one at its view's second image.
TEST_F(DZSceneTest, MarksGoToTheirViewsAndASecondMarkToTheSecondImage) {
    const char* dealer = "Public/gy_xs_zhuangjia.png";
    const char* small = "DZPoke/dz_xs_zhuangjiaxiao.png";
    const char* big = "DZPoke/dz_xs_zhuangjiada.png";
    const struct {
        int own;
        std::string preflop;  // banker&small&big of the message; "" for a snapshot of marks 0, 1, 2
        std::vector<std::pair<int, const char*>> marks;  // every image shown, with its frame
    } cases[] = {
        // Three seats, own 1: seat 0 is view 4, seat 1 view 0, seat 2 view 1.
        {1, "", {{1601, small}, {1602, big}, {1605, dealer}}},
        {1, "2&0&1", {{1601, big}, {1602, dealer}, {1605, small}}},
        // Heads-up, the dealer is the small blind: the second mark of views 0, 1 and 4.
        {0, "0&0&1", {{1601, dealer}, {1610, small}, {1602, big}}},
        {0, "1&1&0", {{1601, big}, {1602, dealer}, {1611, small}}},
        {1, "0&0&1", {{1601, big}, {1605, dealer}, {1614, small}}},
        // A mark seat of -1 from the preflop is skipped.
        {1, "-1&0&1", {{1601, big}, {1605, small}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.own) + ": " + c.preflop);
        TearDown();
        SetUp();
        ASSERT_NE(enterTable(), nullptr);
        send(kSceneLogin);
        const bool headsUp = c.preflop.size() && c.preflop != "2&0&1" && c.own == 0;
        const std::string seats = headsUp ? seatRecord("101", "zed") + ";" + seatRecord("102", "me") : threeSeats();
        if (c.preflop.empty()) {
            send(snapshot(c.own, seats, "0&1&2"));
        } else {
            send(snapshot(c.own, seats));
            send("12@" + c.preflop + "&1#50#0;1#50#0;1#50#0");
        }
        std::vector<std::pair<int, std::string>> shown;
        for (int tag : {1601, 1602, 1603, 1604, 1605, 1610, 1611, 1614}) {
            engine::ui::ImageView* image = table->getFlag(tag);
            ASSERT_NE(image, nullptr) << tag;
            if (image->isVisible()) shown.emplace_back(tag, image->getPictureName());
        }
        std::vector<std::pair<int, std::string>> expected;
        for (const auto& [tag, frame] : c.marks) expected.emplace_back(tag, frame);
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(shown, expected);
    }
}

// Three players, dealer seat 2: the end points go to seats 2, 0, 1, 2, 0, 1 (first cards before
// second cards), the flights start every 0.2 s, and each seat shows its card 0.3 s after its
// flight's delay: the own cards face up, the others' backs.
TEST_F(DZSceneTest, TheDealGoesFromTheDealerOnWithItsDelays) {
    seatThree();
    send("11@3&9,9,9");
    send("30@5,6");
    clearPlays();
    send("12@2&0&1&1#50#0;1#79#1;1#58#2");
    EXPECT_EQ(playCount(dzSound("game_start")), 1u);
    DZUIOutCardLayer* deal = table->getOutCardLayer();
    ASSERT_EQ(deal->getEndPointCount(), 6u);
    const struct {
        int seat, card;
        float shows;  // seconds after the preflop
        const char* picture;
    } cards[] = {
        {2, 0, 0.3f, "Public/Card/poker.png"}, {0, 0, 0.5f, "Public/Card/poker.png"}, {1, 0, 0.7f, nullptr},
        {2, 1, 0.9f, "Public/Card/poker.png"}, {0, 1, 1.1f, "Public/Card/poker.png"}, {1, 1, 1.3f, nullptr},
    };
    const int views[] = {kZed, kMe, kBob};
    for (int k = 0; k < 6; ++k) {
        engine::Sprite* sprite = table->getPlayerNode(views[cards[k].seat])->getSpriteCard(cards[k].card);
        EXPECT_EQ(deal->getEndPoint(k), sprite->convertToWorldSpace(engine::Vec2(0, 0))) << "end point " << k;
    }
    float now = 0;
    for (const auto& c : cards) {
        SCOPED_TRACE("seat " + std::to_string(c.seat) + " card " + std::to_string(c.card));
        engine::Sprite* sprite = table->getPlayerNode(views[c.seat])->getSpriteCard(c.card);
        advance(c.shows - 0.02f - now);
        EXPECT_FALSE(visible(sprite));
        advance(0.04f);
        now = c.shows + 0.02f;
        EXPECT_TRUE(visible(sprite));
        if (c.picture) {
            EXPECT_EQ(frameOf(sprite), c.picture);
        } else {
            EXPECT_NE(frameOf(sprite), "Public/Card/poker.png") << "the own card face up";
        }
    }
    // A second hand's deal uses its own end points only.
    send("25@1#11#1;0#10#-1");
    press(table->getContinueButton());
    send(snapshot(1, threeSeats()));
    send("11@2&9,9");
    send("12@0&1&0&1#50#0;1#79#1");
    EXPECT_EQ(deal->getEndPointCount(), 4u);
}

// A snapshot in which the own seat has folded shows the continue button at once.
TEST_F(DZSceneTest, ASnapshotWithTheOwnSeatFoldedShowsTheContinueButton) {
    for (const int ownState : {1, 2}) {
        SCOPED_TRACE(ownState);
        TearDown();
        SetUp();
        ASSERT_NE(enterTable(), nullptr);
        send(kSceneLogin);
        send(snapshot(1, seatRecord("101", "zed") + ";" + seatRecord("102", "me", 50, ownState) + ";" +
                             seatRecord("103", "bob"), "0&1&2"));
        EXPECT_EQ(visible(table->getContinueButton()), ownState == 2);
        EXPECT_FALSE(table->isContinueButtonShowPending());
    }
}

// No deal without a dealer seat, or when seat 0 was not dealt in; the marks still show.
TEST_F(DZSceneTest, NoDealWithoutADealerOrWithoutTheStartsDealtState) {
    const struct {
        const char* start;
        const char* preflop;
        size_t endPoints;
    } cases[] = {
        {"11@3&9,9,9", "12@-1&1&2&1#50#0;1#79#1;1#58#2", 0},
        {"11@3&1,9,9", "12@0&1&2&1#50#0;1#79#1;1#58#2", 0},
        {"11@3&9,9,9", "12@0&1&2&1#50#0;1#79#1;1#58#2", 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.start) + " " + c.preflop);
        TearDown();
        SetUp();
        seatThree();
        send(c.start);
        send(c.preflop);
        EXPECT_EQ(table->getOutCardLayer()->getEndPointCount(), c.endPoints);
        EXPECT_TRUE(visible(table->getFlag(1601))) << "the own small blind";
        advance(2);
        EXPECT_EQ(visible(table->getPlayerNode(kBob)->getSpriteCard(1)), c.endPoints > 0);
    }
}

// The flop flips three board cards at once, the turn and the river one each; a snapshot shows the
// board's dealt cards at once.
TEST_F(DZSceneTest, BoardCardsFlipByStreetAndTheSnapshotShowsThemAtOnce) {
    preflop();
    DZUIGongpaiNode* board = table->getBoard();
    const struct {
        const char* text;
        std::vector<int> shown;
    } streets[] = {{"13@12,25,38", {0, 1, 2}}, {"14@51", {0, 1, 2, 3}}, {"15@54", {0, 1, 2, 3, 4}}};
    for (const auto& s : streets) {
        SCOPED_TRACE(s.text);
        send(s.text);
        advance(0.5f);
        std::vector<int> shown;
        for (int slot = 0; slot < 5; ++slot) {
            if (visible(board->getCardSprite(slot))) shown.push_back(slot);
        }
        EXPECT_EQ(shown, s.shown);
    }

    TearDown();
    SetUp();
    ASSERT_NE(enterTable(), nullptr);
    send(kSceneLogin);
    send(snapshot(1, threeSeats(), "0&1&2", "12,25,38,0,0"));
    for (int slot = 0; slot < 5; ++slot) EXPECT_EQ(visible(table->getBoard()->getCardSprite(slot)), slot < 3) << slot;
}

// The own fold: the bar slides out, the panel's cards fly to the centre, the continue button shows
// 3.0 s later; a settlement within those 3.0 s shows it at once and drops the pending show.
TEST_F(DZSceneTest, TheOwnFoldShowsTheContinueButtonLaterOrAtTheSettlement) {
    for (const bool settleEarly : {false, true}) {
        SCOPED_TRACE(settleEarly ? "settled within the 3 s" : "no settlement");
        TearDown();
        SetUp();
        preflop();
        ownTurn("1", "79");
        DZUIPlayerNode* own = table->getPlayerNode(kMe);
        const size_t children = own->getChildrenCount();
        EXPECT_EQ(sentDuring([&] { pressTag(table->getActionBar(), DZButtonNode::kTagFold); }), Texts{chipIn("-1.00")});
        clearPlays();
        send("17@0&1&0&0&79&1");
        EXPECT_EQ(own->getChildrenCount(), children + 2) << "two card backs fly";
        EXPECT_FALSE(visible(own->getSpriteCard(0)));
        EXPECT_EQ(playCount(dzSound("giveup")), 1u);
        EXPECT_TRUE(table->isContinueButtonShowPending());
        advance(1.0f);
        EXPECT_FALSE(visible(table->getActionBar()));
        EXPECT_FALSE(visible(table->getContinueButton()));
        if (settleEarly) {
            send("25@2#12#3;1#11#-1;0#10#-2");
            EXPECT_TRUE(visible(table->getContinueButton()));
            EXPECT_FALSE(table->isContinueButtonShowPending());
            EXPECT_TRUE(visible(table->getResultLayer()));
            EXPECT_EQ(playCount(dzSound("fail")), 1u);
        } else {
            advance(1.9f);
            EXPECT_FALSE(visible(table->getContinueButton()));
            advance(0.2f);
            EXPECT_TRUE(visible(table->getContinueButton()));
        }
    }
}

// The result sound follows the own entry of that settlement alone.
TEST_F(DZSceneTest, TheResultSoundComesFromTheOwnEntryOfTheSettlement) {
    const struct {
        const char* settlement;
        Texts sounds;
    } cases[] = {
        {"25@1#11#4;0#10#-4", {dzSound("win")}},
        {"25@1#11#-4;0#10#4", {dzSound("fail")}},
        {"25@1#11#0;0#10#4", {}},
        {"25@0#10#4;2#12#-4", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.settlement);
        TearDown();
        SetUp();
        preflop();
        send("25@1#11#4;0#10#-4");  // an earlier win stays in the room's IsWin
        press(table->getContinueButton());
        send(snapshot(1, threeSeats()));
        clearPlays();
        send(c.settlement);
        EXPECT_EQ(plays(), c.sounds);
        EXPECT_FALSE(table->isHeartBeatRunning());
    }
}

// The show-down: board and hole-card highlights, the hand type, the winner marks, the own gold;
// a single winner gets the mark alone.
TEST_F(DZSceneTest, TheShowDownShowsCardsHighlightsAndWinners) {
    preflop();
    send("13@12,25,38");
    send("14@51");
    send("15@40");
    send("17@0&2&0&0&58&0");
    send("22@&&1&&1,1,0,0,1&1#5,6#1,0#1#0#20;0#7,8#0,1#0#0#0");
    DZUIGongpaiNode* board = table->getBoard();
    std::vector<bool> lights;
    for (int slot = 0; slot < 5; ++slot) lights.push_back(visible(board->getFrameSprite(slot)));
    EXPECT_EQ(lights, (std::vector<bool>{true, true, false, false, true}));
    EXPECT_TRUE(visible(board->getCardTypeSprite()));
    DZUIPlayerNode* me = table->getPlayerNode(kMe);
    DZUIPlayerNode* zed = table->getPlayerNode(kZed);
    EXPECT_TRUE(visible(me->getWinnerMark()));
    EXPECT_FALSE(visible(zed->getWinnerMark()));
    EXPECT_TRUE(visible(zed->getSpriteCard(0)));
    EXPECT_NE(frameOf(zed->getSpriteCard(0)), "Public/Card/poker.png") << "zed's cards shown";
    EXPECT_EQ(visible(me->getCardFrame(0)), true);
    EXPECT_EQ(visible(me->getCardFrame(1)), false);
    EXPECT_EQ(visible(zed->getCardFrame(1)), true);
    EXPECT_FALSE(visible(table->getPlayerNode(kBob)->getWinnerMark())) << "bob folded";
    EXPECT_EQ(stringOf(rootChild("Text_gold")), "119") << "99 after the blind, 20 won";

    TearDown();
    SetUp();
    preflop();
    send("24@2&0&15&0&15&3,4");
    EXPECT_TRUE(visible(table->getPlayerNode(kBob)->getWinnerMark()));
    EXPECT_FALSE(visible(table->getPlayerNode(kMe)->getWinnerMark()));
}

// Continue: id 26 goes out, the table is clean (bar, panel, button, result list, board, marks),
// the waiting animation shows and the pot reads 0.
TEST_F(DZSceneTest, ContinueCleansTheTableAndWaits) {
    preflop();
    ownTurn("1", "79");
    pressTag(table->getActionBar(), DZButtonNode::kTagRaise);
    send("13@12,25,38");
    send("25@1#11#4;0#10#-4");
    ASSERT_TRUE(visible(table->getContinueButton()));
    ASSERT_TRUE(table->getRaisePanel()->isMoving());
    clearPlays();
    EXPECT_EQ(sentDuring([&] { press(table->getContinueButton()); }), Texts{clientText(26)});
    EXPECT_EQ(playCount(dzSound("btn_click")), 1u);
    EXPECT_FALSE(visible(table->getContinueButton()));
    EXPECT_FALSE(visible(table->getActionBar()));
    EXPECT_FALSE(visible(table->getRaisePanel()));
    EXPECT_FALSE(table->getRaisePanel()->isMoving());
    EXPECT_FALSE(visible(table->getResultLayer()));
    EXPECT_TRUE(visible(table->getWaitingNode()));
    EXPECT_EQ(stringOf(table->getLayoutRoot()->findDescendantByName("Text_chipmiss")), "0.00");
    for (int slot = 0; slot < 5; ++slot) EXPECT_FALSE(visible(table->getBoard()->getCardSprite(slot))) << slot;
    for (int view = 0; view < 5; ++view) {
        EXPECT_FALSE(visible(table->getPlayerNode(view))) << view;
        EXPECT_FALSE(visible(table->getFlag(DZGameScene::kTagFlag + view))) << view;
    }
    advance(1.0f);
    EXPECT_FALSE(visible(table->getRaisePanel())) << "the slide does not come back";
}

// A player who sat down during a hand: the own cards show every seat's cards at once.
TEST_F(DZSceneTest, OwnCardsDuringARunningHandShowEverySeatsCardsAtOnce) {
    ASSERT_NE(enterTable(), nullptr);
    send(kSceneLogin);
    send(snapshot(1, seatRecord("101", "zed") + ";" + seatRecord("102", "me") + ";" + seatRecord("103", "bob", 50, 2),
                  "0&1&2"));
    send("30@5,6");
    EXPECT_TRUE(visible(table->getPlayerNode(kMe)->getSpriteCard(1)));
    EXPECT_NE(frameOf(table->getPlayerNode(kMe)->getSpriteCard(1)), "Public/Card/poker.png");
    EXPECT_EQ(frameOf(table->getPlayerNode(kZed)->getSpriteCard(0)), "Public/Card/poker.png");
    EXPECT_TRUE(visible(table->getPlayerNode(kZed)->getSpriteCard(0)));
    EXPECT_FALSE(visible(table->getPlayerNode(kBob)->getSpriteCard(0))) << "bob folded";
}

// Tips of players who drop and come back; the bet result's tip, bet label, pot and sound.
TEST_F(DZSceneTest, ActionsAndLinksShowTheirTips) {
    preflop();
    DZUIPlayerNode* bob = table->getPlayerNode(kBob);
    send("16@15&2&1&1&58&0");
    EXPECT_TRUE(bob->isTimerScheduled());
    clearPlays();
    send("17@4&2&5&5&53&7");
    EXPECT_FALSE(bob->isTimerScheduled());
    EXPECT_EQ(frameOf(bob->getTip()), "DZPoke/dezhou_ts_jiazhu.png");
    EXPECT_EQ(stringOf(table->getStakeLabel(kBob)), "7");
    EXPECT_EQ(stringOf(table->getLayoutRoot()->findDescendantByName("Text_chipmiss")), "8.00");
    EXPECT_EQ(plays(), (Texts{dzSound("chip"), dzSound("add_btn")}));
    send("119@2");
    EXPECT_EQ(frameOf(bob->getTip()), "DZPoke/dezhou_ts_diaoxian.png");
    send("120@2");
    EXPECT_FALSE(visible(bob->getTip()));
}

// The back key asks "WantToExitGame"; its OK sends 8 then 27 and leaves for the hall.
TEST_F(DZSceneTest, TheBackKeyAsksAndItsOkLeaves) {
    preflop();
    EXPECT_EQ(leaveThroughTheQuestion(), (Texts{clientText(8), clientText(27)}));
    EXPECT_TRUE(leftTheGame());
}

}  // namespace
}  // namespace dztest

namespace dztest {
namespace {

// The table under the hostile texts (run under the sanitizers, nothing from them indexes past a
// table of the screen): no box, nothing sent, and then a whole hand is played through the bar.
TEST_F(DZSceneTest, HostileTextsLeaveTheTablePlayable) {
    seatThree();
    std::vector<std::string> all = kDroppedTexts;
    all.insert(all.end(), kSkippedTexts.begin(), kSkippedTexts.end());
    const size_t from = mark();
    for (const std::string& text : all) send(text);
    advance(3);
    EXPECT_TRUE(boxes<UIWarning>().empty());
    for (const std::string& text : sentSince(from)) EXPECT_EQ(text, heartbeat()) << "only heartbeats went out";

    send("9@");
    send(snapshot(1, threeSeats()));
    send("11@3&9,9,9");
    send("30@5,6");
    send("12@0&1&2&1#50#0;1#79#1;1#58#2");
    advance(1.6f);
    for (int card = 0; card < 2; ++card) EXPECT_TRUE(visible(table->getPlayerNode(kMe)->getSpriteCard(card))) << card;
    ownTurn("1", "79");
    EXPECT_EQ(sentDuring([&] { pressTag(table->getActionBar(), DZButtonNode::kTagCall); }), Texts{chipIn("1.00")});
    send("17@2&1&1&2&78&2");
    send("13@12,25,38");
    send("22@&&1&&1,1,0,0,0&1#5,6#1,0#1#0#6;0#7,8#0,0#0#0#0;2#9,10#0,0#0#0#0");
    send("25@1#11#4;0#10#-2;2#12#-2");
    EXPECT_TRUE(visible(table->getResultLayer()));
    EXPECT_EQ(sentDuring([&] { press(table->getContinueButton()); }), Texts{clientText(26)});
}

}  // namespace
}  // namespace dztest
