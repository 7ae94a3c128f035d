#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/config/ChineseConfig.h"
#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "games/seat/UIResultLayer.h"
#include "tests/games/seat/nodes/SeatNodesFixture.h"

namespace {

using engine::Vec2;
using engine::ui::ListView;
using Touch = engine::EventTouch::EventCode;

const Vec2 kCentre(568, 320);

// A column: the list view of the result node and its template row inside it, by name.
using Names = std::vector<std::pair<std::string, std::string>>;

struct ListKind {
    const char* name;
    std::function<SeatResultLayer*()> create;
    uint8_t shade;
    Names columns;
    float listsDelay;
    const char* click;  // nullptr: no continue button
};

const Names kHandColumns = {{"ListView_nickname", "Text_nickname"}, {"ListView_zhuang", "ImageView_zhuang"},
                            {"ListView_paixing", "Text_paixing"},   {"ListView_win", "ImageView_win"},
                            {"ListView_dizhu", "Text_dizhu"},       {"ListView_coin", "Text_coin"}};

const ListKind kLists[] = {
    {"Texas hold'em", [] { return DZUIResultLayer::create(); }, 100,
     {{"ListView_nickname", "nickname1"}, {"ListView_sheng", "sheng1"}, {"ListView_zhuang", "zhuang1"},
      {"ListView_rank", "rank1"}, {"ListView_win", "win1"}},
     0.8f, nullptr},
    {"show hand", [] { return SHUIResultLayer::create(); }, 70,
     {{"ListView_nickname", "NickName1"}, {"ListView_sheng", "sheng1"}, {"ListView_rank", "rank1"},
      {"ListView_win", "win1"}},
     0.8f, "Sound/dz_sh/dz_effect_btn_click.mp3"},
    {"jinhua", [] { return JHUIResultLayer::create(); }, 70,
     {{"ListView_nickname", "Text_nickname"}, {"ListView_win", "ImageView_win"}, {"ListView_coin", "Text_coin"}},
     0.6f, "Sound/Jinhua/jinhua_btn_click.mp3"},
    {"niuniu", [] { return NNUIResultLayer::create(); }, 70, kHandColumns, 0.6f, "Sound/niuniu/nn_btn_click.mp3"},
    {"three-card points", [] { return YEUIResultLayer::create(); }, 70, kHandColumns, 0.6f,
     "Sound/yeyeye/ye_btn_click.mp3"},
};

class ResultListTest : public seattest::SeatNodesTest {
protected:
    void SetUp() override {
        SeatNodesTest::SetUp();
        for (const ListKind& kind : kLists)
            if (kind.click) provideSound(kind.click);
    }
    void TearDown() override {
        SeatNodesTest::TearDown();
        ChineseConfig::destroyInstance();
    }

