// Dou dizhu's seat panel and clock on the stand-in: the ring's colours, the result pictures, the
// role icons, the doubled and disconnection marks, the warning lamp and the clock's ticks.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/ui/TextAtlas.h"
#include "games/dizhu/DDZPlayerNode.h"
#include "tests/games/seat/nodes/SeatNodesFixture.h"

namespace ddztest {
namespace {

using DDZ::DDZClockNode;
using DDZ::DDZPlayerNode;

// Drives the seat panel and the clock through simulated time. A test creates the node, adds it to
// the scene, calls a setter or starts a timer, moves time on with advance() and reads back what is
// shown. SetUp loads the animation sheet after the base fixture is ready. The panel tests get
// their node from panel(), while the clock test creates its own.
class DDZPlayerNodeTest : public seattest::SeatNodesTest {
protected:
    void SetUp() override {
        SeatNodesTest::SetUp();
        loadSheets({"DDZAnimation"});
    }
    DDZPlayerNode* panel(bool onRight = false) {
        DDZPlayerNode* p = DDZPlayerNode::create(onRight);
        EXPECT_NE(p, nullptr);
        scene->addChild(p);
        return p;
    }
};

TEST_F(DDZPlayerNodeTest, RingTurnsFromGreenToRedWithoutAClockSound) {
    DDZPlayerNode* p = panel();
    provideSound("Sound/dz_sh/dz_effect_clock.mp3");
    p->startTimer(10);
    ASSERT_TRUE(p->getRing()->isVisible());
    EXPECT_TRUE(p->getRing()->isReverseDirection());
    // Red climbs first while green stays full, then green falls while red stays full.
    const struct {
        float at;  // seconds left
        int red, green;
    } marks[] = {{8, 205, 255}, {5, 255, 145}, {2, 255, 45}};
    float elapsed = 0;
    for (const auto& m : marks) {
        // advance() takes a duration, not a point in time, so the time already spent is taken off:
        // the three steps are 2, 3 and 3 s.
        advance(10 - m.at - elapsed, 0.01f);
        elapsed = 10 - m.at;
        const engine::Color3B c = p->getRing()->getColor();
        EXPECT_NEAR(c.r, m.red, 1) << m.at;
        EXPECT_NEAR(c.g, m.green, 1) << m.at;
        EXPECT_EQ(c.b, 0);
    }
    // 8 s have passed by now; 2.1 s more goes just beyond the 10 s the timer was given.
    advance(2.1f);
    EXPECT_FALSE(p->getRing()->isVisible());
    EXPECT_TRUE(plays().empty()) << "no clock sound";
}

TEST_F(DDZPlayerNodeTest, ResultPicturesRolesAndMarks) {
    DDZPlayerNode* p = panel();
    // The value indexes the picture table directly, so the table needs at least nine entries in
    // this order.
    for (int r = 0; r <= 8; ++r) {
        p->changeSpriteResult(r);
        EXPECT_TRUE(p->getTip()->isVisible()) << r;
        EXPECT_EQ(p->getTip()->getDisplayName(), DDZ::DDZResultPictureTable[size_t(r)]) << r;
        EXPECT_EQ(p->getTip()->getOpacity(), 255);
    }
    // The loop compares the sprite with the same table the panel may use, so one entry is pinned
    // to its literal name as well.
    EXPECT_EQ(DDZ::DDZResultPictureTable[7], "Dizhu/dizhu_ts_buyao.png");
    advance(3.1f);
    EXPECT_EQ(p->getTip()->getOpacity(), 0) << "faded out over 3 s";
    // The picture has just faded to opacity 0 and a valid value would bring it back to 255, so an
    // accepted 9 or -1 would show here.
    p->changeSpriteResult(9);
    p->changeSpriteResult(-1);
    EXPECT_EQ(p->getTip()->getOpacity(), 0) << "a value outside 0 to 8 changes nothing";

    p->setUIShenfen(2);
    EXPECT_TRUE(p->getIcon()->isVisible());
    EXPECT_EQ(p->getIcon()->getDisplayName(), "Dizhu/dizhu_xs_dizhutouxiang.png");
    p->setUIShenfen(1);
    EXPECT_EQ(p->getIcon()->getDisplayName(), "Dizhu/dizhu_xs_nongmingtouxiang.png");
    p->setUIShenfen(0);
    EXPECT_FALSE(p->getIcon()->isVisible()) << "no role of the last game stays";

    p->setDouble(true);
    EXPECT_TRUE(p->getDoubleMark()->isVisible());
    // The disconnection notice uses the same sprite as the result pictures, so it replaces
    // whatever result was there.
    p->setUIConnect(false);
    EXPECT_TRUE(p->getMask()->isVisible());
    EXPECT_EQ(p->getTip()->getDisplayName(), "Public/gy_ts_diaoxian.png");
    p->setUIConnect(true);
    EXPECT_FALSE(p->getMask()->isVisible());

    p->setNickName("ann");
    // The doubled mark was switched on above and not off since, so its check below depends on the
    // reset alone.
    p->resetDefault();
    EXPECT_FALSE(p->getDoubleMark()->isVisible());
    EXPECT_FALSE(p->getMask()->isVisible());
    EXPECT_FALSE(p->getTip()->isVisible());
    EXPECT_FALSE(p->getIcon()->isVisible());
}

TEST_F(DDZPlayerNodeTest, WarningLampOnTheInnerSide) {
    for (bool onRight : {false, true}) {
        DDZPlayerNode* p = panel(onRight);
        // Called twice on purpose: the second call must not add a second lamp beside the first.
        p->playWarnAnimation();
        p->playWarnAnimation();
        engine::Node* place = p->getWarnNode();
        ASSERT_NE(place, nullptr);
        EXPECT_EQ(place->getName(), onRight ? "Node_warnleft" : "Node_warnright");
        EXPECT_EQ(place->getChildrenCount(), 1u) << "one lamp";
        auto* lamp = dynamic_cast<engine::Sprite*>(place->getChildByTag(DDZPlayerNode::kWarnTag));
        ASSERT_NE(lamp, nullptr);
        advance(0.05f);
        EXPECT_EQ(lamp->getDisplayName(), "Dizhu/dizhu_ts_jingbaoqi_01.png");
        // 0.05 + 0.125 = 0.175 s in total, so the change from the first picture to the second
        // falls between these two samples.
        advance(0.125f);
        EXPECT_EQ(lamp->getDisplayName(), "Dizhu/dizhu_ts_jingbaoqi_02.png");
        advance(10);
        EXPECT_EQ(lamp->getNumberOfRunningActions(), 1u) << "blinks until stopped";
        p->stopWarnAnimation();
        EXPECT_EQ(place->getChildrenCount(), 0u);
    }
}

TEST_F(DDZPlayerNodeTest, ClockTicksInTwoDigits) {
    DDZClockNode* clock = DDZClockNode::create(scene);
    scene->addChild(clock);
    EXPECT_FALSE(clock->isVisible());
    clock->startTimer(15.0f);
    EXPECT_TRUE(clock->isVisible());
    EXPECT_EQ(clock->getTimeText()->getString(), "15");
    // 15 - 5.55 leaves about 9.45 s, which reads "09"; rounding up would give "10".
    advance(5.55f, 0.05f);
    EXPECT_EQ(clock->getTimeText()->getString(), "09");
    advance(9.6f, 0.05f);
    EXPECT_FALSE(clock->isVisible()) << "closes itself after about 15 s";
    EXPECT_FALSE(clock->isTicking());

    clock->startTimer(0);
    EXPECT_EQ(clock->getTimeText()->getString(), "00");
    advance(0.15f);
    EXPECT_FALSE(clock->isVisible()) << "closes at the first tick";

    // The reset hides the clock at once, but ticking is checked only after time has moved, because
    // the running timer ends at its next tick.
    clock->startTimer(20);
    clock->reset();
    EXPECT_FALSE(clock->isVisible());
    advance(0.15f);
    EXPECT_FALSE(clock->isTicking()) << "a running clock closes at its next tick after a reset";
    // A negative time and NaN must act like 0. NaN fails every ordered comparison, and converting
    // it to an integer is undefined in C++, so it needs handling before the digits are made.
    for (float seconds : {-3.0f, std::nanf("")}) {
        clock->startTimer(seconds);
        EXPECT_EQ(clock->getTimeText()->getString(), "00") << seconds;
        advance(0.15f);
        EXPECT_FALSE(clock->isVisible()) << seconds;
        EXPECT_FALSE(clock->isTicking()) << seconds;
    }
}

}  // namespace
}  // namespace ddztest
