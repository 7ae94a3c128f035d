// The runner around a small application of the test's own, on the manual clock: its options, how
// a script's end, failure or unreadable text decide the exit code, and the demo's built-in script.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "engine/base/Application.h"
#include "engine/base/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "lobby/PlatformInfo.h"
#include "runner/Runner.h"

namespace {

using namespace engine;

// The manual clock both steps the director by this amount and adds it to the run's time, so a
// limit of 1.5 s means about 90 frames, however long they really take.
constexpr float kFrame = 1.0f / 60;

// One screen: a label "Label_state" showing "Hi", a button "Button_bye" that makes it show "Bye"
// and a button "Button_end" that ends the program.
class TestApp : public Application {
public:
    bool applicationDidFinishLaunching() override {
        auto* d = Director::getInstance();
        // The view goes to the director before anything else, because the next line fetches it
        // back from there to set the design size.
        d->setOpenGLView(GLView::create("runner-test"));
        d->getOpenGLView()->setDesignResolutionSize(1136, 640, ResolutionPolicy::SHOW_ALL);
        auto* scene = Scene::create();
        Label* state = Label::createWithTTF("Hi", "Fnt/font.ttf", 20);
        state->setName("Label_state");
        state->setPosition(Vec2(568, 500));
        scene->addChild(state);
        // The action captures the label as a plain pointer. That holds because label and button
        // are children of the same scene, so the label is there whenever the button can be tapped.
        addButton(scene, "Button_bye", Vec2(300, 300), [state] { state->setString("Bye"); });
        addButton(scene, "Button_end", Vec2(800, 300), [] { Director::getInstance()->end(); });
        d->runWithScene(scene);
        return true;
    }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}

private:
    static void addButton(Scene* scene, const std::string& name, const Vec2& p, std::function<void()> action) {
        ui::Button* b = ui::Button::create();
        // The button is given no image to take a size from, so it stops following its content
        // before the explicit 100 x 50 is set; a tap needs that area to land on.
        b->ignoreContentAdaptWithSize(false);
        b->setContentSize(Size(100, 50));
        b->setPosition(p);
        b->setName(name);
        b->addClickEventListener([action](Ref*) { action(); });
        scene->addChild(b);
    }
};

// Frames of 1/60 s without sleeping, until the time is up or the director ends.
void manualClock(double maxSeconds, const std::function<void()>& afterFrame) {
    auto* d = Director::getInstance();
    // The end is checked before a step, not between the step and the callback. The frame in which
    // Button_end ends the director therefore still reaches afterFrame, and the loop stops after
    // it.
    for (double t = 0; t < maxSeconds && !d->isEnded(); t += kFrame) {
        d->step(kFrame);
        afterFrame();
    }
}

// Gives each test a temporary folder of its own, which serves as the assets folder and holds the
// script and the data folder. A test adjusts the options first and then runs; options and output
// persist between runs within one test.
class RunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X's in place, so this has to be a writable array and not a pointer
        // to a literal; the string member then keeps a copy beyond this function.
        char tmpl[] = "/tmp/gc-runner-XXXXXX";
        dir = mkdtemp(tmpl);
        options.assetsDir = dir;
        options.dataDir = dir + "/data";
    }
    // The file utilities are a process-wide singleton, so they are dropped here to keep one test's
    // folder from carrying over into the next.
    void TearDown() override { FileUtils::destroyInstance(); }

    // Writes the text to play.txt, overwriting that of an earlier run, and returns the runner's
    // exit code. Each call makes a new TestApp, so the label starts at "Hi" again.
    int runScript(const std::string& text) {
        options.scriptFile = dir + "/play.txt";
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before the runner opens it.
        std::ofstream(options.scriptFile) << text;
        return runner::run(options, [] { return new TestApp(); }, out, manualClock);
    }

    std::string dir;
    runner::Options options;
    std::ostringstream out;
};

