// The car-logo and birds-and-beasts wheels from the hall, end to end: the hall's arcade tab and
// room list from the fake operator service, the loading screen, the table against the scripted
// fake game server (both on 127.0.0.1): login, room, a refused and an accepted chip, a send
// refused (flag 0) and sent again, the run, the result (panel, sound, balance, history), the round
// cleared, a second round; a link dropped during a run and one while betting (each the
// "Disconnect" box, whose button leaves for the hall); and the back key's dialog, whose OK leaves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ui/UIDialog.h"
#include "core/ui/UIWarning.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Widgets.h"
#include "games/wheel/ddche/BenzGameLayer.h"
#include "games/wheel/ddche/BenzGameScene.h"
#include "games/wheel/ddche/BenzResultLayer.h"
#include "games/wheel/ffniao/AnimalGameLayer.h"
#include "games/wheel/ffniao/AnimalGameScene.h"
#include "games/wheel/ffniao/AnimalResultLayer.h"
#include "games/wheel/ssgoo/SSGooGameLayer.h"
#include "games/wheel/ssgoo/SSGooGameScene.h"
#include "games/wheel/uupan/UPGameLayer.h"
#include "games/wheel/uupan/UPGameScene.h"
#include "tests/games/HallToTableFixture.h"
#include "tests/games/wheel/WheelSceneFixture.h"

namespace {

using gcfake::clientText;
using Texts = std::vector<std::string>;

// Holds the running scene for the shared steps below. HallToTableTest is built on top of this
// class, so the hall's fixture and the wheel tables' fixture end up in one object for the four
// games.
class WheelTable : public wheeltest::WheelSceneTest {
protected:
    // Typed as the common session scene because the four games have different scene types. enter()
    // points it and the fixture's `session` at the same scene, and a new visit overwrites both; a
    // game's own methods are reached through the typed pointer that enter() returns.
    GameSessionScene* table = nullptr;
};

// The visit that the four wheels share. A test calls enter(), plays its rounds, loses the link
// with dropAndLeave(), enters again and ends with leaveByTheBackKey(). The connection number goes
// up by one with a new visit (0, 1, 2), because the same fake server lives through the whole test
// while the table connects afresh.
template <class Scene>
class WheelEndToEndTest : public e2etest::HallToTableTest<WheelTable> {
protected:
    explicit WheelEndToEndTest(const char* key) : HallToTableTest(key, "1000", false) {}

