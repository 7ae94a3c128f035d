// Bodies that follow their nodes and the contact listener: which pairs are reported, in which
// order, once per new overlap, and what a callback that removes a node or detaches a body leaves
// for the rest of the step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// Fixture that turns contacts into text: SetUp runs a physics scene under a Director and adds a
// listener whose callbacks append lines to `calls`, and a test compares what frame() returns with
// the lines it expects, so order and repeats count too. TearDown destroys the Director, so each
// test builds its own.
class PhysicsTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* d = Director::getInstance();
        auto* view = GLView::create("test");
        view->setDesignResolutionSize(800, 450, ResolutionPolicy::SHOW_ALL);
        d->setOpenGLView(view);
        scene = Scene::createWithPhysics();
        d->runWithScene(scene);
        d->step(0);
        listener = EventListenerPhysicsContact::create();
        listener->onContactBegin = [this](PhysicsContact& c) {
            // Written before onBegin runs, since onBegin may remove a node whose name is read
            // here.
            calls.push_back("begin " + nameOf(c.getNodeA()) + " " + nameOf(c.getNodeB()));
            return onBegin ? onBegin(c) : true;
        };
        listener->onContactSeparate = [this](PhysicsContact& c) {
            calls.push_back("separate " + nameOf(c.getNodeA()) + " " + nameOf(c.getNodeB()));
        };
        listener->onContactPreSolve = [this](PhysicsContact&) {
            calls.push_back("preSolve");
            return true;
        };
        listener->onContactPostSolve = [this](PhysicsContact&) { calls.push_back("postSolve"); };
        d->getEventDispatcher()->addEventListenerWithFixedPriority(listener, 1);
    }
    void TearDown() override { Director::destroyInstance(); }

    static std::string nameOf(Node* n) { return n ? n->getName() : "-"; }

    // A 20 x 20 node with a box body at (x, y).
    Node* boxAt(const std::string& name, float x, float y, int category, int test, Node* parent = nullptr) {
        Node* n = Node::create();
        n->setName(name);
        n->setContentSize(Size(20, 20));
        n->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
        n->setPosition(x, y);
        PhysicsBody* body = PhysicsBody::createBox(Size(20, 20));
        body->setCategoryBitmask(category);
        // With no collision bits these boxes pass through each other, so preSolve and postSolve
        // stay out of the expected lines.
        body->setCollisionBitmask(0);
        body->setContactTestBitmask(test);
        n->setPhysicsBody(body);
        (parent ? parent : scene)->addChild(n);
        return n;
    }
    std::vector<std::string> frame() {
        calls.clear();
        Director::getInstance()->step(1.0f / 60);
        return calls;
    }

    Scene* scene = nullptr;
    EventListenerPhysicsContact* listener = nullptr;
    std::function<bool(PhysicsContact&)> onBegin;
    std::vector<std::string> calls;
};

using Calls = std::vector<std::string>;

TEST_F(PhysicsTest, TheWorldKeepsItsGravityAndAPlainSceneHasNone) {
    scene->getPhysicsWorld()->setGravity(Vec2(0, 0));
    EXPECT_EQ(scene->getPhysicsWorld()->getGravity(), Vec2(0, 0));
    EXPECT_EQ(Scene::create()->getPhysicsWorld(), nullptr);
}

TEST_F(PhysicsTest, BeginComesOncePerNewOverlapWhenBothMasksMeet) {
    struct Case {
        int catA, testA, catB, testB;
        bool reported;
    };
    // A pair is reported when catA & testB and catB & testA are both nonzero. In the last case 3 &
    // 2 is 2 and 4 & 4 is 4, so it counts; in the third 16 & 16 meets but 1 & 0 does not, so one
    // side's interest is not enough.
    const Case cases[] = {
        {1, 16, 16, 1, true},   // fish and bullet
        {1, 16, 1, 16, false},  // two fish
        {1, 16, 16, 0, false},  // the bullet does not test the fish
        {3, 4, 4, 2, true},     // any common bit
    };
    for (const Case& c : cases) {
        Node* a = boxAt("a", 100, 100, c.catA, c.testA);
        Node* b = boxAt("b", 110, 105, c.catB, c.testB);
        EXPECT_EQ(frame(), c.reported ? Calls{"begin a b"} : Calls{}) << c.catA << "/" << c.testB;
        EXPECT_EQ(frame(), Calls{}) << "a pair still overlapping is not reported again";
        a->removeFromParent();
        b->removeFromParent();
        frame();
    }
}

