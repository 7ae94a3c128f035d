/*
 * Checks the scene graph's promises on order and lifetime, then the geometry, tree dump and text
 * measuring built around it. Probe nodes append each enter, exit, cleanup and free to one shared
 * list, and tests compare that list with the exact sequence expected. Nodes start out
 * autoreleased, so calling frame() does more than run timers: it also drops creation references
 * and lets pending scene changes happen. Where a test places its frame() calls is therefore part
 * of what it checks.
 */
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/base/Delivery.h"
#include "engine/scene/Label.h"
#include "engine/scene/TextMetrics.h"
#include "engine/scene/Node.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {
// Global because probes may be freed after the test body has ended, when a local list would be
// gone.
std::vector<std::string> g_events;

// Each override calls the base first and logs second. The base walks the children, so children
// appear in the list before their parent.
class Probe : public Node {
public:
    explicit Probe(std::string n) : label(std::move(n)) {}
    ~Probe() override { g_events.push_back("free " + label); }
    void onEnter() override { Node::onEnter(); g_events.push_back("enter " + label); }
    void onExit() override { Node::onExit(); g_events.push_back("exit " + label); }
    void cleanup() override { Node::cleanup(); g_events.push_back("cleanup " + label); }
    std::string label;
};

// The same logging on a Scene, which is what the director can run and replace.
class ProbeScene : public Scene {
public:
    explicit ProbeScene(std::string n) : label(std::move(n)) {}
    ~ProbeScene() override { g_events.push_back("free " + label); }
    void onEnter() override { Scene::onEnter(); g_events.push_back("enter " + label); }
    void onExit() override { Scene::onExit(); g_events.push_back("exit " + label); }
    void cleanup() override { Scene::cleanup(); g_events.push_back("cleanup " + label); }
    std::string label;
};

// A probe that runs a step of its own when it enters or leaves (after its children did).
class Meddler : public Probe {
public:
    explicit Meddler(std::string n) : Probe(std::move(n)) {}
    void onEnter() override {
        Probe::onEnter();
        if (onEntered) onEntered();
    }
    void onExit() override {
        Probe::onExit();
        if (onExited) onExited();
    }
    // Either may stay empty, in which case the node behaves as a plain probe.
    std::function<void()> onEntered, onExited;
};

// Follows the engine's create() pattern for types that have none. The result belongs to the
// autorelease pool, so it has to be added to a parent or otherwise retained before the frame ends.
template <typename T>
T* make(const std::string& label) {
    auto* n = new T(label);
    n->init();
    n->autorelease();
    return n;
}
}  // namespace

class NodeTreeTest : public gctest::EngineTest {
protected:
    // Cleared after the base setup, so events from an earlier test or from the setup itself do not
    // count.
    void SetUp() override {
        EngineTest::SetUp();
        g_events.clear();
    }
};

// b has the lowest z and comes first; a and c share z 1 and keep the order they were added in. A
// changed z takes effect in the list once the children are sorted again.
TEST_F(NodeTreeTest, ChildrenSortByZThenArrivalAndAreFoundByNameAndTag) {
    Node* parent = Node::create();
    Node* a = Node::create();
    Node* b = Node::create();
    Node* c = Node::create();
    parent->addChild(a, 1, "a");
    parent->addChild(b, 0, 7);
    parent->addChild(c, 1, "c");
    parent->sortAllChildren();
    ASSERT_EQ(parent->getChildren().size(), 3u);
    EXPECT_EQ(parent->getChildren()[0], b);
    EXPECT_EQ(parent->getChildren()[1], a);
    EXPECT_EQ(parent->getChildren()[2], c);
    EXPECT_EQ(parent->getChildByName("c"), c);
    EXPECT_EQ(parent->getChildByTag(7), b);
    EXPECT_EQ(parent->getChildByName("zz"), nullptr);
    // a and c were given no tag, yet asking for the invalid tag must not return one of them.
    EXPECT_EQ(parent->getChildByTag(Node::INVALID_TAG), nullptr);
    a->setLocalZOrder(-1);
    parent->sortAllChildren();
    EXPECT_EQ(parent->getChildren()[0], a);
}

// After the first frame the parent holds the only reference, so removal drops the last one. The
// free must still wait until the frame is over, because callers go on using a node they have just
// removed.
TEST_F(NodeTreeTest, RemovedNodeLivesUntilTheEndOfTheFrame) {
    auto* n = make<Probe>("n");
    scene->addChild(n);
    frame();  // the creation reference is dropped
    bool stillAlive = false;
    scene->schedule([&](float) {
        n->removeFromParent();
        // The destructor would have logged by now if the removal had freed the node at once.
        stillAlive = std::find(g_events.begin(), g_events.end(), "free n") == g_events.end();
        n->setPosition(1, 2);  // still a valid object inside this callback
    }, 0, 0, 0, "remove");
    frame();
    EXPECT_TRUE(stillAlive);
    std::vector<std::string> expected{"enter n", "exit n", "cleanup n", "free n"};
    EXPECT_EQ(g_events, expected);
}