    // The game's room from the hall's arcade tab; the loading screen hands over to the table,
    // which connects on `connection` and logs in; the server's login reply and room follow.
    Scene* enter(int gameId, size_t connection, const std::string& login, const std::string& room) {
        openRoomOf(gameId);
        // A fatal assertion returns only from the function it stands in, so a failure inside
        // openRoomOf has to be asked for here. enter() returns a value and therefore can't use the
        // ASSERT macros itself; it gives back null, which the callers turn into a fatal failure
        // with ASSERT_NE.
        if (HasFatalFailure()) return nullptr;
        auto* scene = afterLoading<Scene>();
        if (!scene) return nullptr;
        table = session = scene;
        expectLoginOn(connection);
        // Login reply first, then the room. The callers read labels and press chips right after
        // enter(), so both have to be in by the time it returns.
        serverSays(1, login);
        serverSays(5, room);
        return scene;
    }
    // The server drops the link: the "Disconnect" box, whose button leaves for the hall.
    void dropAndLeave() {
        // Works during a run as well as while betting. It ends in the hall, so the caller's scene
        // and layer pointers must not be used afterwards; the tests take new ones from the next
        // enter().
        ASSERT_TRUE(server.dropClient());
        // The table learns of the drop through its socket, some frames later, so the test runs
        // frames until a box appears instead of looking at once. The count that follows makes sure
        // one drop doesn't raise two boxes.
        ASSERT_TRUE(framesUntil([this] { return !boxes<UIWarning>().empty(); }));
        auto warnings = boxes<UIWarning>();
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_EQ(textOf(warnings[0]), text("Disconnect"));
        press(warnings[0]->getOkButton());
        ASSERT_NO_FATAL_FAILURE(backInTheHall());
        EXPECT_FALSE(hall()->isCardTab()) << "the hall reopens the arcade tab";
    }
    // The back key's question and its OK: MsgLeaveGame, then the hall.
    void leaveByTheBackKey() {
        // The back key only raises the question. The mark is taken once the dialog is open, so the
        // comparison covers what the OK button sends and nothing from before it.
        pressBackKey();
        auto dialogs = boxes<UIDialog>();
        ASSERT_EQ(dialogs.size(), 1u);
        EXPECT_EQ(textOf(dialogs[0]), text("WantToExitGame"));
        const size_t from = mark();
        press(dialogs[0]->getOkButton());
        // Waits for the closed connection before reading the server's list: by then nothing more
        // can arrive, so the slice from the mark shows both that 102 was sent and that no other
        // message went with it.
        ASSERT_TRUE(server.waitForDisconnect(e2etest::kWaitMs, pump()));
        const auto all = server.received();
        EXPECT_EQ(Texts(all.begin() + long(from), all.end()), Texts{clientText(102)});
        ASSERT_NO_FATAL_FAILURE(backInTheHall());
    }
    // The mark comes before the press, so the result leaves out earlier traffic. Comparing it with
    // a one-element list also proves that the press didn't send twice.
    std::vector<std::string> pressSending(engine::Node* button) {
        const size_t from = mark();
        press(button);
        return sentSince(from);
    }
};

class CarLogoEndToEndTest : public WheelEndToEndTest<Benz::BenzGameScene> {
protected:
    CarLogoEndToEndTest() : WheelEndToEndTest("ddche") {}
    Benz::BenzGameScene* enterCar(size_t connection) {
        // The list in the room reply sets the chips by index: chip 0 is 10, chip 2 is 100 and chip
        // 3 is 500. The 1000 in the login is the balance that the later replies count from.
        return enter(GAME_DDCHE, connection, "u1&1000&me&x&Hall&0.05", "r1&Hall&1&20&10,50,100,500,1000,5000&1000&100&20&3");
    }
    // Icons count from 1 while the stakes sent are a plain list, so a tap on icon 6 fills the
    // sixth field. The point is given in the mask's own space and converted, because the tap is
    // made in world coordinates.
    void tapArea(Benz::BenzGameLayer* layer, int icon) {
        tapAt(layer->getMask(icon)->convertToWorldSpace(engine::Vec2(48, 33)));
    }
    // One round on logo 3 with `result`; the balance after it `gold`.
    void playRound(Benz::BenzGameScene* game, const std::string& result, const std::string& gold) {
        // Needs an open table with no stakes on it, since the expected message has 100 on the
        // third logo and 0 elsewhere. `result` is the signed change and `gold` the balance after
        // it: from 990, "100" goes with "1090", and then "-100" with "990".
        Benz::BenzGameLayer* layer = game->getGameLayer();
        // The chip may still be selected from the round before, so it is pressed only when it
        // isn't.
        if (!layer->getChip(2)->isSelected()) press(layer->getChip(2));
        tapArea(layer, 3);
        EXPECT_EQ(pressSending(layer->getStartButton()), Texts{clientText(10, {"0,0,100,0,0,0,0,0"})});
        const size_t history = size_t(layer->getHistory()->history().size());
        clearSounds();
        serverSays(10, "1&3&100&" + result + "&" + gold);
        // The plan is read after the reply, so the wait follows the run of this round; the extra
        // 0.05 s steps just past the moment the panel opens.
        advance(layer->getRunPlan().resultDelay + 0.05f);
        EXPECT_TRUE(game->getResultLayer()->isOpen());
        // The sign alone picks the expected sound: a result that starts with '-' is a loss,
        // anything else counts as a win. The sounds were cleared before the reply, so the count of
        // 1 belongs to this round.
        EXPECT_EQ(played(result[0] == '-' ? Benz::kSoundLose : Benz::kSoundWin), 1);
        EXPECT_EQ(label(layer->getLabel("Text_jinbi")), gold + ".00");
        EXPECT_EQ(size_t(layer->getHistory()->history().size()), history + 1);
        EXPECT_EQ(layer->getHistory()->getLastIcon(), 3);
        // Two waits, because clearing the table and closing the panel are checked apart: the chips
        // are gone and betting is open after 3.1 s, the panel is shut after another 0.6 s.
        advance(3.1f);
        EXPECT_TRUE(layer->canChip()) << "the round is cleared";
        EXPECT_TRUE(layer->getTokens().empty());
        advance(0.6f);
        EXPECT_FALSE(game->getResultLayer()->isOpen());
    }
};

// The balance runs through the whole first visit, so the replies depend on their order: 1000, 990
// after the lost 10, 1090, 990 again, then 1000 in the reply whose run is cut. Changing one round
// means changing the figures of those after it.
TEST_F(CarLogoEndToEndTest, FromTheHallThroughRoundsBothDropsAndTheBackKey) {
    Benz::BenzGameScene* game = enterCar(0);
    ASSERT_NE(game, nullptr);
    Benz::BenzGameLayer* layer = game->getGameLayer();
    EXPECT_EQ(label(layer->getLabel("Text_id")), "me");
    // A refused chip: 500 passes the area's limit of 100.
    press(layer->getChip(3));
    tapArea(layer, 1);
    auto warnings = boxes<UIWarning>();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(textOf(warnings[0]), text("Benz_up_person_can_chip"));
    press(warnings[0]->getOkButton());
    frame(0);
    EXPECT_TRUE(layer->getTokens().empty());
    // An accepted chip, a send refused and sent again, and the round.
    press(layer->getChip(0));
    tapArea(layer, 6);
    EXPECT_EQ(pressSending(layer->getStartButton()), Texts{clientText(10, {"0,0,0,0,0,10,0,0"})});
    serverSays(10, "0");
    // Sent again without a new tap: the refusal must leave the stake of 10 on the table, or this
    // message would differ from the first.
    EXPECT_EQ(pressSending(layer->getStartButton()), Texts{clientText(10, {"0,0,0,0,0,10,0,0"})});
    serverSays(10, "1&6&10&-10&990");
    // Covers the run, the 3.1 s to the cleared table and the 0.6 s to the closed panel in one
    // step, so playRound starts on an open table.
    advance(layer->getRunPlan().resultDelay + 3.8f);
    EXPECT_EQ(label(layer->getLabel("Text_jinbi")), "990.00");
    // One entry after two sends: the refused one leaves no trace in the history.
    EXPECT_EQ(layer->getHistory()->history().size(), 1);
    // Two more rounds.
    playRound(game, "100", "1090");
    playRound(game, "-100", "990");
    // A link dropped during a run.
    press(layer->getChip(0));
    tapArea(layer, 2);
    press(layer->getStartButton());
    serverSays(10, "1&2&10&10&1000");
    advance(1);
    ASSERT_NO_FATAL_FAILURE(dropAndLeave());

    // Again from the hall; a link dropped while betting.
    game = enterCar(1);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->getGameLayer()->getHistory()->history().size(), 0) << "a fresh visit";
    // This stake is placed but not sent, so the drop meets a table with no round under way.
    press(game->getGameLayer()->getChip(0));
    tapArea(game->getGameLayer(), 7);
    ASSERT_NO_FATAL_FAILURE(dropAndLeave());

