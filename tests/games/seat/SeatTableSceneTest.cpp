// The seat-table scene base with a small table of its own (a layout in a scratch folder, the
// jinhua seat panel, deal layer and result list, a delegate with two plain records), entered on
// the real connection to the fake game server: the places, the deal start point, the looped
// waiting animation, the labels, the continue button of each kind and its delayed show.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/platform/AudioEngine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "games/seat/SeatTableScene.h"
#include "games/seat/UIOutCardLayer.h"
#include "games/seat/UIPlayerNode.h"
#include "games/seat/UIResultLayer.h"
#include "lobby/PlatformInfo.h"
#include "tests/games/session/SessionFixture.h"

namespace {

// Builds a small table from SeatTableSceneOf and enters it as the running screen, so that the
// shared base is tested without a real game's rules. TestTable names the delegate, the panel types
// and the configuration the base works with, and the layout is a text file written to a scratch
// folder. The configuration is static and read while the table is built, so a case changes it
// before enterTable(). After that the cases write records straight into the delegate, move time
// with advance() and read the nodes.
constexpr const char* kClick = "Sound/test/table_click.mp3";

struct TestRoom {
    int seat = 0;
    int count = 0;
    int getSeatid() const { return seat; }
    int getPlayerCount() const { return count; }
};
struct TestPlayer {
    float gold = 0;
    float getGold() const { return gold; }
};

// Takes the session rules of jinhua, the game id that enterTable() uses too. The records are
// public so that a case can set them without sending messages.
class TestTableDelegate : public GameSessionDelegate {
public:
    explicit TestTableDelegate(IGameSessionCallback* scene) : GameSessionDelegate(scene, *gameSessionRules(GAME_JINHUA)) {}
    const TestRoom& getRoomInfo() const { return room; }
    // Hands out a copy, and a blank record for a seat outside the table, so a caller may ask for
    // any number.
    TestPlayer getPlayerInfo(int seat) const { return SeatMap::isSeat(seat) ? players[size_t(seat)] : TestPlayer(); }

    TestRoom room;
    std::array<TestPlayer, 5> players{};
};

// The set of types and settings that the table base is instantiated with; the names have to be the
// ones the base looks up.
struct TestTable {
    using Delegate = TestTableDelegate;
    using PlayerNode = JHUIPlayerNode;
    using OutCardLayer = JHUIOutCardLayer;
    using ResultLayer = JHUIResultLayer;
    static SeatTableConfig kConfig;  // the cases change the continue button's kind and the layout
};

// The values go by position and have to agree with kTableLayout: 1101 and 1201 are the tags of
// view 0's stake label and stake bed, and the view is added to them, so view 2 has 1103 and 1203.
SeatTableConfig TestTable::kConfig = {
    "test table", "SeatTestTable.csb", "Action/niuniu/nn_ts_fenzuzhong_1.csb", 70, "%.02f", 1101, 1201,
    SeatContinueButton::Copy, 2, kClick, "Text_chipmiss", "%.2f",
};

class TestTableScene : public SeatTableSceneOf<TestTable> {
public:
    // Counts instead of acting, so that a press of the continue button can be seen.
    void onGameContinue() override { ++continues; }
    // The reset of a table: the seats, the waiting animation and the continue button.
    void resetUI() {
        // Hides the panel, the stake label and the stake bed of each view.
        for (int view = 0; view < SeatMap::kSeatCount; ++view) resetSeat(view);
        stopWaitingAction();
        hideContinueButton();
    }
    using SeatTableScene::dealStartPoint;
    using SeatTableScene::placeOf;
    using SeatTableScene::showBetLabel;