    template <typename Layer>
    Layer* place(Layer* layer) {
        EXPECT_NE(layer, nullptr);
        scene->addChild(layer);
        return layer;
    }
    // The texts, or the pictures, of a column's rows.
    static std::vector<std::string> rows(const SeatResultLayer* layer, size_t column) {
        std::vector<std::string> out;
        for (engine::ui::Widget* item : layer->getColumn(column)->getItems()) {
            if (auto* text = dynamic_cast<engine::ui::Text*>(item)) out.push_back(text->getString());
            if (auto* image = dynamic_cast<engine::ui::ImageView*>(item)) out.push_back(image->getPictureName());
        }
        return out;
    }
    static bool listsShown(const SeatResultLayer* layer) {
        bool all = true;
        for (size_t i = 0; i < layer->getColumnCount(); ++i) all = all && layer->getColumn(i)->isVisible();
        return all;
    }
    void drag(const Vec2& from, const Vec2& to) {
        view()->touchAtDesignPoint(Touch::BEGAN, 1, from);
        view()->touchAtDesignPoint(Touch::MOVED, 1, (from + to) / 2);
        view()->touchAtDesignPoint(Touch::MOVED, 1, to);
        view()->touchAtDesignPoint(Touch::ENDED, 1, to);
    }
};

const std::string kWinMark = "Public/gy_jiesuan_xs_shengli.png";
const std::string kLose = SeatResultLayer::kLoseMark;
const std::string kEmpty = SeatResultLayer::kEmptyMark;

TEST_F(ResultListTest, EveryListBuildsItsFrameColumnsAndButton) {
    for (const ListKind& kind : kLists) {
        SCOPED_TRACE(kind.name);
        engine::LogCapture log;
        SeatResultLayer* layer = place(kind.create());
        EXPECT_TRUE(log.lines().empty()) << log.joined();

        ASSERT_EQ(layer->getChildren().front(), layer->getShade());
        EXPECT_EQ(layer->getShade()->getColor(), engine::Color3B(30, 30, 30));
        EXPECT_EQ(layer->getShade()->getOpacity(), kind.shade);
        EXPECT_EQ(layer->getShade()->getContentSize(), engine::Size(1136, 640));

        engine::Node* frame = layer->getFrameNode();
        EXPECT_EQ(frame->getParent(), layer);
        EXPECT_EQ(frame->getPosition(), kCentre);
        EXPECT_EQ(layer->getHomePosition(), kCentre);
        EXPECT_EQ(frame->getContentSize(), engine::Size(760, 440));
        EXPECT_EQ(layer->getResultNode()->getParent(), frame);
        // The size of the frame is that of the result node's own child "ResultKuang", hidden.
        engine::Node* area = layer->getResultNode()->getChildByName("ResultKuang");
        ASSERT_NE(area, nullptr);
        EXPECT_EQ(area->getParent(), layer->getResultNode());
        EXPECT_EQ(area->getContentSize(), frame->getContentSize());
        EXPECT_FALSE(area->isVisible());
        engine::ActionTimeline* timeline = layer->getTimeline();
        ASSERT_NE(timeline, nullptr);
        EXPECT_EQ(timeline->getAnimationInfo("kaishi").endIndex, 50);
        EXPECT_EQ(timeline->getAnimationInfo("jieshu").startIndex, 51);
        EXPECT_EQ(timeline->getAnimationInfo("jieshu").endIndex, 65);

        // Each column is the result node's list of its name, holding its template row of its name
        // (until the first reset).
        ASSERT_EQ(layer->getColumnCount(), kind.columns.size());
        for (size_t i = 0; i < kind.columns.size(); ++i) {
            ListView* list = layer->getColumn(i);
            ASSERT_NE(list, nullptr) << i;
            EXPECT_EQ(list->getName(), kind.columns[i].first);
            EXPECT_EQ(list->getParent(), layer->getResultNode()) << list->getName();
            ASSERT_EQ(list->getItems().size(), 1u) << list->getName();
            EXPECT_EQ(list->getItems().front()->getName(), kind.columns[i].second) << list->getName();
        }

        engine::ui::Button* button = layer->getContinueButton();
        auto* original = dynamic_cast<engine::ui::Widget*>(layer->getResultNode()->getChildByName("Button_continue"));
        if (!kind.click) {
            EXPECT_EQ(button, nullptr);
            continue;
        }
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->getParent(), layer);
        EXPECT_EQ(button->getPosition(), Vec2(568, 40));
        EXPECT_EQ(button->getTag(), SeatResultLayer::kContinueTag);
        ASSERT_NE(original, nullptr);
        EXPECT_EQ(original->getParent(), layer->getResultNode());
        EXPECT_FALSE(original->isVisible());
        EXPECT_FALSE(original->isEnabled());
    }
}

// The frame and the button show at once; the columns after the game's delay. Closing hides the
// columns at once and empties the list 0.3 s later.
TEST_F(ResultListTest, OpeningShowsTheColumnsLateAndClosingEmptiesTheList) {
    for (const ListKind& kind : kLists) {
        SCOPED_TRACE(kind.name);
        SeatResultLayer* layer = place(kind.create());
        layer->resetUI();
        layer->setVisible(false);
        std::vector<unsigned int> ids = {7, 8};
        std::vector<std::string> names = {"a", "b"};
        if (auto* rank = dynamic_cast<SeatRankResultLayer*>(layer)) rank->setVecID(ids);
        if (auto* jh = dynamic_cast<JHUIResultLayer*>(layer)) jh->setVecNickname(ids);
        if (auto* hand = dynamic_cast<SeatHandResultLayer*>(layer)) hand->setVecNickname(names);
        ASSERT_EQ(layer->getColumn(0)->getItems().size(), 2u);

        layer->showResultActionBegin();
        EXPECT_TRUE(layer->isVisible());
        EXPECT_FALSE(listsShown(layer));
        EXPECT_TRUE(layer->getTimeline()->isPlaying());
        EXPECT_EQ(layer->getTimeline()->getEndFrame(), 50);
        if (layer->getContinueButton()) {
            EXPECT_TRUE(layer->getContinueButton()->isVisibleOnStage());
        }
        advance(kind.listsDelay - 0.02f);
        EXPECT_FALSE(listsShown(layer));
        advance(0.04f);
        EXPECT_TRUE(listsShown(layer));

        layer->showResultActionEnd();
        EXPECT_FALSE(listsShown(layer));
        EXPECT_EQ(layer->getTimeline()->getStartFrame(), 51);
        advance(0.28f);
        EXPECT_EQ(layer->getColumn(0)->getItems().size(), 2u);
        advance(0.04f);
        EXPECT_TRUE(layer->getColumn(0)->getItems().empty());
        // Only the Texas hold'em list hides itself when it resets; the others leave that to the scene.
        EXPECT_EQ(layer->isVisible(), kind.click != nullptr);
        layer->removeFromParent();
    }
}