    // Once more; the back key leaves.
    game = enterCar(2);
    ASSERT_NE(game, nullptr);
    ASSERT_NO_FATAL_FAILURE(leaveByTheBackKey());
}

class BirdsAndBeastsEndToEndTest : public WheelEndToEndTest<Animal::AnimalGameScene> {
protected:
    BirdsAndBeastsEndToEndTest() : WheelEndToEndTest("ffniao") {}
    Animal::AnimalGameScene* enterRing(size_t connection) {
        return enter(GAME_FFNIAO, connection, "u1&1000&me&x&Zoo&0.05", "r1&Zoo&1&20&10,50,100,500,1000,5000&1000&100&28&3");
    }
    // Like the car's round, but for a chosen icon and with eleven stakes.
    void playRound(Animal::AnimalGameScene* game, int icon, const std::string& result, const std::string& gold) {
        Animal::AnimalGameLayer* layer = game->getGameLayer();
        if (!layer->getChip(2)->isSelected()) press(layer->getChip(2));
        press(layer->getTouchLayer()->getButton(icon));
        Texts stakes(11, "0");
        // Icons count from 1 and the list from 0: icon 8 goes to index 7 and gives
        // "0,0,0,0,0,0,0,100,0,0,0".
        stakes[size_t(icon - 1)] = "100";
        std::string field;
        for (size_t i = 0; i < stakes.size(); ++i) field += (i ? "," : "") + stakes[i];
        EXPECT_EQ(pressSending(layer->getStartButton()), Texts{clientText(10, {field})});
        const int history = layer->getHistory()->history().size();
        clearSounds();
        serverSays(10, "1&" + std::to_string(icon) + "&100&" + result + "&" + gold);
        // The plan counts in ticks of 0.01 s, so an endTick of 500 would mean 5 s. At that point
        // the light has stopped, but the panel is expected only after kPrizeSeconds more, hence
        // the second wait.
        advance(layer->getPlan().endTick * 0.01f + 0.05f);
        // The current cell is a place on the ring, not an icon, so it goes through the ring's
        // table before the comparison.
        EXPECT_EQ(Animal::ANIMAL_RING_ICONS[size_t(layer->getCurrentCell())], icon);
        advance(Animal::AnimalGameLayer::kPrizeSeconds);
        EXPECT_TRUE(game->getResultLayer()->isOpen());
        EXPECT_EQ(played(result[0] == '-' ? Animal::kSoundLose : Animal::kSoundWin), 1);
        EXPECT_EQ(label(layer->getLabel("BitmapFontLabel_gold")), gold + ".00");
        advance(3.1f);
        EXPECT_FALSE(game->getResultLayer()->isOpen());
        EXPECT_EQ(layer->getHistory()->history().size(), history + 1);
        EXPECT_TRUE(layer->isBetGateOpen());
    }
};

