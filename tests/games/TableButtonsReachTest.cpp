// Every button of every game's table can be pressed by a finger: after entering the room from the
// hall against the fake servers (both on 127.0.0.1), a tap at the centre of each visible, enabled
// widget that acts on a touch, sent through the view and the event dispatcher, reaches that widget
// and no other listener, and the widget acts. Checked at the table as the room shows it, with the
// corner menu open, and in the states of each game that a few server texts and taps reach (a turn
// of the own seat, betting open, the slot's double-up, its help and rank pages). The hall's buttons
// are checked the same way on both tabs and with a room list open.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/banker/BankerRecords.h"
#include "lobby/PlatformInfo.h"
#include "tests/games/HallToTableFixture.h"
#include "tests/games/banker/baccarat/BJLWireTexts.h"
#include "tests/games/banker/niuniu2/NN2WireTexts.h"
#include "tests/games/dizhu/DDZTableFixture.h"
#include "tests/games/seat/GrabTableFixture.h"
#include "tests/games/seat/jinhua/JHTableFixture.h"
#include "tests/games/seat/showhand/SHTableFixture.h"
#include "tests/games/seat/texas/DZTableFixture.h"
#include "tests/games/shuihu/ShuihuTableFixture.h"
#include "tests/support/TouchReach.h"