// A settlement shown while the closing's emptying is still to come (a reset, then a login, a
// snapshot and a settlement in one go, as on a reconnect at the end of a hand) takes that emptying
// at once: the list shows the new rows only, and they stay. Without any row its drag or its
// opening takes it.
TEST_F(ResultListTest, ASettlementWithinTheClosingKeepsItsRowsAndNoneOfTheOldOnes) {
    for (const ListKind& kind : kLists) {
        SCOPED_TRACE(kind.name);
        SeatResultLayer* layer = place(kind.create());
        const auto fill = [layer](unsigned first, unsigned count) {
            std::vector<unsigned int> ids;
            std::vector<std::string> names;
            for (unsigned i = 0; i < count; ++i) {
                ids.push_back(first + i);
                names.push_back(std::to_string(first + i));
            }
            if (auto* rank = dynamic_cast<SeatRankResultLayer*>(layer)) rank->setVecID(ids);
            if (auto* jh = dynamic_cast<JHUIResultLayer*>(layer)) jh->setVecNickname(ids);
            if (auto* hand = dynamic_cast<SeatHandResultLayer*>(layer)) hand->setVecNickname(names);
        };
        const auto show = [layer] {
            layer->addTouchEvent();
            layer->setVisible(true);
            layer->showResultActionBegin();
        };
        layer->resetUI();
        fill(7, 2);
        show();
        advance(1);

        layer->setVisible(false);
        layer->showResultActionEnd();
        EXPECT_TRUE(layer->isClearPending());
        advance(0.1f);
        fill(9, 1);
        EXPECT_FALSE(layer->isClearPending());
        show();
        advance(1);
        EXPECT_EQ(rows(layer, 0), std::vector<std::string>{"9"});
        EXPECT_TRUE(listsShown(layer));
        EXPECT_TRUE(layer->isVisible());
        const Vec2 aboveTheColumns = kCentre + Vec2(0, 200);  // in the frame, off the lists
        drag(aboveTheColumns, aboveTheColumns + Vec2(20, 0));
        EXPECT_EQ(layer->getFrameNode()->getPosition(), kCentre + Vec2(20, 0)) << "the new drag is the current one";

        // A settlement without rows.
        layer->setVisible(false);
        layer->showResultActionEnd();
        advance(0.1f);
        show();
        EXPECT_FALSE(layer->isClearPending());
        EXPECT_TRUE(rows(layer, 0).empty());
        EXPECT_EQ(layer->getFrameNode()->getPosition(), kCentre);
        advance(1);
        EXPECT_TRUE(layer->isVisible());
        layer->removeFromParent();
    }
}

TEST_F(ResultListTest, NiuniuRowsShowEachColumnsValues) {
    auto* layer = place(NNUIResultLayer::create());
    layer->resetUI();
    std::vector<std::string> names = {"自己", "阿强", "小红"};
    std::vector<bool> banker = {false, true, false};
    std::vector<int> types = {0, 10, 11};
    std::vector<bool> wins = {true, false, true};
    std::vector<float> stakes = {10, 0, 5};
    std::vector<float> coins = {12.5f, -30, 2500000};
    layer->setVecNickname(names);
    layer->setVecZhuang(banker);
    layer->setVecPaixing(types);
    layer->setVecWin(wins);
    layer->setVecDizhu(stakes);
    layer->setVecCoin(coins);
    using C = SeatHandResultLayer;
    EXPECT_EQ(rows(layer, C::NICKNAME), names);
    EXPECT_EQ(rows(layer, C::ZHUANG),
              (std::vector<std::string>{kEmpty, "Public/gy_jiesuan_xs_zhuang.png", kEmpty}));
    EXPECT_EQ(rows(layer, C::PAIXING), (std::vector<std::string>{"无牛", "牛牛", "金牛"}));
    EXPECT_EQ(rows(layer, C::WIN), (std::vector<std::string>{kWinMark, kEmpty, kWinMark}));
    EXPECT_EQ(rows(layer, C::DIZHU), (std::vector<std::string>{"10", " ", "5"}));
    EXPECT_EQ(rows(layer, C::COIN), (std::vector<std::string>{"12.5", "-30", "2.5e+06"}));

    // A second fill without a reset adds to the rows already there.
    layer->setVecDizhu(stakes);
    EXPECT_EQ(rows(layer, C::DIZHU).size(), 6u);
}