TEST_F(BirdsAndBeastsEndToEndTest, FromTheHallThroughRoundsBothDropsAndTheBackKey) {
    Animal::AnimalGameScene* game = enterRing(0);
    ASSERT_NE(game, nullptr);
    Animal::AnimalGameLayer* layer = game->getGameLayer();
    // The 5% comes from the 0.05 at the end of the login reply.
    EXPECT_EQ(label(layer->getLabel("Text_roominfo")), "Zoo(抽水:5%)");
    // A refused chip, then an accepted one; a send refused and sent again.
    press(layer->getChip(3));
    press(layer->getTouchLayer()->getButton(5));
    auto warnings = boxes<UIWarning>();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(textOf(warnings[0]), text("Benz_up_person_can_chip"));
    press(warnings[0]->getOkButton());
    frame(0);
    press(layer->getChip(0));
    press(layer->getTouchLayer()->getButton(5));
    EXPECT_EQ(pressSending(layer->getStartButton()), Texts{clientText(10, {"0,0,0,0,10,0,0,0,0,0,0"})});
    serverSays(10, "0");
    EXPECT_EQ(pressSending(layer->getStartButton()), Texts{clientText(10, {"0,0,0,0,10,0,0,0,0,0,0"})});
    // The result is added to the balance: 1000 and 50 give 1050, from which the two rounds below
    // go to 1150 and back to 1050.
    serverSays(10, "1&5&10&50&1050");
    advance(layer->getPlan().endTick * 0.01f + 6.2f);
    EXPECT_EQ(layer->getHistory()->history().size(), 1);
    playRound(game, 8, "100", "1150");
    playRound(game, 2, "-100", "1050");
    // A link dropped during a run.
    press(layer->getChip(0));
    press(layer->getTouchLayer()->getButton(9));
    press(layer->getStartButton());
    serverSays(10, "1&9&10&-10&1040");
    advance(1);
    ASSERT_NO_FATAL_FAILURE(dropAndLeave());

    game = enterRing(1);
    ASSERT_NE(game, nullptr);
    press(game->getGameLayer()->getChip(0));
    press(game->getGameLayer()->getTouchLayer()->getButton(3));
    ASSERT_NO_FATAL_FAILURE(dropAndLeave());

    game = enterRing(2);
    ASSERT_NE(game, nullptr);
    ASSERT_NO_FATAL_FAILURE(leaveByTheBackKey());
}

