/*
 * Checks which listeners receive touch, key and custom events, and in what order. The touch tests
 * put pads into the fixture's scene, feed input through view(), and compare the names the
 * callbacks pushed into a shared log with an exact sequence. Pads start at one common place, so a
 * single tap meets them all, and z-order, swallowing, claiming or the node's state decides who is
 * asked. "began" is logged before the claim is returned, so it marks a listener that was asked,
 * while "moved" and "ended" mark one that holds the touch.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/events/EventDispatcher.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {
// A square node that records the touches it gets.
struct Pad {
    // Both are plain pointers that hold no reference, so a test that takes the node out of the
    // tree and still needs it has to retain it first.
    Node* node;
    EventListenerTouchOneByOne* listener;
};
}  // namespace

class EventDispatcherTest : public gctest::EngineTest {
protected:
    // With the scene as parent the pad covers x 500 to 600 and y 300 to 400, so a tap at (550,350)
    // hits its middle. Passing claim = false makes a pad that is asked but refuses even a touch
    // inside it.
    Pad addPad(Node* parent, const std::string& name, int z, bool swallow, bool claim = true) {
        Node* n = Node::create();
        n->setName(name);
        n->setContentSize(Size(100, 100));
        n->setPosition(500, 300);
        parent->addChild(n, z);
        auto* l = EventListenerTouchOneByOne::create();
        l->setSwallowTouches(swallow);
        l->onTouchBegan = [this, n, name, claim](Touch* t, Event*) {
            // The touch is tested in the pad's own space, so the fixed 100 by 100 rectangle stays
            // right when a parent is moved, turned or scaled.
            Vec2 p = n->convertToNodeSpace(t->getLocation());
            bool inside = Rect(0, 0, 100, 100).containsPoint(p);
            log.push_back("began " + name);
            return inside && claim;
        };
        l->onTouchMoved = [this, name](Touch*, Event*) { log.push_back("moved " + name); };
        l->onTouchEnded = [this, name](Touch*, Event*) { log.push_back("ended " + name); };
        n->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, n);
        return {n, l};
    }
    std::vector<std::string> log;
};

// Negative fixed priorities come before the scene graph, lowest first, and positive ones after it.
// Within the graph z 5 beats z 0, and of the two pads at z 0 the one added later is in front.
TEST_F(EventDispatcherTest, FrontToBackWithFixedPrioritiesAroundTheGraph) {
    addPad(scene, "low", 0, false);
    addPad(scene, "later", 0, false);
    addPad(scene, "high", 5, false);
    auto* d = Director::getInstance()->getEventDispatcher();
    auto fixed = [&](const std::string& name, int priority) {
        auto* l = EventListenerTouchOneByOne::create();
        // Returning false declines the touch, which is why the fixed listeners have no "ended"
        // entry in the expected log.
        l->onTouchBegan = [this, name](Touch*, Event*) { log.push_back("began " + name); return false; };
        d->addEventListenerWithFixedPriority(l, priority);
    };
    fixed("plus", 1);
    fixed("minus", -1);
    fixed("minus2", -2);
    view()->tapAtDesignPoint(Vec2(550, 350));
    std::vector<std::string> expected{"began minus2", "began minus", "began high", "began later", "began low",
                                      "began plus", "ended high", "ended later", "ended low"};
    EXPECT_EQ(log, expected);
}

// The front pad's swallowing claim keeps "back" from being asked at all. The touch ends at
// (900,600), far outside the pad, and still goes to the claimant: where it began decides who holds
// it.
TEST_F(EventDispatcherTest, SwallowingClaimTakesTheWholeTouch) {
    addPad(scene, "back", 0, true);
    addPad(scene, "front", 1, true);
    auto* gl = view();
    gl->touchAtDesignPoint(EventTouch::EventCode::BEGAN, 0, Vec2(550, 350));
    gl->touchAtDesignPoint(EventTouch::EventCode::MOVED, 0, Vec2(560, 360));
    gl->touchAtDesignPoint(EventTouch::EventCode::ENDED, 0, Vec2(900, 600));
    EXPECT_EQ(log, (std::vector<std::string>{"began front", "moved front", "ended front"}));
    // Outside the front pad the front one does not claim, so the touch goes on to the back one.
    log.clear();
    gl->tapAtDesignPoint(Vec2(100, 100));
    // Both pads lie at the same place, so (100,100) misses the back one as well; neither claims,
    // and no "ended" follows.
    EXPECT_EQ(log, (std::vector<std::string>{"began front", "began back"}));
}

TEST_F(EventDispatcherTest, TheClaimantsOfATouchAreThoseHoldingItUntilItEnds) {
    Pad back = addPad(scene, "back", 0, true);
    Pad front = addPad(scene, "front", 1, false);
    addPad(scene, "declines", 2, false, false);
    auto* d = Director::getInstance()->getEventDispatcher();
    using Claimants = std::vector<EventListenerTouchOneByOne*>;
    auto* gl = view();
    // Both pads claim the first touch: the front one lets it on, the declining one never claims.
    gl->touchAtDesignPoint(EventTouch::EventCode::BEGAN, 0, Vec2(550, 350));
    // The comparison depends on order: the back pad's listener is expected first, although
    // dispatch asks the front pad first.
    EXPECT_EQ(d->touchClaimants(0), (Claimants{back.listener, front.listener}));
    // A second finger outside the pads is claimed by none; the first keeps its claimants.
    gl->touchAtDesignPoint(EventTouch::EventCode::BEGAN, 1, Vec2(100, 100));
    // Claimants are kept by touch id, so finger 1 has an empty list of its own while finger 0
    // keeps both pads.
    EXPECT_EQ(d->touchClaimants(1), Claimants{});
    EXPECT_EQ(d->touchClaimants(0), (Claimants{back.listener, front.listener}));
    gl->touchAtDesignPoint(EventTouch::EventCode::ENDED, 0, Vec2(550, 350));
    EXPECT_EQ(d->touchClaimants(0), Claimants{});
    // Cancelling finger 1 closes that touch too, so none is left open when the next part starts.
    gl->touchAtDesignPoint(EventTouch::EventCode::CANCELLED, 1, Vec2(100, 100));
    // A swallowing claim in front leaves the one behind out.
    front.listener->setSwallowTouches(true);
    gl->touchAtDesignPoint(EventTouch::EventCode::BEGAN, 0, Vec2(550, 350));
    EXPECT_EQ(d->touchClaimants(0), Claimants{front.listener});
    gl->touchAtDesignPoint(EventTouch::EventCode::CANCELLED, 0, Vec2(550, 350));
    EXPECT_EQ(d->touchClaimants(0), Claimants{});
}

TEST_F(EventDispatcherTest, OnlyVisibleNodesOnStageListen) {
    Node* holder = Node::create();
    scene->addChild(holder);
    Pad p = addPad(holder, "pad", 0, true);
    // The pad itself stays visible; hiding an ancestor has to be enough to silence it.
    holder->setVisible(false);
    view()->tapAtDesignPoint(Vec2(550, 350));
    EXPECT_TRUE(log.empty());
    holder->setVisible(true);
    // Removal drops the parent's reference, so the test holds one of its own until holder has the
    // node again. Passing false skips the cleanup, and the last tap shows that the listener is
    // still bound without being added anew.
    p.node->retain();
    p.node->removeFromParentAndCleanup(false);
    view()->tapAtDesignPoint(Vec2(550, 350));
    EXPECT_TRUE(log.empty());
    holder->addChild(p.node);
    p.node->release();
    view()->tapAtDesignPoint(Vec2(550, 350));
    EXPECT_EQ(log, (std::vector<std::string>{"began pad", "ended pad"}));
}

// The parent scales first and turns after: (50,50) becomes (75,25) by 1.5 and 0.5, the turn by -90
// makes that (-25,75), and adding (568,320) gives (543,395).
TEST_F(EventDispatcherTest, HitsUnderARotatedUnevenlyScaledParent) {
    Node* turned = Node::create();
    turned->setRotation(-90);
    turned->setScale(1.5f, 0.5f);
    turned->setPosition(568, 320);
    scene->addChild(turned);
    Pad p = addPad(turned, "pad", 0, true);
    // Overrides the (500,300) set by addPad, so the pad's corner lies on the parent's origin and
    // the worked numbers hold.
    p.node->setPosition(0, 0);
    // The pad's centre (50,50) in the parent's space lands at (568 - 25, 320 + 75) after the turn.
    Vec2 centre = p.node->convertToWorldSpace(Vec2(50, 50));
    EXPECT_NEAR(centre.x, 568 - 25, 1e-3);
    EXPECT_NEAR(centre.y, 320 + 75, 1e-3);
    view()->tapAtDesignPoint(centre);
    EXPECT_EQ(log, (std::vector<std::string>{"began pad", "ended pad"}));
}

TEST_F(EventDispatcherTest, RemovingListenersDuringDispatchIsSafe) {
    Pad a = addPad(scene, "a", 1, false);
    Pad b = addPad(scene, "b", 0, false);
    auto* d = Director::getInstance()->getEventDispatcher();
    // Replaces the callback from addPad. While a's touch is being dispatched it removes b's
    // listener and node, and b, next in line, must not be asked any more. Nothing after this uses
    // b.
    a.listener->onTouchBegan = [&](Touch*, Event*) {
        log.push_back("began a");
        d->removeEventListener(b.listener);
        b.node->removeFromParent();
        return true;
    };
    view()->tapAtDesignPoint(Vec2(550, 350));
    EXPECT_EQ(log, (std::vector<std::string>{"began a", "ended a"}));
    // Runs a whole frame with b gone, so that trouble left behind by the removal shows up inside
    // this test.
    frame();
}

TEST_F(EventDispatcherTest, KeyboardAndCustomEvents) {
    auto* d = Director::getInstance()->getEventDispatcher();
    std::vector<std::string> got;
    Node* n = Node::create();
    scene->addChild(n);
    auto* keys = EventListenerKeyboard::create();
    // No onKeyPressed is set, so the press sent below leaves no entry and the release gives the
    // single "back".
    keys->onKeyReleased = [&](EventKeyboard::KeyCode k, Event*) {
        got.push_back(k == EventKeyboard::KeyCode::KEY_BACK ? "back" : "other");
    };
    d->addEventListenerWithSceneGraphPriority(keys, n);
    view()->handleKey(EventKeyboard::KeyCode::KEY_BACK, true);  // pressed: not listened to
    view()->handleKey(EventKeyboard::KeyCode::KEY_BACK, false);
    auto* custom = d->addCustomEventListener("CUSTOM_EVENT_OUTCARD_END", [&](EventCustom*) { got.push_back("custom"); });
    // A custom event reaches listeners of exactly its name. Of the three dispatches one counts:
    // the first has another name, and the third comes after the listener was removed.
    d->dispatchCustomEvent("CUSTOM_EVENT_OTHER");
    d->dispatchCustomEvent("CUSTOM_EVENT_OUTCARD_END");
    d->removeEventListener(custom);
    d->dispatchCustomEvent("CUSTOM_EVENT_OUTCARD_END");
    n->removeFromParent();
    view()->handleKey(EventKeyboard::KeyCode::KEY_BACK, false);
    EXPECT_EQ(got, (std::vector<std::string>{"back", "custom"}));
}

// The listeners bound to a node go with it, and only those: whether some of them were removed
// before, the node was given listeners again, or it never had any.
TEST_F(EventDispatcherTest, ANodesOwnListenersGoWithItAndNoOthers) {
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    // Listeners may exist before the test starts, so each check is made against this count.
    const size_t before = dispatcher->listenerCount();
    Pad a = addPad(scene, "a", 0, false);
    Pad second = addPad(a.node, "a2", 0, false);
    auto* another = EventListenerTouchOneByOne::create();
    dispatcher->addEventListenerWithSceneGraphPriority(another, a.node);
    Pad b = addPad(scene, "b", 0, false);
    auto* fixed = EventListenerTouchOneByOne::create();
    dispatcher->addEventListenerWithFixedPriority(fixed, 1);
    // Five were added: one each for a, a2 and b, the extra one on a, and the fixed one.
    EXPECT_EQ(dispatcher->listenerCount(), before + 5);

    // Taking a's first listener off and binding it to b leaves the count at five; removing a2's
    // own brings it to four. From here a owns one listener and b two.
    dispatcher->removeEventListener(a.listener);
    dispatcher->addEventListenerWithSceneGraphPriority(a.listener, b.node);  // now b's
    dispatcher->removeEventListenersForTarget(second.node);
    EXPECT_EQ(dispatcher->listenerCount(), before + 4);
    dispatcher->removeEventListenersForTarget(second.node);  // none left: nothing changes
    EXPECT_EQ(dispatcher->listenerCount(), before + 4);

    a.node->removeFromParent();
    frame();  // a (and its child) freed: a's one listener left goes with it
    EXPECT_EQ(dispatcher->listenerCount(), before + 3);
    b.node->removeFromParent();
    frame();
    // Both of b's listeners go, the one that once belonged to a included, so three become one: the
    // fixed listener, which no node owns.
    EXPECT_EQ(dispatcher->listenerCount(), before + 1);
    dispatcher->removeEventListener(fixed);
    EXPECT_EQ(dispatcher->listenerCount(), before);
}