// Hand types come from the server: one outside the game's table is logged and leaves an empty
// row, so the columns stay side by side.
TEST_F(ResultListTest, HandTypesOutsideTheTablesGiveEmptyRows) {
    auto* nn = place(NNUIResultLayer::create());
    auto* ye = place(YEUIResultLayer::create());
    nn->resetUI();
    ye->resetUI();
    std::vector<int> types = {12, -1, 9};
    std::vector<int> yeTypes = {11, 0, 13, 1};
    engine::LogCapture log;
    nn->setVecPaixing(types);
    ye->setVecPaixing(yeTypes);
    EXPECT_EQ(log.lines().size(), 3u) << log.joined();
    EXPECT_EQ(rows(nn, SeatHandResultLayer::PAIXING), (std::vector<std::string>{"", "", "牛九"}));
    auto* texts = ChineseConfig::getInstance();
    EXPECT_EQ(rows(ye, SeatHandResultLayer::PAIXING),
              (std::vector<std::string>{texts->getValueByName("yeyeye_yeyeye"), "", "",
                                        texts->getValueByName("yeyeye_1dian")}));
    EXPECT_FALSE(texts->getValueByName("yeyeye_yeyeye").empty());
}

TEST_F(ResultListTest, ThreeCardPointsMarksALossWithTheLoseMark) {
    auto* layer = place(YEUIResultLayer::create());
    layer->resetUI();
    std::vector<bool> wins = {false, true};
    layer->setVecWin(wins);
    EXPECT_EQ(rows(layer, SeatHandResultLayer::WIN), (std::vector<std::string>{kLose, kWinMark}));
}

// Texas hold'em and show hand: per amount an amount row, a win or lose mark (0 is a loss) and the
// rank in the order of the list.
TEST_F(ResultListTest, RankListsShowAmountsMarksAndRanks) {
    auto* dz = place(DZUIResultLayer::create());
    auto* sh = place(SHUIResultLayer::create());
    dz->resetUI();
    sh->resetUI();
    std::vector<unsigned int> ids = {10023, 88, 4000000000u};
    std::vector<float> amounts = {30, 0, -10};
    std::vector<int> seats = {4, 0, 2};
    std::vector<bool> banker = {false, true, false};
    dz->setVecID(ids);
    dz->setVecIncome(amounts, seats);
    dz->setVecZhuang(banker);
    sh->setVecID(ids);
    sh->setVecIncome(amounts);

    const std::vector<std::string> marks = {kWinMark, kLose, kLose};
    const std::vector<std::string> ranks = {"1", "2", "3"};
    const std::vector<std::string> texts = {"30", "0", "-10"};
    const std::vector<std::string> shownIds = {"10023", "88", "4000000000"};
    EXPECT_EQ(rows(dz, DZUIResultLayer::NICKNAME), shownIds);
    EXPECT_EQ(rows(dz, DZUIResultLayer::SHENG), marks);
    EXPECT_EQ(rows(dz, DZUIResultLayer::RANK), ranks);
    EXPECT_EQ(rows(dz, DZUIResultLayer::WIN), texts);
    EXPECT_EQ(rows(dz, DZUIResultLayer::ZHUANG),
              (std::vector<std::string>{kEmpty, "Public/gy_jiesuan_xs_D.png", kEmpty}));
    EXPECT_EQ(rows(sh, SHUIResultLayer::NICKNAME), shownIds);
    EXPECT_EQ(rows(sh, SHUIResultLayer::SHENG), marks);
    EXPECT_EQ(rows(sh, SHUIResultLayer::RANK), ranks);
    EXPECT_EQ(rows(sh, SHUIResultLayer::WIN), texts);
}