TEST_F(RunnerTest, TheScriptDecidesHowTheRunEnds) {
    const struct {
        const char* script;
        double seconds;  // 0: the default
        // 0 when the script was played to its end, 1 when an action failed or the time ran out
        // first, 2 when the script could not be read.
        int code;
        // DIR stands for the temporary folder, whose name is known only at run time.
        const char* said;
    } cases[] = {
        {"tap Button_bye\nexpect Bye", 0, 0, "script played to its end"},
        {"# the last action may end the client\ntap Button_end", 0, 0, "script played to its end"},
        {"timeout 0.5\ntap Button_none", 0, 1, "script failed: DIR/play.txt:2: tap Button_none: no visible node"},
        {"tap Button_end\nexpect Bye", 0, 1, "DIR/play.txt:2: expect Bye: the client ended before the script did"},
        {"wait 5\ntap Button_bye", 1.5, 1, "DIR/play.txt:1: wait 5: the run's time (1.5 s) is up"},
        {"tapp Button_bye", 0, 2, "DIR/play.txt:1: unknown action \"tapp\""},
    };
    for (const auto& c : cases) {
        out.str("");
        // Options outlive a row, so without the reset the 1.5 s of the "wait 5" row would also
        // limit the row after it.
        options.seconds.reset();
        if (c.seconds > 0) options.seconds = c.seconds;
        EXPECT_EQ(runScript(c.script), c.code) << c.script << "\n" << out.str();
        std::string said = c.said;
        // Swaps the three letters of DIR for the real folder. The check is needed because replace
        // throws when given npos, and the rows that end well name no folder.
        if (said.find("DIR") != std::string::npos) said.replace(said.find("DIR"), 3, dir);
        // Searches instead of comparing the whole text, since the output may hold printed screens
        // around the message.
        EXPECT_NE(out.str().find(said), std::string::npos) << c.script << "\n" << out.str();
    }
}

TEST_F(RunnerTest, ScriptsSeeTheVariablesSetOnTheCommandLineAndQuietKeepsToFailures) {
    options.variables = {{"button", "Button_bye"}};
    options.dumpScreens = false;
    EXPECT_EQ(runScript("tap ${button}\nexpect Bye"), 0) << out.str();
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(runScript("timeout 0.1\nexpect Nobody"), 1);
    // The output was not cleared after the first run, which left it empty. Finding the message at
    // position 0 therefore shows that neither run printed anything ahead of the failure.
    EXPECT_EQ(out.str().rfind("script failed: ", 0), 0u) << out.str();
}

TEST_F(RunnerTest, WithoutAScriptTheRunnerPrintsScreensUntilTheTimeIsUp) {
    options.seconds = 0.2;
    // With no script, running out of time is the normal end and gives 0, whereas a script cut off
    // by the same limit gives 1.
    EXPECT_EQ(runner::run(options, [] { return new TestApp(); }, out, manualClock), 0);
    EXPECT_EQ(out.str().rfind("=== screen at ", 0), 0u) << out.str();
    EXPECT_NE(out.str().find("Label \"Label_state\""), std::string::npos) << out.str();
}

TEST(RunnerOptions, CommandLinesReadOrAreRefused) {
    const struct {
        std::vector<const char*> args;
        const char* refusal;  // nullptr: read
    } cases[] = {
        {{"--script", "s.txt", "--set", "a=b=c", "--demo", "--game", "jinhua", "--seconds", "2.5", "--quiet"}, nullptr},
        {{"--game", "chess"}, "unknown game chess (games: texas, showhand,"},
        {{"--set", "novalue"}, "--set takes NAME=VALUE, not novalue"},
        {{"--set", "=x"}, "--set takes NAME=VALUE, not =x"},
        {{"--seconds", "-1"}, "bad number of seconds: -1"},
        {{"--script"}, "missing value for --script"},
        {{"--fast"}, "unknown option --fast"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.empty() ? "" : c.args[0]);
        // Element 0 is the program's name, as in a real argv, so the options start at 1. The casts
        // only fit the parser's parameter type: these are string literals and must not be written
        // to.
        std::vector<char*> argv = {const_cast<char*>("gameclient-runner")};
        for (const char* a : c.args) argv.push_back(const_cast<char*>(a));
        runner::Options o;
        std::ostringstream err;
        const bool read = runner::parseOptions(static_cast<int>(argv.size()), argv.data(), o, err);
        EXPECT_EQ(read, c.refusal == nullptr) << err.str();
        if (c.refusal) {
            // Compares only the start of the message, so the list of games after "unknown game
            // chess" can grow without touching this row.
            EXPECT_EQ(err.str().rfind(c.refusal, 0), 0u) << err.str();
        } else {
            EXPECT_EQ(o.scriptFile, "s.txt");
            // The text is split at the first equals sign only: "a=b=c" sets a to "b=c".
            EXPECT_EQ(o.variables.at("a"), "b=c");
            EXPECT_TRUE(o.demo);
            EXPECT_EQ(o.gameKey, "jinhua");
            // An option that was not set reads as 0 here and fails the comparison, instead of an
            // empty optional being accessed.
            EXPECT_EQ(o.seconds.value_or(0), 2.5);
            EXPECT_FALSE(o.dumpScreens);
        }
    }
    // A game alone asks for the demo (scripts/run.sh --game texas); nothing asks for none.
    for (bool withGame : {false, true}) {
        std::vector<char*> argv = {const_cast<char*>("gameclient-runner")};
        if (withGame) argv.insert(argv.end(), {const_cast<char*>("--game"), const_cast<char*>("texas")});
        runner::Options o;
        std::ostringstream err;
        ASSERT_TRUE(runner::parseOptions(static_cast<int>(argv.size()), argv.data(), o, err)) << err.str();
        EXPECT_EQ(o.demo, withGame);
    }
}

