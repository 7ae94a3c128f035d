#include "games/seat/jinhua/JHBipaiShowNode.h"

#include <string>

#include "games/seat/jinhua/JHHandCardNode.h"
#include "tests/games/seat/nodes/SeatNodesFixture.h"

namespace {

class JHBipaiShowNodeTest : public seattest::SeatNodesTest {
protected:
    void SetUp() override {
        SeatNodesTest::SetUp();
        loadSheets({"DZPokeRes"});
        provideSound("Sound/Jinhua/jinhua_Fight.mp3");
        show = JHBipaiShowNode::create();
        ASSERT_NE(show, nullptr);
        show->setPosition(640, 360);
        scene->addChild(show);
    }
    // Runs the show to t (seconds from showBipai), in small frames.
    void runTo(float t) {
        for (; now_ + 1e-4f < t; now_ += 0.01f) frame(0.01f);
    }
    std::string card(int i) const { return show->getCard(i)->getDisplayName(); }

    JHBipaiShowNode* show = nullptr;
    float now_ = 0;
};

// The asking seat wins or loses: which side's cards end lost, and how long each lightning runs
// (eleven frames of 0.17 s for the winner's side, two for the loser's, from t = 0.8 s).
TEST_F(JHBipaiShowNodeTest, TheLoserSideTurnsLostAndTheWinnerLightningRunsLonger) {
    for (bool askingWins : {true, false}) {
        SCOPED_TRACE(askingWins);
        now_ = 0;
        clearPlays();
        show->setBipaiResult(askingWins, {200, 100}, {1000, 600});
        show->showBipai();
        EXPECT_NE(show->getChildByTag(JHBipaiShowNode::kAskingHandTag), nullptr);
        EXPECT_NE(show->getChildByTag(JHBipaiShowNode::kComparedHandTag), nullptr);
        runTo(0.75f);
        EXPECT_FALSE(show->getCard(0)->isVisible()) << "the hands still fly";
        runTo(0.85f);
        EXPECT_EQ(show->getChildByTag(JHBipaiShowNode::kAskingHandTag), nullptr) << "arrived and removed";
        EXPECT_TRUE(show->getCard(0)->isVisible());
        EXPECT_TRUE(show->getLightning(true)->isVisible());
        EXPECT_TRUE(show->getLightning(false)->isVisible());
        EXPECT_EQ(playCount("Sound/Jinhua/jinhua_Fight.mp3"), 1u);
        runTo(1.2f);  // 0.8 + 0.34: the loser's lightning is over
        EXPECT_EQ(show->getLightning(true)->isVisible(), askingWins);
        EXPECT_EQ(show->getLightning(false)->isVisible(), !askingWins);
        runTo(2.55f);
        const int lostFirst = askingWins ? 3 : 0, keptFirst = askingWins ? 0 : 3;
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(card(lostFirst + i), kJHLostCardPicture) << i;
            EXPECT_EQ(card(keptFirst + i), "Jinhua/jinhua_winmpai.png") << i;
        }
        EXPECT_TRUE(show->getLightning(askingWins)->isVisible()) << "the winner's still strikes";
        runTo(2.72f);  // 0.8 + 1.87
        EXPECT_FALSE(show->getLightning(askingWins)->isVisible());
        runTo(3.55f);
        EXPECT_FALSE(show->isVisible()) << "cleared before the table goes on at 3.67 s";
        for (int i = 0; i < JHBipaiShowNode::kCards; ++i) {
            EXPECT_FALSE(show->getCard(i)->isVisible()) << i;
            EXPECT_EQ(card(i), "Jinhua/jinhua_winmpai.png") << i;
        }
        EXPECT_GE(show->getTotalActTime(), 3.5f);
    }
}

TEST_F(JHBipaiShowNodeTest, ResetDuringTheFlightRemovesTheFlyingHands) {
    show->setBipaiResult(true, {0, 0}, {100, 100});
    show->showBipai();
    runTo(0.4f);
    show->resetUI();
    EXPECT_EQ(show->getChildByTag(JHBipaiShowNode::kAskingHandTag), nullptr);
    EXPECT_EQ(show->getChildByTag(JHBipaiShowNode::kComparedHandTag), nullptr);
    runTo(1.5f);
    EXPECT_FALSE(show->getLightning(true)->isVisible()) << "no lightning from a removed hand";
    EXPECT_FALSE(show->getCard(0)->isVisible());
}

TEST_F(JHBipaiShowNodeTest, ResetAfterTheStrikeCancelsTheLoserMark) {
    show->setBipaiResult(true, {0, 0}, {100, 100});
    show->showBipai();
    runTo(2.0f);
    show->resetUI();
    runTo(3.0f);
    for (int i = 0; i < JHBipaiShowNode::kCards; ++i) {
        EXPECT_EQ(card(i), "Jinhua/jinhua_winmpai.png") << i;
        EXPECT_FALSE(show->getCard(i)->isVisible()) << i;
    }
    EXPECT_FALSE(show->getLightning(true)->isVisible());
    // A new show after the reset runs whole.
    now_ = 0;
    show->setBipaiResult(false, {0, 0}, {100, 100});
    show->showBipai();
    runTo(2.55f);
    EXPECT_EQ(card(0), kJHLostCardPicture);
}

}  // namespace