TEST_F(ResultListTest, JinhuaShowsIdsCoinsAndMarks) {
    auto* layer = place(JHUIResultLayer::create());
    layer->resetUI();
    std::vector<unsigned int> ids = {5, 6};
    std::vector<float> amounts = {-12.25f, 100.5f};
    layer->setVecNickname(ids);
    layer->setVecCoin(amounts);
    EXPECT_EQ(rows(layer, JHUIResultLayer::NICKNAME), (std::vector<std::string>{"5", "6"}));
    EXPECT_EQ(rows(layer, JHUIResultLayer::COIN), (std::vector<std::string>{"-12.25", "100.5"}));
    EXPECT_EQ(rows(layer, JHUIResultLayer::WIN), (std::vector<std::string>{kLose, kWinMark}));
}

// The frame drags with the finger when the touch starts on it; the reset brings it home and ends
// the drag; a new registration drags again.
TEST_F(ResultListTest, TheFrameDragsWithTheFinger) {
    auto* layer = place(NNUIResultLayer::create());
    engine::Node* frame = layer->getFrameNode();
    drag(Vec2(600, 300), Vec2(650, 260));
    EXPECT_EQ(frame->getPosition(), kCentre + Vec2(50, -40));

    drag(Vec2(100, 600), Vec2(300, 500));  // starts outside the frame
    EXPECT_EQ(frame->getPosition(), kCentre + Vec2(50, -40));

    layer->resetUI();
    EXPECT_EQ(frame->getPosition(), kCentre);
    drag(Vec2(600, 300), Vec2(650, 260));
    EXPECT_EQ(frame->getPosition(), kCentre);

    layer->addTouchEvent();
    engine::LogCapture log;
    drag(Vec2(568, 320), Vec2(468, 420));
    EXPECT_EQ(frame->getPosition(), kCentre + Vec2(-100, 100));
    EXPECT_TRUE(log.contains("touch end"));
}

// A touch that began exactly on x = 0 or y = 0 moves nothing, even on a frame dragged over there;
// a leftover registration shares the last point and adds no movement.
TEST_F(ResultListTest, ADragFromTheEdgeOrTwiceRegisteredMovesOnce) {
    auto* layer = place(NNUIResultLayer::create());
    engine::Node* frame = layer->getFrameNode();
    frame->setPosition(300, 200);
    drag(Vec2(0, 200), Vec2(100, 250));
    EXPECT_EQ(frame->getPosition(), Vec2(300, 200));

    frame->setPosition(kCentre);
    layer->addTouchEvent();  // the earlier registration stays
    drag(Vec2(568, 320), Vec2(598, 330));
    EXPECT_EQ(frame->getPosition(), kCentre + Vec2(30, 10));
}

TEST_F(ResultListTest, ContinueClicksAndCallsTheScene) {
    struct Table {
        int continues = 0;
        void onGameContinue() { ++continues; }
    } table;
    for (const ListKind& kind : kLists) {
        if (!kind.click) continue;
        SCOPED_TRACE(kind.name);
        SeatResultLayer* layer = place(kind.create());
        layer->setSceneUicallback(&table);
        table.continues = 0;
        clearPlays();
        view()->tapAtDesignPoint(Vec2(568, 40));
        EXPECT_EQ(table.continues, 1);
        EXPECT_EQ(plays(), std::vector<std::string>{kind.click});
        EXPECT_TRUE(layer->getContinueButton()->isEnabled());

        // Only the end of a touch counts, and only the continue tag calls the scene.
        layer->btnCallback(layer->getContinueButton(), engine::ui::Widget::TouchEventType::BEGAN);
        engine::ui::Button* other = engine::ui::Button::create();
        other->setTag(1601);
        layer->btnCallback(other, engine::ui::Widget::TouchEventType::ENDED);
        EXPECT_EQ(table.continues, 1);
        EXPECT_EQ(plays().size(), 2u);
        layer->removeFromParent();
    }

    // The Texas hold'em list answers its handler the same way, though it has no button.
    auto* dz = place(DZUIResultLayer::create());
    dz->setSceneUicallback(&table);
    provideSound("Sound/dz_sh/dz_effect_btn_click.mp3");
    engine::ui::Button* button = engine::ui::Button::create();
    button->setTag(SeatResultLayer::kContinueTag);
    dz->btnCallback(button, engine::ui::Widget::TouchEventType::ENDED);
    EXPECT_EQ(table.continues, 2);
}

}  // namespace