namespace {

using Texts = std::vector<std::string>;

// One thing that happens on the way to a state of the screen: the server sends a text, the player
// taps the button of a name (through the view, so the button does what it does), or time goes by.
struct Act {
    enum Kind { SEND, TAP, WAIT } kind;
    std::string text;  // the server's text, or the button's name
    float seconds = 0;
};
Act send(const std::string& text) { return {Act::SEND, text}; }
Act tap(const char* name) { return {Act::TAP, name}; }
Act wait(float seconds) { return {Act::WAIT, "", seconds}; }

// A state of the screen, the acts that lead to it from the state before, and the node whose
// buttons are checked there: the whole screen, or a popup that lies over it (by name).
struct State {
    const char* name;
    std::vector<Act> acts;
    const char* popup = nullptr;
};

// Each game: its id and key, the hall's tab that lists it, the server's texts that show the table
// (the login reply first) and the further states to check (none unless it says).
struct CardGame {
    static constexpr bool kCardTab = true;
    static std::vector<State> states() { return {}; }
};
struct ArcadeGame {
    static constexpr bool kCardTab = false;
    static std::vector<State> states() { return {}; }
};
struct Texas : CardGame {
    static constexpr int kGameId = GAME_TEXAS;
    static constexpr const char* kKey = "texas";
    static Texts entry() { return {"1@100&me&k&Hall&0.1", dztest::snapshot(1, dztest::threeSeats())}; }
    static std::vector<State> states() {
        return {{"the own turn, with the action bar",
                 {send("11@3&9,9,9"), send("30@5,6"), send("12@0&1&2&1#50#0;1#79#1;1#58#2"), wait(1.6f),
                  send("16@15&1&1&1&79&0"), wait(1)}},
                {"the raise panel", {tap("Button_right"), wait(1)}}};
    }
};
struct Showhand : CardGame {
    static constexpr int kGameId = GAME_SHOWHAND;
    static constexpr const char* kKey = "showhand";
    static Texts entry() { return {shtable::kLogin, shtable::kSnapshot}; }
    static std::vector<State> states() {
        return {{"the own turn, with the action bar",
                 {send("11@3&1,1,1"), send(shtable::kFirstDeal), send(shtable::kOwnCards), wait(2),
                  send("16@15&1&4&0&50&98&1"), wait(0.4f)}}};
    }
};
struct Jinhua : CardGame {
    static constexpr int kGameId = GAME_JINHUA;
    static constexpr const char* kKey = "jinhua";
    static Texts entry() { return {jhtable::kLogin, jhtable::kSnapshot}; }
    static std::vector<State> states() {
        return {{"the own turn, with the action bar",
                 {send("11@3&1,1,1"), send(jhtable::kDeal), wait(2), send(jhtable::prompt(1)), wait(0.5f)}}};
    }
};
struct Niuniu : CardGame {
    static constexpr int kGameId = GAME_NIUNIU;
    static constexpr const char* kKey = "niuniu";
    static Texts entry() { return {grabtest::kLogin, grabtest::kSnapshot}; }
    static std::vector<State> states() {
        return {{"the own grab turn", {send("11@3&1,1,1"), send("12@5&1"), wait(0.5f)}}};
    }
};
struct Points : Niuniu {
    static constexpr int kGameId = GAME_YEYEYE;
    static constexpr const char* kKey = "yeyeye";
};
struct Dizhu : CardGame {
    static constexpr int kGameId = GAME_DIZHU;
    static constexpr const char* kKey = "dizhu";
    static Texts entry() { return {ddztest::kLogin, ddztest::tableSnapshot()}; }
    static std::vector<State> states() {
        return {{"the own call",
                 {send("11@3&1,1,1"), send("12@" + ddztest::w("5") + "&1&1#17;1#17;1#17"),
                  send("51@1&17&" + ddztest::w(ddztest::kOwn)), send("15@15&1&0&3"), wait(0.35f)}}};
    }
};
struct Fishing : ArcadeGame {
    static constexpr int kGameId = GAME_FISHING;
    static constexpr const char* kKey = "fishing";
    static Texts entry() { return {"1@x&500&nemo&y&Reef&0.1", "5@7&Reef&0.5&10&0.3"}; }
};
struct Baccarat : ArcadeGame {
    static constexpr int kGameId = GAME_BACCARAT;
    static constexpr const char* kKey = "baccarat";
    static Texts entry() { return {bjlwire::kLogin, bjlwire::roomMessage(GameBegin)}; }
    static std::vector<State> states() { return {{"betting open", {send("15@10")}}}; }
};
struct Shuihu : ArcadeGame {
    static constexpr int kGameId = GAME_SHUIHU;
    static constexpr const char* kKey = "shuihu";
    static Texts entry() { return {shuihutable::kLogin, shuihutable::kRoom}; }
    static std::vector<State> states() {
        return {{"the help pages", {tap("Button_help"), wait(0.5f)}, "ShuihuHelpLayer"},
                {"the slot again", {tap("Button_exit"), wait(0.5f)}},
                {"the rank list", {tap("Button_rank"), send("30@ann#100#1767225600"), wait(0.5f)}, "ShuihuRankLayer"},
                {"the slot after the rank list", {tap("Button_exit"), wait(0.5f)}},
                {"a win to take or double",
                 {tap("Button_op4"), send(shuihutable::spin(shuihutable::kLineGrid, "4.5", "125.5")), wait(6)}},
                {"the double-up", {tap("Button_op3"), send("7@bibei&125.5"), wait(1.8f)}}};
    }
};
struct CarLogo : ArcadeGame {
    static constexpr int kGameId = GAME_DDCHE;
    static constexpr const char* kKey = "ddche";
    static Texts entry() {
        return {"1@u1&1000&me&x&Hall&0.05", "5@r1&Hall&1&20&10,50,100,500,1000,5000&1000&100&20&3"};
    }
};
struct BirdsAndBeasts : ArcadeGame {
    static constexpr int kGameId = GAME_FFNIAO;
    static constexpr const char* kKey = "ffniao";
    static Texts entry() { return {"1@u1&1000&me&x&Zoo&0.05", "5@r1&Zoo&1&20&10,50,100,500,1000,5000&1000&100&28&3"}; }
};
struct BankerNiuniu : ArcadeGame {
    static constexpr int kGameId = GAME_NIUNIU2;
    static constexpr const char* kKey = "niuniu2";
    static Texts entry() { return {nn2wire::kLogin, nn2wire::roomMessage(GameBegin)}; }
    static std::vector<State> states() { return {{"betting open", {send("15@10")}}}; }
};
struct Fruit : ArcadeGame {
    static constexpr int kGameId = GAME_SSGOO;
    static constexpr const char* kKey = "ssgoo";
    static Texts entry() { return {"1@u1&1000&me&x&Fruit&0.05", "5@r1&Fruit&1&30&x&5000&1000&10&y&5&777"}; }
};
struct Roulette : ArcadeGame {
    static constexpr int kGameId = GAME_UUPAN;
    static constexpr const char* kKey = "uupan";
    static Texts entry() {
        return {"1@u1&1000&me&x&Plate&0.05", "5@r1&Plate&1&20&10,50,100,500,1000,5000&500&100&5&4"};
    }
};

// The road from the hall to a table and the check of a screen's buttons.
class ButtonsReachTest : public e2etest::HallToTableTest<sessiontest::SessionTest> {
protected:
    ButtonsReachTest(const char* gameKey, bool cardTab) : HallToTableTest(gameKey, "1000", cardTab) {}

