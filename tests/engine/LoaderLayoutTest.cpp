/*
 * Loads layout files and inline layout texts and checks the node trees, timelines and log lines
 * that come out. LayoutLoader::createNode builds a tree and createTimeline the animation from the
 * same source; their FromText forms take the text directly plus a name to use in the log. The
 * tests cover a full example, reuse of kept texts, faults that only log, and faults that make the
 * load return null. Node types live in a registry shared by the whole process, so the fixture
 * installs its own button type before each test and restores the real one after it.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <thread>

#include "engine/ui/WidgetLayoutTypes.h"

#include "engine/base/Log.h"
#include "engine/loader/LayoutLoader.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Scene.h"
#include "tests/engine/LoaderTestData.h"

using engine::ActionTimeline;
using engine::LayoutAttributes;
using engine::LayoutLoader;
using engine::Node;
using engine::Size;
using engine::Vec2;

namespace {

// Stands in for the widget library's button: a sprite of its normal picture with a title.
class TestButton : public engine::Sprite {
public:
    // Attributes stored just as they were read, so the tests can compare them with the layout
    // text.
    std::string title, resType, pressed;
};

// The factory the loader calls for each Button line. The node is handed over autoreleased, so it
// lives in the pool until a parent takes a reference.
Node* makeTestButton(const LayoutAttributes& a) {
    auto* b = new TestButton();
    b->init();
    b->autorelease();
    // "file" is the fallback when the layout gives no resType; the picture name is then loaded as
    // a texture and not looked up among the sheet's frames.
    b->resType = a.getString("resType", "file");
    b->title = a.getString("title");
    // Nothing is drawn with this value, but it has to be read: an attribute nobody reads is logged
    // as unknown.
    b->pressed = a.getString("pressed");
    if (b->resType == "frame") {
        b->setSpriteFrame(a.getString("normal"));
    } else {
        b->setTexture(a.getString("normal"));
    }
    return b;
}

class LayoutTest : public EngineDataTest {
protected:
    // The base set-up runs first, as the sheet is found through the engine it prepares.
    void SetUp() override {
        EngineDataTest::SetUp();
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("TestSheet.plist");
        LayoutLoader::registerNodeType("Button", makeTestButton);
    }
    void TearDown() override {
        // Put the widget library's own types back for the tests that follow in this process.
        engine::ui::registerWidgetLayoutTypes();
        EngineDataTest::TearDown();
    }
};

// A layout (or one line of one) and what the log must say about it.
struct LoggedCase {
    const char* text;
    // A part of the expected message, looked for with contains(), so the wording around it may
    // change.
    const char* logged;
};

// Searches the whole subtree, not just direct children. A missing name and a node of another type
// both give null and record a failure that carries the name.
template <typename T>
T* child(Node* parent, const std::string& name) {
    Node* n = parent ? parent->findDescendantByName(name) : nullptr;
    EXPECT_NE(dynamic_cast<T*>(n), nullptr) << name;
    return dynamic_cast<T*>(n);
}

TEST_F(LayoutTest, ExampleFileGivesTheWholeTree) {
    Node* root = LayoutLoader::createNode("Example.csb");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getName(), "UIWarning");
    EXPECT_EQ(root->getContentSize(), Size(1136, 640));
    EXPECT_EQ(root->getChildrenCount(), 7u);
    // The order of getChildren() is not settled until the children are sorted, so front() would
    // not be reliable without this call.
    root->sortAllChildren();
    EXPECT_EQ(root->getChildren().front()->getName(), "Node_dialog");  // zorder=-1 goes first

    auto* shade = child<engine::LayerColor>(root, "Layer_shade");
    EXPECT_EQ(shade->getColor(), engine::Color3B(30, 30, 30));
    EXPECT_EQ(shade->getOpacity(), 150);

    auto* bg = child<engine::Sprite>(root, "Sprite_bg");
    EXPECT_EQ(bg->getDisplayName(), "Public/ok.png");
    // The content size is the picture's own; the scale of 4 by 5 checked below does not enter into
    // it.
    EXPECT_EQ(bg->getContentSize(), Size(100, 40));
    EXPECT_EQ(bg->getPosition(), Vec2(568, 320));
    EXPECT_EQ(bg->getScaleX(), 4);
    EXPECT_EQ(bg->getScaleY(), 5);
    EXPECT_EQ(bg->getAnchorPoint(), Vec2(0.5f, 0.5f));

    auto* text = child<engine::Label>(root, "Text_context");
    EXPECT_EQ(text->getString(), "网络连接失败, please try again");
    EXPECT_EQ(text->getFontFile(), "Fnt/MicrosoftYaHeiGB.ttf");
    EXPECT_EQ(text->getFontSize(), 24);
    EXPECT_EQ(text->getDimensions().width, 400);
    EXPECT_EQ(text->getHorizontalAlignment(), engine::TextHAlignment::CENTER);
    EXPECT_EQ(text->getAnchorPoint(), Vec2(0.5f, 1));
    EXPECT_EQ(text->getTextColor(), engine::Color4B(255, 240, 200, 255));

    // Node_warning and Node_dialog each have a Button_ok with tag 100, so the buttons are looked
    // up through their direct parent and not from the root.
    Node* warning = root->getChildByName("Node_warning");
    ASSERT_NE(warning, nullptr);
    // A hidden node is still built with all its children; the button below it is checked as usual.
    EXPECT_FALSE(warning->isVisible());
    auto* ok = dynamic_cast<TestButton*>(warning->getChildByName("Button_ok"));
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->getTag(), 100);
    EXPECT_EQ(ok->title, "OK");
    EXPECT_EQ(ok->pressed, "Public/ok.png");
    EXPECT_EQ(ok->getDisplayName(), "Public/ok.png");

    Node* dialog = root->getChildByName("Node_dialog");
    ASSERT_NE(dialog, nullptr);
    auto* cancel = dynamic_cast<TestButton*>(dialog->getChildByTag(101));
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(cancel->title, "取消");
    EXPECT_EQ(cancel->getContentSize(), Size(40, 20));
    EXPECT_EQ(cancel->getPosition(), Vec2(120, 0));
    EXPECT_EQ(dialog->getChildByTag(100)->getName(), "Button_ok");

    EXPECT_EQ(child<Node>(root, "Node_time")->getRotation(), -90);
    auto* ring = child<engine::ProgressTimer>(root, "Progress_ring");
    EXPECT_EQ(ring->getPercentage(), 100);
    EXPECT_TRUE(ring->isReverseDirection());
    EXPECT_EQ(ring->getContentSize(), Size(60, 90));
    auto* digits = child<engine::LabelAtlas>(root, "Text_time");
    EXPECT_EQ(digits->getString(), "30");
    // Two digits side by side make a width of 40, so each character cell is 20 wide and 30 high.
    EXPECT_EQ(digits->getContentSize(), Size(40, 30));

    auto* clip = child<engine::ClippingNode>(root, "Clip_notice");
    // At the same height x = 298 is inside and x = 278 outside, so the left edge of the clip lies
    // between them.
    EXPECT_TRUE(clip->containsWorldPoint(Vec2(268 + 30, 600 + 10)));
    EXPECT_FALSE(clip->containsWorldPoint(Vec2(268 + 10, 600 + 10)));
    EXPECT_EQ(child<engine::Label>(clip, "Text_notice")->getAnchorPoint(), Vec2(0, 0));

    // The timeline is asked for by a call of its own; the node tree above was made without it.
    engine::ActionTimeline* timeline = LayoutLoader::createTimeline("Example.csb");
    ASSERT_NE(timeline, nullptr);
    EXPECT_EQ(timeline->getFrameRate(), 60);
    EXPECT_EQ(timeline->getDuration(), 45);
    EXPECT_EQ(timeline->getAnimationInfo("kaishi").endIndex, 30);
    EXPECT_EQ(timeline->getData().tracks.size(), 4u);
    EXPECT_EQ(timeline->getData().events.size(), 1u);
    ASSERT_NE(LayoutLoader::createTimeline("Action/public/ts_fenzuzhong.csb"), nullptr);
    EXPECT_EQ(LayoutLoader::createTimeline("Action/public/ts_fenzuzhong.csb")->getDuration(), 70);
}

// Loading one file twice must share no nodes: moving a dot in the first tree leaves the second
// one's at -20.
TEST_F(LayoutTest, EachLoadIsANewTreeFoundThroughTheSearchPaths) {
    Node* first = LayoutLoader::createNode("Action/public/ts_fenzuzhong.csb");
    Node* second = LayoutLoader::createNode("Action/public/ts_fenzuzhong.csb");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    first->getChildByName("Sprite_dot1")->setPositionX(500);
    EXPECT_EQ(second->getChildByName("Sprite_dot1")->getPositionX(), -20);
    // The caller owns nothing: the single reference belongs to the autorelease pool, so a tree
    // that should last must be retained or added to a parent.
    EXPECT_TRUE(engine::AutoreleasePool::getInstance()->contains(first));
    EXPECT_EQ(first->getReferenceCount(), 1u);

    // With the folder itself as search path the bare file name is enough.
    engine::FileUtils::getInstance()->setSearchPaths({"Csb/Action/public"});
    EXPECT_NE(LayoutLoader::createNode("ts_fenzuzhong.csb"), nullptr);
}

// A text is parsed once and later loads of it build from memory; what a load reads and builds must
// still be the file as it is now, told by its own name.
TEST_F(LayoutTest, LoadsOfAKeptTextFollowTheFileAndNameTheirOwnSource) {
    // Rewritten in place with a text of the same length: the new text loads.
    writeScratch("Changed.csb", "layout 1\nNode name=root tag=1\n");
    Node* before = LayoutLoader::createNode("Changed.csb");
    ASSERT_NE(before, nullptr);
    EXPECT_EQ(before->getTag(), 1);
    // Only the digit of the tag differs, so the file size gives no hint that the text changed. The
    // tree built earlier must keep its tag of 1.
    writeScratch("Changed.csb", "layout 1\nNode name=root tag=2\n");
    Node* after = LayoutLoader::createNode("Changed.csb");
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->getTag(), 2);
    EXPECT_EQ(before->getTag(), 1);

    // One text under two names: the build's log lines name the file being loaded.
    const std::string text = "layout 1\nNode name=root\n  Node name=n colour=1,2,3\ntimeline\n  animation a 0 9\n";
    writeScratch("First.csb", text);
    writeScratch("Second.csb", text);
    // First.csb comes round again after Second.csb, so a file name stored along with the shared
    // text would show up as a wrong name in the log.
    for (const char* name : {"First.csb", "Second.csb", "First.csb"}) {
        SCOPED_TRACE(name);
        engine::LogCapture log;
        Node* root = LayoutLoader::createNode(name);
        ASSERT_NE(root, nullptr);
        EXPECT_TRUE(log.contains(std::string(name) + ":3: Node has no attribute 'colour'")) << log.joined();
        ActionTimeline* timeline = LayoutLoader::createTimeline(name);
        ASSERT_NE(timeline, nullptr);
        EXPECT_EQ(timeline->getAnimationInfo("a").endIndex, 9);
    }

    // A text that does not parse is not kept: every load of it logs its fault again.
    writeScratch("Broken.csb", "layout 1\n  Node pos=1,2\n");
    // Each pass has a fresh log, so the second one cannot succeed on the message of the first.
    for (int load = 0; load < 2; ++load) {
        engine::LogCapture log;
        EXPECT_EQ(LayoutLoader::createNode("Broken.csb"), nullptr);
        EXPECT_EQ(LayoutLoader::createTimeline("Broken.csb"), nullptr);
        EXPECT_TRUE(log.contains("Broken.csb:2: the root node must not be indented")) << log.joined();
    }
    // The file mended: it loads.
    writeScratch("Broken.csb", "layout 1\nNode pos=1,2\n");
    ASSERT_NE(LayoutLoader::createNode("Broken.csb"), nullptr);
    EXPECT_EQ(LayoutLoader::createNode("Broken.csb")->getPosition(), Vec2(1, 2));
}

namespace {
// Waits (in real time, at most a few seconds) until the file's last change is `age` past.
void waitUntilChangedBefore(const std::string& path, std::chrono::milliseconds age) {
    // The limit is taken from the steady clock, so setting the system time cannot stretch or
    // shorten the wait. For an age of 2100 ms it ends after 5.1 s.
    const auto deadline = std::chrono::steady_clock::now() + age + std::chrono::seconds(3);
    for (;;) {
        struct stat st;
        // A failed ASSERT leaves this function but not the test that called it.
        ASSERT_EQ(::stat(path.c_str(), &st), 0);
        // File times are wall-clock times, so the age is measured with CLOCK_REALTIME. The change
        // time is used because a write in place and a replacement both move it.
        timespec now{};
        ::clock_gettime(CLOCK_REALTIME, &now);
        const auto changed = std::chrono::seconds(st.st_ctim.tv_sec) + std::chrono::nanoseconds(st.st_ctim.tv_nsec);
        const auto at = std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
        if (at - changed > age) return;
        ASSERT_LT(std::chrono::steady_clock::now(), deadline);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}
}  // namespace

// A file whose last change was long enough ago when it was read loads again without being read,
// until it changes: rewritten in place (same length), replaced by another file, or removed.
TEST_F(LayoutTest, ASettledFileIsReadAgainOnlyOnceItChanged) {
    const std::string path = writeScratch("Settled.csb", "layout 1\nNode name=root tag=1\n");
    waitUntilChangedBefore(path, std::chrono::milliseconds(2100));
    // The first load reads the file and the second may use what was kept; both have to give tag 1.
    for (int load = 0; load < 2; ++load) {
        Node* root = LayoutLoader::createNode("Settled.csb");
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->getTag(), 1);
    }
    // Same length again, and this time the file had settled, so the loader has to notice the
    // change without help from the size.
    writeScratch("Settled.csb", "layout 1\nNode name=root tag=2\n");
    ASSERT_NE(LayoutLoader::createNode("Settled.csb"), nullptr);
    EXPECT_EQ(LayoutLoader::createNode("Settled.csb")->getTag(), 2);

    waitUntilChangedBefore(path, std::chrono::milliseconds(2100));
    // After the second wait the rewritten file is old enough to be settled too, which sets up the
    // replacement below.
    EXPECT_EQ(LayoutLoader::createNode("Settled.csb")->getTag(), 2);  // read, and settled now
    EXPECT_EQ(LayoutLoader::createNode("Settled.csb")->getTag(), 2);
    const std::string other = writeScratch("Other.csb", "layout 1\nNode name=root tag=3\n");
    // The rename puts a different file under the old name with the same length, so neither name
    // nor size shows the change.
    ASSERT_EQ(std::rename(other.c_str(), path.c_str()), 0);
    EXPECT_EQ(LayoutLoader::createNode("Settled.csb")->getTag(), 3);

    // A text still in memory must not stand in for a file that is gone: the load fails and says
    // so.
    ASSERT_EQ(std::remove(path.c_str()), 0);
    engine::LogCapture log;
    EXPECT_EQ(LayoutLoader::createNode("Settled.csb"), nullptr);
    EXPECT_TRUE(log.contains("layout Settled.csb not found")) << log.joined();
}

// The loader keeps a bounded number of texts; past that bound every text still loads as itself.
TEST_F(LayoutTest, ManyDistinctTextsEachLoadAsThemselves) {
    // The second round asks again for texts from the first, some of which may have been dropped by
    // then; each must still give its own tag and not a neighbour's.
    for (int round = 0; round < 2; ++round) {
        for (int tag = 0; tag < 1200; ++tag) {
            Node* root = LayoutLoader::createNodeFromText("layout 1\nNode tag=" + std::to_string(tag) + "\n", "t.csb");
            ASSERT_NE(root, nullptr);
            ASSERT_EQ(root->getTag(), tag);
        }
        // The trees are autoreleased, so without this the 1200 roots of each round would pile up
        // until the pool is next emptied.
        engine::AutoreleasePool::getInstance()->clear();
    }
}

// A node line reads past 64 attributes as well: the ones no one reads are logged, each by name.
TEST_F(LayoutTest, EveryUnreadAttributeOfALongLineIsLogged) {
    // The line ends up with 73 attributes: name, tag, 70 extras and zorder. zorder comes last, so
    // reading it correctly shows that nothing past the 64th is lost.
    std::string line = "Node name=root tag=7";
    for (int i = 0; i < 70; ++i) line += " extra" + std::to_string(i) + "=1";
    line += " zorder=3";
    engine::LogCapture log;
    Node* root = LayoutLoader::createNodeFromText("layout 1\n" + line + "\n", "t.csb");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getTag(), 7);
    EXPECT_EQ(root->getLocalZOrder(), 3);
    // extra61 is the 64th attribute, as name and tag come before extra0. The numbers picked are
    // therefore the first extra, two just past that point and the last.
    for (int i : {0, 63, 64, 69}) EXPECT_TRUE(log.contains("has no attribute 'extra" + std::to_string(i) + "'")) << i;
    EXPECT_FALSE(log.contains("'zorder'"));
    EXPECT_FALSE(log.contains("'tag'"));
    // Exactly 70 lines: one for each extra, none twice, and none for the three attributes that
    // were read.
    EXPECT_EQ(log.lines().size(), 70u) << log.joined();
}

// Faults the loader tolerates: the node is made, the log tells.
TEST_F(LayoutTest, MissingPicturesAndUnknownAttributesOnlyLog) {
    const LoggedCase cases[] = {
        {"Sprite name=s frame=Public/none.png", "frame 'Public/none.png' not found"},
        {"Sprite name=s file=None.png", "None.png not found"},
        {"ProgressTimer name=s frame=Public/none.png", "picture missing"},
        {"LabelAtlas name=s charMap=None.png itemWidth=20 itemHeight=30 text=12", "without its map"},
        {"Button name=s normal=None.png", "None.png"},
        {"Node name=s colour=255,0,0", "Node has no attribute 'colour'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        engine::LogCapture log;
        // The case becomes a child of a plain root, indented by two spaces, so both the root and
        // the faulty child "s" can be checked.
        Node* root = LayoutLoader::createNodeFromText(std::string("layout 1\nNode name=root\n  ") + c.text + "\n", "t.csb");
        ASSERT_NE(root, nullptr) << log.joined();
        EXPECT_NE(root->getChildByName("s"), nullptr);
        EXPECT_TRUE(log.contains(c.logged)) << log.joined();
    }
}

// Covers faults that stop a load altogether: no tree comes back, not even the part that was fine,
// and the log says what was wrong.
TEST_F(LayoutTest, BadFilesLoadAsNullWithALogLine) {
    // Two custom types fail in different ways: Refuses returns no node, while Picky reports a
    // failure and still returns one. Both must turn the load into null, so a reported failure
    // outweighs the returned node.
    LayoutLoader::registerNodeType("Refuses", [](const LayoutAttributes&) -> Node* { return nullptr; });
    LayoutLoader::registerNodeType("Picky", [](const LayoutAttributes& a) -> Node* {
        a.fail("needs a mood");
        return Node::create();
    });
    const LoggedCase cases[] = {
        {"", "not a layout"},
        {"Node name=root\n", "not a layout"},
        {"layout 2\nNode\n", "version 2 is not supported"},
        {"layout 1\n", "no root node"},
        {"layout 1\n  Node\n", "t.csb:2: the root node must not be indented"},
        {"layout 1\nNode\nNode\n", "t.csb:3: a layout has one root node"},
        {"layout 1\nNode\n    Node\n  Node\n", "t.csb:4: indentation does not match"},
        {"layout 1\nNode\n\tNode\n", "tab in indentation"},
        {"layout 1\nNode text=\"open\n", "unclosed quote"},
        {"layout 1\nNode tag=1 tag=2\n", "attribute 'tag' given twice"},
        {"layout 1\nNode =3\n", "attribute without a name"},
        {"layout 1\nNode Sprite\n", "a node line is a type name"},
        {"layout 1\nNode\n  Widget name=w\n", "t.csb:3: unknown node type 'Widget'"},
        {"layout 1\nNode pos=10\n", "bad value '10' for pos"},
        {"layout 1\nNode pos=10,abc\n", "bad value '10,abc' for pos"},
        {"layout 1\nNode pos=1,2,3\n", "bad value '1,2,3' for pos"},
        {"layout 1\nNode pos=1,,2\n", "bad value '1,,2' for pos"},
        {"layout 1\nNode pos=1,2,\n", "bad value '1,2,' for pos"},
        {"layout 1\nNode tag=3,\n", "bad value '3,' for tag"},
        {"layout 1\nNode color=1,2,3,4,5\n", "bad value '1,2,3,4,5' for color"},
        {"layout 1\nNode tag=1.5\n", "bad value '1.5' for tag"},
        {"layout 1\nNode size=-1,4\n", "bad value '-1,4' for size"},
        {"layout 1\nNode color=300,0,0\n", "bad value '300,0,0' for color"},
        {"layout 1\nNode opacity=256\n", "opacity must be from 0 to 255"},
        {"layout 1\nNode visible=sometimes\n", "bad value 'sometimes' for visible"},
        {"layout 1\nNode\n  Label hAlign=middle\n", "bad value 'middle' for hAlign"},
        {"layout 1\nNode\n  LabelAtlas startChar=ab\n", "startChar must be one character"},
        {"layout 1\nNode\n  Refuses\n", "t.csb:3: Refuses could not be made"},
        {"layout 1\nNode\n  Picky\n", "t.csb:3: needs a mood"},
        {"layout 1\nNode\ntimeline fps=0\n", "frame rate must be above 0"},
        {"layout 1\nNode\ntimeline speed=2\n", "unknown timeline setting speed"},
        {"layout 1\nNode\ntimeline\nNode\n", "expected 'animation"},
        {"layout 1\nNode\ntimeline\n  animation a 10 5\n", "animation a ends before it starts"},
        {"layout 1\nNode\ntimeline\n  animation a x 5\n", "bad value 'x' for frame"},
        {"layout 1\nNode\ntimeline\n  0 1,1\n", "a key frame outside a track"},
        {"layout 1\nNode\ntimeline\n  track a colour\n", "bad value 'colour' for property"},
        {"layout 1\nNode\ntimeline\n  track a position\n    0 1\n", "bad value '1' for value"},
        {"layout 1\nNode\ntimeline\n  track a opacity\n    5 1\n    5 2\n", "increasing frame order"},
        {"layout 1\nNode\ntimeline\n  track a visible\n    -1 true\n", "frames are counted from 0"},
        {"layout 1\nNode\ntimeline\n  event 9 a\n  event 3 b\n", "events must come in the order"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        engine::LogCapture log;
        // This holds for faults in the timeline part as well: a text whose nodes are fine gives no
        // tree if its timeline is bad.
        EXPECT_EQ(LayoutLoader::createNodeFromText(c.text, "t.csb"), nullptr);
        EXPECT_TRUE(log.contains(c.logged)) << log.joined();
        // Texts with a timeline section are loaded a second time through createTimelineFromText,
        // which must refuse them as well.
        if (std::string(c.text).find("timeline") != std::string::npos) {
            EXPECT_EQ(LayoutLoader::createTimelineFromText(c.text, "t.csb"), nullptr);
        }
    }
    // A file that does not exist gives null from both calls, with the name in the log as it was
    // asked for.
    engine::LogCapture log;
    EXPECT_EQ(LayoutLoader::createNode("Nowhere.csb"), nullptr);
    EXPECT_EQ(LayoutLoader::createTimeline("Nowhere.csb"), nullptr);
    EXPECT_TRUE(log.contains("layout Nowhere.csb not found"));
    // Registering null takes a type out again. The registry outlives the test, so the two types
    // would otherwise stay known to the tests that follow.
    LayoutLoader::registerNodeType("Refuses", nullptr);
    LayoutLoader::registerNodeType("Picky", nullptr);
    EXPECT_FALSE(LayoutLoader::isNodeTypeRegistered("Picky"));
}

}  // namespace
