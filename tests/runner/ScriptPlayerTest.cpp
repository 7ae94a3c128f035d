// Playing scripts on a small scene of buttons, a text field and texts, on the manual clock: what
// each action does to the scene, the bounded waits, and the messages of failed actions.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <sstream>

#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/scene/Label.h"
#include "engine/ui/Widgets.h"
#include "runner/ScriptPlayer.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace engine;
using namespace engine::ui;
using runner::ScriptPlayer;
using State = ScriptPlayer::State;

// The step handed to both the engine and the player, so the expected times below can be counted in
// frames.
constexpr float kFrame = 1.0f / 60;

// Fixture for playing a script against a scene built by the test. The tests add nodes to `scene`,
// call play(), and then read the result from the player, the log, the clicks and the stepped time.
class ScriptPlayerTest : public gctest::EngineTest {
protected:
    void TearDown() override {
        // The player goes first, while the engine is still up. Left to the unique_ptr, it would be
        // destroyed with the fixture, after the base class has torn everything down.
        player.reset();
        EngineTest::TearDown();
    }

    // A 100 x 50 button centred at p that counts its clicks and notes the time of the last one.
    Button* addButton(Node* parent, const std::string& name, const Vec2& p, int tag = Node::INVALID_TAG) {
        Button* b = Button::create();
        // Makes the widget keep the size set next; otherwise it would take its size from its own
        // content.
        b->ignoreContentAdaptWithSize(false);
        b->setContentSize(Size(100, 50));
        b->setPosition(p);
        b->setName(name);
        b->setTag(tag);
        // The click is timed by `played`, which play() advances before it lets the player act. A
        // tap in the very first frame is therefore noted at kFrame, not at 0.
        b->addClickEventListener([this, b](Ref*) {
            clicks[b]++;
            clickedAt = played;
        });
        parent->addChild(b);
        return b;
    }
    TextField* addField(const std::string& name, const Vec2& p) {
        TextField* f = TextField::create("name", "Fnt/font.ttf", 20);
        f->ignoreContentAdaptWithSize(false);
        f->setContentSize(Size(200, 30));
        f->setPosition(p);
        f->setName(name);
        scene->addChild(f);
        return f;
    }

    // Plays the script frame by frame, for at most `limit` seconds of stepped time.
    State play(const std::string& text, double limit = 60) {
        // Returns Playing if the limit runs out first, with the player kept as it stands so a test
        // can go on to abort it. A parse error is only an EXPECT here because gtest's fatal
        // assertions need a function that returns void.
        runner::Script script;
        std::string error;
        EXPECT_TRUE(runner::parseScript(text, "t.txt", {}, script, error)) << error;
        // A new player for each play: it starts with no field tapped and the default timeout, and
        // failure() then speaks of this play alone. The log and the clicks carry on from earlier
        // plays unless the test clears them.
        player = std::make_unique<ScriptPlayer>(std::move(script), log, echo);
        for (played = 0; played < limit;) {
            // The engine steps before the player, so whatever a scheduled callback changes in this
            // frame is already there when the player looks.
            frame(kFrame);
            played += kFrame;
            if (player->onFrame(kFrame) != State::Playing) break;
        }
        return player->state();
    }
    std::string failure() const { return player ? player->failure() : ""; }
    // Plays "tap FIELD", "wait 2f", "type TEXT" with another scene run right after the tap.
    State typeOnceTheSceneIsGone(const std::string& field, const std::string& text) {
        // Call this last in a test, as `scene` isn't updated and nodes added to it afterwards
        // would not be on the running scene.
        runner::Script script;
        std::string error;
        EXPECT_TRUE(runner::parseScript("tap " + field + "\nwait 2f\ntype " + text, "t.txt", {}, script, error));
        player = std::make_unique<ScriptPlayer>(std::move(script), log, echo);
        frame();
        player->onFrame(kFrame);  // the tap
        // The two frames of waiting give the new scene time to take over before the type is
        // played.
        Director::getInstance()->replaceScene(Scene::create());
        // Four frames are enough: the wait takes the first two, the type comes in the third, and
        // one is left over.
        for (int i = 0; i < 4; ++i) {
            frame();
            player->onFrame(kFrame);
        }
        return player->state();
    }

