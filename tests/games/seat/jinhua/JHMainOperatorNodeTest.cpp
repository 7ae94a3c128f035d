/*
 * Tests the operator bar against a fake delegate that supplies the room and player records and
 * logs each action as a line of text. A test edits the records, starts a turn with setIsMineTurn,
 * presses buttons by tag and compares the log. Sending takes two things at once: the bar's own
 * turn flag, which one action uses up, and the delegate's isOwnTurn, which the tests can switch
 * off at any moment. Auto-follow adds time, so those tests also advance frames.
 */
#include "games/seat/jinhua/JHMainOperatorNode.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/cache/SpriteFrameCache.h"
#include "engine/ui/Button.h"
#include "tests/games/seat/nodes/SeatNodesFixture.h"

namespace {

using engine::ui::Button;
using Bar = JHMainOperatorNode;

// The records the bar reads, and what it sends, as lines ("chip 20.00", "bipai 3", "kanpai").
class FakeDelegate : public IJHOperatorDelegate {
public:
    // The defaults let a plain turn work without further setup: own seat 1 of four, follow 10,
    // bottom price 10 and top 40, which leaves all three raise options on (20, 30 and 40).
    FakeDelegate() {
        room.setSeatid(1);
        room.setPlayerCount(4);
        room.setGenzhuNum(10);
        room.setMaxJiazhu(40);
        room.setBetBottomPrice(10);
        for (auto& p : players) p.setCardState(JH_CardState_InPlay);
        own().setIsCanKanpai(true);
        own().setIsCanBipai(true);
    }
    const JHRoomInfo& getRoomInfo() const override { return room; }
    // A seat outside 0 to 4 throws from at(); a negative one turns into a huge index and throws as
    // well, so a wrong seat fails the test instead of reading stray memory.
    const JHPlayerInfo& getPlayerInfo(int seat) const override { return players.at(size_t(seat)); }
    bool isOwnTurn() const override { return ownTurn; }
    // Two fixed decimals make the float comparable as text: 20 becomes "chip 20.00".
    void sendChipIn(float amount) override {
        char line[32];
        std::snprintf(line, sizeof line, "chip %0.2f", amount);
        sent.push_back(line);
    }
    void sendBipai(int seat) override { sent.push_back("bipai " + std::to_string(seat)); }
    void sendKanpai() override { sent.push_back("kanpai"); }

    // Looks the seat up on each call, so it follows a changed seat id, and returns a reference
    // through which tests edit the record.
    JHPlayerInfo& own() { return players[size_t(room.getSeatid())]; }

    JHRoomInfo room;
    std::array<JHPlayerInfo, 5> players;
    // Separate from the bar's own turn flag, so a test can end the turn on the delegate's side
    // while the bar still believes it is running.
    bool ownTurn = true;
    std::vector<std::string> sent;
};

class JHMainOperatorNodeTest : public seattest::SeatNodesTest {
protected:
    // The base fixture comes first because the scene and sheets used here belong to it. The bar is
    // given a pointer to d, a member of this fixture, so both last for the whole test.
    void SetUp() override {
        SeatNodesTest::SetUp();
        loadSheets({"DZPokeRes"});
        bar = Bar::create();
        ASSERT_NE(bar, nullptr);
        bar->setDelegate(&d);
        scene->addChild(bar);
    }
    // Calls the callback directly with a finished touch, so a disabled or hidden button is pressed
    // all the same. The refusals tested below therefore come from the bar's own checks, not from
    // the widget ignoring the touch.
    void press(int tag) {
        Button* b = find(tag);
        ASSERT_NE(b, nullptr) << tag;
        bar->btnCallback(b, engine::ui::Widget::TouchEventType::ENDED);
    }
    // Main buttons are matched by their tag; any other tag is taken as a compare button and turned
    // into a view by its distance from the first compare tag, so 205 is view 4 and 201 is view 0.
    Button* find(int tag) {
        for (int i = 0; i < Bar::Btn_Count; ++i)
            if (Bar::kTags[size_t(i)] == tag) return bar->mainButton(i);
        return bar->compareButton(tag - Bar::kCompareFirstTag);
    }
    bool enabled(int button) { return bar->mainButton(button)->isEnabled(); }
    std::vector<bool> optionsEnabled() {
        return {enabled(Bar::Btn_Raise1), enabled(Bar::Btn_Raise2), enabled(Bar::Btn_Raise3)};
    }
    // Advances in steps of 0.05 s. Float rounding can add one step, so the timing tests keep a
    // margin around the limit instead of hitting it exactly.
    void wait(float seconds) {
        for (float t = 0; t < seconds; t += 0.05f) frame(0.05f);
    }