TEST_F(PhysicsTest, BodiesFollowTheirNodesThroughParentsVisibleOrNotAndSeparate) {
    Node* holder = Node::create();
    holder->setPosition(300, 0);
    scene->addChild(holder);
    boxAt("fish", 100, 100, 1, 16);
    Node* bullet = boxAt("bullet", -150, 100, 16, 1, holder);  // world x 150
    // The centres are 50 apart, more than the 20 at which two boxes of this size meet.
    EXPECT_EQ(frame(), Calls{});
    holder->setPosition(260, 0);  // world x 110
    // Hidden in the same frame as the move: the begin below shows that an invisible parent still
    // carries its bodies along.
    holder->setVisible(false);
    EXPECT_EQ(frame(), Calls{"begin fish bullet"});
    bullet->setPosition(-100, 100);  // world x 160
    EXPECT_EQ(frame(), Calls{"separate fish bullet"});
    bullet->setPosition(-150, 100);
    EXPECT_EQ(frame(), Calls{"begin fish bullet"}) << "a new overlap after the separation";
}

TEST_F(PhysicsTest, APairNotTakenGetsNoSeparateAndCollidingBodiesAreSolved) {
    // Refusing the pair here also silences its end: the move to (300, 300) breaks the overlap, yet
    // no separate line follows.
    onBegin = [](PhysicsContact&) { return false; };
    Node* a = boxAt("a", 100, 100, 1, 16);
    boxAt("b", 105, 100, 16, 1);
    EXPECT_EQ(frame(), Calls{"begin a b"});
    a->setPosition(300, 300);
    EXPECT_EQ(frame(), Calls{});

    onBegin = nullptr;
    Node* c = boxAt("c", 500, 100, 1, 16);
    Node* d = boxAt("d", 505, 100, 16, 1);
    c->getPhysicsBody()->setCollisionBitmask(16);
    d->getPhysicsBody()->setCollisionBitmask(1);
    EXPECT_EQ(frame(), Calls{"begin c d"});
    // The solve calls start in the step after the begin, and the begin is not repeated.
    EXPECT_EQ(frame(), (Calls{"preSolve", "postSolve"}));
}

TEST_F(PhysicsTest, PolygonsAboutTheContentCentreTurnWithTheNode) {
    // A thin bar 100 long along x, about the centre of a 40 x 40 node.
    Node* bar = Node::create();
    bar->setName("bar");
    bar->setContentSize(Size(40, 40));
    bar->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    bar->setPosition(400, 200);
    // The points count from the middle of the content, so the bar covers y 198 to 202 and the dot
    // y 230 to 250: no contact. Turned by 90 degrees it covers x 398 to 402 and y 150 to 250 and
    // reaches the dot. Counted from the lower-left corner, the turned bar would stand near x 380
    // or 420 and miss the dot's 390 to 410.
    PhysicsBody* body = PhysicsBody::createPolygons({{Vec2(-50, -2), Vec2(-50, 2), Vec2(50, 2), Vec2(50, -2)}});
    body->setCategoryBitmask(1);
    body->setContactTestBitmask(16);
    bar->setPhysicsBody(body);
    scene->addChild(bar);
    boxAt("dot", 400, 240, 16, 1);  // 40 above the centre
    EXPECT_EQ(frame(), Calls{});
    bar->setRotation(90);
    EXPECT_EQ(frame(), Calls{"begin bar dot"});
}

TEST_F(PhysicsTest, PairsComeEarlierMadeBodyFirstInOrderOfMaking) {
    // This pair is made first but lies to the right of the other, and bullet4 lies left of fish3,
    // so an order by position would give a different list.
    Node* late = boxAt("fish1", 200, 100, 1, 16);
    boxAt("bullet2", 205, 100, 16, 1);
    boxAt("fish3", 100, 100, 1, 16);
    boxAt("bullet4", 95, 100, 16, 1);
    (void)late;
    EXPECT_EQ(frame(), (Calls{"begin fish1 bullet2", "begin fish3 bullet4"}));
}

TEST_F(PhysicsTest, ANodeRemovedInsideBeginIsGoneForTheRestOfTheStepNeverFreed) {
    Node* bullet = boxAt("bullet", 100, 100, 16, 1);
    bullet->retain();  // to look at it after the frame that removes it
    boxAt("fish1", 105, 100, 1, 16);
    boxAt("fish2", 95, 100, 1, 16);
    // The bullet is made first, so it is node A of both pairs. In the second call it is already
    // gone and getNodeA gives null, hence the test before getName.
    onBegin = [](PhysicsContact& c) {
        // Removes the bullet (the first node) at its first contact, as the game does.
        if (Node* a = c.getNodeA()) {
            if (a->getName() == "bullet") a->removeFromParent();
        }
        return true;
    };
    // The second pair is still reported in this step, with the removed side empty.
    EXPECT_EQ(frame(), (Calls{"begin bullet fish1", "begin - fish2"}));
    EXPECT_EQ(bullet->getParent(), nullptr);
    EXPECT_FALSE(bullet->getPhysicsBody()->isInWorld());
    bullet->release();
    EXPECT_EQ(frame(), Calls{}) << "the removed bullet's pairs end without a separate";
}