// A requested scene takes over in the next frame, not in the call. The timer fires in one frame
// and the running scene is still the old one after it; the following frame makes the switch. The
// old scene exits and is cleaned up before the new one enters, but is freed only after that.
TEST_F(NodeTreeTest, SceneChangeIsDeferredAndOldSceneExitsBeforeNewEnters) {
    auto* first = make<ProbeScene>("first");
    auto* d = Director::getInstance();
    d->replaceScene(first);
    EXPECT_NE(d->getRunningScene(), first);
    frame();
    EXPECT_EQ(d->getRunningScene(), first);
    // Drops the entry of the first scene, leaving only the events of the switch.
    g_events.clear();
    ProbeScene* second = nullptr;
    first->scheduleOnce([&](float) {
        second = make<ProbeScene>("second");
        d->replaceScene(second);
        g_events.push_back(d->getRunningScene() == first ? "still first" : "switched");
    }, 0, "go");
    frame();
    EXPECT_EQ(d->getRunningScene(), first);
    frame();
    EXPECT_EQ(d->getRunningScene(), second);
    std::vector<std::string> expected{"still first", "exit first", "cleanup first", "enter second", "free first"};
    EXPECT_EQ(g_events, expected);
}

// Results are handed over in ticket order, whatever order they finish in. The second finishes
// first and is held back through a whole frame; once the first is complete, the next frame
// delivers both.
TEST_F(NodeTreeTest, FrameDeliversWorkerResultsBeforeTimers) {
    struct Service : MainThreadDelivery {
        OrderedCompletions done;
        void deliverFinished() override { done.drain(); }
    } service;
    // The service is a local object, so it must be unregistered before the test returns, or the
    // engine would keep a pointer to a dead one.
    registerDelivery(&service);
    std::vector<std::string> order;
    uint64_t t1 = service.done.takeTicket();
    uint64_t t2 = service.done.takeTicket();
    service.done.complete(t2, [&] { order.push_back("second"); });
    scene->scheduleOnce([&](float) { order.push_back("timer"); }, 0, "t");
    frame();
    EXPECT_EQ(order, std::vector<std::string>{"timer"});  // the first request is not done yet
    service.done.complete(t1, [&] { order.push_back("first"); });
    frame();
    EXPECT_EQ(order, (std::vector<std::string>{"timer", "first", "second"}));
    unregisterDelivery(&service);
}

// Scale applies before rotation, and the uneven factors make a swapped order show up in the
// result.
TEST_F(NodeTreeTest, WorldTransformsGoThroughRotationScaleAndAnchor) {
    // A scene turned by -90 degrees and scaled unevenly, as a portrait screen would be.
    Node* root = Node::create();
    root->setPosition(100, 50);
    root->setRotation(-90);
    root->setScale(2.0f, 0.5f);
    Node* child = Node::create();
    child->setContentSize(Size(40, 20));
    child->setAnchorPoint(Vec2(0.5f, 0.5f));
    child->setPosition(10, 0);
    root->addChild(child);
    scene->addChild(root);
    // The child's centre: (10,0) in root space -> scaled (20,0) -> turned anticlockwise -> (0,20) + (100,50).
    Vec2 centre = child->convertToWorldSpace(Vec2(20, 10));
    EXPECT_NEAR(centre.x, 100, 1e-3);
    EXPECT_NEAR(centre.y, 70, 1e-3);
    Vec2 back = child->convertToNodeSpace(centre);
    EXPECT_NEAR(back.x, 20, 1e-3);
    EXPECT_NEAR(back.y, 10, 1e-3);
    // The box is given in the parent's space, so the root's turn and scale leave the width at 40
    // and the middle at x = 10.
    Rect box = child->getBoundingBox();
    EXPECT_FLOAT_EQ(box.size.width, 40);
    EXPECT_FLOAT_EQ(box.getMidX(), 10);
}

// The second dump asks for visible nodes only. The invisible node has no name, so the word
// searched for can come only from the dump's own marker.
TEST_F(NodeTreeTest, DumpShowsNamesTagsTextsAndVisibility) {
    Node* panel = Node::create();
    panel->setName("panel");
    Label* l = Label::createWithTTF("你好 ok", "font.ttf", 20);
    l->setTag(5);
    panel->addChild(l);
    Node* hidden = Node::create();
    hidden->setVisible(false);
    panel->addChild(hidden);
    std::ostringstream all, visible;
    panel->dumpTree(all);
    panel->dumpTree(visible, 0, true);
    EXPECT_NE(all.str().find("Node \"panel\""), std::string::npos);
    EXPECT_NE(all.str().find("Label tag=5"), std::string::npos);
    EXPECT_NE(all.str().find("text=\"你好 ok\""), std::string::npos);
    EXPECT_NE(all.str().find("hidden"), std::string::npos);
    EXPECT_EQ(visible.str().find("hidden"), std::string::npos);
}

