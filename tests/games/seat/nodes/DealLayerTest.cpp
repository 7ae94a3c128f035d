#include <cmath>
#include <functional>
#include <map>

#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "games/seat/SeatDealOrder.h"
#include "games/seat/UIOutCardLayer.h"
#include "tests/games/seat/nodes/SeatNodesFixture.h"

namespace {

using engine::Node;
using engine::RefPtr;
using engine::Sprite;
using engine::Vec2;

constexpr float kStep = 0.001f;  // fine frames, so that times can be read to the millisecond
constexpr float kTolerance = 0.0025f;

struct QueueGame {
    const char* name;
    std::function<SeatQueueOutCardLayer*()> create;
    const char* sound;
    float pause;
    float move;
};

const QueueGame kQueueGames[] = {
    {"show hand", [] { return SHUIOutCardLayer::create(); }, "Sound/dz_sh/dz_effect_btn_click.mp3", 0.12f, 0.1f},
    {"jinhua", [] { return JHUIOutCardLayer::create(); }, "Sound/Jinhua/jinhua_outCard.mp3", 0.12f, 0.051f},
    {"niuniu", [] { return NNUIOutCardLayer::create(); }, "Sound/niuniu/nn_outCard.mp3", 0.1f, 0.04f},
    {"three-card points", [] { return YEUIOutCardLayer::create(); }, "Sound/yeyeye/ye_outCard.mp3", 0.1f, 0.04f},
};

// A table as the scenes build it: a card layer at the origin holding five hands, each a hand node
// whose layout root holds its hidden card sprites.
class DealLayerTest : public seattest::SeatNodesTest {
protected:
    void SetUp() override {
        SeatNodesTest::SetUp();
        table = Node::create();
        scene->addChild(table);
        for (int seat = 0; seat < 5; ++seat) {
            Node* hand = Node::create();
            hand->setPosition(200.0f * static_cast<float>(seat) + 100, 100.0f + 50.0f * static_cast<float>(seat));
            Node* root = Node::create();
            hand->addChild(root);
            table->addChild(hand);
            for (int k = 0; k < 5; ++k) {
                Sprite* card = Sprite::createWithSpriteFrameName("Public/Card/club1.png");
                card->setPosition(30.0f * static_cast<float>(k) - 60, 0);
                card->setVisible(false);
                root->addChild(card);
                cards[seat][k] = card;
            }
        }
        scene->getEventDispatcher()->addCustomEventListener(kOutCardEndEvent, [this](engine::EventCustom*) {
            landings.push_back(now);
        });
    }

    template <typename Layer>
    Layer* placeLayer(Layer* layer) {
        layer->setStartPoint(Vec2(568, 400));
        layer->setPosition(0, 0);
        scene->addChild(layer);
        return layer;
    }

    static Vec2 placeOnTable(Sprite* card) {
        return card->getPosition() + card->getParent()->getParent()->getPosition();
    }

    // Steps fine frames for `seconds`, calling `watch` after each.
    void run(float seconds, const std::function<void()>& watch = [] {}) {
        for (int i = 0, n = static_cast<int>(std::lround(seconds / kStep)); i < n; ++i) {
            frame(kStep);
            now += kStep;
            watch();
        }
    }