    // Kept after play() returns, so that the tests can still ask for its state, failure and
    // current line.
    std::unique_ptr<ScriptPlayer> player;
    std::ostringstream log;
    bool echo = false;     // the player echoes the actions into `log`
    double played = 0;     // stepped seconds since the play began
    double clickedAt = -1; // `played` at the last click
    // A button that was not clicked has no entry, so the size of the map is the number of
    // different buttons clicked. Reading clicks[b] adds an entry of 0, so check the size before
    // reading buttons that weren't expected to be clicked.
    std::map<Button*, int> clicks;
};

TEST_F(ScriptPlayerTest, TapFindsTheFirstVisibleNodeByNameTagOrPath) {
    // Depth first: the hidden button, the visible one, then the panel's.
    Button* hidden = addButton(scene, "Button_go", Vec2(100, 100), 7);
    // It comes first in the search and shares both name and tag with the next button, so a search
    // that ignored visibility would pick it.
    hidden->setVisible(false);
    Button* go = addButton(scene, "Button_go", Vec2(300, 300), 7);
    Node* panel = Node::create();
    panel->setName("Panel");
    panel->setPosition(Vec2(500, 100));
    scene->addChild(panel);
    // It has the same name as the button found before it, so only the path through Panel or its
    // own tag 8 leads to it. On the scene its centre is at (600, 200), the panel's position plus
    // its own.
    Button* inPanel = addButton(panel, "Button_go", Vec2(100, 100), 8);
    Node* hiddenBox = Node::create();
    hiddenBox->setVisible(false);
    scene->addChild(hiddenBox);
    // The button's own flag stays visible here; it is the hidden parent that must keep it from
    // being found.
    addButton(hiddenBox, "Button_inside", Vec2(900, 500));

    const struct {
        const char* script;
        Button* tapped;
    } cases[] = {
        {"tap Button_go", go},
        {"tap #7", go},
        {"tap Panel/Button_go", inPanel},
        {"tap Panel/#8", inPanel},
        {"tap #8", inPanel},
    };
    for (const auto& c : cases) {
        clicks.clear();
        EXPECT_EQ(play(c.script), State::Finished) << c.script << ": " << failure();
        EXPECT_EQ(clicks[c.tapped], 1) << c.script;
        EXPECT_EQ(clicks.size(), 1u) << c.script;
    }
    // The short timeout keeps the failing play from waiting for the whole default time.
    EXPECT_EQ(play("timeout 0.1\ntap Button_inside"), State::Failed);  // below a hidden node
    EXPECT_EQ(clicks[hidden], 0);
}

TEST_F(ScriptPlayerTest, TapWaitsForANodeThatComesLaterUpToItsTimeout) {
    // Scheduled time moves on only through the frames that play() steps, so the two seconds begin
    // with the play below. The tap has no timeout line, which means the default must be longer
    // than that.
    scene->scheduleOnce([this](float) { addButton(scene, "Button_late", Vec2(300, 300)); }, 2.0f, "late");
    EXPECT_EQ(play("tap Button_late"), State::Finished) << failure();
    // The slack of two and a half frames, about 0.04 s, covers the rounding of summed steps and
    // the frame in which the tap follows the button's coming.
    EXPECT_NEAR(clickedAt, 2.0, 2.5 * kFrame);
    // A disabled button is waited for until it is enabled, and then tapped once.
    Button* off = addButton(scene, "Button_off", Vec2(500, 300));
    off->setEnabled(false);
    scene->scheduleOnce([off](float) { off->setEnabled(true); }, 1.0f, "on");
    EXPECT_EQ(play("tap Button_off"), State::Finished) << failure();
    EXPECT_EQ(clicks[off], 1);
    EXPECT_NEAR(clickedAt, 1.0, 2.5 * kFrame);

    EXPECT_EQ(play("print\ntimeout 1.5\n\ntap Button_never"), State::Failed);
    EXPECT_EQ(failure(), "t.txt:4: tap Button_never: no visible node Button_never on the running scene (waited 1.5 s)");
    // The print and the timeout take no frame, so the length of the play is the tap's own wait.
    EXPECT_NEAR(played, 1.5, 1.5 * kFrame);
    // The failure is written to the log even though the echo is off.
    EXPECT_NE(log.str().find("script failed: t.txt:4: tap Button_never"), std::string::npos);
}