TEST_F(PhysicsTest, ABodyDetachedInsideACallbackIsGoneAndBodiesAddedThereJoinNextStep) {
    Node* fish = boxAt("fish", 100, 100, 1, 16);
    boxAt("bullet1", 105, 100, 16, 1);
    boxAt("bullet2", 95, 100, 16, 1);
    bool added = false;
    onBegin = [&](PhysicsContact& c) {
        if (!added) {
            added = true;
            // Taking the body out of the world also parts it from its node: getPhysicsBody is null
            // afterwards, while the fish itself stays in the scene.
            c.getBodyA()->removeFromWorld();
            boxAt("late", 100, 100, 16, 1);
        }
        return true;
    };
    EXPECT_EQ(frame(), (Calls{"begin fish bullet1", "begin - bullet2"}));
    EXPECT_EQ(fish->getPhysicsBody(), nullptr);
    EXPECT_EQ(frame(), Calls{}) << "the late bullet meets no body: the fish has none now";

    PhysicsBody* body = PhysicsBody::createBox(Size(20, 20));
    body->setCategoryBitmask(1);
    body->setContactTestBitmask(16);
    fish->setPhysicsBody(body);
    // Order follows the body, not the node: the fish was made first, but its new body is made
    // after those of all three bullets and so comes second in each pair.
    EXPECT_EQ(frame(), (Calls{"begin bullet1 fish", "begin bullet2 fish", "begin late fish"}))
        << "the new body is the latest made";
}

TEST_F(PhysicsTest, PairsSeparatingTogetherComeInOrderOfMakingAndANodeRemovedThereIsGone) {
    Node* holder = Node::create();
    scene->addChild(holder);
    Calls begins, separates;
    for (int i = 0; i < 8; ++i) {
        // Pairs stand 90 apart, at 40, 130 and so on up to 670, so a box of 20 never reaches the
        // next pair.
        const float x = 40 + 90 * float(i);
        boxAt("fish" + std::to_string(i), x, 100, 1, 16);
        boxAt("bullet" + std::to_string(i), x + 5, 100, 16, 1, holder);
        begins.push_back("begin fish" + std::to_string(i) + " bullet" + std::to_string(i));
        separates.push_back("separate fish" + std::to_string(i) + " bullet" + std::to_string(i));
    }
    EXPECT_EQ(frame(), begins);

    // The first separation removes the third pair's bullet: its separation comes without it.
    listener->onContactSeparate = [this](PhysicsContact& c) {
        calls.push_back("separate " + nameOf(c.getNodeA()) + " " + nameOf(c.getNodeB()));
        // Only the first call finds the bullet. The third pair had already come apart in this
        // step, so it is still reported, unlike a pair whose node was removed during begin.
        if (Node* third = scene->findDescendantByName("bullet2")) third->removeFromParent();
    };
    separates[2] = "separate fish2 -";
    holder->setPosition(0, 200);
    EXPECT_EQ(frame(), separates);
    EXPECT_EQ(frame(), Calls{});
}

TEST_F(PhysicsTest, AListenerRemovedHearsNothingAndAStoppedSceneStepsNoWorld) {
    boxAt("a", 100, 100, 1, 16);
    Director::getInstance()->getEventDispatcher()->removeEventListener(listener);
    boxAt("b", 100, 100, 16, 1);
    EXPECT_EQ(frame(), Calls{});
    EXPECT_EQ(scene->getPhysicsWorld()->bodyCount(), 2u);
    scene->retain();  // to look at its world after it left
    Director::getInstance()->replaceScene(Scene::create());
    frame();
    EXPECT_EQ(scene->getPhysicsWorld()->bodyCount(), 0u) << "bodies leave with their nodes";
    scene->release();
}

TEST(PhysicsGeometry, ConvexPolygonsOverlapAsTheirShapesDo) {
    const std::vector<Vec2> square{{0, 0}, {0, 10}, {10, 10}, {10, 0}};
    struct Case {
        std::vector<Vec2> other;
        bool overlaps;
    };
    // The fourth shape is the strip between x + y = 10 and x + y = 15: it crosses the square
    // though none of its own corners lies inside. The fifth starts at x + y = 24, past the
    // square's largest sum of 20, though their bounds overlap from 9 to 10. Two points enclose
    // nothing and give false even inside the square.
    const Case cases[] = {
        {{{5, 5}, {5, 15}, {15, 15}, {15, 5}}, true},
        {{{10, 0}, {10, 10}, {20, 5}}, true},          // touching edges count
        {{{11, 0}, {11, 10}, {20, 5}}, false},
        {{{12, -2}, {-2, 12}, {-5, 20}, {20, -5}}, true},  // across a corner
        {{{15, 9}, {9, 15}, {20, 20}}, false},            // beyond the corner, bounds meet
        {{{1, 1}, {2, 2}}, false},                         // not a polygon
    };
    for (const Case& c : cases) EXPECT_EQ(convexPolygonsOverlap(square, c.other), c.overlaps);
}

}  // namespace
