// The reel slot from the hall, end to end: the hall's room list from the fake operator service,
// the loading screen, the slot against the fake game server (both on 127.0.0.1): a spin without a
// win, a spin with lines (the show, the take), a spin into the double-up (a win, half of it staked
// again, a loss back to the slot), a spin into the bonus wheel (draws until an exit lamp with none
// left, back to the slot with the total), the rank list and the help pages, a lost link (its box
// leaves for the hall), and the way out by the back key, whose OK only replaces the screen: the
// screen's end sends the one 102.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "games/shuihu/ShuihuHelpLayer.h"
#include "games/shuihu/ShuihuRankLayer.h"
#include "tests/games/HallToTableFixture.h"
#include "tests/games/shuihu/ShuihuTableFixture.h"

namespace shuihutable {
namespace {

class ShuihuEndToEndTest : public e2etest::HallToTableTest<ShuihuTableTest> {
protected:
    ShuihuEndToEndTest() : HallToTableTest("shuihu", "130", false) {}

    void fromTheHall(size_t connection) {
        ASSERT_NO_FATAL_FAILURE(openRoomOf(GAME_SHUIHU));
        game = afterLoading<ShuihuGameScene>();
        ASSERT_NE(game, nullptr);
        session = game;
        ASSERT_NO_FATAL_FAILURE(expectLoginOn(connection));
        send(kLogin);
        send(kRoom);
        EXPECT_EQ(label("Text_room"), "Room A");
        EXPECT_EQ(label("Text_xiazhue"), "260");
    }
    template <class T>
    T* popup() const {
        for (engine::Node* child : game->getChildren()) {
            if (auto* layer = dynamic_cast<T*>(child)) return layer;
        }
        return nullptr;
    }
};

TEST_F(ShuihuEndToEndTest, SpinsADoubleUpABonusWheelAndTheWaysOut) {
    ASSERT_NO_FATAL_FAILURE(fromTheHall(0));
    // The loading screen loaded the slot's sheets: the cells show their pictures.
    EXPECT_EQ(frameOf(slot()->getCell(0)->getCurrentSprite()).rfind("Shuihu/Public/Bright/", 0), 0u);

    // A spin without a win.
    spinWith(spin(kQuietGrid, "0", "125.5"));
    advance(kRollToShow, 0.05f);
    EXPECT_EQ(slot()->getGameState(), kSlotReady);
    EXPECT_EQ(label("Text_yuanbao"), "125.50");

    // A spin with lines: the show, then the take.
    spinWith(spin(kLineGrid, "4.5", "125.5"));
    advance(kRollToShow, 0.05f);
    EXPECT_EQ(slot()->getGameState(), kSlotShowing);
    EXPECT_TRUE(slot()->getLineSprite(2)->isVisible());
    advance(0.8f + 2.4f, 0.05f);
    EXPECT_EQ(panel()->getUIState(), SHUIHU_UI_WON);
    tap(op(ShuihuPanel::kOp4));
    EXPECT_EQ(panel()->getUIState(), SHUIHU_UI_READY);
    EXPECT_FLOAT_EQ(player().getThisRoundIncome(), 0);
    EXPECT_EQ(label("Text_yuanbao"), "125.50");

    // A spin into the double-up with the whole win: a win on big, half of it on small: lost.
    spinWith(spin(kLineGrid, "4.5", "125.5"));
    advance(kRollToShow + 0.8f + 2.4f, 0.05f);
    size_t from = mark();
    tap(op(ShuihuPanel::kOp3));
    EXPECT_EQ(sentNow(from), Texts{clientText(7, {"bibei"})});
    send("7@bibei&125.5");
    ASSERT_EQ(game->getCurrentGame(), SHU_GAME_BIBEI);
    advance(1.8f);
    auto button = [this](const char* name) {
        engine::Node* b = game->getBibeiLayer()->getPanel()->getChoicePanel()->getChildByName(name);
        return b ? b : game->getBibeiLayer()->getPanel()->getOptionsPanel()->getChildByName(name);
    };
    from = mark();
    tap(button("Button_da"));
    EXPECT_EQ(sentNow(from), Texts{clientText(20, {"4.500000", "2"})});
    send("20@6,5&2&9&130");
    advance(0.7f + 3.2f);
    ASSERT_EQ(game->getBibeiLayer()->getPanel()->getUIState(), BIBEI_UI_OPTIONS);
    tap(button("Button_ban"));
    advance(1.8f);
    from = mark();
    tap(button("Button_xiao"));
    EXPECT_EQ(sentNow(from), Texts{clientText(20, {"4.500000", "0"})});
    send("20@6,6&1&0&121");
    advance(0.7f + 1.5f + 1.5f + 1.0f);
    ASSERT_EQ(game->getCurrentGame(), SHU_GAME_SLOT);
    EXPECT_EQ(panel()->getUIState(), SHUIHU_UI_READY);
    EXPECT_EQ(label("Text_yuanbao"), "121.00");

    // A spin into the bonus wheel: three wilds in a row, two draws.
    spinWith(spin("0,0,0,2,6,8,7,6,5,4,8,7,6,5,4", "1", "117.5", 2));
    advance(kRollToShow + 3 * 0.4f + 2.4f + 0.6f, 0.05f);
    ASSERT_EQ(game->getCurrentGame(), SHU_GAME_MALI);
    from = mark();
    advance(0.5f);
    EXPECT_EQ(sentNow(from), Texts{clientText(11)});
    send("11@8,1,3,0&0&8&3&4&120.5&2");  // a 7: another draw
    advance(4.2f + 3.5f, 1.0f / 30);
    send("11@2,2,5,7&0&3&0&4&120.5&1");  // an exit lamp, a draw left
    advance(4.5f + 1.0f, 1.0f / 30);
    send("11@6,4,1,8&0&9&1&5&121.5&0");  // an exit lamp, none left
    advance(4.5f, 1.0f / 30);
    EXPECT_TRUE(game->getMaliLayer()->getExitFlag());
    advance(3.1f);
    ASSERT_EQ(game->getCurrentGame(), SHU_GAME_SLOT);
    EXPECT_EQ(panel()->getUIState(), SHUIHU_UI_WON);
    EXPECT_EQ(label("Text_defen"), "10");  // 1 + 3 + 0 + 1 gold at 0.5 a credit
    // The draws reach the server on its own thread: wait for the third before counting them.
    EXPECT_TRUE(server.waitForTimes(clientText(11), 3, e2etest::kWaitMs));
    const auto received = server.received();
    EXPECT_EQ(std::count(received.begin(), received.end(), clientText(11)), 3);

    // The rank list and the help pages.
    tap(op(ShuihuPanel::kRank));
    send("30@ann#100#1767225600");
    ASSERT_NE(popup<ShuihuRankLayer>(), nullptr);
    tap(popup<ShuihuRankLayer>()->getChildren().front()->getChildByName("Button_exit"));
    frame(0);
    EXPECT_EQ(popup<ShuihuRankLayer>(), nullptr);
    tap(op(ShuihuPanel::kHelp));
    ASSERT_NE(popup<ShuihuHelpLayer>(), nullptr);
    tap(popup<ShuihuHelpLayer>()->getChildren().front()->getChildByName("Button_exit"));
    frame(0);
    EXPECT_EQ(popup<ShuihuHelpLayer>(), nullptr);

    // The server drops the link: the "Disconnect" box, whose button leaves for the hall.
    ASSERT_TRUE(server.dropClient());
    ASSERT_TRUE(framesUntil([this] { return !boxes<UIWarning>().empty(); }));
    auto warnings = boxes<UIWarning>();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(textOf(warnings[0]), text("Disconnect"));
    press(warnings[0]->getOkButton());
    ASSERT_NO_FATAL_FAILURE(backInTheHall());
    EXPECT_EQ(server.connectionCount(), 1u);

    // Back in: the back key's question; its OK replaces the screen, whose end sends one 102.
    ASSERT_NO_FATAL_FAILURE(fromTheHall(1));
    pressBackKey();
    auto dialogs = boxes<UIDialog>();
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(textOf(dialogs[0]), text("WantToExitGame"));
    EXPECT_TRUE(sync());
    press(dialogs[0]->getOkButton());
    ASSERT_NO_FATAL_FAILURE(backInTheHall());
    ASSERT_TRUE(server.waitForDisconnect(e2etest::kWaitMs, pump()));
    const auto sent = server.receivedOn(1);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), clientText(102)), 1);
    EXPECT_EQ(sent.back(), clientText(102));
}

}  // namespace
}  // namespace shuihutable