// At size 20 a Latin letter or a space is 10 wide and a Chinese character 20. A wrap width of 0
// means no limit, though a line break in the text still splits it. Latin text breaks at a space,
// which is dropped, while Chinese may break between characters.
TEST(TextMetrics, WidthsAndWrapAreDeterministic) {
    using namespace engine::text;
    EXPECT_FLOAT_EQ(widthOf("ab", 20), 20);
    EXPECT_FLOAT_EQ(widthOf("你好", 20), 40);
    EXPECT_EQ(wrapLines("hello world", 20, 60), (std::vector<std::string>{"hello", "world"}));
    EXPECT_EQ(wrapLines("你好中国", 20, 40), (std::vector<std::string>{"你好", "中国"}));
    EXPECT_EQ(wrapLines("a\nb", 20, 0), (std::vector<std::string>{"a", "b"}));
    // One line unwrapped is the text itself, or its well-formed form: a malformed byte reads as
    // U+FFFD in the line and in the width alike.
    EXPECT_EQ(wrapLines("a 你", 20, 0), (std::vector<std::string>{"a 你"}));
    EXPECT_EQ(wrapLines("a 你", 20, 40), (std::vector<std::string>{"a 你"}));  // exactly as wide as it may be
    EXPECT_EQ(wrapLines("a 你", 20, 39.9f), (std::vector<std::string>{"a", "你"}));
    EXPECT_EQ(wrapLines("a\xff", 20, 0), (std::vector<std::string>{"a\xEF\xBF\xBD"}));
    EXPECT_EQ(wrapLines("", 20, 0), (std::vector<std::string>{""}));
    // The malformed byte is measured as a full-width character: 10 + 20 = 30. In the length below
    // it counts as one.
    EXPECT_FLOAT_EQ(widthOf("a\xff", 20), 30);
    EXPECT_EQ(utf8Length("a你\xff"), 3u);
}

// "hello world" is 11 * 10 = 110 wide, so a limit of 60 gives two lines of 25 each. Removing the
// limit must lay the text out again, back to one line.
TEST_F(NodeTreeTest, LabelSizeFollowsTheMetrics) {
    Label* l = Label::createWithTTF("hello world", "f.ttf", 20, Size(60, 0));
    EXPECT_EQ(l->getStringNumLines(), 2);
    EXPECT_FLOAT_EQ(l->getContentSize().height, 50);
    l->setDimensions(0, 0);
    EXPECT_FLOAT_EQ(l->getContentSize().width, 110);
    EXPECT_FLOAT_EQ(l->getContentSize().height, 25);
}

// A child that enters or leaves may add and remove nodes anywhere: the walk goes over the children
// as they were when it began, skips the ones that left meanwhile, and the nodes added on the stage
// enter (or, added off it, stay out) by themselves, however deep the walks nest.
TEST_F(NodeTreeTest, EnteringAndLeavingWalkTheChildrenAsTheyWereWhenTheWalkBegan) {
    Node* parent = Node::create();
    auto* first = make<Meddler>("first");
    Node* second = Node::create();  // removed before the walk reaches it: it never enters
    auto* third = make<Meddler>("third");
    parent->addChild(first);
    parent->addChild(second);
    parent->addChild(third);
    // Nothing enters yet, since the parent is not on the stage. Adding the parent to the scene
    // below starts the whole walk.
    for (int i = 0; i < 3; ++i) first->addChild(make<Probe>("inner" + std::to_string(i)));
    first->onEntered = [&] {
        second->removeFromParent();
        // The parent is already on the stage here, so this node enters at once, ahead of the third
        // child, and the walk in progress must not enter it again.
        parent->addChild(make<Probe>("late"));
    };
    third->onEntered = [&] { third->addChild(make<Probe>("deeper")); };
    scene->addChild(parent);
    EXPECT_EQ(g_events, (std::vector<std::string>{"enter inner0", "enter inner1", "enter inner2", "enter first",
                                                  "enter late", "enter third", "enter deeper"}));
    EXPECT_FALSE(second->isRunning());

    g_events.clear();
    auto* after = make<Probe>("after");
    // By now the parent is leaving, so the added node neither enters nor appears in the exit list.
    first->onExited = [&] { parent->addChild(after); };
    // Without cleanup, so the list holds exits alone. The late child was there when this walk
    // began and exits in its turn, last.
    parent->removeFromParentAndCleanup(false);
    EXPECT_EQ(g_events, (std::vector<std::string>{"exit inner0", "exit inner1", "exit inner2", "exit first",
                                                  "exit deeper", "exit third", "exit late"}));
    EXPECT_FALSE(after->isRunning());
    // Releases the detached tree, which only its creation references still hold, so none of the
    // node pointers may be used after this.
    frame();
}