    int continues = 0;

protected:
    GameSessionDelegate* createDelegate() override { return new TestTableDelegate(this); }
    void initUI() override {
        // The layout comes first because the steps after it take the seat places, the deal start
        // point and the button's model from it.
        loadTable();
        for (int view = 0; view < SeatMap::kSeatCount; ++view) addSeatPanel(view);
        addDealLayer();
        addWaitingAnimation();
        addContinueButton();
        addResultList(this, 1);
        GameSessionScene::initUI();
        // Runs last, when the panels, the animation and the button it resets have been made; a
        // table therefore starts with all of them hidden.
        resetUI();
    }

private:
    // The constructor is private, so the table is made through GameSessionScene::createSceneFor,
    // which needs this access.
    friend class GameSessionScene;
    TestTableScene() = default;
};

// The indentation makes the tree. Tags 1301 to 1305 under Node_chip are the places of views 0 to
// 4, in that order. Button_group under the root has tag 1104, the same as a stake label under
// Node_chip, so a search by tag has to start from the right parent.
const char* const kTableLayout =
    "layout 1\n"
    "Node name=root size=1136,640\n"
    "  Text name=Text_gold text=0\n"
    "  Text name=Text_roomname text=\n"
    "  Button name=Button_group tag=1104 pos=568,120 normal=Public/gy_btn_shezhi_bg.png resType=frame\n"
    "  Node name=Node_chip pos=10,20\n"
    "    Node tag=1301 pos=568,60\n"
    "    Node tag=1302 pos=1000,300\n"
    "    Node tag=1303 pos=800,520\n"
    "    Node tag=1304 pos=336,520\n"
    "    Node tag=1305 pos=136,300\n"
    "    Text tag=1101 text=0\n    Text tag=1102 text=0\n    Text tag=1103 text=0\n"
    "    Text tag=1104 text=0\n    Text tag=1105 text=0\n"
    "    Node tag=1201\n    Node tag=1202\n    Node tag=1203\n    Node tag=1204\n    Node tag=1205\n"
    "    Node name=Node_outcardpos pos=568,400\n"
    "    Text name=Text_chipmiss text=0\n";

class SeatTableSceneTest : public sessiontest::SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        // The layout's button names its picture as a sprite frame, so the sheets have to be there
        // before a layout is loaded.
        loadSheets({"CardRes", "PublicRes"});
        // mkdtemp writes the folder's final name into this buffer, so it has to be a writable
        // array and not a pointer to a literal.
        char pattern[] = "/tmp/gc-seattable-XXXXXX";
        scratch_ = mkdtemp(pattern);
        engine::FileUtils::getInstance()->addSearchPath(scratch_);
        write("SeatTestTable.csb", kTableLayout);
        // The content does not matter; the file has to be found for the click to enter the audio
        // history.
        write(kClick, "sound");
        // The configuration outlives a test, so what an earlier case changed is put back before
        // each one.
        TestTable::kConfig.layoutFile = "SeatTestTable.csb";
        TestTable::kConfig.continueButton = SeatContinueButton::Copy;
    }
    void TearDown() override {
        table = nullptr;
        SessionTest::TearDown();
        std::filesystem::remove_all(scratch_);
    }

    void write(const std::string& name, const std::string& text) const {
        const std::filesystem::path full = std::filesystem::path(scratch_) / name;
        // The click sound lies in subfolders, which opening a file for writing does not create.
        std::filesystem::create_directories(full.parent_path());
        std::ofstream(full) << text;
    }
    // The test table as the running screen, entered.
    TestTableScene* enterTable() {
        engine::Scene* scene = GameSessionScene::createSceneFor<TestTableScene>(GAME_JINHUA);
        if (!scene) return nullptr;
        // The created scene is a wrapper; the table itself is its first child.
        table = dynamic_cast<TestTableScene*>(scene->getChildren().front());
        session = table;
        engine::Director::getInstance()->replaceScene(scene);
        // One frame of zero length lets the new screen take over without moving any timer or
        // animation on.
        frame(0);
        return table;
    }
    static std::string stringOf(const engine::Node* node) {
        auto* text = dynamic_cast<const engine::ui::Text*>(node);
        return text ? text->getString() : "<not a text>";
    }
    static bool visible(const engine::Node* node) { return node && node->isVisible(); }

    TestTableScene* table = nullptr;
    std::string scratch_;
};

TEST_F(SeatTableSceneTest, PutsTheSeatsTheDealAndTheWaitingAnimationAtTheirPlaces) {
    ASSERT_NE(enterTable(), nullptr);
    // The positions of tags 1301 to 1305 as the layout gives them. The panels are children of
    // Node_chip, so its own offset of 10,20 does not enter these numbers.
    const engine::Vec2 places[] = {{568, 60}, {1000, 300}, {800, 520}, {336, 520}, {136, 300}};
    for (int view = 0; view < 5; ++view) {
        SCOPED_TRACE(view);
        JHUIPlayerNode* panel = table->getPlayerNode(view);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->getParent(), table->getChipNode());
        EXPECT_EQ(panel->getPosition(), places[view]);
        EXPECT_FALSE(panel->isVisible()) << "a clean table";
        EXPECT_EQ(table->getStakeLabel(view), table->getChipNode()->getChildByTag(1101 + view));
        EXPECT_FALSE(visible(table->getStakeLabel(view)));
        EXPECT_FALSE(visible(table->getStakeBed(view)));
    }
    // A view outside 0 to 4 gives null, for the panels as for the labels.
    EXPECT_EQ(table->getPlayerNode(5), nullptr);
    EXPECT_EQ(table->getPlayerNode(-1), nullptr);
    EXPECT_EQ(table->getStakeLabel(5), nullptr);
    ASSERT_NE(table->getOutCardLayer(), nullptr);
    // The layout's numbers are kept as they are: 568,400, not 578,420 with Node_chip's offset
    // added.
    EXPECT_EQ(table->getOutCardLayer()->getStartPoint(), engine::Vec2(568, 400)) << "in Node_chip's coordinates";
    EXPECT_EQ(table->getOutCardLayer()->getParent(), table);

    engine::Node* waiting = table->getWaitingNode();
    ASSERT_NE(waiting, nullptr);
    // The middle of the 1136 by 640 layout.
    EXPECT_EQ(waiting->getPosition(), engine::Vec2(568, 320));
    EXPECT_FALSE(waiting->isVisible());
    table->showWaitingAction();
    // Even at 30 frames a second 70 frames take about 2.3 s, so an animation played once would be
    // over by now.
    advance(3.0f);
    EXPECT_TRUE(waiting->isVisible());
    EXPECT_GT(waiting->getNumberOfRunningActions(), 0u) << "its timeline loops past its 70 frames";
    table->stopWaitingAction();
    EXPECT_FALSE(waiting->isVisible());

    // The label, the bed and the panel are shown first, so that the reset below has something to
    // hide.
    table->showBetLabel(2, true);
    EXPECT_TRUE(visible(table->getStakeLabel(2)));
    EXPECT_TRUE(visible(table->getStakeBed(2)));
    table->getPlayerNode(2)->setVisible(true);
    table->resetUI();
    EXPECT_FALSE(visible(table->getStakeLabel(2)));
    EXPECT_FALSE(visible(table->getStakeBed(2)));
    EXPECT_FALSE(visible(table->getPlayerNode(2)));
}