class RouletteEndToEndTest : public WheelEndToEndTest<UPGameScene> {
protected:
    RouletteEndToEndTest() : WheelEndToEndTest("uupan") {}
    UPGameScene* enterPlate(size_t connection) {
        return enter(GAME_UUPAN, connection, "u1&1000&me&x&Plate&0.05", "r1&Plate&1&20&10,50,100,500,1000,5000&500&100&5&4");
    }
    void tapArea(UPGameLayer* layer, int area) { tapAt(centreOf(layer->getArea(area))); }
    // Builds the 49 comma-separated stakes. Areas count from 0 here, so area 19 is index 19 with
    // no shift, unlike the icons of the other wheels. An area must lie in 0 to 48; if one is given
    // twice, the later value stands.
    std::string stakes(std::initializer_list<std::pair<int, int>> at) {
        std::vector<std::string> v(49, "0");
        for (auto [area, value] : at) v[size_t(area)] = std::to_string(value);
        std::string text;
        for (size_t i = 0; i < v.size(); ++i) text += (i ? "," : "") + v[i];
        return text;
    }
    // A spin to `number` until the table is open again.
    void spinTo(UPGameScene* game, int number, const std::string& reply) {
        // The stakes must have been sent already; this only plays the server's answer. `number`
        // has to match the second field of `reply`, as in 7 with "1&7&10&20&1365". It holds a
        // fatal assertion, so callers wrap it in ASSERT_NO_FATAL_FAILURE.
        UPGameLayer* layer = game->getGameLayer();
        serverSays(10, reply);
        EXPECT_EQ(layer->getGameState(), 1);
        advance(2 + layer->getSpinPlan().seconds + 5.05f);
        ASSERT_TRUE(layer->getResultLayer()->isVisible());
        EXPECT_EQ(label(layer->getResultLayer()->getPanel()->getChildByName("Text_result")), std::to_string(number));
        advance(4.05f);
        EXPECT_FALSE(layer->getResultLayer()->isVisible());
        EXPECT_EQ(layer->getGameState(), 0);
    }
};