    FakeDelegate d;
    Bar* bar = nullptr;
};

TEST_F(JHMainOperatorNodeTest, EveryButtonIsFoundAndEveryPictureIsInALoadedSheet) {
    for (int i = 0; i < Bar::Btn_Count; ++i) EXPECT_NE(bar->mainButton(i), nullptr) << Bar::kTags[size_t(i)];
    for (int v = 0; v < Bar::kViews; ++v) EXPECT_NE(bar->compareButton(v), nullptr) << v;
    auto* cache = engine::SpriteFrameCache::getInstance();
    for (const char* stem : {"jia1", "jia2", "jia3", "jia4", "jia6"})
        for (int n = 1; n <= 3; ++n) {
            const std::string frame = "Jinhua/jinhua_btn_" + std::string(stem) + "_0" + std::to_string(n) + ".png";
            EXPECT_TRUE(cache->hasSpriteFrame(frame)) << frame;
        }
}

// Room: follow F, top MaxJiazhu, bottom price U; looked or not; what the raise options and the
// buttons send.
TEST_F(JHMainOperatorNodeTest, RaiseOptionsAndAmountsFromTheRoom) {
    struct Case {
        float follow, top, bottom;
        bool looked;
        bool raise;
        std::vector<bool> options;
        std::vector<std::string> sends;  // follow, option 1, 2, 3 (for the enabled ones)
        const char* firstPicture;
    };
    // Option n sends follow plus n times bottom: 10 + 2 * 10 = 30. Having looked doubles each
    // amount, follow included, and changes the picture. With top 25, option 2 is still on although
    // it sends 30, and option 3 is off. A bottom price of zero or less turns the options off but
    // leaves the raise button on.
    const std::vector<Case> cases = {
        {10, 40, 10, false, true, {true, true, true}, {"chip 10.00", "chip 20.00", "chip 30.00", "chip 40.00"}, "jia1"},
        {10, 40, 10, true, true, {true, true, true}, {"chip 20.00", "chip 40.00", "chip 60.00", "chip 80.00"}, "jia2"},
        {10, 10, 10, false, false, {false, false, false}, {"chip 10.00"}, "jia1"},
        {10, 25, 10, false, true, {true, true, false}, {"chip 10.00", "chip 20.00", "chip 30.00"}, "jia1"},
        {10, 40, 0, false, true, {false, false, false}, {"chip 10.00"}, "jia1"},
        {10, 40, -5, false, true, {false, false, false}, {"chip 10.00"}, "jia1"},
        {10, 1000, 10, false, true, {true, true, true}, {"chip 10.00", "chip 20.00", "chip 30.00", "chip 40.00"}, "jia1"},
    };
    // Runs parallel to sends: follow first, then the three options. A shorter sends list leaves
    // the tags of the disabled options unpressed.
    const std::array<int, 4> tags = {102, 107, 108, 109};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.follow << " " << c.top << " " << c.bottom << " looked " << c.looked);
        d.room.setGenzhuNum(c.follow);
        d.room.setMaxJiazhu(c.top);
        d.room.setBetBottomPrice(c.bottom);
        d.own().setIsKanPai(c.looked);
        bar->reset();
        bar->setIsMineTurn();
        EXPECT_EQ(enabled(Bar::Btn_Raise), c.raise);
        EXPECT_EQ(optionsEnabled(), c.options);
        EXPECT_EQ(bar->mainButton(Bar::Btn_Raise1)->getNormalPicture().getName(),
                  "Jinhua/jinhua_btn_" + std::string(c.firstPicture) + "_01.png");
        for (size_t i = 0; i < c.sends.size(); ++i) {
            d.sent.clear();
            // Each send uses up the turn, so the next button needs a new one.
            bar->setIsMineTurn();
            press(tags[i]);
            EXPECT_EQ(d.sent, std::vector<std::string>{c.sends[i]}) << tags[i];
            d.sent.clear();
            press(102);
            EXPECT_TRUE(d.sent.empty()) << "one action per turn";
        }
    }
}

TEST_F(JHMainOperatorNodeTest, NothingIsSentOutsideTheOwnTurn) {
    // The delegate already reports the own turn here, so the bar's missing turn flag is what
    // blocks these presses.
    press(102);
    press(103);
    press(104);
    EXPECT_TRUE(d.sent.empty()) << "not the own turn yet";

    bar->setIsMineTurn();
    d.ownTurn = false;  // the server reported the own action, or prompted another seat
    press(102);
    EXPECT_TRUE(d.sent.empty()) << "the delegate's turn is over";
    EXPECT_FALSE(bar->isMineTurn());

    d.ownTurn = true;
    bar->setIsMineTurn();
    press(104);
    EXPECT_EQ(d.sent, std::vector<std::string>{"kanpai"});
    EXPECT_FALSE(enabled(Bar::Btn_Look));
    press(102);
    EXPECT_EQ(d.sent.size(), 1u) << "after looking nothing until the look result";

    // A new turn call lifts the block left by looking. Tag 103 has no delegate call of its own; it
    // goes out through sendChipIn with -1.
    bar->setIsMineTurn();
    press(103);
    EXPECT_EQ(d.sent.back(), "chip -1.00");
}