TEST_F(SeatTableSceneTest, TheLabelsTakeTheGamesFormats) {
    ASSERT_NE(enterTable(), nullptr);
    engine::Node* root = table->getLayoutRoot();
    table->setRootMoney(87.5f);
    EXPECT_EQ(stringOf(root->getChildByName("Text_gold")), "87.50");
    // The rate is a fraction and is shown as a percentage: 0.05 becomes 5%.
    table->setRoomInfo("A", 0.05f);
    EXPECT_EQ(stringOf(root->getChildByName("Text_roomname")), "A(抽水:5%)");
    table->setCollectChip(1.5f);
    EXPECT_EQ(stringOf(table->getChipNode()->getChildByName("Text_chipmiss")), "1.50") << "found inside Node_chip";
}

// A layout without its parts still makes a table (empty, at the origin), with a log line.
TEST_F(SeatTableSceneTest, AMissingLayoutOrChipNodeIsLoggedAndTheTableStillBuilds) {
    // This layout loads but has only a root and the gold label, which separates a missing node
    // from a missing file.
    write("SeatTestBare.csb", "layout 1\nNode name=root\n  Text name=Text_gold text=0\n");
    const struct {
        const char* layout;
        const char* line;
    } cases[] = {{"SeatTestMissing.csb", "test table: SeatTestMissing.csb did not load"},
                 {"SeatTestBare.csb", "test table: no Node_chip"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layout);
        engine::LogCapture log;
        TestTable::kConfig.layoutFile = c.layout;
        ASSERT_NE(enterTable(), nullptr);
        EXPECT_TRUE(log.contains(c.line)) << log.joined();
        // Neither case has the button's model, so both must log this as well.
        EXPECT_TRUE(log.contains("test table: no Button_group")) << log.joined();
        ASSERT_NE(table->getPlayerNode(3), nullptr);
        EXPECT_EQ(table->getPlayerNode(3)->getPosition(), engine::Vec2());
        EXPECT_EQ(table->getContinueButton(), nullptr);
        // Without a button both ways of showing it must do nothing, and no delayed show may stay
        // pending.
        table->showContinueButtonAfter(1);
        table->showContinueButton();
        EXPECT_FALSE(table->isContinueButtonShowPending());
    }
}

TEST_F(SeatTableSceneTest, TheContinueButtonIsTheLayoutsModelOrACopyOfIt) {
    const struct {
        SeatContinueButton kind;
        bool copy;
    } cases[] = {{SeatContinueButton::Copy, true}, {SeatContinueButton::InLayout, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.copy ? "copy" : "in layout");
        TestTable::kConfig.continueButton = c.kind;
        // Each turn enters a new table, as the kind of button is settled while the table is built.
        ASSERT_NE(enterTable(), nullptr);
        engine::ui::Button* button = table->getContinueButton();
        auto* model = table->getLayoutRoot()->getChildByName<engine::ui::Button*>("Button_group");
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->getTag(), 1104);
        // The z order is the 2 from the configuration and holds for both kinds.
        EXPECT_EQ(button->getLocalZOrder(), 2);
        EXPECT_EQ(button != model, c.copy);
        // The copy belongs to the table itself, while the layout's own button stays where the
        // layout put it.
        EXPECT_EQ(button->getParent(), c.copy ? static_cast<engine::Node*>(table) : table->getLayoutRoot());
        EXPECT_FALSE(button->isVisible()) << "hidden by the reset";
        if (c.copy) {
            // With a copy in use the model must be neither seen nor pressed, or the table would
            // have two continue buttons.
            EXPECT_FALSE(model->isVisible());
            EXPECT_FALSE(model->isEnabled());
        }

        table->showContinueButton();
        // Cleared just before the press, so that the single play expected below can only come from
        // it.
        engine::AudioEngine::getInstance()->clearHistory();
        press(button);
        EXPECT_EQ(table->continues, 1);
        // An assertion and not an expectation, because front() on an empty history is undefined.
        ASSERT_EQ(engine::AudioEngine::getInstance()->history().size(), 1u);
        EXPECT_EQ(engine::AudioEngine::getInstance()->history().front().file, kClick);
    }
}