TEST_F(RouletteEndToEndTest, FromTheHallThroughRoundsBothDropsAndTheBackKey) {
    UPGameScene* game = enterPlate(0);
    ASSERT_NE(game, nullptr);
    UPGameLayer* layer = game->getGameLayer();
    EXPECT_EQ(label(layer->getRoot()->getChildByName("Text_gold")), "1000");
    // Chips on 19 and red; a refused code, then the spin.
    press(layer->getButton(1101));
    tapArea(layer, 19);
    tapArea(layer, 41);
    EXPECT_EQ(pressSending(layer->getButton(2000)), Texts{clientText(10, {stakes({{19, 10}, {41, 10}})})});
    // A negative flag is a refusal whose number picks the text: -3 shows "SSGoo_Wrong_3". Both
    // chips stay, as the identical second message shows.
    serverSays(10, "-3");
    auto warnings = boxes<UIWarning>();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(textOf(warnings[0]), text("SSGoo_Wrong_3"));
    press(warnings[0]->getOkButton());
    frame(0);
    EXPECT_EQ(pressSending(layer->getButton(2000)), Texts{clientText(10, {stakes({{19, 10}, {41, 10}})})});
    serverSays(10, "1&19&20&360&1340");
    // The same waits as in spinTo, written out so that the gold update can come while the result
    // is still showing.
    advance(2 + layer->getSpinPlan().seconds + 5.05f);
    ASSERT_TRUE(layer->getResultLayer()->isVisible());
    serverSays(15, "1345&1");  // a gold update meanwhile
    // The label follows the update at once, from the spin's 1340 to 1345, without waiting for the
    // result to close.
    EXPECT_EQ(label(layer->getRoot()->getChildByName("Text_gold")), "1345");
    EXPECT_EQ(layer->getHistory()->lineCount(), 1);
    EXPECT_EQ(label(layer->getRoot()->getChildByName("Text_history")), "19");
    advance(4.05f);
    EXPECT_EQ(layer->getGameState(), 0);
    // A second round.
    press(layer->getButton(1101));
    tapArea(layer, 43);
    EXPECT_EQ(pressSending(layer->getButton(2000)), Texts{clientText(10, {stakes({{43, 10}})})});
    ASSERT_NO_FATAL_FAILURE(spinTo(game, 7, "1&7&10&20&1365"));
    // The newest number is appended at the right.
    EXPECT_EQ(label(layer->getRoot()->getChildByName("Text_history")), "19,7");
    // A link dropped during a spin.
    press(layer->getButton(1101));
    tapArea(layer, 0);
    press(layer->getButton(2000));
    serverSays(10, "1&0&10&350&1715");
    advance(3);
    ASSERT_NO_FATAL_FAILURE(dropAndLeave());

    game = enterPlate(1);
    ASSERT_NE(game, nullptr);
    press(game->getGameLayer()->getButton(1101));
    tapArea(game->getGameLayer(), 5);
    ASSERT_NO_FATAL_FAILURE(dropAndLeave());

    game = enterPlate(2);
    ASSERT_NE(game, nullptr);
    ASSERT_NO_FATAL_FAILURE(leaveByTheBackKey());
}

// This game has no result panel to check; the tests follow its state instead. A win stays in
// STATE_WIN until it is collected or staked on a guess, and a lost guess goes back to STATE_BET.
class FruitEndToEndTest : public WheelEndToEndTest<SSGoo::SSGooGameScene> {
protected:
    FruitEndToEndTest() : WheelEndToEndTest("ssgoo") {}
    SSGoo::SSGooGameScene* enterFruit(size_t connection) {
        return enter(GAME_SSGOO, connection, "u1&1000&me&x&Fruit&0.05", "r1&Fruit&1&30&x&5000&1000&10&y&5&777");
    }
    SSGoo::SSGooData& data(SSGoo::SSGooGameScene* game) { return *game->getGameDelegate()->getGameData(); }
    std::string units(SSGoo::SSGooGameScene* game) const { return label(game->getGameLayer()->getLabel("AtlasLabel_coin")); }
    // The run of the last reply, to its end sequence.
    void finishRun(SSGoo::SSGooGameScene* game) {
        // Rebuilds the run's plan from the positions in the game's data, so it must be called
        // after the reply and before the next one changes them. With 0.3 s on either side, steps
        // that add up to 2 s make a wait of 2.6 s.
        const SSGoo::FruitRunPlan plan = SSGoo::fruitRunPlan(data(game).getLastIconPositon(), data(game).getIconPositon());
        float total = 0.3f;
        for (const auto& step : plan.steps) total += step.delay;
        advance(total + 0.3f);
    }
};

