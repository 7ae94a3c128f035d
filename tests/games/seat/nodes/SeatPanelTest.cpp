/*
 * Runs the five seat panels through one set of checks by way of their common base class, with
 * tables that pair each panel with its creator, its operations and its expected results. A test
 * places a panel in the running scene, calls one of its operations, moves the manual clock on by
 * frames, and then reads the ring, tip, mask, labels, children, log or recorded plays. The scene,
 * the log and the play history are shared between the rows of a loop, so the order of clearing,
 * capturing and removing decides what a check sees. Times are chosen just before and just after
 * the moment a change is due.
 */
#include <functional>

#include "engine/base/Log.h"
#include "engine/ui/Text.h"
#include "games/seat/UIPlayerNode.h"
#include "tests/games/seat/nodes/SeatNodesFixture.h"

namespace {

using engine::Color3B;
using engine::Node;
using engine::RefPtr;
using engine::Sprite;
using engine::Vec2;

// One row per panel for the tests that loop over all five. The rows are filled by position, so a
// field added or moved here must be added or moved in every row of kPanels as well.
struct PanelKind {
    const char* name;
    // Gives a new panel as a base pointer. A creator is stored rather than a panel, because each
    // test needs a fresh one at rest.
    std::function<SeatPlayerNode*()> create;
    // Starts a turn; the Texas hold'em panel has no sound switch.
    std::function<void(SeatPlayerNode*, float, bool)> start;
    const char* clock;
    // False for panels whose getMask() gives null, so tests must look at this or at the pointer
    // before they use the mask.
    bool hasMask;
    // True when resetDefault() leaves the name and address as they were; false when it empties
    // both.
    bool resetKeepsLabels;
};

// The panels' own operations, callable through the common base.
template <typename Panel>
void startTip(SeatPlayerNode* p, float t, bool sound) { static_cast<Panel*>(p)->startTimer(t, sound); }
// The cast is not checked at run time, so a helper must be handed only a panel of its own type.
// The tables ensure this by naming the same class in make<> and in the helper of one row.
template <typename Panel>
void cardState(SeatPlayerNode* p, int v) { static_cast<Panel*>(p)->setCardState(v); }
// Niuniu and three-card points take their tips through setUserState, the other three through
// setCardState. Both helpers have the same signature, so one table can hold either.
template <typename Panel>
void userState(SeatPlayerNode* p, int v) { static_cast<Panel*>(p)->setUserState(v); }
// Used for the three panels that have a mask, since the seat states include a masked one.
template <typename Panel>
void seatState(SeatPlayerNode* p, int s) { static_cast<Panel*>(p)->setPlayerCardState(s); }
// Turns the class's own pointer into a base pointer, so that creators of different classes fit one
// function type.
template <typename Panel>
SeatPlayerNode* make() { return Panel::create(); }

// The first row wraps startTimer in a lambda that drops the sound flag, because that panel's
// method takes the time alone. The first two rows share one clock file, so their plays can't be
// told apart by name and the history must be cleared between them.
const PanelKind kPanels[] = {
    {"Texas hold'em", make<DZUIPlayerNode>,
     [](SeatPlayerNode* p, float t, bool) { static_cast<DZUIPlayerNode*>(p)->startTimer(t); },
     "Sound/dz_sh/dz_effect_clock.mp3", true, true},
    {"show hand", make<SHUIPlayerNode>, startTip<SHUIPlayerNode>, "Sound/dz_sh/dz_effect_clock.mp3", true, false},
    {"jinhua", make<JHUIPlayerNode>, startTip<JHUIPlayerNode>, "Sound/Jinhua/jinhua_Clock.mp3", true, false},
    {"niuniu", make<NNUIPlayerNode>, startTip<NNUIPlayerNode>, "Sound/niuniu/nn_clock.mp3", false, false},
    {"three-card points", make<YEUIPlayerNode>, startTip<YEUIPlayerNode>, "Sound/yeyeye/ye_clock.mp3", false, false},
};

// Adds to the seat fixture what the panel tests share: the clock files, a fixed place for panels,
// and a way to time the recorded plays.
class SeatPanelTest : public seattest::SeatNodesTest {
protected:
    // The base goes first: it makes the scratch folder that provideSound writes into.
    void SetUp() override {
        SeatNodesTest::SetUp();
        for (const PanelKind& kind : kPanels) provideSound(kind.clock);
    }
    // Puts a panel in the running scene, where its timers and actions get frames. The position
    // (300, 200) is part of the expected results: flight targets are given in scene coordinates
    // and checked in the panel's own, so (500, 300) becomes (200, 100).
    template <typename Panel>
    Panel* place(Panel* panel) {
        EXPECT_NE(panel, nullptr);
        panel->setPosition(300, 200);
        scene->addChild(panel);
        return panel;
    }
    static Color3B ringColour(const SeatPlayerNode* panel) { return panel->getRing()->getColor(); }
    static bool nameShown(const SeatPlayerNode* panel) { return panel->getNameLabel()->isVisible(); }
    // Elapsed times of the plays of one sound while `seconds` pass in frames of dt.
    std::vector<float> soundTimes(const std::string& sound, float seconds, float dt = 1.0f / 60) {
        // Holds one entry per play seen so far, so its size also tells how many plays of the
        // history are already timed. Callers clear the history first; older plays would be stamped
        // with the first frame.
        std::vector<float> times;
        float now = 0;
        // Adding 0.5 rounds to the nearest whole number of frames, so a quotient slightly below it
        // does not lose the last one: 10.5 s at 1/60 s gives 630 frames.
        for (int i = 0, n = static_cast<int>(seconds / dt + 0.5f); i < n; ++i) {
            frame(dt);
            now += dt;
            // A loop rather than a single test, so that several plays in one frame each get an
            // entry with the same time.
            for (size_t k = times.size(); k < playCount(sound); ++k) times.push_back(now);
        }
        return times;
    }
};

// Every panel loads its layout with the parts it looks up, and starts at rest with the ring ready.
TEST_F(SeatPanelTest, EveryPanelLoadsItsPartsAndRests) {
    for (const PanelKind& kind : kPanels) {
        SCOPED_TRACE(kind.name);
        // The capture starts before the panel is made, because a part not found would be logged
        // during loading.
        engine::LogCapture log;
        SeatPlayerNode* panel = place(kind.create());
        EXPECT_TRUE(log.lines().empty()) << log.joined();
        ASSERT_NE(panel->getNameLabel(), nullptr);
        ASSERT_NE(panel->getAddressLabel(), nullptr);
        ASSERT_NE(panel->getTip(), nullptr);
        EXPECT_EQ(panel->getMask() != nullptr, kind.hasMask);
        engine::ProgressTimer* ring = panel->getRing();
        ASSERT_NE(ring, nullptr);
        // The ring is not a part of the layout's top level; it hangs under the timer's node, the
        // same node whose position the chips start from.
        EXPECT_EQ(ring->getParent(), panel->getLayoutRoot()->getChildByName("Node_time"));
        EXPECT_EQ(ring->getType(), engine::ProgressTimer::Type::RADIAL);
        EXPECT_TRUE(ring->isReverseDirection());
        EXPECT_FLOAT_EQ(ring->getPercentage(), 100);
        EXPECT_EQ(ring->getSprite()->getDisplayName(), SeatPlayerNode::kRingFrame);
        EXPECT_FALSE(ring->isVisible());
        EXPECT_FALSE(panel->getTip()->isVisible());
        if (kind.hasMask) {
            EXPECT_FALSE(panel->getMask()->isVisible());
        }
        EXPECT_FALSE(panel->isTimerScheduled());
    }
}

// A 10 s turn in frames of 0.25 s: red falls above 70 %, green above 30 %, then green is 45 and
// the ring closes in the frame that reaches 0.
TEST_F(SeatPanelTest, TheRingRunsThroughItsColourBands) {
    for (const PanelKind& kind : kPanels) {
        SCOPED_TRACE(kind.name);
        SeatPlayerNode* panel = place(kind.create());
        kind.start(panel, 10, true);
        EXPECT_TRUE(panel->getRing()->isVisible());
        // This colour is set by the start itself. The falling rule would give 255 - 30 x 5 = 105
        // at 100 %, not 90.
        EXPECT_EQ(ringColour(panel), Color3B(90, 255, 0));

        // Green follows 45 + (percent - 30) x 5 in its band, so 50 % gives 145. Red stays at the
        // last value computed above 70 %, here 255 - 2.5 x 5 = 242.5, cut to 242. That value
        // depends on the frame length, so other frame times need other numbers in this table.
        struct Step {
            float elapsed;
            Color3B colour;
        } steps[] = {
            {0.25f, {117, 255, 0}},   // 97.5 %: 255 - 27.5 x 5 = 117.5
            {1.5f, {180, 255, 0}},    // 85 %
            {2.75f, {242, 255, 0}},   // 72.5 %, the last red
            {3.0f, {242, 245, 0}},    // 70 %: green's band
            {5.0f, {242, 145, 0}},    // 50 %
            {7.0f, {242, 45, 0}},     // 30 %: green is 45 from here
            {8.0f, {242, 45, 0}},     // 20 %
            {9.75f, {242, 45, 0}},    // 2.5 %
        };
        float now = 0;
        for (const Step& s : steps) {
            // Steps are relative to the previous row. Multiples of 0.25 are exact in binary, so no
            // rounding moves a row to the other side of 70 % or 30 %.
            advance(s.elapsed - now, 0.25f);
            now = s.elapsed;
            EXPECT_EQ(ringColour(panel), s.colour) << s.elapsed;
            EXPECT_NEAR(panel->getRing()->getPercentage(), (10 - now) * 10, 1e-3) << s.elapsed;
            EXPECT_TRUE(panel->getRing()->isVisible()) << s.elapsed;
        }
        // The fortieth frame brings the elapsed time to 10 s. The row before it, at 9.75 s, showed
        // the ring still open.
        frame(0.25f);
        EXPECT_FALSE(panel->getRing()->isVisible());
        EXPECT_FALSE(panel->isTimerScheduled());
        EXPECT_FLOAT_EQ(panel->getRemainingTime(), 0);
        panel->removeFromParent();
    }
}

// The clock sounds when the remaining time first drops below 5.01, 4.01 ... 0.01 s; a timer that
// starts below 5 s sounds in each of its first frames until the count catches up.
TEST_F(SeatPanelTest, TheClockSoundsInTheLastSeconds) {
    for (const PanelKind& kind : kPanels) {
        SCOPED_TRACE(kind.name);
        provideSound(kind.clock);
        SeatPlayerNode* panel = place(kind.create());
        // Drops the plays of the panel before, which may have used the same file.
        clearPlays();
        kind.start(panel, 10, true);
        std::vector<float> times = soundTimes(kind.clock, 10.5f);
        // Six plays, for counts 5 down to 0. The first comes at 5.0 s: one frame earlier 5.017 s
        // remain, which is still above 5.01.
        ASSERT_EQ(times.size(), 6u);
        for (size_t i = 0; i < 6; ++i) EXPECT_NEAR(times[i], 5.0f + static_cast<float>(i), 0.02f) << i;
        // The count starts at 5 and goes down by one per play, so -1 means that the play for 0 has
        // happened too.
        EXPECT_EQ(panel->getClockCount(), -1);

        clearPlays();
        kind.start(panel, 3, true);
        times = soundTimes(kind.clock, 3.5f);
        ASSERT_EQ(times.size(), 6u);
        const float frame1 = 1.0f / 60;
        // After the first frame 2.98 s remain, already below 5.01, 4.01 and 3.01. One play is made
        // per frame, so these three fall in frames 1 to 3. The limits 2.01, 1.01 and 0.01 are then
        // passed at 1, 2 and 3 s.
        const float expected[] = {frame1, 2 * frame1, 3 * frame1, 1.0f, 2.0f, 3.0f};
        for (size_t i = 0; i < 6; ++i) EXPECT_NEAR(times[i], expected[i], 0.02f) << i;
        EXPECT_EQ(playCount(kind.clock), 6u);
        EXPECT_EQ(engine::AudioEngine::getInstance()->history().back().volume, 1.0f);
        EXPECT_FALSE(engine::AudioEngine::getInstance()->history().back().loop);
        panel->removeFromParent();
    }
}

// Show hand's card-exchange offer runs the ring without the clock; the count still runs down.
TEST_F(SeatPanelTest, ATimerWithTheSoundOffIsSilent) {
    // The file is made findable so that the empty history below proves the switch works, and not
    // that the engine had no file to play.
    provideSound("Sound/dz_sh/dz_effect_clock.mp3");
    auto* panel = place(SHUIPlayerNode::create());
    panel->startTimer(6, false);
    advance(6.1f);
    EXPECT_TRUE(plays().empty());
    EXPECT_EQ(panel->getClockCount(), -1);
    EXPECT_FALSE(panel->getRing()->isVisible());
}

TEST_F(SeatPanelTest, ClosingAndRestartingATurn) {
    auto* dz = place(DZUIPlayerNode::create());
    dz->startTimer(10);
    advance(2.0f, 0.25f);
    dz->closeProgress();
    EXPECT_FALSE(dz->getRing()->isVisible());
    EXPECT_FALSE(dz->isTimerScheduled());
    EXPECT_FLOAT_EQ(dz->getRemainingTime(), 8);  // the close keeps the values
    // 8 of 10 s is 80 %, so red is 255 - 10 x 5 = 205. Closing hides the ring but does not put
    // back the starting colour.
    EXPECT_EQ(ringColour(dz), Color3B(205, 255, 0));
    // A second passes with no change to the remaining time, which shows that the timer has really
    // stopped and is not merely hidden.
    advance(1.0f);
    EXPECT_FLOAT_EQ(dz->getRemainingTime(), 8);

    // A running timer restarts with the new values.
    dz->startTimer(10);
    advance(1.0f, 0.25f);
    dz->startTimer(20);
    EXPECT_FLOAT_EQ(dz->getRemainingTime(), 20);
    EXPECT_EQ(ringColour(dz), Color3B(90, 255, 0));
    // The restart also sets the sound count back to 5, so the new turn gets its full set of clock
    // sounds.
    EXPECT_EQ(dz->getClockCount(), 5);

    // Niuniu and three-card points close only a timer they started; the others always close.
    for (SeatPlayerNode* panel : {static_cast<SeatPlayerNode*>(place(NNUIPlayerNode::create())),
                                  static_cast<SeatPlayerNode*>(place(YEUIPlayerNode::create())),
                                  static_cast<SeatPlayerNode*>(place(JHUIPlayerNode::create()))}) {
        // The ring is shown by hand with no timer running. Otherwise it would be hidden either
        // way, and the two kinds of closing would look alike.
        panel->getRing()->setVisible(true);
        panel->closeProgress();
        EXPECT_EQ(panel->getRing()->isVisible(), panel->getConfig().closeOnlyWhenRunning);
    }
    // The other half of the rule: with a timer of its own running, the same panel does close.
    auto* nn = place(NNUIPlayerNode::create());
    nn->startTimer(5, true);
    nn->closeProgress();
    EXPECT_FALSE(nn->getRing()->isVisible());
    EXPECT_FALSE(nn->isTimerScheduled());
}

// The turn time comes from the server: a time that is not above 0 ends the turn at once.
TEST_F(SeatPanelTest, ATurnWithoutTimeIsOverAtOnce) {
    auto* panel = place(SHUIPlayerNode::create());
    // A turn is already running, so the checks below show that a bad time ends it and does not
    // just fail to start a new one.
    panel->startTimer(10, true);
    engine::LogCapture log;
    // Each of the two times writes one log line, including the second, which finds no turn
    // running.
    for (float t : {0.0f, -3.0f}) panel->startTimer(t, true);
    EXPECT_EQ(log.lines().size(), 2u);
    EXPECT_FALSE(panel->getRing()->isVisible());
    EXPECT_FALSE(panel->isTimerScheduled());
}

// Texas hold'em: a tip fades out in 3 s and then hides; a new tip while it fades only changes its
// picture, unless it is a fold, which shows the mask and starts a fade of its own.
TEST_F(SeatPanelTest, TexasHoldemTipsFadeAndHide) {
    auto* panel = place(DZUIPlayerNode::create());
    Sprite* tip = panel->getTip();
    panel->setCardState(2);
    EXPECT_TRUE(tip->isVisible());
    EXPECT_EQ(tip->getOpacity(), 255);
    EXPECT_EQ(tip->getDisplayName(), "DZPoke/dezhou_ts_genzhu.png");
    EXPECT_FALSE(panel->getMask()->isVisible());
    frame();
    EXPECT_FALSE(nameShown(panel));
    // The frame above is taken off, so the second tip comes 1.0 s after the first.
    advance(1.0f - 1.0f / 60);
    panel->setCardState(4);
    EXPECT_EQ(tip->getDisplayName(), "DZPoke/dezhou_ts_jiazhu.png");
    // Now 2.6 s after the first tip. Had the second tip restarted the hiding of the name, it would
    // last until 3.5 s and this check would fail.
    advance(1.6f);
    EXPECT_TRUE(nameShown(panel));  // 2.5 s after the first tip
    // At 2.95 s the tip is still there, at 3.05 s it is gone, so the hiding is pinned to 3 s from
    // the first tip.
    advance(0.35f);
    EXPECT_TRUE(tip->isVisible());
    advance(0.1f);
    EXPECT_FALSE(tip->isVisible());  // 3 s after the first tip

    panel->setCardState(2);
    advance(1.0f);
    panel->setCardState(0);
    EXPECT_EQ(tip->getDisplayName(), "DZPoke/dezhou_ts_qipai.png");
    EXPECT_TRUE(panel->getMask()->isVisible());
    // Full opacity again, a second into the first fade, because the fold begins a new one.
    EXPECT_EQ(tip->getOpacity(), 255);
    frame();
    EXPECT_FALSE(nameShown(panel));
    // Brings the time to 3.05 s after the first tip and 2.05 s after the fold. The fold's own fade
    // is not over yet, so what hides the tip here is the end of the first.
    advance(2.05f - 1.0f / 60);
    EXPECT_FALSE(tip->isVisible());  // the first fade ends and hides the tip
    EXPECT_TRUE(nameShown(panel));   // and the first hiding of the name has ended too
}

// The disconnected tip stays at full opacity with the name hidden until the player is back, even
// over a tip still fading or long faded.
TEST_F(SeatPanelTest, ADisconnectedTipLastsUntilThePlayerIsBack) {
    struct Case {
        const char* name;
        std::function<SeatPlayerNode*()> create;
        std::function<void(SeatPlayerNode*, int)> tip;
        // The values for an ordinary action, for the disconnected tip and for its end. They differ
        // from panel to panel, so a number from one row means something else in another.
        int action, disconnected, back;
        const char* picture;
    } cases[] = {
        {"Texas hold'em", make<DZUIPlayerNode>, cardState<DZUIPlayerNode>, 2, 6, 7, "DZPoke/dezhou_ts_diaoxian.png"},
        {"show hand", make<SHUIPlayerNode>, cardState<SHUIPlayerNode>, 2, 7, 8, "Showhand/suoha_ts_diaoxian.png"},
        {"jinhua", make<JHUIPlayerNode>, cardState<JHUIPlayerNode>, 1, 4, 5, "Jinhua/jinhua_ts_diaoxian.png"},
        {"niuniu", make<NNUIPlayerNode>, userState<NNUIPlayerNode>, 0, 2, 3, "Niuniu/niuniu_ts_diaoxian.png"},
        {"three-card points", make<YEUIPlayerNode>, userState<YEUIPlayerNode>, 1, 2, 3,
         "Yeyeye/sangong_ts_diaoxian.png.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SeatPlayerNode* panel = place(c.create());
        Sprite* tip = panel->getTip();
        // The first tip is left for 4 s and has faded completely; the second is cut into after 1
        // s. The disconnected tip therefore meets both an ended fade and a running one.
        c.tip(panel, c.action);
        advance(4.0f);
        c.tip(panel, c.action);
        advance(1.0f);
        c.tip(panel, c.disconnected);
        EXPECT_EQ(tip->getDisplayName(), c.picture);
        // Longer than what was left of the interrupted fade and of the name's hiding, so either
        // would have shown its effect by now if it still ran.
        advance(5.0f);
        EXPECT_TRUE(tip->isVisible());
        EXPECT_EQ(tip->getOpacity(), 255);
        EXPECT_FALSE(nameShown(panel));

        // The checks follow with no frame between, so the return must hide the tip and show the
        // name within the call.
        c.tip(panel, c.back);
        EXPECT_FALSE(tip->isVisible());
        EXPECT_TRUE(nameShown(panel));
        panel->removeFromParent();
    }
}

// The other four: a tip shows and fades to nothing without hiding; the name hides for 2.5 s;
// show hand and jinhua mask the seat that gives up.
TEST_F(SeatPanelTest, OtherTipsFadeWithoutHiding) {
    struct Case {
        const char* name;
        std::function<SeatPlayerNode*()> create;
        std::function<void(SeatPlayerNode*, int)> tip;
        int value;
        const char* picture;
        bool masks;
    } cases[] = {
        {"show hand fold", make<SHUIPlayerNode>, cardState<SHUIPlayerNode>, 0, "Showhand/suoha_ts_qipai.png", true},
        {"show hand change", make<SHUIPlayerNode>, cardState<SHUIPlayerNode>, 10, "Showhand/suoha_ts_huandipai.png",
         false},
        {"jinhua gave up", make<JHUIPlayerNode>, cardState<JHUIPlayerNode>, 0, "Jinhua/jinhua_ts_qipai.png", true},
        {"jinhua looked", make<JHUIPlayerNode>, cardState<JHUIPlayerNode>, 3, "Jinhua/jinhua_ts_kanpai.png", false},
        {"niuniu grabs", make<NNUIPlayerNode>, userState<NNUIPlayerNode>, 0, "Niuniu/niuniu_ts_qiangzhuang.png", false},
        {"three-card points does not grab", make<YEUIPlayerNode>, userState<YEUIPlayerNode>, 1,
         "Yeyeye/sangong_ts_buqiang.png", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SeatPlayerNode* panel = place(c.create());
        Sprite* tip = panel->getTip();
        c.tip(panel, c.value);
        EXPECT_TRUE(tip->isVisible());
        EXPECT_EQ(tip->getDisplayName(), c.picture);
        EXPECT_EQ(tip->getOpacity(), 255);
        // Niuniu and three-card points have no mask, so there is nothing to compare for them.
        if (panel->getMask()) {
            EXPECT_EQ(panel->getMask()->isVisible(), c.masks);
        }
        frame();
        EXPECT_FALSE(nameShown(panel));
        // About 2.47 s after the tip, just before the name returns at 2.5 s; the next step goes to
        // 2.57 s.
        advance(2.45f);
        EXPECT_FALSE(nameShown(panel));
        advance(0.1f);
        EXPECT_TRUE(nameShown(panel));
        // About 3.07 s in, the fade is over. The tip is still marked visible with opacity 0, while
        // the Texas hold'em panel would have hidden it by now.
        advance(0.5f);
        EXPECT_TRUE(tip->isVisible());
        EXPECT_EQ(tip->getOpacity(), 0);
        panel->removeFromParent();
    }
}

// Tip values come from the server: a value outside a panel's table is logged and changes nothing.
TEST_F(SeatPanelTest, TipValuesOutsideTheTablesChangeNothing) {
    auto* dz = place(DZUIPlayerNode::create());
    auto* sh = place(SHUIPlayerNode::create());
    auto* jh = place(JHUIPlayerNode::create());
    auto* nn = place(NNUIPlayerNode::create());
    auto* ye = place(YEUIPlayerNode::create());
    // Capturing starts after all five panels are loaded, so the nine lines expected below belong
    // to the nine calls, one each.
    engine::LogCapture log;
    dz->setCardState(9);
    dz->setCardState(-1);
    sh->setCardState(11);
    jh->setCardState(6);
    nn->setUserState(4);
    ye->setUserState(-2);
    dz->setPlayerCardState(3);
    sh->setPlayerCardState(-1);
    jh->setPlayerCardState(3);
    EXPECT_EQ(log.lines().size(), 9u) << log.joined();
    for (SeatPlayerNode* p : std::initializer_list<SeatPlayerNode*>{dz, sh, jh, nn, ye}) {
        EXPECT_FALSE(p->getTip()->isVisible());
        EXPECT_TRUE(nameShown(p));
        // Seat state 0 hides the panel, so this would catch a bad seat state being treated as 0.
        EXPECT_TRUE(p->isVisible());
        if (p->getMask()) {
            EXPECT_FALSE(p->getMask()->isVisible());
        }
    }
}

// State 0 hides the whole panel, 1 shows it plain and 2 shows it masked. Texas hold'em and show
// hand add the fold tip in state 2, jinhua does not.
TEST_F(SeatPanelTest, SeatStatesShowHideAndMaskThePanel) {
    struct Case {
        const char* name;
        std::function<SeatPlayerNode*()> create;
        std::function<void(SeatPlayerNode*, int)> state;
        bool foldTip;  // the folded state shows the fold tip
    } cases[] = {
        {"Texas hold'em", make<DZUIPlayerNode>, seatState<DZUIPlayerNode>, true},
        {"show hand", make<SHUIPlayerNode>, seatState<SHUIPlayerNode>, true},
        {"jinhua", make<JHUIPlayerNode>, seatState<JHUIPlayerNode>, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SeatPlayerNode* panel = place(c.create());
        c.state(panel, 0);
        EXPECT_FALSE(panel->isVisible());
        c.state(panel, 1);
        EXPECT_TRUE(panel->isVisible());
        EXPECT_FALSE(panel->getMask()->isVisible());
        EXPECT_FALSE(panel->getTip()->isVisible());
        EXPECT_TRUE(nameShown(panel));
        // Hidden again first, so that state 2 has to show the panel itself and can't rely on state
        // 1 having done so.
        c.state(panel, 0);
        c.state(panel, 2);
        EXPECT_TRUE(panel->isVisible());
        EXPECT_TRUE(panel->getMask()->isVisible());
        EXPECT_EQ(panel->getTip()->isVisible(), c.foldTip);
        if (c.foldTip) {
            // The fold pictures of the two panels have different names but share this part, so one
            // check serves both.
            EXPECT_NE(panel->getTip()->getDisplayName().find("qipai"), std::string::npos);
        }
        panel->removeFromParent();
    }
}

TEST_F(SeatPanelTest, ResetEmptiesTheLabelsButTexasHoldemKeepsThem) {
    for (const PanelKind& kind : kPanels) {
        SCOPED_TRACE(kind.name);
        SeatPlayerNode* panel = place(kind.create());
        panel->setNickName("阿明");
        panel->setPlayerAddress("广州");
        EXPECT_EQ(panel->getNameLabel()->getString(), "阿明");
        kind.start(panel, 10, true);
        // Mask and tip are shown by hand and the ring by a running timer, so that the reset has
        // something to undo in each.
        if (panel->getMask()) panel->getMask()->setVisible(true);
        panel->getTip()->setVisible(true);
        panel->resetDefault();
        const bool keeps = kind.resetKeepsLabels;
        EXPECT_EQ(panel->getNameLabel()->getString(), keeps ? "阿明" : "");
        EXPECT_EQ(panel->getAddressLabel()->getString(), keeps ? "广州" : "");
        EXPECT_FALSE(panel->getTip()->isVisible());
        if (panel->getMask()) {
            EXPECT_FALSE(panel->getMask()->isVisible());
        }
        EXPECT_FALSE(panel->getRing()->isVisible());
        EXPECT_FALSE(panel->isTimerScheduled());
        panel->removeFromParent();
    }
}

// A chip leaves the timer's place at 0.4 scale, reaches the point in 0.2 s and is gone; chips fly
// independently.
TEST_F(SeatPanelTest, ChipsFlyFromTheSeatAndVanish) {
    auto* panel = place(NNUIPlayerNode::create());
    // The panel's own children come first, so this count is also the index of the first chip.
    const size_t before = panel->getChildrenCount();
    panel->chipAction(Vec2(500, 300));
    advance(0.1f);
    panel->chipAction(Vec2(100, 100));
    ASSERT_EQ(panel->getChildrenCount(), before + 2);
    // The references keep the chips alive after the panel lets go of them, so that their parent
    // and final position can still be read.
    RefPtr<Node> first = panel->getChildren()[before];
    RefPtr<Node> second = panel->getChildren()[before + 1];
    EXPECT_EQ(dynamic_cast<Sprite*>(second.get())->getDisplayName(), SeatPlayerNode::kChipFrame);
    EXPECT_FLOAT_EQ(second->getScale(), 0.4f);
    EXPECT_EQ(second->getPosition(), panel->getLayoutRoot()->getChildByName("Node_time")->getPosition());
    // The first chip is now 0.21 s old and gone, the second only 0.11 s and still flying.
    advance(0.11f);
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_TRUE(first->getPosition().fuzzyEquals(Vec2(200, 100), 0.01f));
    EXPECT_EQ(second->getParent(), panel);
    advance(0.1f);
    EXPECT_EQ(second->getParent(), nullptr);
    // The target (100, 100) lies left of and below the panel at (300, 200), hence the negative
    // values.
    EXPECT_TRUE(second->getPosition().fuzzyEquals(Vec2(-200, -100), 0.01f));
}

// --- Texas hold'em hole cards -----------------------------------------------------------------

TEST_F(SeatPanelTest, HoleCardsShowCheckedCodesWithTheirHighlights) {
    auto* panel = place(DZUIPlayerNode::create());
    for (int card : {0, 1}) {
        Sprite* sprite = panel->getSpriteCard(card);
        ASSERT_NE(sprite, nullptr);
        EXPECT_FALSE(sprite->isVisible());
        EXPECT_EQ(sprite->getDisplayName(), "Public/Card/poker.png");
        Sprite* frame = panel->getCardFrame(card);
        EXPECT_FALSE(frame->isVisible());
        // The highlight runs, looped, at the frame's centre from the start.
        ASSERT_EQ(frame->getChildrenCount(), 1u);
        EXPECT_EQ(frame->getChildren()[0]->getPosition(),
                  Vec2(frame->getContentSize().width / 2, frame->getContentSize().height / 2));
        engine::ActionTimeline* highlight = panel->getHighlightTimeline(card);
        ASSERT_NE(highlight, nullptr);
        EXPECT_TRUE(highlight->isPlaying());
        EXPECT_TRUE(highlight->isLooping());
        EXPECT_EQ(highlight->getEndFrame(), 80);
    }
    // An index above 1 gives the second card rather than null.
    EXPECT_EQ(panel->getSpriteCard(7), panel->getSpriteCard(1));

    // Codes run in suits of 13: 27 is 2 x 13 + 1, the first heart, and 53 is the one after the 52
    // suited cards, a joker.
    panel->setPlayerCard(0, 27);
    panel->setPlayerCard(1, 53);
    EXPECT_EQ(panel->getSpriteCard(0)->getDisplayName(), "Public/Card/heart1.png");
    EXPECT_EQ(panel->getSpriteCard(1)->getDisplayName(), "Public/Card/JokerSmall.png");
    EXPECT_TRUE(panel->getSpriteCard(0)->isVisible());
    panel->showCardLight(1, true);
    panel->showSpriteYing();
    EXPECT_TRUE(panel->getCardFrame(1)->isVisible());
    EXPECT_TRUE(panel->getWinnerMark()->isVisible());

    engine::LogCapture log;
    // The cards are hidden first, so that a refused code which still showed a card would be
    // noticed. The picture from code 27 must survive as well.
    panel->hideHandCard();
    panel->setPlayerCard(0, 55);
    panel->setPlayerCardWithDelayTime(1, -4, 0.1f);
    panel->playFanpaiAction(0, 99, false);
    EXPECT_EQ(log.lines().size(), 3u) << log.joined();
    EXPECT_FALSE(panel->getSpriteCard(0)->isVisible());
    EXPECT_EQ(panel->getSpriteCard(0)->getDisplayName(), "Public/Card/heart1.png");

    panel->resetDefault();
    for (int card : {0, 1}) {
        EXPECT_EQ(panel->getSpriteCard(card)->getDisplayName(), "Public/Card/poker.png");
        EXPECT_FALSE(panel->getCardFrame(card)->isVisible());
    }
    EXPECT_FALSE(panel->getWinnerMark()->isVisible());
}

// The fold: two half-size backs fly from the hole cards to the point, shrinking away in 0.5 s;
// the hole cards stay hidden until the scene shows them again.
TEST_F(SeatPanelTest, AFoldSendsBothCardBacksAway) {
    auto* panel = place(DZUIPlayerNode::create());
    panel->setPlayerCard(0, 1);
    panel->setPlayerCard(1, 2);
    const size_t before = panel->getChildrenCount();
    // Kept in a variable and compared after the call, because the panel needs the point in its own
    // coordinates and must not write the converted value back to the caller.
    Vec2 pot(568, 320);
    panel->playQipaiAction(pot);
    EXPECT_EQ(pot, Vec2(568, 320));
    ASSERT_EQ(panel->getChildrenCount(), before + 2);
    const auto& children = panel->getChildren();
    // Copies references out of the child list before time moves on, since the backs leave that
    // list when they land.
    std::vector<RefPtr<Node>> backs(children.begin() + static_cast<long>(before), children.end());
    for (int card : {0, 1}) {
        Node* back = backs[static_cast<size_t>(card)].get();
        Sprite* hole = panel->getSpriteCard(card);
        EXPECT_FALSE(hole->isVisible());
        EXPECT_EQ(dynamic_cast<Sprite*>(back)->getDisplayName(), "Public/Card/poker.png");
        EXPECT_FLOAT_EQ(back->getScale(), 0.5f);
        // The back is a child of the panel, while the hole card's position is relative to its own
        // parent, so the parent's position is added before comparing.
        EXPECT_TRUE(back->getPosition().fuzzyEquals(hole->getPosition() + hole->getParent()->getPosition(), 0.01f));
    }
    advance(0.25f);
    // Halfway through the 0.5 s the scale has gone from 0.5 to 0.25.
    EXPECT_NEAR(backs[0]->getScale(), 0.25f, 0.02f);
    advance(0.26f);
    for (const auto& back : backs) {
        EXPECT_EQ(back->getParent(), nullptr);
        // The point (568, 320) less the panel's place (300, 200).
        EXPECT_TRUE(back->getPosition().fuzzyEquals(Vec2(268, 120), 0.01f));
    }
    EXPECT_FALSE(panel->getSpriteCard(0)->isVisible());
    EXPECT_FALSE(panel->getSpriteCard(1)->isVisible());
}

TEST_F(SeatPanelTest, DelayedAndTurnedCardsShowTheirFaceLater) {
    auto* panel = place(DZUIPlayerNode::create());
    Sprite* left = panel->getSpriteCard(0);
    Sprite* right = panel->getSpriteCard(1);
    // Shows the card with another face first, so the delayed call must both hide it and change its
    // picture. Both happen at once; only the showing waits for 0.5 s.
    panel->setPlayerCard(1, 5);
    panel->setPlayerCardWithDelayTime(1, 40, 0.5f);
    EXPECT_FALSE(right->isVisible());
    EXPECT_EQ(right->getDisplayName(), "Public/Card/spade1.png");
    advance(0.51f);
    EXPECT_TRUE(right->isVisible());

    // Read before the turn, which changes the width, so that the end can be compared with the
    // layout's own scale.
    const float scale = left->getScaleX();
    const size_t before = left->getParent()->getChildrenCount();
    panel->playFanpaiAction(0, 52, true);
    EXPECT_EQ(left->getDisplayName(), "Public/Card/spade13.png");
    ASSERT_EQ(left->getParent()->getChildrenCount(), before + 1);
    // The turning back is the newest child beside the card. Holding a reference lets the test see
    // that it was removed after its part of the turn.
    RefPtr<Node> back = left->getParent()->getChildren().back();
    advance(0.21f);
    EXPECT_EQ(back->getParent(), nullptr);
    EXPECT_TRUE(left->isVisible());
    // At 0.41 s the face must be back at the saved width; an unfinished turn would leave the card
    // narrower.
    advance(0.2f);
    EXPECT_FLOAT_EQ(left->getScaleX(), scale);
}

}  // namespace
