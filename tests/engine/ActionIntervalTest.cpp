/*
 * Checks timed actions by running them on nodes and comparing the node at half time and at the
 * end. A Look holds expected property values: a case puts its start on a node, steps the clock,
 * compares, then tries a clone and the reverse of the same action. Further tests cover position
 * actions running side by side, blinking, ending on time despite float rounding, and subclasses
 * that override update(t) to shape their own path from the base class's protected state.
 */
#include <cmath>
#include <functional>

#include "tests/engine/ActionTest.h"

namespace {

using namespace engine;

class ActionIntervalTest : public actiontest::ActionTest {};

constexpr float kPi = 3.14159265358979f;

// The properties the timed actions change.
struct Look {
    Vec2 position;
    Vec3 rotation;
    Vec2 scale{1, 1};
    int opacity = 255;
    Color3B color;

    // Like the four below, returns a changed copy, so one base Look serves the whole table and a
    // case names just what differs.
    Look at(float x, float y) const { Look l = *this; l.position = Vec2(x, y); return l; }
    Look turned(float x, float y, float z) const { Look l = *this; l.rotation = Vec3(x, y, z); return l; }
    Look scaled(float sx, float sy) const { Look l = *this; l.scale = Vec2(sx, sy); return l; }
    Look faded(int o) const { Look l = *this; l.opacity = o; return l; }
    Look tinted(uint8_t r, uint8_t g, uint8_t b) const { Look l = *this; l.color = Color3B(r, g, b); return l; }