TEST_F(JHMainOperatorNodeTest, ComparePanelFollowsTheSeatsAndSendsTheServerSeat) {
    // Own seat 1, four seats: seat 3 is out, seat 4 is not in the game.
    d.players[3].setCardState(JH_CardState_Out);
    bar->setIsMineTurn();
    press(101);
    EXPECT_TRUE(bar->getComparePanel()->isVisible());
    // views: seat 1 -> 0, seat 2 -> 1, seat 3 -> 2, seat 4 -> 3, seat 0 -> 4
    const std::vector<bool> shown = {true, true, false, false, true};
    for (int v = 0; v < Bar::kViews; ++v) {
        EXPECT_EQ(bar->compareButton(v)->isVisible(), shown[size_t(v)]) << v;
        EXPECT_EQ(bar->compareButton(v)->isEnabled(), shown[size_t(v)]) << v;
    }
    // Tag 201 is view 0, the own seat, whose button serves as the way back.
    press(201);
    EXPECT_FALSE(bar->getComparePanel()->isVisible()) << "back closes the panel";
    EXPECT_TRUE(enabled(Bar::Btn_Follow));
    press(204);
    EXPECT_TRUE(d.sent.empty()) << "a seat that is not in the game";
    press(101);
    // The refused press does not use up the turn, which is why the next one can still send.
    press(203);
    EXPECT_TRUE(d.sent.empty()) << "a seat that is out";
    press(205);
    EXPECT_EQ(d.sent, std::vector<std::string>{"bipai 0"}) << "view 4 of own seat 1 is seat 0";
    EXPECT_FALSE(bar->getComparePanel()->isVisible());
}

TEST_F(JHMainOperatorNodeTest, AutoFollowSendsTwoSecondsIntoTheOwnTurnUnlessStopped) {
    press(100);
    EXPECT_TRUE(bar->isAutoFollow());
    EXPECT_TRUE(bar->mainButton(Bar::Btn_AutoOff)->isVisible());
    EXPECT_FALSE(bar->mainButton(Bar::Btn_AutoOn)->isVisible());
    wait(3);
    EXPECT_TRUE(d.sent.empty()) << "not the own turn";

    bar->setIsMineTurn();
    EXPECT_FALSE(enabled(Bar::Btn_Follow)) << "auto-follow disables the buttons";
    // The two waits bracket the limit: nothing by about 1.9 s, one send by about 2.1 s.
    wait(1.9f);
    EXPECT_TRUE(d.sent.empty());
    wait(0.2f);
    EXPECT_EQ(d.sent, std::vector<std::string>{"chip 10.00"});

    // Switched off within the 2 s: nothing.
    d.sent.clear();
    // Auto-follow outlives its own send, so a new turn starts another countdown without pressing
    // 100 again.
    bar->setIsMineTurn();
    wait(1);
    press(106);
    wait(2);
    EXPECT_TRUE(d.sent.empty());

    // On again: the server ends the own turn before the 2 s are over.
    press(100);
    bar->setIsMineTurn();
    d.ownTurn = false;
    // The countdown runs out while the delegate says the turn is over, so the turn has to be asked
    // for again at that moment, not just when the countdown starts.
    wait(2.5f);
    EXPECT_TRUE(d.sent.empty()) << "no send after a server-side action";

    // The table's reset clears auto-follow.
    d.ownTurn = true;
    bar->reset();
    EXPECT_FALSE(bar->isAutoFollow());
    // Both turn conditions hold again, so the silence that follows can only come from the cleared
    // auto-follow.
    bar->setIsMineTurn();
    wait(3);
    EXPECT_TRUE(d.sent.empty());
}

TEST_F(JHMainOperatorNodeTest, ARaisePressTogglesTheOptions) {
    bar->setIsMineTurn();
    EXPECT_FALSE(bar->mainButton(Bar::Btn_Raise1)->isVisible());
    press(105);
    EXPECT_TRUE(bar->mainButton(Bar::Btn_Raise1)->isVisible());
    EXPECT_TRUE(bar->mainButton(Bar::Btn_Raise3)->isVisible());
    press(105);
    EXPECT_FALSE(bar->mainButton(Bar::Btn_Raise1)->isVisible());
    // Opening and closing the options is not an action, so nothing reaches the delegate.
    EXPECT_TRUE(d.sent.empty());
}

}  // namespace