// The tags follow from the game's number: niuniu is 5, so its button is 10000 + 5 and its first
// room 20000 + 51, where 51 is 5 * 10 + 1. In the same way uupan, 14, gives 10014 and 20141.
TEST(RunnerDemo, VariablesNameTheGamesTabButtonAndFirstRoom) {
    const struct {
        const char* game;
        const char* tab, *button, *room;
    } cases[] = {
        {"niuniu", "1001", "10005", "20051"},   {"dizhu", "1001", "10003", "20031"},
        {"showhand", "1001", "10002", "20021"}, {"yeyeye", "1001", "10011", "20111"},
        {"shuihu", "1002", "10008", "20081"},   {"niuniu2", "1002", "10012", "20121"},
        {"uupan", "1002", "10014", "20141"},
    };
    for (const auto& c : cases) {
        runner::Variables v;
        std::string error;
        ASSERT_TRUE(runner::demoVariables(c.game, v, error)) << error;
        EXPECT_EQ(v["game"], c.game);
        EXPECT_EQ(v["tab_tag"], c.tab) << c.game;
        EXPECT_EQ(v["game_tag"], c.button) << c.game;
        EXPECT_EQ(v["room_tag"], c.room) << c.game;
    }
    runner::Variables v;
    std::string error;
    EXPECT_FALSE(runner::demoVariables("chess", v, error));
}

TEST(RunnerDemo, TheBuiltInScriptIsTheFileAndReadsForEveryGame) {
    std::ifstream file(std::string(GC_SOURCE_DIR) + "/runner/scripts/demo-road.txt");
    std::ostringstream text;
    text << file.rdbuf();
    // The script exists twice, as a file in the source tree and as text built into the runner. A
    // change to just one of them fails here.
    EXPECT_EQ(text.str(), runner::demoRoadScript());

    for (int game = kFirstGameId; game <= kLastGameId; ++game) {
        runner::Variables v;
        std::string error;
        ASSERT_TRUE(runner::demoVariables(gameKeyOf(game), v, error));
        runner::Script road;
        ASSERT_TRUE(runner::demoRoad(gameKeyOf(game), v, road, error)) << error;
        EXPECT_NE(road.actions.at(0).source.find("timeout"), std::string::npos);
        std::string parts, played;
        for (const runner::Action& a : road.actions) {
            // Part actions mark where a named section begins. Each name is followed by a space,
            // which is why the expected lists end in one.
            if (a.kind == runner::ActionKind::Part) parts += a.text + " ";
            played += a.source + "\n";
        }
        // A dealt game plays its own table part, any other stays; every road leaves the table the
        // same way.
        const bool grabTable = game == GAME_NIUNIU || game == GAME_YEYEYE;
        // demoRoad keeps just the one table part that belongs to the game, so five names remain:
        // for niuniu "login hall table-niuniu leave back ".
        EXPECT_EQ(parts, "login hall " + std::string(runner::demoTablePart(gameKeyOf(game))) + " leave back ")
            << gameKeyOf(game);
        EXPECT_EQ(played.find("Button_bainiu") != std::string::npos, grabTable) << gameKeyOf(game);
        EXPECT_NE(played.find("tap Node_dialog/Button_ok"), std::string::npos) << gameKeyOf(game);
    }
}

