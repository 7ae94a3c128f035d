// Touches on widgets: phases, swallowing, front-to-back order, when a widget does not act, hit
// tests through transforms and clipping.
#include <functional>
#include <string>
#include <vector>

#include "engine/events/EventDispatcher.h"
#include "tests/engine/UiTestSupport.h"

namespace uitest {
namespace {

using Code = EventTouch::EventCode;

// Sends touches at fixed points to buttons, and at the end to a check box, and compares what their
// callbacks recorded. A TouchLog attached to a button gathers one letter per phase (B began, M
// moved, E ended inside, C canceled) and counts clicks separately, so a test can tell a touch that
// never arrived ("") from one that arrived but did not act ("BC"). The tests that loop over cases
// take their widgets off the stage after each one, so that nothing left over can take the next
// touch.
struct PhaseCase {
    const char* name;
    std::vector<std::pair<Code, Vec2>> touches;
    const char* phases;
    int clicks;
};

class WidgetTouch : public UiTest {};

// Each row is one finger's path, played on a fresh button. Only the place where the touch ends
// decides the click: leaving and coming back gives "BMME" and a click, while a touch that began
// outside stays unheard even when it moves onto the button.
TEST_F(WidgetTouch, ButtonActsOnlyWhenTheTouchEndsInside) {
    // The button covers (350..450, 275..325).
    const Vec2 in(400, 300), in2(440, 320), out(600, 300);
    const PhaseCase cases[] = {
        {"tap", {{Code::BEGAN, in}, {Code::ENDED, in}}, "BE", 1},
        {"ends elsewhere on the button", {{Code::BEGAN, in}, {Code::ENDED, in2}}, "BE", 1},
        {"ends outside", {{Code::BEGAN, in}, {Code::ENDED, out}}, "BC", 0},
        {"leaves and comes back", {{Code::BEGAN, in}, {Code::MOVED, out}, {Code::MOVED, in2}, {Code::ENDED, in2}}, "BMME", 1},
        {"leaves and ends outside", {{Code::BEGAN, in}, {Code::MOVED, out}, {Code::ENDED, out}}, "BMC", 0},
        {"cancelled by the platform", {{Code::BEGAN, in}, {Code::CANCELLED, in}}, "BC", 0},
        {"begins outside", {{Code::BEGAN, out}, {Code::MOVED, in}, {Code::ENDED, in}}, "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Button* b = addButton(scene, Vec2(400, 300));
        TouchLog log;
        log.attach(b);
        for (const auto& t : c.touches) touch(t.first, t.second);
        EXPECT_EQ(log.phases, c.phases);
        EXPECT_EQ(log.clicks, c.clicks);
        // However the touch ended, the pressed look must be gone, also after a cancel.
        EXPECT_FALSE(b->isHighlighted());
        b->removeFromParent();
        frame(0);
    }
    // Spoiled while the finger is down: the touch ends CANCELED.
    for (auto spoil : {+[](Button* b) { b->setVisible(false); }, +[](Button* b) { b->setEnabled(false); },
                       +[](Button* b) { b->removeFromParent(); }}) {
        // The unary plus turns each lambda above into a plain function pointer. Lambdas have
        // distinct types, so without it the braced list would have no single type to loop over.
        Button* b = addButton(scene, Vec2(400, 300));
        TouchLog log;
        log.attach(b);
        began(in);
        // The log is read only after the finger lifts, so this fixes that C comes in place of E,
        // not at which of the two moments it comes.
        spoil(b);
        ended(in);
        EXPECT_EQ(log.phases, "BC");
        EXPECT_EQ(log.clicks, 0);
        // For the last spoiler the button has already left its parent, so a second removal must do
        // nothing. The pointer is still used here because no frame has run since.
        b->removeFromParent();
        frame(0);
    }
}

TEST_F(WidgetTouch, ButtonShowsThePressedPictureWhileTheFingerIsOnIt) {
    addFrame("n", 100, 50);
    addFrame("p", 100, 50);
    Button* b = Button::create("n", "p", "", TextureResType::PLIST);
    b->setPosition(400, 300);
    scene->addChild(b);
    began(Vec2(400, 300));
    EXPECT_EQ(b->getCurrentPictureName(), "p");
    // Well off the button, with the finger still down: the normal picture returns, yet the touch
    // is still the button's, so moving back shows the pressed one again.
    moved(Vec2(700, 300));
    EXPECT_EQ(b->getCurrentPictureName(), "n");
    moved(Vec2(410, 300));
    EXPECT_EQ(b->getCurrentPictureName(), "p");
    ended(Vec2(410, 300));
    EXPECT_EQ(b->getCurrentPictureName(), "n");
}

TEST_F(WidgetTouch, SwallowingButtonKeepsTheTouchFromTheOneBehind) {
    Button* back = addButton(scene, Vec2(400, 300));
    Button* front = addButton(scene, Vec2(420, 300));
    TouchLog backLog, frontLog;
    backLog.attach(back);
    frontLog.attach(front);

    // The buttons cover x 350..450 and 370..470, so 410 lies on both. The later-added one is in
    // front and swallows without being told to.
    tap(Vec2(410, 300));
    EXPECT_EQ(frontLog.phases, "BE");
    EXPECT_EQ(backLog.phases, "");

    front->setSwallowTouches(false);
    tap(Vec2(410, 300));
    // Counts add up over both taps: the front button has acted twice, the one behind only on the
    // second.
    EXPECT_EQ(frontLog.clicks, 2);
    EXPECT_EQ(backLog.phases, "BE");
    EXPECT_EQ(backLog.clicks, 1);
}

TEST_F(WidgetTouch, FrontMostButtonWins) {
    struct Case {
        const char* name;
        // The buttons come back by reference, so first and second name roles in the case and not
        // the order of adding.
        std::function<void(Node* root, Button*& first, Button*& second)> build;
        int winner;  // 1 or 2
    };
    const Case cases[] = {
        {"equal z: the later-added", [](Node* r, Button*& a, Button*& b) {
             a = addButton(r, Vec2(400, 300));
             b = addButton(r, Vec2(400, 300));
         }, 2},
        {"higher z first, though added earlier", [](Node* r, Button*& a, Button*& b) {
             a = addButton(r, Vec2(400, 300));
             a->setLocalZOrder(5);
             b = addButton(r, Vec2(400, 300));
         }, 1},
        {"inside a later-added panel", [](Node* r, Button*& a, Button*& b) {
             Node* p1 = Node::create();
             Node* p2 = Node::create();
             r->addChild(p1);
             r->addChild(p2);
             // Added before its rival on purpose: were the order of adding buttons to decide, the
             // other one would win. Only the panel's place can make this one the winner.
             b = addButton(p2, Vec2(400, 300));
             a = addButton(p1, Vec2(400, 300));
         }, 2},
        {"a panel's z beats its children's order", [](Node* r, Button*& a, Button*& b) {
             Node* p1 = Node::create();
             Node* p2 = Node::create();
             r->addChild(p1, 1);
             r->addChild(p2, 0);
             // Both buttons have the same z within their panels and this one is added earlier, so
             // only the panel's z of 1 over 0 can bring it to the front.
             a = addButton(p1, Vec2(400, 300));
             b = addButton(p2, Vec2(400, 300));
         }, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Node* root = Node::create();
        scene->addChild(root);
        Button *first = nullptr, *second = nullptr;
        c.build(root, first, second);
        TouchLog log1, log2;
        log1.attach(first);
        log2.attach(second);
        tap(Vec2(400, 300));
        // Checking both logs also shows that the loser gets no click from the same tap.
        EXPECT_EQ(log1.clicks, c.winner == 1 ? 1 : 0);
        EXPECT_EQ(log2.clicks, c.winner == 2 ? 1 : 0);
        root->removeFromParent();
        frame(0);
    }
}

TEST_F(WidgetTouch, ButtonThatCannotActLetsTheTouchThrough) {
    struct Case {
        const char* name;
        // The holder is passed too because two cases spoil the button through its parent and leave
        // the button itself unchanged.
        std::function<void(Button*, Node* holder)> spoil;
    };
    const Case cases[] = {
        {"disabled", [](Button* b, Node*) { b->setEnabled(false); }},
        {"touch disabled", [](Button* b, Node*) { b->setTouchEnabled(false); }},
        {"hidden", [](Button* b, Node*) { b->setVisible(false); }},
        {"parent hidden", [](Button*, Node* holder) { holder->setVisible(false); }},
        {"off the stage", [](Button*, Node* holder) { holder->removeFromParent(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Behind everything, a listener that sees whatever the button does not take.
        Node* catcher = Node::create();
        scene->addChild(catcher, -10);
        int caught = 0;
        auto* l = EventListenerTouchOneByOne::create();
        // Takes any touch wherever it lies and counts only its beginning, so one tap that gets
        // through gives exactly 1.
        l->onTouchBegan = [&](Touch*, Event*) { return ++caught, true; };
        Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, catcher);

        Node* holder = Node::create();
        scene->addChild(holder);
        Button* b = addButton(holder, Vec2(400, 300));
        TouchLog log;
        log.attach(b);
        c.spoil(b, holder);
        tap(Vec2(400, 300));
        EXPECT_EQ(log.phases, "");
        EXPECT_EQ(caught, 1);
        // Takes the catcher away as well. Its callback refers to caught, which lives only for this
        // turn of the loop, so it must not hear the next case's tap.
        scene->removeAllChildren();
        frame(0);
    }
}

TEST_F(WidgetTouch, HitTestFollowsARotatedAndUnevenlyScaledScene) {
    // The scene turns a quarter counter-clockwise about its centre (568, 320) after scaling
    // x by 0.5 and y by 1.5: scene point (x, y) is seen at (568 - 1.5 (y - 320), 320 + 0.5 (x - 568)).
    scene->setRotation(-90);
    scene->setScale(0.5f, 1.5f);
    // Covers scene x 618..718 and y 315..365. By the formula y 315 is seen at x 575.5 and y 365 at
    // 500.5, while x 618 is seen at y 345 and x 718 at 395: width and height change places.
    Button* b = addButton(scene, Vec2(668, 340), 100, 50);
    TouchLog log;
    log.attach(b);
    // So the 100 x 50 button is seen upright at x 500.5..575.5, y 345..395.
    for (Vec2 p : {Vec2(538, 370), Vec2(502, 347), Vec2(574, 393)}) tap(p);
    EXPECT_EQ(log.clicks, 3);
    // The first four points lie 2 to 2.5 beyond one edge each. The last is the button's position
    // in the scene's own coordinates, which a test that ignored the transform would accept.
    for (Vec2 p : {Vec2(498, 370), Vec2(578, 370), Vec2(538, 343), Vec2(538, 397), Vec2(668, 340)}) tap(p);
    EXPECT_EQ(log.clicks, 3);

    // Deeper, under a turned and moved layer: near each corner inside, just outside each edge.
    Node* layer = Node::create();
    layer->setPosition(100, 50);
    // A turn inside the unevenly scaled scene also skews the button, so its outline on screen is
    // no longer a rectangle.
    layer->setRotation(30);
    scene->addChild(layer);
    Button* deep = addButton(layer, Vec2(450, 300), 120, 40);
    TouchLog deepLog;
    deepLog.attach(deep);
    // Test points are given in the button's own coordinates, 0..120 by 0..40, and carried out to
    // the screen; the hit test has to find the way back.
    auto world = [&](float x, float y) { return deep->convertToWorldSpace(Vec2(x, y)); };
    for (Vec2 local : {Vec2(2, 2), Vec2(118, 2), Vec2(2, 38), Vec2(118, 38)}) tap(world(local.x, local.y));
    EXPECT_EQ(deepLog.clicks, 4);
    for (Vec2 local : {Vec2(-3, 20), Vec2(123, 20), Vec2(60, -3), Vec2(60, 43)}) tap(world(local.x, local.y));
    EXPECT_EQ(deepLog.clicks, 4);
}

TEST_F(WidgetTouch, ClippingPanelHidesTheTouchOutsideIt) {
    Layout* panel = Layout::create();
    panel->setContentSize(Size(200, 100));
    panel->setPosition(300, 250);
    panel->setClippingEnabled(true);
    scene->addChild(panel);
    // The button covers x 150..250 of the panel, which ends at 200.
    Button* b = addButton(panel, Vec2(200, 50));
    TouchLog log;
    log.attach(b);

    // The panel covers x 300..500 on screen and the button 450..550, so 530 is only on the button
    // and 480 is on both.
    tap(Vec2(530, 300));  // on the button, outside the panel
    EXPECT_EQ(log.clicks, 0);
    tap(Vec2(480, 300));  // on the button, inside the panel
    EXPECT_EQ(log.clicks, 1);

    // The point refused before now clicks, so it was the clipping alone that kept the touch out.
    panel->setClippingEnabled(false);
    tap(Vec2(530, 300));
    EXPECT_EQ(log.clicks, 2);
}

TEST_F(WidgetTouch, ClickHandlerMayRemoveAndReplaceThingsSafely) {
    Button* b = addButton(scene, Vec2(400, 300));
    int clicks = 0;
    b->addTouchEventListener([&](Ref*, Widget::TouchEventType t) {
        // A tap also reports its beginning; acting on that would remove the button before the
        // touch could end inside it.
        if (t != Widget::TouchEventType::ENDED) return;
        // The next line still reads b through this lambda's captures, so the button must keep the
        // running callback alive after it has been replaced.
        b->addTouchEventListener(nullptr);  // replaces the running callback
        b->removeFromParent();
    });
    b->addClickEventListener([&](Ref*) { ++clicks; });
    tap(Vec2(400, 300));
    // The click still comes although the button left its parent during the same touch end.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(b->getParent(), nullptr);
    // The button may be freed in this frame, so b is not used after it. The second tap checks that
    // nothing still answers at the old place.
    frame(0);
    tap(Vec2(400, 300));
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTouch, CallbacksSetCanStandAsideAndComeBack) {
    Button* b = addButton(scene, Vec2(400, 300));
    EXPECT_FALSE(b->getTouchEventCallback());
    EXPECT_FALSE(b->getClickEventCallback());
    TouchLog log;
    log.attach(b);
    ASSERT_TRUE(b->getTouchEventCallback());
    ASSERT_TRUE(b->getClickEventCallback());
    // Kept aside, a stand-in hears the tap; put back, the callbacks hear the next one.
    const Widget::ccWidgetTouchCallback touch = b->getTouchEventCallback();
    const Widget::ccWidgetClickCallback click = b->getClickEventCallback();
    std::string standIn;
    b->addTouchEventListener(
        [&](Ref*, Widget::TouchEventType t) { standIn += t == Widget::TouchEventType::ENDED ? "E" : "-"; });
    b->addClickEventListener(nullptr);
    tap(Vec2(400, 300));
    b->addTouchEventListener(touch);
    b->addClickEventListener(click);
    tap(Vec2(400, 300));
    EXPECT_EQ(standIn, "-E");
    EXPECT_EQ(log.phases, "BE");
    EXPECT_EQ(log.clicks, 1);

    // A check box's own callback likewise.
    addFrame("box", 40, 40);
    addFrame("cross", 40, 40);
    CheckBox* box = CheckBox::create("box", "cross", TextureResType::PLIST);
    box->setPosition(700, 300);
    scene->addChild(box);
    EXPECT_FALSE(box->getEventCallback());
    int turns = 0;
    box->addEventListener([&](Ref*, CheckBox::EventType) { ++turns; });
    const CheckBox::ccCheckBoxCallback turned = box->getEventCallback();
    box->addEventListener(nullptr);
    tap(Vec2(700, 300));
    box->addEventListener(turned);
    tap(Vec2(700, 300));
    // Two taps but one count, since the first came while no callback was set.
    EXPECT_EQ(turns, 1);
}

}  // namespace
}  // namespace uitest