TEST_F(SeatTableSceneTest, TheNiuniuKindHasNoContinueButton) {
    // Set before the entry, since it decides whether the button is looked for at all.
    TestTable::kConfig.continueButton = SeatContinueButton::None;
    engine::LogCapture log;
    ASSERT_NE(enterTable(), nullptr);
    EXPECT_EQ(table->getContinueButton(), nullptr);
    EXPECT_FALSE(log.contains("Button_group")) << "not looked for";
    EXPECT_TRUE(table->getLayoutRoot()->getChildByName("Button_group")->isVisible()) << "the layout's own is left alone";
}

// The delayed show after the own fold: a show at once drops it, and so does a reset, so that the
// button of a reset table does not come back by itself.
TEST_F(SeatTableSceneTest, ADelayedShowIsCancelledByAShowAtOnceAndByAReset) {
    ASSERT_NE(enterTable(), nullptr);
    engine::ui::Button* button = table->getContinueButton();
    ASSERT_NE(button, nullptr);

    table->showContinueButtonAfter(3.0f);
    EXPECT_TRUE(table->isContinueButtonShowPending());
    // The two steps bracket the delay: still hidden at 2.95 s, shown by 3.05 s.
    advance(2.95f);
    EXPECT_FALSE(button->isVisible());
    advance(0.1f);
    EXPECT_TRUE(button->isVisible()) << "3 s after";
    EXPECT_FALSE(table->isContinueButtonShowPending());

    const struct {
        const char* name;
        bool reset;  // else the settlement shows it at once
        bool shownAfter;
    } cases[] = {{"settlement within the delay", false, true}, {"reset within the delay", true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The button is visible from the part before or from the last case, so each case starts
        // from a hidden one.
        table->resetUI();
        table->showContinueButtonAfter(3.0f);
        advance(1.0f);
        if (c.reset) {
            table->resetUI();
        } else {
            table->showContinueButton();
        }
        EXPECT_FALSE(table->isContinueButtonShowPending());
        EXPECT_EQ(button->isVisible(), c.shownAfter);
        // This reaches 4 s after the request, past the 3 s at which a show that was not cancelled
        // would have come.
        advance(3.0f);
        EXPECT_EQ(button->isVisible(), c.shownAfter) << "nothing happens when the old delay is up";
    }

    // A second delayed show replaces the first: the button shows at the later time.
    table->resetUI();
    // The first show is due at 1 s. At 0.5 s it is replaced by one due at 2.5 s, so the button is
    // still hidden at 1.5 s and visible at 2.55 s.
    table->showContinueButtonAfter(1.0f);
    advance(0.5f);
    table->showContinueButtonAfter(2.0f);
    advance(1.0f);
    EXPECT_FALSE(button->isVisible());
    advance(1.05f);
    EXPECT_TRUE(button->isVisible());
}

TEST_F(SeatTableSceneTest, RecordCopiesAndThePlayerCountComeFromTheDelegate) {
    ASSERT_NE(enterTable(), nullptr);
    // The table's own delegate, not a copy, so records written here are what the table reads next.
    TestTableDelegate* delegate = table->getGameDelegate();
    ASSERT_NE(delegate, nullptr);
    // Set after the table has been entered, so the mapping below has to follow the room's present
    // seat and not the one at the entry.
    delegate->room.seat = 3;
    delegate->players[2].gold = 9;
    EXPECT_EQ(table->player(2).getGold(), 9);
    EXPECT_EQ(table->player(7).getGold(), 0) << "the delegate's blank record";
    // With own seat 3, seat 2 is (2 - 3 + 5) = 4 places on, and view 4 leads back to (4 + 3) mod 5
    // = 2.
    EXPECT_EQ(table->changeSeatidToViewID(2), 4);
    EXPECT_EQ(table->changeSeatidToSeverID(4), 2);
    engine::LogCapture log;
    delegate->room.count = 7;
    // The delegate's count of 7 is held to the five seats, and the log line carries the table's
    // name from the configuration.
    EXPECT_EQ(table->playerCount(), 5);
    EXPECT_TRUE(log.contains("test table")) << log.joined();
}

}  // namespace