    void applyTo(Node* n) const {
        n->setPosition(position);
        n->setRotation3D(rotation);
        n->setScale(scale.x, scale.y);
        n->setOpacity(static_cast<uint8_t>(opacity));
        n->setColor(color);
    }
};

// Compares the whole Look, so an action that disturbs a property it should leave alone fails as
// well. Opacity and colour are bytes and must match exactly.
void expectLook(const Node* n, const Look& l) {
    EXPECT_NEAR(n->getPositionX(), l.position.x, 1e-3);
    EXPECT_NEAR(n->getPositionY(), l.position.y, 1e-3);
    EXPECT_NEAR(n->getRotation3D().x, l.rotation.x, 1e-3);
    EXPECT_NEAR(n->getRotation3D().y, l.rotation.y, 1e-3);
    EXPECT_NEAR(n->getRotation3D().z, l.rotation.z, 1e-3);
    EXPECT_NEAR(n->getScaleX(), l.scale.x, 1e-5);
    EXPECT_NEAR(n->getScaleY(), l.scale.y, 1e-5);
    EXPECT_EQ(n->getOpacity(), l.opacity);
    EXPECT_EQ(n->getColor(), l.color);
}

struct PropertyCase {
    const char* name;
    Look start;
    std::function<FiniteTimeAction*()> make;  // an action of one second
    Look half;
    Look end;
    bool reversible;  // reverse() undoes it; otherwise reverse() gives nothing
};

TEST_F(ActionIntervalTest, TimedActionsReachHalfAndEndAndCloneAndReverse) {
    const Look o;
    // End point first, then the two control points. At half time a cubic curve is 3/8 of the
    // controls' sum plus 1/8 of the end: x = 37.5 + 12.5 = 50, y = 75, which added to the start
    // (10, 10) gives BezierBy's (60, 85).
    const BezierConfig curve{Vec2(100, 0), Vec2(0, 100), Vec2(100, 100)};
    // Half-way bytes round up: a fade from 255 to 0 is at 127.5 and shows 128. Turns to an angle
    // take the short way: 350 to 10 is +20, so half-way is 360, read back as 0.
    const std::vector<PropertyCase> cases = {
        {"MoveBy", o.at(10, 10), [] { return MoveBy::create(1, Vec2(100, -50)); }, o.at(60, -15), o.at(110, -40), true},
        {"MoveTo", o.at(10, 10), [] { return MoveTo::create(1, Vec2(100, 50)); }, o.at(55, 30), o.at(100, 50), false},
        {"JumpBy", o, [] { return JumpBy::create(1, Vec2(100, 0), 50, 1); }, o.at(50, 50), o.at(100, 0), true},
        {"JumpTo", o, [] { return JumpTo::create(1, Vec2(100, 20), 30, 1); }, o.at(50, 40), o.at(100, 20), false},
        {"BezierBy", o.at(10, 10), [=] { return BezierBy::create(1, curve); }, o.at(60, 85), o.at(110, 10), true},
        {"BezierTo", o.at(20, 0), [=] { return BezierTo::create(1, curve); }, o.at(52.5f, 75), o.at(100, 0), false},
        {"RotateBy leaves x and y", o.turned(5, 0, 30), [] { return RotateBy::create(1, 90); }, o.turned(5, 0, 75),
         o.turned(5, 0, 120), true},
        {"RotateBy 3D", o.turned(0, 0, 30), [] { return RotateBy::create(1, Vec3(0, 180, 0)); }, o.turned(0, 90, 30),
         o.turned(0, 180, 30), true},
        {"RotateTo the short way", o.turned(0, 0, 350), [] { return RotateTo::create(1, 10); }, o.turned(0, 0, 0),
         o.turned(0, 0, 10), false},
        {"RotateTo 3D", o.turned(0, 350, 20), [] { return RotateTo::create(1, Vec3(90, 10, -150)); },
         o.turned(45, 0, -65), o.turned(90, 10, -150), false},
        {"OrbitCamera", o.turned(0, 0, 30), [] { return OrbitCamera::create(1, 1, 0, 0, 90, 0, 0); },
         o.turned(0, 45, 30), o.turned(0, 90, 30), true},
        {"ScaleTo", o, [] { return ScaleTo::create(1, 2, 3); }, o.scaled(1.5f, 2), o.scaled(2, 3), false},
        {"ScaleBy", o.scaled(3, 0.5f), [] { return ScaleBy::create(1, 2); }, o.scaled(4.5f, 0.75f), o.scaled(6, 1), true},
        {"FadeIn", o.faded(0), [] { return FadeIn::create(1); }, o.faded(128), o.faded(255), true},
        {"FadeOut", o, [] { return FadeOut::create(1); }, o.faded(128), o.faded(0), true},
        {"FadeTo", o.faded(200), [] { return FadeTo::create(1, 100); }, o.faded(150), o.faded(100), false},
        {"TintTo", o, [] { return TintTo::create(1, 0, 100, 200); }, o.tinted(128, 178, 228), o.tinted(0, 100, 200),
         false},
        {"TintBy", o.tinted(200, 100, 0), [] { return TintBy::create(1, -100, 50, 20); }, o.tinted(150, 125, 10),
         o.tinted(100, 150, 20), true},
        {"DelayTime", o.at(3, 4), [] { return DelayTime::create(1); }, o.at(3, 4), o.at(3, 4), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RefPtr<FiniteTimeAction> action = c.make();
        Node* node = addNode();
        c.start.applyTo(node);
        node->runAction(action.get());
        step(0.5f);
        expectLook(node, c.half);
        step(0.5f);
        expectLook(node, c.end);
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);

        // A clone starts afresh, even from an action that has run.
        Node* copy = addNode();
        c.start.applyTo(copy);
        copy->runAction(action->clone());
        step(1);
        expectLook(copy, c.end);

        FiniteTimeAction* back = action->reverse();
        ASSERT_EQ(back != nullptr, c.reversible);
        if (back) {
            // Runs from the end state the action left, so it has to lead back to the start.
            node->runAction(back);
            step(1);
            expectLook(node, c.start);
        }
    }
}

TEST_F(ActionIntervalTest, PositionActionsCarryAlongMovesMadeByOthers) {
    // Ends where it starts and rises between: 3/8 * (40 + 40) = 30 at half time.
    const BezierConfig hump{Vec2(0, 0), Vec2(0, 40), Vec2(0, 40)};
    const struct {
        const char* name;
        std::function<FiniteTimeAction*()> make;
        Vec2 half, end;
    } cases[] = {
        {"two moves", [] { return Spawn::create(MoveBy::create(1, Vec2(100, 0)), MoveBy::create(1, Vec2(0, 50))); },
         Vec2(50, 25), Vec2(100, 50)},
        {"move to and move by", [] { return Spawn::create(MoveTo::create(1, Vec2(100, 0)), MoveBy::create(1, Vec2(0, 50))); },
         Vec2(50, 25), Vec2(100, 50)},
        {"jump and move", [] { return Spawn::create(JumpBy::create(1, Vec2(), 50, 1), MoveBy::create(1, Vec2(100, 0))); },
         Vec2(50, 50), Vec2(100, 0)},
        {"curve and move", [=] { return Spawn::create(BezierBy::create(1, hump), MoveBy::create(1, Vec2(100, 0))); },
         Vec2(50, 30), Vec2(100, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Node* node = addNode();
        // Both parts write the same position, so each has to add its own share of the way to where
        // the node now is. Setting absolute places would lose the other's part.
        node->runAction(c.make());
        step(0.5f);
        EXPECT_TRUE(node->getPosition().fuzzyEquals(c.half, 1e-3f));
        step(0.5f);
        EXPECT_TRUE(node->getPosition().fuzzyEquals(c.end, 1e-3f));
    }

    // A node moved by hand half-way keeps that shift to the end.
    Node* node = addNode();
    node->runAction(MoveTo::create(1, Vec2(100, 0)));
    step(0.5f);
    // Shifts y alone; the move still covers its remaining 50 in x and does not pull y back to its
    // own target of 0.
    node->setPosition(node->getPositionX(), 30);
    step(0.5f);
    EXPECT_TRUE(node->getPosition().fuzzyEquals(Vec2(100, 30), 1e-3f));
}

TEST_F(ActionIntervalTest, BlinkAlternatesAndRestoresTheVisibilityItFound) {
    Node* node = addNode();
    node->runAction(Blink::create(1, 2));
    std::vector<bool> seen;
    // Two blinks in a second give quarters of hidden, shown, hidden, shown. Starting at 0.125
    // samples the middle of each, away from the switches.
    step(0.125f);
    for (int i = 0; i < 4; ++i) {
        seen.push_back(node->isVisible());
        step(0.25f);
    }
    EXPECT_EQ(seen, (std::vector<bool>{false, true, false, true}));
    step(0.125f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_TRUE(node->isVisible());

    // Started hidden and stopped half-way through a shown half: hidden again.
    node->setVisible(false);
    node->runAction(Blink::create(1, 1))->setTag(3);
    step(0.75f);
    EXPECT_TRUE(node->isVisible());
    node->stopActionByTag(3);
    EXPECT_FALSE(node->isVisible());
}

TEST_F(ActionIntervalTest, ActionsEndOnTheFrameTheirTimeIsUpDespiteRounding) {
    // Frame times whose float sum falls just short of the duration.
    const struct { float duration; int frames; } cases[] = {{1, 60}, {2, 120}, {3, 10}, {7, 10}, {0.7f, 90}, {2.5f, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.duration);
        Node* node = addNode();
        node->runAction(MoveBy::create(c.duration, Vec2(100, 0)));
        steps(c.frames - 1, c.duration / static_cast<float>(c.frames));
        // The allowance for rounding must stay below one frame: after 9 of 10 frames of a 7 s
        // move, at about 6.3 s, it still runs.
        EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
        step(c.duration / static_cast<float>(c.frames));
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
        EXPECT_FLOAT_EQ(node->getPositionX(), 100);
    }
}

// Game-side actions made by overriding update(t) of the engine's moves and turns.

// A turn that starts at twice the average speed and slows evenly to a stop.
class DeceleratingSpin : public RotateBy {
public:
    // Returns the subclass, so a copy keeps the slowing turn. It is built from the duration and
    // the turn about z, without the running state; turns about x and y are not carried over.
    DeceleratingSpin* clone() const override { return createTimedAction<DeceleratingSpin>(duration_, deltaAngle_.z); }
    // The speed is the derivative 2 - 2t: 2 at the start, 0 at the end. The turn is whole at t =
    // 1, and 0.4375 of it is done at t = 0.25.
    void update(float t) override { turnBy(2 * t - t * t); }
};

// A move along a half circle whose diameter is the straight way to the end.
class ArcMove : public MoveTo {
public:
    void update(float t) override {
        // The way turned left by 90 degrees and halved: (100, 0) gives (0, 50).
        Vec2 side(-positionDelta_.y / 2, positionDelta_.x / 2);
        // Offset from the start point. The sine is 0 at both ends, so the path leaves and lands on
        // the straight way; at t = 0.5 the offset is (50, 0) + (0, 50).
        placeAtOffset(positionDelta_ * t + side * std::sin(kPi * t));
    }
};

// A Bezier move that keeps the node heading along its way (0 degrees: up, clockwise).
class HeadingBezier : public BezierTo {
public:
    void update(float t) override {
        // Must be read before the base update, which moves previousPosition_ on; the difference is
        // the stretch covered in this step.
        Vec2 before = previousPosition_;
        BezierTo::update(t);
        Vec2 way = previousPosition_ - before;
        // Passing x before y, the reverse of the usual atan2 order, gives 0 for straight up and
        // grows clockwise: (1, 0) is 90.
        target_->setRotation(std::atan2(way.x, way.y) * 180 / kPi);
    }
};

TEST_F(ActionIntervalTest, GamesSubclassMovesAndTurnsThroughUpdate) {
    Node* spun = addNode();
    spun->setRotation(10);
    spun->runAction(createTimedAction<DeceleratingSpin>(2, 100.0f));
    step(0.5f);
    EXPECT_FLOAT_EQ(spun->getRotation(), 10 + 100 * 0.4375f);
    step(1.5f);
    EXPECT_FLOAT_EQ(spun->getRotation(), 110);

    Node* arced = addNode();
    arced->setPosition(10, 0);
    arced->runAction(createTimedAction<ArcMove>(1, Vec2(110, 0)));
    step(0.5f);
    EXPECT_TRUE(arced->getPosition().fuzzyEquals(Vec2(60, 50), 1e-3f));
    step(0.5f);
    EXPECT_TRUE(arced->getPosition().fuzzyEquals(Vec2(110, 0), 1e-3f));

    Node* swimmer = addNode();
    swimmer->runAction(createTimedAction<HeadingBezier>(1, BezierConfig{Vec2(100, 0), Vec2(0, 100), Vec2(100, 100)}));
    std::vector<float> headings;
    for (int i = 0; i < 20; ++i) {
        step(0.05f);
        headings.push_back(swimmer->getRotation());
    }
    EXPECT_NEAR(headings.front(), 0, 15);   // leaves upwards
    // The tenth frame runs from t = 0.45 to 0.5, just before the top of the curve: the step is
    // about (7.5, 0.75), a heading near 84.
    EXPECT_NEAR(headings[9], 90, 10);       // crosses to the right
    EXPECT_NEAR(headings.back(), 180, 15);  // lands downwards
    EXPECT_TRUE(swimmer->getPosition().fuzzyEquals(Vec2(100, 0), 1e-3f));
}

}  // namespace
