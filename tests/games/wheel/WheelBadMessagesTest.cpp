// Messages the wheel screens cannot use (missing fields that pick a prize, area, index or count,
// money that is missing, non-finite numbers, prizes without cells or pictures, history lengths out of range, chip lists
// of over 30 items, result times that are no time) are dropped or taken safely: no box opens, the
// link stays up, and a whole round is still played after them. Run under the sanitizers this is
// also the check that nothing from the wire indexes past an array.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/net/SocketServer.h"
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
#include "lobby/PlatformInfo.h"
#include "tests/games/wheel/WheelSceneFixture.h"

namespace {

using gcfake::clientText;
using Texts = std::vector<std::string>;

std::string longChipList() {
    std::string list;
    for (int i = 1; i <= 40; ++i) list += (i > 1 ? "," : "") + std::to_string(i * 10);
    return list;
}

// The texts both wheels get, as the server sends them ("id@fields").
Texts hostileTexts() {
    return {
        "1@u&100&me&x&Hall",                          // login of 5 fields
        "1@u&nan&me&x&Hall&0.05",
        "1@u&100&me&x&Hall&inf",
        "5@r&n&1&20&10,50&1000&100&20",               // room of 8 fields
        "5@r&n&1&20&10,50&1e39&100&20&3",
        "5@r&n&1&20&10,50&1000&-inf&20&3",
        "5@r&n&1&20&10,50&1000&100&20&nan",
        "10@1&3&100&50",                              // accepted reply of 4 fields
        "10@1&3&100&nan&900",
        "10@1&3&inf&50&900",
        "10@1&3&100&50&1e400",
        "1@u&&me&x&Hall&0.05",                        // money missing: not 0
        "10@1&3&&50&900",
        "10@1&3&100&&900",
        "10@1&3&100&50&",
        "10@",
        "10@0",
        "10@x",
        "91@notice#3",
        "250@9",
        "7@1&2&3",
        "@",
        "abc",
        std::string(1200, '1'),
    };
}

// The shared texts without the bet replies, which a table may box as refusals.
Texts hostileTextsButBetReplies() {
    Texts texts = hostileTexts();
    texts.erase(std::remove_if(texts.begin(), texts.end(), [](const std::string& t) { return t.rfind("10@", 0) == 0; }),
                texts.end());
    return texts;
}

class WheelBadMessagesTest : public wheeltest::WheelSceneTest {
protected:
    void flood(const Texts& texts) {
        for (const std::string& text : texts) {
            SCOPED_TRACE(text.substr(0, 40));
            ASSERT_TRUE(server.send(text));
            frame(0);
            ASSERT_TRUE(boxes<UIWarning>().empty());
            ASSERT_EQ(SocketServer::sharedDelegate()->getSocketStatus(), SocketStatusConnected);
        }
    }
};

TEST_F(WheelBadMessagesTest, TheCarLogoTableStaysPlayable) {
    auto* game = enterGame<Benz::BenzGameScene>(GAME_DDCHE);
    ASSERT_NE(game, nullptr);
    Benz::BenzGameLayer* layer = game->getGameLayer();
    serverSays(1, "u&1000&me&x&Hall&0.05");
    flood(hostileTexts());
    EXPECT_EQ(label(layer->getLabel("Text_jinbi")), "1000.00");
    // Rooms with odd values: a history length past 1000 and below 0, 40 chips, a result time of 0.
    serverSays(5, "r&n&1&20&" + longChipList() + "&1000&100&5000&0");
    EXPECT_EQ(layer->getHistory()->history().capacity(), 1000);
    EXPECT_EQ(label(layer->getRoot()->getChildByName("Node_buttons")->getChildByName("TextAtlas_gold5")), "60");
    serverSays(5, "r&n&1&20&10,50,100&1000&100&-7&-1");
    EXPECT_EQ(layer->getHistory()->history().capacity(), 0);
    EXPECT_FLOAT_EQ(game->getGameDelegate()->getGameData()->getResultTime(), 3);
    serverSays(5, "r&n&1&20&10,50,100&1000&100&20&0");
    // A prize without cells: settled without a run.
    press(layer->getChip(0));
    tapAt(layer->getMask(1)->convertToWorldSpace(engine::Vec2(48, 33)));
    flood({"10@1&0&10&-10&990", "10@1&-5&10&-10&980", "10@1&99999999999&10&-10&970"});
    EXPECT_EQ(label(layer->getLabel("Text_jinbi")), "970.00");
    EXPECT_EQ(layer->getHistory()->history().size(), 0);
    EXPECT_FALSE(game->getResultLayer()->isOpen());
    // The round that follows.
    press(layer->getChip(2));
    tapAt(layer->getMask(4)->convertToWorldSpace(engine::Vec2(48, 33)));
    const size_t from = mark();
    press(layer->getStartButton());
    EXPECT_EQ(sentSince(from), Texts{clientText(10, {"0,0,0,100,0,0,0,0"})});
    flood(hostileTexts());
    serverSays(10, "1&4&100&100&1070");
    advance(layer->getRunPlan().resultDelay + 0.05f);
    EXPECT_TRUE(game->getResultLayer()->isOpen());
    EXPECT_EQ(label(layer->getLabel("Text_jinbi")), "1070.00");
    EXPECT_EQ(layer->getHistory()->history().size(), 1);
    advance(3.1f);
    EXPECT_TRUE(layer->canChip());
}

TEST_F(WheelBadMessagesTest, TheBirdsAndBeastsTableStaysPlayable) {
    auto* game = enterGame<Animal::AnimalGameScene>(GAME_FFNIAO);
    ASSERT_NE(game, nullptr);
    Animal::AnimalGameLayer* layer = game->getGameLayer();
    serverSays(1, "u&1000&me&x&Zoo&0.05");
    flood(hostileTexts());
    serverSays(5, "r&n&1&20&" + longChipList() + "&1000&100&-3&nan");
    EXPECT_EQ(layer->getHistory()->history().size(), 0);
    serverSays(5, "r&n&1&20&" + longChipList() + "&1000&100&5000&-2");
    EXPECT_EQ(layer->getHistory()->history().capacity(), 1000);
    EXPECT_FLOAT_EQ(game->getGameDelegate()->getGameData()->getResultTime(), 3);
    // A prize outside 0 to 13: no pictures, no history column, and the round ends.
    press(layer->getChip(0));
    press(layer->getTouchLayer()->getButton(2));
    press(layer->getStartButton());
    serverSays(10, "1&77&10&-10&990");
    advance(layer->getPlan().endTick * 0.01f + Animal::AnimalGameLayer::kPrizeSeconds + 0.1f);
    ASSERT_TRUE(game->getResultLayer()->isOpen());
    EXPECT_FALSE(game->getResultLayer()->find("Sprite_tubiao")->isVisible());
    EXPECT_EQ(layer->getCurrentCell(), Animal::kFallbackCell);
    advance(3.1f);
    EXPECT_FALSE(game->getResultLayer()->isOpen());
    EXPECT_EQ(layer->getHistory()->history().size(), 1);
    EXPECT_TRUE(layer->getHistory()->row(0)->getItems().empty()) << "no column for it";
    // The round that follows, with more hostile texts meanwhile.
    press(layer->getTouchLayer()->getButton(6));
    const size_t from = mark();
    press(layer->getStartButton());
    EXPECT_EQ(sentSince(from), Texts{clientText(10, {"0,0,0,0,0,10,0,0,0,0,0"})});
    flood(hostileTexts());
    serverSays(10, "1&6&10&70&1060");
    advance(layer->getPlan().endTick * 0.01f + Animal::AnimalGameLayer::kPrizeSeconds + 0.1f);
    ASSERT_TRUE(game->getResultLayer()->isOpen());
    EXPECT_EQ(label(layer->getLabel("BitmapFontLabel_gold")), "1060.00");
    advance(3.1f);
    EXPECT_EQ(layer->getHistory()->history().size(), 2);
    EXPECT_EQ(layer->getHistory()->row(1)->getItems().size(), 1u);
}

TEST_F(WheelBadMessagesTest, TheRouletteTableStaysPlayable) {
    loadSheets({"UUpanRes"});
    auto* game = enterGame<UPGameScene>(GAME_UUPAN);
    ASSERT_NE(game, nullptr);
    UPGameLayer* layer = game->getGameLayer();
    serverSays(1, "u&1000&me&x&Plate&0.05");
    Texts texts = hostileTextsButBetReplies();  // the roulette boxes its refusal codes; they are played below
    for (const char* t : {"15@", "15@nan&1", "15@100", "5@r&n&1&20&10&500&100&5", "5@r&n&1&inf&10&500&100&5&4",
                          "10@1&19&30", "10@1&19&30&nan&970", "10@1&19&inf&1&970", "10@1&19&30&&970",
                          "15@&1", "15@1000&"}) {
        texts.push_back(t);
    }
    flood(texts);
    serverSays(5, "r&n&1&20&" + longChipList() + "&500&100&5000&-5");
    EXPECT_EQ(game->getGameDelegate()->getRoomInfo().getMaxLuziNum(), 1000);
    EXPECT_DOUBLE_EQ(game->getGameDelegate()->getRoomInfo().getEndKuangTime(), 3);
    EXPECT_EQ(label(layer->getButton(1106)->getChildByName("Text_value")), "60");
    // A number outside 0 to 36: settled without a spin; then a whole round.
    press(layer->getButton(1101));
    tapAt(centreOf(layer->getArea(12)));
    press(layer->getButton(2000));
    serverSays(10, "1&99&10&-10&990");
    EXPECT_EQ(layer->getGameState(), 0);
    EXPECT_EQ(label(layer->getRoot()->getChildByName("Text_gold")), "990");
    press(layer->getButton(1101));
    tapAt(centreOf(layer->getArea(12)));
    const size_t from = mark();
    press(layer->getButton(2000));
    ASSERT_EQ(sentSince(from).size(), 1u);
    flood(texts);
    serverSays(10, "1&12&10&350&1340");
    advance(2 + layer->getSpinPlan().seconds + 5.05f);
    EXPECT_TRUE(layer->getResultLayer()->isVisible());
    advance(3.1f);
    EXPECT_EQ(layer->getGameState(), 0);
    EXPECT_EQ(layer->getHistory()->lineCount(), 1);
}

// The fruit machine: logins, rooms (a rate of 0, below 0 or no number among them), bet and guess
// replies and jackpots it cannot use are dropped; replies with a stop or lit lamp off the ring or
// more lamps than the ring settle the round without a run; a draw outside 1 to 13 keeps the win;
// then a round is won and collected.
TEST_F(WheelBadMessagesTest, TheFruitMachineStaysPlayable) {
    loadSheets({"FruitRes"});
    auto* game = enterGame<SSGoo::SSGooGameScene>(GAME_SSGOO);
    ASSERT_NE(game, nullptr);
    SSGoo::SSGooGameLayer* layer = game->getGameLayer();
    SSGoo::SSGooData& data = *game->getGameDelegate()->getGameData();
    const auto units = [layer] { return label(layer->getLabel("AtlasLabel_coin")); };
    const auto finishRun = [this, &data] {
        const SSGoo::FruitRunPlan plan = SSGoo::fruitRunPlan(data.getLastIconPositon(), data.getIconPositon());
        float total = 0.6f;
        for (const auto& s : plan.steps) total += s.delay;
        advance(total);
    };
    serverSays(1, "u&1000&me&x&Fruit&0.05");
    Texts texts = hostileTextsButBetReplies();
    for (const char* t : {"1@u&1000&me&x&Fruit", "5@r&n&1&30&x&5000&1000&10&y&5", "5@r&n&0&30&x&5000&1000&10&y&5&1",
                          "5@r&n&-1&30&x&5000&1000&10&y&5&1", "5@r&n&nan&30&x&5000&1000&10&y&5&1",
                          "5@r&n&1&30&x&5000&1000&10&y&inf&1", "10@1&-1&0&4&20&30&1030&5",
                          "10@1&-1&0&4&20&30&inf&5&1000", "11@1&1&7&10&10&1010&20", "11@1&1&7&10&10&1010&nan&500",
                          "12@nan", "12@inf", "10@1&-1&0&4&20&30&&5&1000", "10@1&-1&0&4&20&30&1030&&1000",
                          "11@1&1&7&10&10&1010&&500", "12@", "5@r&n&1&30&x&5000&1000&10&y&5&"}) {
        texts.push_back(t);
    }
    flood(texts);
    EXPECT_EQ(data.getGameState(), SSGoo::STATE_NONE) << "no room came through";
    serverSays(5, "r&Fruit room&1&30&x&5000&1000&10&y&5&777");
    ASSERT_EQ(data.getGameState(), SSGoo::STATE_BET);
    std::string lamps;
    for (int i = 0; i <= SSGoo::kLampCount; ++i) lamps += (i ? "," : "") + std::to_string(i % SSGoo::kLampCount);
    for (const std::string& reply : {std::string("1&-1&0&30&1&-1&999&0&100"), std::string("1&40&0&3&1&-1&998&0&100"),
                                     "1&-1&0&" + lamps + "&1&-1&997&0&100"}) {
        SCOPED_TRACE(reply);
        press(layer->getButton(1001));
        const size_t from = mark();
        press(layer->getButton(1107));
        ASSERT_EQ(sentSince(from), Texts{clientText(10, {"1,0,0,0,0,0,0,0"})});
        flood(texts);
        serverSays(10, reply);
        EXPECT_EQ(data.getGameState(), SSGoo::STATE_BET) << "settled without a run";
        EXPECT_EQ(units(), reply.substr(reply.size() - 9, 3)) << "the units of its balance";
        EXPECT_EQ(label(layer->getAreaLabel(0)), "0") << "the presses spent";
    }
    // A round won, a guess whose draw is off the cards, and the collect.
    press(layer->getButton(1001));
    press(layer->getButton(1107));
    serverSays(10, "1&-1&0&0&1&40&1036&40&100");
    finishRun();
    ASSERT_EQ(data.getGameState(), SSGoo::STATE_WIN);
    press(layer->getButton(1105));
    ASSERT_EQ(data.getGameState(), SSGoo::STATE_GUESS);
    flood({"11@1&1&14&40&40&1076&80&200", "11@1&1&0&40&40&1076&80&200", "11@1&1&-3&40&40&1076&80&200"});
    EXPECT_EQ(data.getGameState(), SSGoo::STATE_WIN) << "the win is kept";
    EXPECT_EQ(label(layer->getLabel("AtlasLabel_win")), "40");
    press(layer->getButton(1107));
    advance(3);
    EXPECT_EQ(data.getGameState(), SSGoo::STATE_BET);
    EXPECT_EQ(units(), "1036");
}

}  // namespace