// The road holds a table part for each game whose hands the demo game server deals; each game of
// the runner's list plays its own.
TEST(RunnerDemo, TheRoadHoldsATablePartForEachDealtGame) {
    runner::Script road;
    std::string error;
    runner::Variables v;
    ASSERT_TRUE(runner::demoVariables("texas", v, error));
    // Parses the complete script instead of asking demoRoad for one game's selection, so every
    // table part shows up, along with the "stay" part.
    ASSERT_TRUE(runner::parseScript(runner::demoRoadScript(), "demo-road.txt", v, road, error)) << error;
    std::string parts;
    for (const runner::Action& a : road.actions)
        if (a.kind == runner::ActionKind::Part) parts += a.text + " ";
    // The order is that of the script, so a part added, renamed or moved there has to be changed
    // here too.
    EXPECT_EQ(parts, "login hall table-niuniu table-yeyeye table-texas table-showhand table-fishing table-shuihu table-jinhua table-baccarat table-ddche table-ffniao table-dizhu table-niuniu2 table-uupan table-ssgoo stay leave back ");
    for (const runner::DemoTablePart& t : runner::kDemoTableParts) {
        EXPECT_EQ(runner::demoTablePart(t.gameKey), std::string(t.part));
        // The added space keeps a name from matching the beginning of a longer one: "table-niuniu"
        // alone would also be found in "table-niuniu2".
        EXPECT_NE(parts.find(std::string(t.part) + " "), std::string::npos) << t.part;
    }
    EXPECT_EQ(runner::demoTablePart("niuniu"), std::string("table-niuniu"));
    EXPECT_EQ(runner::demoTablePart("yeyeye"), std::string("table-yeyeye"));
    EXPECT_EQ(runner::demoTablePart("texas"), std::string("table-texas"));
    EXPECT_EQ(runner::demoTablePart("showhand"), std::string("table-showhand"));
    EXPECT_EQ(runner::demoTablePart("jinhua"), std::string("table-jinhua"));
    EXPECT_EQ(runner::demoTablePart("fishing"), std::string("table-fishing"));
    EXPECT_EQ(runner::demoTablePart("shuihu"), std::string("table-shuihu"));
    // A key without a table part of its own falls back to "stay" and is not an error.
    EXPECT_EQ(runner::demoTablePart("no-such-game"), std::string("stay"));
    EXPECT_EQ(runner::demoTablePart("ddche"), std::string("table-ddche"));
    EXPECT_EQ(runner::demoTablePart("ffniao"), std::string("table-ffniao"));
    EXPECT_EQ(runner::demoTablePart("dizhu"), std::string("table-dizhu"));
    EXPECT_EQ(runner::demoTablePart("niuniu2"), std::string("table-niuniu2"));
    EXPECT_EQ(runner::demoTablePart("uupan"), std::string("table-uupan"));
    EXPECT_EQ(runner::demoTablePart("ssgoo"), std::string("table-ssgoo"));
}

TEST(RunnerOptions, StoredSettingsGoToThePerUserStateFolderByDefault) {
    struct Env {
        const char* state;
        const char* home;
        const char* dir;
    } const cases[] = {
        {"/x/state", "/home/p", "/x/state/gameclient-runner"},
        {nullptr, "/home/p", "/home/p/.local/state/gameclient-runner"},
        {"relative/state", "/home/p", "/home/p/.local/state/gameclient-runner"},
        // Neither: the temporary folder, never the working folder (the source tree, say).
        {nullptr, nullptr, nullptr},
    };
    // These pointers may go stale once the environment changes, so the values are copied below.
    // Afterwards the pointers serve only to tell a variable that was unset from one that was
    // empty.
    const char* was[] = {getenv("XDG_STATE_HOME"), getenv("HOME"), getenv("TMPDIR")};
    const std::string saved[] = {was[0] ? was[0] : "", was[1] ? was[1] : "", was[2] ? was[2] : ""};
    // A null value removes the variable, which is not the same as setting it to an empty text.
    const auto put = [](const char* name, const char* value) {
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    };
    const std::string inTmp = "/x/tmp/gameclient-runner-" + std::to_string(getuid());
    put("TMPDIR", "/x/tmp");
    for (const Env& c : cases) {
        put("XDG_STATE_HOME", c.state);
        put("HOME", c.home);
        const std::string dir = c.dir ? c.dir : inTmp;
        EXPECT_EQ(runner::defaultDataDir(), dir);
        // The default is worked out whenever an Options is constructed, so a new one is made for
        // each row to see that row's environment.
        EXPECT_EQ(runner::Options().dataDir, dir);
    }
    // XDG_STATE_HOME is already unset by the last row. With HOME and TMPDIR gone as well, only the
    // fixed /tmp remains.
    put("HOME", nullptr);
    put("TMPDIR", nullptr);
    EXPECT_EQ(runner::defaultDataDir(), "/tmp/gameclient-runner-" + std::to_string(getuid()));
    // The environment belongs to the whole process, so it is put back for later tests. The checks
    // above are EXPECTs, which let the function reach these lines even when one fails.
    put("XDG_STATE_HOME", was[0] ? saved[0].c_str() : nullptr);
    put("HOME", was[1] ? saved[1].c_str() : nullptr);
    put("TMPDIR", was[2] ? saved[2].c_str() : nullptr);
}

}  // namespace