    // A tap at the centre of every widget under `root` that acts on a touch reaches it alone.
    void expectEveryButtonReached(engine::Node* root, const std::string& state) {
        SCOPED_TRACE(state);
        ASSERT_NE(root, nullptr);
        // Held while the taps go on: a tap that reaches another listener may take widgets away.
        std::vector<engine::RefPtr<engine::ui::Widget>> buttons;
        for (engine::ui::Widget* button : gctest::actingWidgetsUnder(root)) buttons.emplace_back(button);
        EXPECT_FALSE(buttons.empty()) << "no button to tap";
        for (const auto& held : buttons) {
            engine::ui::Widget* button = held.get();
            const std::string path = gctest::pathOf(button);
            if (!button->isRunning() || !button->isVisibleOnStage()) {
                ADD_FAILURE() << path << " went away during an earlier tap";
                continue;
            }
            const gctest::TapReach reach = gctest::tapAtCentre(button);
            frame(0);
            EXPECT_TRUE(reach.reached()) << path << ": " << reach.describe();
        }
    }
    // The acts of a state, in order; a tap is a press at the centre of the named button.
    void reach(const State& state) {
        for (const Act& act : state.acts) {
            switch (act.kind) {
                case Act::SEND:
                    ASSERT_TRUE(server.send(act.text)) << act.text;
                    frame(0);
                    break;
                case Act::TAP: {
                    engine::Node* button = session->findDescendantByName(act.text);
                    ASSERT_NE(button, nullptr) << act.text << " on the way to " << state.name;
                    press(button);
                    frame(0);
                    break;
                }
                case Act::WAIT: advance(act.seconds); break;
            }
        }
    }
};

template <class Game>
class TableButtonsReachTest : public ButtonsReachTest {
protected:
    TableButtonsReachTest() : ButtonsReachTest(Game::kKey, Game::kCardTab) {}

    // The room from the hall, the loading screen, the login and the server's texts that show the
    // table.
    void fromTheHall() {
        ASSERT_NO_FATAL_FAILURE(openRoomOf(Game::kGameId));
        session = afterLoading<GameSessionScene>();
        ASSERT_NE(session, nullptr);
        ASSERT_NO_FATAL_FAILURE(expectLoginOn(0));
        for (const std::string& text : Game::entry()) {
            ASSERT_TRUE(server.send(text)) << text;
            frame(0);
        }
    }
};

using Games = ::testing::Types<Texas, Showhand, Jinhua, Niuniu, Points, Dizhu, Fishing, Baccarat, Shuihu, CarLogo,
                               BirdsAndBeasts, BankerNiuniu, Fruit, Roulette>;
TYPED_TEST_SUITE(TableButtonsReachTest, Games);

TYPED_TEST(TableButtonsReachTest, EveryButtonsCentreReachesThatButton) {
    ASSERT_NO_FATAL_FAILURE(this->fromTheHall());
    this->expectEveryButtonReached(this->session, "the table as the room shows it");

    // The corner menu's settings button shows the music and effect buttons, and hides them again.
    const State open{"the corner menu open", {tap("Button_setting")}};
    ASSERT_NO_FATAL_FAILURE(this->reach(open));
    ASSERT_TRUE(this->session->findDescendantByName("Button_music")->isVisible());
    this->expectEveryButtonReached(this->session, open.name);
    ASSERT_NO_FATAL_FAILURE(this->reach(open));

    for (const State& state : TypeParam::states()) {
        ASSERT_NO_FATAL_FAILURE(this->reach(state));
        // Over a popup only the popup's buttons: the table lies under it.
        this->expectEveryButtonReached(state.popup ? this->session->findDescendantByName(state.popup) : this->session,
                                       state.name);
    }
}

// The hall on its card tab, on its arcade tab and with a game's room list open.
class HallButtonsReachTest : public ButtonsReachTest {
protected:
    HallButtonsReachTest() : ButtonsReachTest("texas", true) {}
};

TEST_F(HallButtonsReachTest, EveryButtonsCentreReachesThatButton) {
    ASSERT_NO_FATAL_FAILURE(openRoomsOf(GAME_TEXAS));
    expectEveryButtonReached(hall(), "the rooms of a card game");
    engine::Node* tabs = hall()->getLayoutRoot()->findDescendantByName("Panel_buttons");
    tapHall(tabs->getChildByTag(HALLMainSceneLayer::BTN_ARCADE_TAB));
    expectEveryButtonReached(hall(), "the arcade tab");
    tapHall(tabs->getChildByTag(HALLMainSceneLayer::BTN_CARD_TAB));
    expectEveryButtonReached(hall(), "the card tab");
}

}  // namespace
