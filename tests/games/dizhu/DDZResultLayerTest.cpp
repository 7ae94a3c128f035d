// Dou dizhu's settlement panel on the stand-in: three rows per list, the landlord marks on the
// layout's items 100 to 102, the coin changes and figures, the lists shown 0.6 s after the opening,
// and continue, which closes the panel.
#include <gtest/gtest.h>

#include <string>

#include "core/net/SocketServer.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "games/dizhu/DDZUIResultLayer.h"
#include "tests/games/dizhu/DDZDelegateFixture.h"
#include "tests/games/seat/nodes/SeatNodesFixture.h"

namespace ddztest {
namespace {

using DDZ::DDZUIResultLayer;

class DDZResultLayerTest : public seattest::SeatNodesTest {
protected:
    void SetUp() override {
        SeatNodesTest::SetUp();
        loadSheets({"DDZAnimation"});
    }
    // Continue reconnects while disconnected: the connection goes with the test.
    void TearDown() override {
        SocketServer::destroyInstance();
        SeatNodesTest::TearDown();
    }
    static std::string textOf(engine::Node* n) {
        auto* t = dynamic_cast<engine::ui::Text*>(n);
        return t ? t->getString() : "?";
    }
    RecordingDDZScene recorder;
    DDZ::DDZGameDelegate delegate{&recorder};
};

TEST_F(DDZResultLayerTest, ThreeRowsPerListTheLandlordMarkAndTheFigures) {
    DDZUIResultLayer* layer = DDZUIResultLayer::create(&delegate);
    ASSERT_NE(layer, nullptr);
    layer->setTextDizhu(1);
    layer->setTextJiaofen(3);
    layer->setTextZhadan(1);
    layer->setTextHuojian(0);
    layer->setTextChuntian(1);
    layer->setTextFanchun(0);
    layer->setTextZongbeishu(24);
    layer->setListviewShenfen({false, true, false, true});  // a fourth row has no mark: skipped
    layer->setListviewNickname({77, 88, 99});
    layer->setListviewWin({false, true, false});
    layer->setListviewJiabei({true, false, false});
    layer->setListviewCoin({-12.5f, 30, 1234567});
    layer->setVisible(false);
    scene->addChild(layer, 1000);
    layer->showResultActionBegin();
    EXPECT_TRUE(layer->isVisible());
    EXPECT_FALSE(layer->getColumn(DDZUIResultLayer::COIN)->isVisible());
    EXPECT_FALSE(layer->getFigure("Text_zongbeishu")->isVisible());
    advance(0.65f);
    EXPECT_TRUE(layer->getColumn(DDZUIResultLayer::COIN)->isVisible()) << "0.6 s after the opening";
    EXPECT_TRUE(layer->getFigure("Text_zongbeishu")->isVisible());

    const auto& coins = layer->getColumn(DDZUIResultLayer::COIN)->getItems();
    ASSERT_EQ(coins.size(), 3u);
    EXPECT_EQ(textOf(coins[0]), "-12.5");
    EXPECT_EQ(textOf(coins[1]), "30");
    EXPECT_EQ(textOf(coins[2]), "1234567") << "plain digits from 1e6";
    const auto& ids = layer->getColumn(DDZUIResultLayer::NICKNAME)->getItems();
    ASSERT_EQ(ids.size(), 3u);
    EXPECT_EQ(textOf(ids[2]), "99");
    const auto& jiabei = layer->getColumn(DDZUIResultLayer::JIABEI)->getItems();
    EXPECT_EQ(textOf(jiabei[0]), "2");
    EXPECT_EQ(textOf(jiabei[1]), "1");
    // Each win row is a copy of the panel "Panel_win" whose picture "Image_result" is the badge.
    const auto& wins = layer->getColumn(DDZUIResultLayer::WIN)->getItems();
    ASSERT_EQ(wins.size(), 3u);
    const char* const badges[] = {"Public/gy_jiesuan_xs_shibai.png", "Public/gy_jiesuan_xs_wangguan.png",
                                  "Public/gy_jiesuan_xs_shibai.png"};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(wins[i]->getName(), "Panel_win") << i;
        auto* badge = dynamic_cast<engine::ui::ImageView*>(wins[i]->getChildByName("Image_result"));
        ASSERT_NE(badge, nullptr) << i;
        EXPECT_EQ(badge->getPictureName(), badges[i]) << i;
    }
    for (int i = 0; i < 3; ++i) EXPECT_EQ(layer->getLandlordItem(i)->isVisible(), i == 1) << i;
    EXPECT_EQ(textOf(layer->getFigure("Text_jiaofen")), "3");
    EXPECT_EQ(textOf(layer->getFigure("Text_zongbeishu")), "24");

    // Continue asks for the next game (reconnecting while disconnected) and closes the panel.
    layer->btnCallback(layer->getContinueButton(), engine::ui::Widget::TouchEventType::ENDED);
    EXPECT_EQ(layer->getParent(), nullptr);
}

TEST_F(DDZResultLayerTest, ADragInsideMovesThePanelAndOneOutsideDoesNot) {
    using Phase = engine::EventTouch::EventCode;
    DDZUIResultLayer* layer = DDZUIResultLayer::create(&delegate);
    ASSERT_NE(layer, nullptr);
    scene->addChild(layer, 1000);
    layer->showResultActionBegin();
    advance(1);
    engine::Node* frameNode = layer->getFrameNode();
    // The area that drags is the size of the panel's background picture, which is hidden.
    engine::Node* background = layer->getResultNode()->getChildByName("background");
    ASSERT_NE(background, nullptr);
    EXPECT_FALSE(background->isVisible());
    EXPECT_EQ(frameNode->getContentSize(), background->getContentSize());
    EXPECT_GT(frameNode->getContentSize().width, 0);
    const engine::Vec2 home = frameNode->getPosition();
    const engine::Vec2 button = layer->getContinueButton()->getPosition();
    // On the frame above the lists (a list takes the touches on itself).
    const engine::Vec2 grip = home + engine::Vec2(0, 180);
    view()->touchAtDesignPoint(Phase::BEGAN, 1, grip);
    view()->touchAtDesignPoint(Phase::MOVED, 1, grip + engine::Vec2(50, 20));
    view()->touchAtDesignPoint(Phase::ENDED, 1, grip + engine::Vec2(50, 20));
    EXPECT_EQ(frameNode->getPosition(), home + engine::Vec2(50, 20)) << "moved with the finger";
    EXPECT_EQ(layer->getContinueButton()->getPosition(), button) << "the continue button stays";
    const engine::Vec2 moved = frameNode->getPosition();
    view()->touchAtDesignPoint(Phase::BEGAN, 1, engine::Vec2(5, 5));
    view()->touchAtDesignPoint(Phase::MOVED, 1, engine::Vec2(105, 55));
    view()->touchAtDesignPoint(Phase::ENDED, 1, engine::Vec2(105, 55));
    EXPECT_EQ(frameNode->getPosition(), moved) << "a drag that begins outside does not move it";
}

}  // namespace
}  // namespace ddztest