    Node* table = nullptr;
    Sprite* cards[5][5] = {};
    std::vector<float> landings;
    float now = 0;
};

// Card k leaves the dealer's spot at (k + 1) x pause + k x move, lands move seconds later at its
// place on the table (and the real card shows then), with one deal sound per card and one event
// per landing. Three cards to five seats, dealt card by card backward from the banker.
TEST_F(DealLayerTest, EachGameDealsOnItsOwnTimetable) {
    for (const QueueGame& game : kQueueGames) {
        SCOPED_TRACE(game.name);
        provideSound(game.sound);
        SeatQueueOutCardLayer* layer = placeLayer(game.create());
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(std::string(layer->getTiming().sound), game.sound);

        std::vector<Sprite*> queued;
        for (int k = 0; k < 3; ++k)
            for (int seat : dealOrderFromBanker(5, 2)) {
                cards[seat][k]->setVisible(false);
                layer->addObject(cards[seat][k]);
                queued.push_back(cards[seat][k]);
            }
        clearPlays();
        landings.clear();
        now = 0;
        layer->executeAction();
        EXPECT_EQ(layer->getQueueSize(), 0u);
        std::vector<RefPtr<Node>> flying(layer->getChildren().begin(), layer->getChildren().end());
        ASSERT_EQ(flying.size(), queued.size());
        for (const auto& f : flying) {
            EXPECT_FALSE(f->isVisible());
            EXPECT_EQ(f->getPosition(), Vec2(568, 400));
            EXPECT_EQ(dynamic_cast<Sprite*>(f.get())->getDisplayName(), "Public/Card/poker.png");
        }

        std::vector<float> departures, shown(queued.size(), -1);
        const float total = static_cast<float>(queued.size()) * (game.pause + game.move);
        run(total + 0.05f, [&] {
            for (size_t n = departures.size(); n < playCount(game.sound); ++n) departures.push_back(now);
            for (size_t i = 0; i < queued.size(); ++i)
                if (shown[i] < 0 && queued[i]->isVisible()) shown[i] = now;
        });

        ASSERT_EQ(departures.size(), queued.size());
        ASSERT_EQ(landings.size(), queued.size());
        for (size_t i = 0; i < queued.size(); ++i) {
            const float k = static_cast<float>(i);
            EXPECT_NEAR(departures[i], (k + 1) * game.pause + k * game.move, kTolerance) << i;
            EXPECT_NEAR(landings[i], (k + 1) * (game.pause + game.move), kTolerance) << i;
            EXPECT_NEAR(shown[i], landings[i], kTolerance) << i;
            EXPECT_TRUE(flying[i]->getPosition().fuzzyEquals(placeOnTable(queued[i]), 0.01f)) << i;
            EXPECT_EQ(flying[i]->getParent(), nullptr) << i;
        }
        EXPECT_NEAR(landings.back(), total, kTolerance);
        EXPECT_TRUE(layer->getChildren().empty());
        layer->removeFromParent();
    }
}

TEST_F(DealLayerTest, AnEmptyQueueDealsNothing) {
    provideSound(NNUIOutCardLayer::kTiming.sound);
    auto* layer = placeLayer(NNUIOutCardLayer::create());
    layer->executeAction();
    layer->addObject(cards[0][0]);
    layer->executeAction();
    layer->executeAction();  // the first call emptied the queue
    run(1.0f);
    EXPECT_EQ(playCount(NNUIOutCardLayer::kTiming.sound), 1u);
    EXPECT_EQ(landings.size(), 1u);
    EXPECT_TRUE(layer->getChildren().empty());

    layer->addObject(cards[0][1]);
    layer->reset();
    layer->executeAction();
    run(0.5f);
    EXPECT_FALSE(cards[0][1]->isVisible());
    EXPECT_EQ(landings.size(), 1u);
}

// A deal started while another flies counts its cards from 0 again; a card queued twice gets two
// copies and shows at the first landing; a card moved after the start is still flown to its old
// place.
TEST_F(DealLayerTest, DealsOverlapAndReadPlacesWhenTheyStart) {
    provideSound(YEUIOutCardLayer::kTiming.sound);
    auto* layer = placeLayer(YEUIOutCardLayer::create());
    for (int k = 0; k < 3; ++k) layer->addObject(cards[0][k]);
    layer->executeAction();
    run(0.2f);
    EXPECT_TRUE(cards[0][0]->isVisible());

    Sprite* twice = cards[1][0];
    layer->addObject(twice);
    layer->addObject(twice);
    const Vec2 oldPlace = placeOnTable(twice);
    layer->executeAction();
    std::vector<RefPtr<Node>> flying(layer->getChildren().end() - 2, layer->getChildren().end());
    twice->getParent()->getParent()->setPosition(900, 500);
    run(0.13f);
    EXPECT_FALSE(twice->isVisible());
    run(0.02f);
    EXPECT_TRUE(twice->isVisible());  // 0.14 s after the second start, before the first deal ends
    EXPECT_FALSE(cards[0][2]->isVisible());
    run(0.3f);
    EXPECT_EQ(landings.size(), 5u);
    for (const auto& f : flying) EXPECT_TRUE(f->getPosition().fuzzyEquals(oldPlace, 0.01f));
}

// Without the card-back picture no card flies, and the real cards still show on time.
TEST_F(DealLayerTest, WithoutTheCardBackTheCardsOnlyShow) {
    engine::SpriteFrameCache::getInstance()->removeSpriteFrameByName("Public/Card/poker.png");
    auto* layer = placeLayer(JHUIOutCardLayer::create());
    Sprite* loose = Sprite::createWithSpriteFrameName("Public/Card/club2.png");
    loose->setVisible(false);
    scene->addChild(loose);  // not in a hand: nowhere to fly to
    layer->addObject(cards[0][0]);
    layer->addObject(loose);
    layer->addObject(nullptr);
    engine::LogCapture log;
    layer->executeAction();
    EXPECT_TRUE(layer->getChildren().empty());
    EXPECT_TRUE(log.contains("no card back")) << log.joined();
    EXPECT_TRUE(log.contains("card 1 is not in a hand")) << log.joined();
    run(0.16f);
    EXPECT_FALSE(cards[0][0]->isVisible());
    run(0.02f);
    EXPECT_TRUE(cards[0][0]->isVisible());
    run(0.2f);
    EXPECT_TRUE(loose->isVisible());
    EXPECT_TRUE(landings.empty());
}

// Texas hold'em: the scene flies each card itself; the card starts at half scale from its
// lower-left corner, leaves 0.12 s after the scene's delay, lands 0.2 s later and is gone.
TEST_F(DealLayerTest, TexasHoldemFliesEachCardToItsEndPoint) {
    provideSound(DZUIOutCardLayer::kSound);
    auto* layer = placeLayer(DZUIOutCardLayer::create());
    Vec2 a(100, 50), b(300, 60);
    layer->addEndpoint(a);
    layer->addEndpoint(b);
    EXPECT_EQ(layer->getEndPoint(1), b);
    layer->executeAction(layer->getEndPoint(1), 0.5f);
    ASSERT_EQ(layer->getChildren().size(), 1u);
    RefPtr<Node> card = layer->getChildren()[0];
    EXPECT_FALSE(card->isVisible());
    EXPECT_FLOAT_EQ(card->getScale(), 0.5f);
    EXPECT_EQ(card->getAnchorPoint(), Vec2(0, 0));
    EXPECT_EQ(card->getPosition(), Vec2(568, 400));

    float departed = -1;
    run(0.7f, [&] {
        if (departed < 0 && playCount(DZUIOutCardLayer::kSound) == 1) {
            departed = now;
            EXPECT_TRUE(card->isVisible());
        }
    });
    EXPECT_NEAR(departed, 0.62f, kTolerance);
    EXPECT_EQ(card->getParent(), layer);
    run(0.125f);
    EXPECT_EQ(card->getParent(), nullptr);
    EXPECT_TRUE(card->getPosition().fuzzyEquals(b, 0.01f));
    EXPECT_TRUE(landings.empty());

    // The list restarts at 0 after a reset; an index outside it gives the start point.
    layer->reset();
    layer->addEndpoint(b);
    EXPECT_EQ(layer->getEndPoint(0), b);
    engine::LogCapture log;
    EXPECT_EQ(layer->getEndPoint(1), Vec2(568, 400));
    EXPECT_EQ(layer->getEndPoint(-1), Vec2(568, 400));
    EXPECT_EQ(log.lines().size(), 2u);
}

TEST(SeatDealOrder, FollowsTheBankerBackwardOrForward) {
    struct Case {
        int count, banker;
        std::vector<int> backward, forward;
    } cases[] = {
        {5, 4, {4, 3, 2, 1, 0}, {4, 0, 1, 2, 3}},
        {5, 2, {2, 1, 0, 4, 3}, {2, 3, 4, 0, 1}},
        {4, 0, {0, 3, 2, 1}, {0, 1, 2, 3}},
        {3, -1, {2, 1, 0}, {0, 1, 2}},
        {7, 1, {1, 0, 4, 3, 2}, {1, 2, 3, 4, 0}},
        {0, 0, {}, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(dealOrderFromBanker(c.count, c.banker), c.backward) << c.count << " " << c.banker;
        EXPECT_EQ(dealOrderAfterBanker(c.count, c.banker), c.forward) << c.count << " " << c.banker;
    }
    engine::LogCapture log;
    EXPECT_EQ(dealOrderFromBanker(3, -7), (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(dealOrderAfterBanker(3, -7), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(log.lines().size(), 2u);
}

}  // namespace