TEST_F(FruitEndToEndTest, FromTheHallThroughRoundsAGuessBothDropsAndTheBackKey) {
    SSGoo::SSGooGameScene* game = enterFruit(0);
    ASSERT_NE(game, nullptr);
    SSGoo::SSGooGameLayer* layer = game->getGameLayer();
    EXPECT_EQ(units(game), "1000");
    // Presses, the multiple, a refused bet and the go again.
    press(layer->getButton(1001));
    press(layer->getButton(1001));
    press(layer->getButton(1108));
    // Two presses doubled by the multiple make a stake of 4, taken off the display before anything
    // is sent.
    EXPECT_EQ(units(game), "996");
    EXPECT_EQ(pressSending(layer->getButton(1107)), Texts{clientText(10, {"4,0,0,0,0,0,0,0"})});
    serverSays(10, "0&-1");
    auto warnings = boxes<UIWarning>();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(textOf(warnings[0]), text("SSGoo_Wrong_1"));
    press(warnings[0]->getOkButton());
    frame(0);
    EXPECT_EQ(pressSending(layer->getButton(1107)), Texts{clientText(10, {"4,0,0,0,0,0,0,0"})});
    // A plain round won, then collected.
    serverSays(10, "1&-1&0&0&4&16&1016&20&2000");
    finishRun(game);
    ASSERT_EQ(data(game).getGameState(), SSGoo::STATE_WIN);
    // The button that starts a run collects while a win is pending; the press after that repeats
    // the last bet of 4.
    press(layer->getButton(1107));
    advance(1);
    EXPECT_EQ(units(game), "1016");
    // A lucky round: the light stops on the lucky lamp 17 and walks to lamps 3 and 9.
    EXPECT_EQ(pressSending(layer->getButton(1107)), Texts{clientText(10, {"4,0,0,0,0,0,0,0"})}) << "the repeat";
    serverSays(10, "1&17&2&3,9&4&26&1042&10,20&2000");
    finishRun(game);
    // finishRun covers only the light's way to lamp 17; these seconds are for the walk to the two
    // lamps after it.
    advance(6);
    ASSERT_EQ(data(game).getGameState(), SSGoo::STATE_WIN);
    // The two lamps' wins, 10 and 20, add up to the 30 that the guess below puts at stake. Less
    // the 4 staked, that is the 26 that takes 1016 to 1042.
    EXPECT_FLOAT_EQ(data(game).getTouzhu(), 30);
    // A guess won, then one lost.
    EXPECT_EQ(pressSending(layer->getButton(1105)), Texts{clientText(11, {"30", "1"})});
    serverSays(11, "1&1&5&30&30&1042&60&2000");
    advance(8);
    ASSERT_EQ(data(game).getGameState(), SSGoo::STATE_WIN);
    // The 60 of the won guess is the next stake, sent with 2 because the other guess button was
    // pressed. Losing it takes 1042 to 982.
    EXPECT_EQ(pressSending(layer->getButton(1106)), Texts{clientText(11, {"60", "2"})});
    serverSays(11, "1&2&9&60&-60&982&0&2000");
    advance(8);
    EXPECT_EQ(data(game).getGameState(), SSGoo::STATE_BET);
    // A link dropped during a run.
    press(layer->getButton(1003));
    press(layer->getButton(1107));
    serverSays(10, "1&-1&0&2&4&-4&978&0&2000");
    advance(1);
    ASSERT_NO_FATAL_FAILURE(dropAndLeave());

    game = enterFruit(1);
    ASSERT_NE(game, nullptr);
    press(game->getGameLayer()->getButton(1002));
    ASSERT_NO_FATAL_FAILURE(dropAndLeave());

    game = enterFruit(2);
    ASSERT_NE(game, nullptr);
    ASSERT_NO_FATAL_FAILURE(leaveByTheBackKey());
}

}  // namespace