TEST_F(ScriptPlayerTest, TapOfANodeAFingerCannotReachFails) {
    addButton(scene, "Button_far", Vec2(2000, 300));
    Layout* strip = Layout::create();
    // The strip shows a width of 300. A button at 100 can be tapped, while one at 500 is on the
    // screen but cut off by the clipping, which gives a reason of its own in the table below.
    strip->setClippingEnabled(true);
    strip->setContentSize(Size(300, 100));
    scene->addChild(strip);
    addButton(strip, "Button_inside", Vec2(100, 50));
    addButton(strip, "Button_scrolled", Vec2(500, 50));
    addButton(scene, "Button_off", Vec2(600, 300))->setEnabled(false);

    EXPECT_EQ(play("tap Button_inside"), State::Finished) << failure();
    const struct {
        const char* script;
        const char* failure;
    } cases[] = {
        {"tap Button_far", "Button_far has its centre at (2000, 300), off the screen (waited 0.2 s)"},
        {"tap Button_scrolled", "Button_scrolled has its centre outside the clipped area of a layout above it (waited 0.2 s)"},
        {"tap Button_off", "Button_off is disabled (waited 0.2 s)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(play(std::string("timeout 0.2\n") + c.script), State::Failed);
        EXPECT_EQ(failure(), std::string("t.txt:2: ") + c.script + ": " + c.failure);
    }
    // The one entry is from the tap on Button_inside, so none of the three failed taps clicked its
    // button.
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(ScriptPlayerTest, TypeAndEraseGoThroughTheInputMethodIntoTheTappedField) {
    TextField* name = addField("TextField_name", Vec2(600, 300));
    TextField* other = addField("TextField_other", Vec2(600, 200));

    // The second type needs no tap of its own: it goes on in the same field and adds to its text,
    // "ab" and then "c d".
    EXPECT_EQ(play("tap TextField_name\ntype ab\ntype \"c d\""), State::Finished) << failure();
    EXPECT_EQ(name->getString(), "abc d");
    EXPECT_TRUE(name->getAttachWithIME());

    // Naming the field taps it first, which moves the keyboard there.
    EXPECT_EQ(play("type TextField_other xyz\nerase 2"), State::Finished) << failure();
    EXPECT_EQ(other->getString(), "x");
    EXPECT_EQ(name->getString(), "abc d");

    // The keyboard closed by a tap elsewhere: "type" attaches the field again.
    view()->tapAtDesignPoint(Vec2(50, 600));
    // Makes sure the tap on the empty spot really closed the keyboard; otherwise the play below
    // would prove nothing about opening it again.
    ASSERT_FALSE(name->getAttachWithIME());
    // An erase without a number empties the field. If it took away less than the whole "abc d",
    // the text left over would stand in front of "new".
    EXPECT_EQ(play("tap TextField_name\nerase\ntype new"), State::Finished) << failure();
    EXPECT_EQ(name->getString(), "new");
}

TEST_F(ScriptPlayerTest, TypeNeedsATappedTextFieldStillOnTheScene) {
    addButton(scene, "Button_go", Vec2(300, 300));
    addField("TextField_name", Vec2(600, 300));
    // These messages name no waiting time, unlike those for a node that isn't there. The row with
    // the bare "erase" also shows that the tap of the row before it is forgotten with its player.
    const struct {
        const char* script;
        const char* failure;
    } cases[] = {
        {"type abc", "t.txt:1: type abc: no text field was tapped before"},
        {"tap Button_go\ntype abc", "t.txt:2: type abc: the node of the last tap, Button_go, is not a text field"},
        {"erase", "t.txt:1: erase: no text field was tapped before"},
        {"type Button_go abc", "t.txt:1: type Button_go abc: Button_go is not a text field"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(play(c.script), State::Failed) << c.script;
        EXPECT_EQ(failure(), c.failure);
    }

    // Shows that the field can be tapped while its scene runs, so the failure that follows comes
    // from the change of scene.
    EXPECT_EQ(play("tap TextField_name"), State::Finished);
    EXPECT_EQ(typeOnceTheSceneIsGone("TextField_name", "late"), State::Failed);
    EXPECT_EQ(failure(), "t.txt:3: type late: the text field TextField_name is no longer on the running scene");
}

TEST_F(ScriptPlayerTest, TheEchoAndFailuresNeverShowTheTextTypedIntoAPasswordField) {
    TextField* password = addField("TextField_password", Vec2(600, 300));
    password->setPasswordEnabled(true);
    TextField* name = addField("TextField_name", Vec2(600, 200));
    // Must be set before play(), which hands the value to the player as it creates it.
    echo = true;
    // Ends with a print, so the search for the secrets below also covers the listing of the
    // visible nodes, among them the password field with its text.
    EXPECT_EQ(play("tap TextField_password\ntype secret1\ntype TextField_name demo01\n"
                   "type TextField_password \"s3 cr3t\" # the rest\nprint"),
              State::Finished)
        << failure();
    // The field itself holds the real text of both types; the mask concerns what is written out,
    // not what is typed.
    EXPECT_EQ(password->getString(), "secret1s3 cr3t");
    EXPECT_EQ(name->getString(), "demo01");
    const std::string echoed = log.str();
    // The line break belongs to the expected text: it shows that nothing follows the mask, neither
    // a rest of the text nor the comment.
    for (const char* line : {"> t.txt:2: type ********\n", "> t.txt:3: type TextField_name demo01\n",
                             "> t.txt:4: type TextField_password ********\n"})
        EXPECT_NE(echoed.find(line), std::string::npos) << line << " in:\n" << echoed;
    // The piece "cr3t" is looked for by itself, to catch a mask that covers only the first word of
    // the quoted text.
    for (const char* secret : {"secret1", "s3 cr3t", "cr3t"})
        EXPECT_EQ(echoed.find(secret), std::string::npos) << echoed;

    // A type that fails at a password field it found: the failure masks the text too.
    log.str("");
    // The type fails because the field has left the running scene, yet the text must still be
    // masked in both the failure and the echo.
    EXPECT_EQ(typeOnceTheSceneIsGone("TextField_password", "hunter2"), State::Failed);
    EXPECT_EQ(failure(), "t.txt:3: type ********: the text field TextField_password is no longer on the running scene");
    EXPECT_NE(log.str().find("> t.txt:3: type ********\n"), std::string::npos) << log.str();
    EXPECT_EQ(log.str().find("hunter2"), std::string::npos) << log.str();
}

TEST_F(ScriptPlayerTest, KeysArePressedAndReleased) {
    std::string keys;
    auto* listener = EventListenerKeyboard::create();
    listener->onKeyPressed = [&](EventKeyboard::KeyCode k, Event*) { keys += "down" + std::to_string(static_cast<int>(k)) + " "; };
    listener->onKeyReleased = [&](EventKeyboard::KeyCode k, Event*) { keys += "up" + std::to_string(static_cast<int>(k)) + " "; };
    // Ties the listener to the scene, so it hears the keys while that scene is in place.
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, scene);

    EXPECT_EQ(play("key back\nkey enter"), State::Finished);
    const std::string back = std::to_string(static_cast<int>(EventKeyboard::KeyCode::KEY_BACK));
    const std::string enter = std::to_string(static_cast<int>(EventKeyboard::KeyCode::KEY_ENTER));
    // The order matters as well as the count: a key is released before the next one is pressed.
    EXPECT_EQ(keys, "down" + back + " up" + back + " down" + enter + " up" + enter + " ");
}

TEST_F(ScriptPlayerTest, WaitsLetTimeOrFramesPassAndEachInputTakesAFrame) {
    addButton(scene, "Button_go", Vec2(300, 300));
    const struct {
        const char* script;
        // The first frame is at kFrame, and an action that takes frames pushes the tap back by
        // that many. "wait 10f" lets ten frames pass and the tap comes in the eleventh; waits of
        // zero push it back by none.
        double clickAt;  // stepped seconds
    } cases[] = {
        {"tap Button_go", kFrame},
        {"wait 1\ntap Button_go", 1 + kFrame},
        {"wait 10f\ntap Button_go", 11 * kFrame},
        {"wait 0\nwait 0f\ntap Button_go", kFrame},
        {"key tab\nkey tab\ntap Button_go", 3 * kFrame},  // one input a frame
        {"print\nfind Button_go\ntimeout 3\ntap Button_go", kFrame},  // the others take no frame
        {"part one\ntap Button_go\npart two", kFrame},
    };
    for (const auto& c : cases) {
        // Reset by hand, since play() leaves it alone; a row whose tap never came could otherwise
        // pass with the time of the row before.
        clickedAt = -1;
        EXPECT_EQ(play(c.script), State::Finished) << c.script << ": " << failure();
        // Half a frame of slack is less than one frame, so a tap that comes a single frame early
        // or late fails.
        EXPECT_NEAR(clickedAt, c.clickAt, kFrame / 2) << c.script;
    }
}

TEST_F(ScriptPlayerTest, ExpectLooksForAVisibleTextOfLabelsTextsTitlesAndFields) {
    Label* hello = Label::createWithTTF("Hello there", "Fnt/font.ttf", 20);
    hello->setPosition(Vec2(100, 500));
    scene->addChild(hello);
    Text* coins = Text::create("Coins: 1234", "Fnt/font.ttf", 20);
    coins->setPosition(Vec2(100, 400));
    scene->addChild(coins);
    Button* go = addButton(scene, "Button_go", Vec2(300, 300));
    go->setTitleText("Start");
    TextField* field = addField("TextField_name", Vec2(600, 300));
    field->setString("demo01");
    Label* hidden = Label::createWithTTF("Secret", "Fnt/font.ttf", 20);
    hidden->setVisible(false);
    scene->addChild(hidden);

    // Part of a shown text is enough: "there" is found in "Hello there" and "1234" in "Coins:
    // 1234". The five texts cover a label, a text, a button's title and a field's content.
    for (const char* text : {"Hello there", "there", "1234", "Start", "demo01"})
        EXPECT_EQ(play(std::string("expect ") + text), State::Finished) << text << ": " << failure();
    EXPECT_EQ(play("timeout 0.5\nexpect Secret"), State::Failed);
    EXPECT_EQ(failure(), "t.txt:2: expect Secret: no visible node on the running scene shows \"Secret\" (waited 0.5 s)");

    // The text sought doesn't exist when the play starts, so expect has to look again as frames
    // pass, as a tap does for its node.
    scene->scheduleOnce([hello](float) { hello->setString("Goodbye"); }, 1.0f, "later");
    EXPECT_EQ(play("expect Goodbye"), State::Finished) << failure();
    EXPECT_NEAR(played, 1.0, 2.5 * kFrame);
}

TEST_F(ScriptPlayerTest, FindAndGoneWaitForANodeToComeAndToGo) {
    Node* overlay = Node::create();
    overlay->setTag(8765);
    scene->addChild(overlay);
    scene->scheduleOnce([overlay](float) { overlay->removeFromParent(); }, 1.0f, "done");

    // The find succeeds at once and takes no frame, so the second that passes belongs to the gone.
    EXPECT_EQ(play("find #8765\ngone #8765"), State::Finished) << failure();
    EXPECT_NEAR(played, 1.0, 2.5 * kFrame);
    // The overlay has been removed by the play before, so the same find now runs into its timeout.
    EXPECT_EQ(play("timeout 0.5\nfind #8765"), State::Failed);
    EXPECT_EQ(failure(), "t.txt:2: find #8765: no visible node #8765 on the running scene (waited 0.5 s)");

    addButton(scene, "Button_stays", Vec2(300, 300));
    EXPECT_EQ(play("timeout 0.5\ngone Button_stays"), State::Failed);
    EXPECT_EQ(failure(), "t.txt:2: gone Button_stays: Button_stays is still visible on the running scene (waited 0.5 s)");
}

TEST_F(ScriptPlayerTest, PrintShowsTheVisibleNodesAndAbortNamesTheActionPlayed) {
    addButton(scene, "Button_shown", Vec2(300, 300));
    addButton(scene, "Button_hidden", Vec2(300, 100))->setVisible(false);
    EXPECT_EQ(play("print"), State::Finished);
    EXPECT_NE(log.str().find("\"Button_shown\""), std::string::npos) << log.str();
    EXPECT_EQ(log.str().find("Button_hidden"), std::string::npos) << log.str();

    // The limit of one second ends the stepping in the middle of the wait, which leaves the player
    // in its Playing state for the abort.
    EXPECT_EQ(play("wait 5\ntap Button_shown", 1), State::Playing);
    EXPECT_EQ(player->currentLine(), 1);
    player->abort("the run's time is up");
    EXPECT_EQ(player->state(), State::Failed);
    // An abort reads like any other failure, with the line and source of the action being played
    // in front of the given reason.
    EXPECT_EQ(failure(), "t.txt:1: wait 5: the run's time is up");
}

// A strip like the hall's: a horizontal scroll view of 400 x 100 at (100, 100) over a row of
// 1500 x 100 holding ten buttons 150 apart (tags 100 to 109) and one past its end (tag 199).
class ScriptPlayerDragTest : public ScriptPlayerTest {
protected:
    void SetUp() override {
        // The base must run first, as it provides the scene that the strip is added to.
        ScriptPlayerTest::SetUp();
        strip = ScrollView::create();
        strip->setName("Strip");
        strip->setDirection(ScrollView::Direction::HORIZONTAL);
        strip->setContentSize(Size(400, 100));
        strip->setPosition(Vec2(100, 100));
        // The row is 1100 wider than the window of 400, so the strip can scroll from 0 to -1100
        // and no further.
        strip->setInnerContainerSize(Size(1500, 100));
        scene->addChild(strip);
        for (int i = 0; i < 10; ++i)
            buttons.push_back(addButton(strip, "Button_game", Vec2(150.0f * i + 75, 50), 100 + i));
        // Even at the far end its centre lies at 1600 - 1100 = 500 in a window of 400, so no
        // amount of dragging can bring it within reach.
        addButton(strip, "Button_beyond", Vec2(1600, 50), 199);
    }
    // The x of the inner container: 0 at the left end, and more negative the further the strip has
    // moved to show what lies on its right.
    float scrolled() const { return strip->getInnerContainerPosition().x; }

    ScrollView* strip = nullptr;
    // The button at index i has the tag 100 + i and its centre at 150 * i + 75 along the row.
    std::vector<Button*> buttons;
};

TEST_F(ScriptPlayerDragTest, ADragSwipesTheStripWithoutPressingWhatItCrosses) {
    // It begins at the strip's centre, over the second button.
    EXPECT_EQ(play("drag Strip -200 0"), State::Finished) << failure();
    EXPECT_EQ(scrolled(), -200);
    EXPECT_TRUE(clicks.empty());
    // The strip starts where the last play left it, at -200, and ends at -50. That puts button
    // 102, at 375 in the row, at 325 in the window, where it can be tapped.
    EXPECT_EQ(play("drag Strip 150 0\ntap #102"), State::Finished) << failure();
    EXPECT_EQ(scrolled(), -50);
    EXPECT_EQ(clicks[buttons[2]], 1);
    EXPECT_NEAR(clickedAt, 2 * kFrame, kFrame / 2);  // the drag took a frame
}

TEST_F(ScriptPlayerDragTest, DragUntilSwipesOnceAFrameUntilTheNodeCanBeTapped) {
    // One drag a frame, then the tap. Button 108 is at 1275 in the row: after four drags it is at
    // 475, still outside the window of 400, and after the fifth at 275, so the tap comes in frame
    // 6. Button 109 at 1425 needs a sixth drag, which the end of the row cuts short at -1100.
    const struct {
        const char* script;
        float scrolled;
        int frames;  // until the tap
    } cases[] = {
        {"drag Strip -200 0 until Strip/#101\ntap Strip/#101", 0, 1},  // in reach already
        {"drag Strip -200 0 until Strip/#108\ntap Strip/#108", -1000, 6},
        {"drag Strip -200 0 until Strip/#109\ntap Strip/#109", -1100, 7},  // the last swipe stops at the end
    };
    for (const auto& c : cases) {
        // The scrolling outlasts a play, so a row that didn't start from the left end would count
        // too few drags.
        strip->jumpToLeft();
        clicks.clear();
        EXPECT_EQ(play(c.script), State::Finished) << c.script << ": " << failure();
        EXPECT_EQ(scrolled(), c.scrolled) << c.script;
        EXPECT_EQ(clicks.size(), 1u) << c.script;
        EXPECT_NEAR(clickedAt, c.frames * kFrame, kFrame / 2) << c.script;
    }
    EXPECT_EQ(clicks[buttons[9]], 1);
}

TEST_F(ScriptPlayerDragTest, ADragThatCannotBringItsNodeWithinReachFailsSayingWhy) {
    // The numbers follow from the strip's place at (100, 100). Button 108 is at (100 + 1275, 100 +
    // 50) = (1375, 150) before scrolling. A drag of -400 from the strip's centre (300, 150) would
    // end at x = -100. Thirty drags of -15 move the row by 450, which leaves button 108 at 825 in
    // a window of 400.
    const struct {
        const char* script;
        const char* failure;
    } cases[] = {
        {"drag Strip 200 0 until Strip/#108",
         "t.txt:2: drag Strip 200 0 until Strip/#108: the last drag did not move Strip/#108 (Strip/#108 has its "
         "centre at (1375, 150), off the screen)"},
        {"drag Strip -200 0 until Strip/#199",
         "t.txt:2: drag Strip -200 0 until Strip/#199: the last drag did not move Strip/#199 (Strip/#199 has its "
         "centre outside the clipped area of a layout above it)"},
        {"drag Strip -15 0 until Strip/#108",
         "t.txt:2: drag Strip -15 0 until Strip/#108: Strip/#108 is still out of reach after 30 drags (Strip/#108 "
         "has its centre outside the clipped area of a layout above it)"},
        {"drag Strip -200 0 until Strip/#500",
         "t.txt:2: drag Strip -200 0 until Strip/#500: no visible node Strip/#500 on the running scene (waited 0.2 s)"},
        {"drag Strip -400 0",
         "t.txt:2: drag Strip -400 0: the drag would end at (-100, 150), off the screen (waited 0.2 s)"},
        {"drag Nothing -200 0",
         "t.txt:2: drag Nothing -200 0: no visible node Nothing on the running scene (waited 0.2 s)"},
    };
    for (const auto& c : cases) {
        strip->jumpToLeft();
        // The timeout limits the wait for a node or a possible drag, not a series of drags that
        // keeps moving: the thirty drags of one row take 0.5 s, well over the 0.2 s set here.
        EXPECT_EQ(play(std::string("timeout 0.2\n") + c.script), State::Failed) << c.script;
        EXPECT_EQ(failure(), c.failure);
    }
    // The clicks are not cleared between the rows, so this speaks for all of them: no drag pressed
    // a button, whether it moved the strip or not.
    EXPECT_TRUE(clicks.empty());
}

}  // namespace
