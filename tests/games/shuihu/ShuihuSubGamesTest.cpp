// The double-up and the bonus wheel on the stand-in, and the scene's one sub-game at a time, help
// and rank: the dealer's states and their delays, the labels, the strip of real throws; the bonus
// run's steps, ticks and sounds by step index, the labels at its last step, its endings' delays and
// its length at any frame rate.
#include <gtest/gtest.h>

#include <string>

#include "core/ui/UIWarning.h"
#include "engine/base/Director.h"
#include "engine/cache/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ListView.h"
#include "engine/ui/TextAtlas.h"
#include "games/shuihu/ShuihuHelpLayer.h"
#include "games/shuihu/ShuihuRankLayer.h"
#include "tests/games/shuihu/ShuihuDelegateFixture.h"
#include "tests/games/shuihu/ShuihuTableFixture.h"

namespace shuihutable {
namespace {

class ShuihuDoubleUpTest : public ShuihuTableTest {
protected:
    // A win of 4.5 gold (9 credits) held, the double-up entered with the odds of `tag` (101 half,
    // 102 double, 103 whole).
    void enterDoubleUp(int tag = ShuihuPanel::kOp3) {
        inRoom();
        spinWith(spin(kLineGrid, "4.5", "130"));
        advance(kRollToShow + 0.8f + 2.4f, 0.05f);
        ASSERT_EQ(panel()->getUIState(), SHUIHU_UI_WON);
        const size_t from = mark();
        tap(op(tag));
        ASSERT_EQ(sentNow(from), Texts{clientText(7, {"bibei"})});
        send("7@bibei&130");
        ASSERT_EQ(game->getCurrentGame(), SHU_GAME_BIBEI);
    }
    BibeiLayer* bibei() const { return game->getBibeiLayer(); }
    UIBibeiNode* bibeiPanel() const { return bibei()->getPanel(); }
    engine::Node* bibeiButton(const char* name) const {
        engine::Node* node = bibeiPanel()->getChoicePanel()->getChildByName(name);
        return node ? node : bibeiPanel()->getOptionsPanel()->getChildByName(name);
    }
    engine::Sprite* dealer(const char* name) const {
        return dynamic_cast<engine::Sprite*>(bibei()->getRoot()->findDescendantByName(name));
    }
    std::string bibeiLabel(const char* name) const { return stringOf(bibeiPanel()->getLabel(name)); }
};

TEST_F(ShuihuDoubleUpTest, AThrowWonThenHalvedThenLostGoesBackToTheSlot) {
    enterDoubleUp();
    EXPECT_EQ(slot(), nullptr);
    EXPECT_FLOAT_EQ(player().getBetOdds(), 1.0f);
    // The restart labels: the whole win staked.
    EXPECT_EQ(bibeiLabel("Text_defen"), "0");
    EXPECT_EQ(bibeiLabel("Text_yuanbao"), "125.50");
    EXPECT_EQ(bibeiLabel("Text_yazhu"), "9");
    EXPECT_EQ(bibeiLabel("Text_shuying"), "-4.50");
    EXPECT_TRUE(bibei()->getStrip()->getResults().empty()) << "the strip shows real throws only";
    // The dealer throws for 1.5 s, then the choice.
    clearPlays();
    advance(0.15f);
    EXPECT_EQ(playCount("Shuihu/SecondPart/Shake_Dice.mp3"), 1u);
    EXPECT_TRUE(dealer("Sprite_boss_throw")->isVisible());
    EXPECT_EQ(frameOf(dealer("Sprite_boss_throw")).rfind("Shuihu/Animation/Boss/Throw/", 0), 0u);
    EXPECT_FALSE(bibeiPanel()->getChoicePanel()->isVisible());
    advance(1.4f);
    EXPECT_EQ(bibeiPanel()->getUIState(), BIBEI_UI_NONE);
    advance(0.1f);
    EXPECT_EQ(bibeiPanel()->getUIState(), BIBEI_UI_CHOOSE);
    advance(0.2f);
    EXPECT_TRUE(dealer("Sprite_boss_wait")->isVisible());
    EXPECT_FALSE(dealer("Sprite_boss_throw")->isVisible());
    EXPECT_EQ(frameOf(dealer("Sprite_boss_wait")).rfind("Shuihu/Animation/Boss/Wait/", 0), 0u);
    EXPECT_EQ(bibei()->getDealerState(), BibeiLayer::kWaiting);

    size_t from = mark();
    tap(bibeiButton("Button_da"));
    EXPECT_EQ(sentNow(from), Texts{clientText(20, {"4.500000", "2"})});
    EXPECT_EQ(bibeiPanel()->getResult(), 2);
    EXPECT_FALSE(bibeiPanel()->getChoicePanel()->isVisible());

    // Won: the dice of 6 and 5 open after 0.6 s, the dealer loses for 1.5 s, the options follow.
    send("20@6,5&2&9&139");
    advance(0.55f);
    EXPECT_EQ(playCount("Shuihu/SecondPart/Dice_Number11.mp3"), 0u);
    advance(0.1f);
    EXPECT_EQ(playCount("Shuihu/SecondPart/Dice_Number11.mp3"), 1u);
    EXPECT_EQ(bibeiLabel("Text_defen"), "18");
    EXPECT_EQ(bibeiLabel("Text_yazhu"), "0");
    EXPECT_EQ(bibei()->getStrip()->getResults(), std::deque<int>{2});
    EXPECT_EQ(frameOf(bibei()->getRoot()->findDescendantByName("Sprite_dice_left")), "Shuihu/SecondPart/Dice_06.png");
    EXPECT_EQ(frameOf(bibei()->getRoot()->findDescendantByName("Sprite_dicebox_right")), "Shuihu/SecondPart/Dicebox_05.png");
    EXPECT_TRUE(bibei()->getRoot()->findDescendantByName("Sprite_gold2")->isVisible());
    advance(1.0f);  // the open animation's 1.5 s from the reply
    advance(1.6f);
    EXPECT_EQ(bibeiPanel()->getUIState(), BIBEI_UI_OPTIONS);

    // Half: 9 of the 18 credits staked again; a new throw.
    tap(bibeiButton("Button_ban"));
    EXPECT_FLOAT_EQ(player().getBetOdds(), 0.5f);
    EXPECT_EQ(player().getTotalBet(), 9);
    EXPECT_EQ(bibeiLabel("Text_yazhu"), "9");
    advance(1.7f);
    from = mark();
    tap(bibeiButton("Button_xiao"));
    EXPECT_EQ(sentNow(from), Texts{clientText(20, {"4.500000", "0"})});

    // Lost: back to the slot 1.5 s + 1.0 s after the open animation, nothing held.
    send("20@3,5&0&0&134.5");
    advance(1.6f);
    EXPECT_EQ(game->getCurrentGame(), SHU_GAME_BIBEI);
    advance(2.4f);
    EXPECT_EQ(game->getCurrentGame(), SHU_GAME_BIBEI);
    advance(0.3f);
    ASSERT_EQ(game->getCurrentGame(), SHU_GAME_SLOT);
    EXPECT_EQ(panel()->getUIState(), SHUIHU_UI_READY);
    EXPECT_EQ(label("Text_yuanbao"), "134.50");
}

TEST_F(ShuihuDoubleUpTest, TheDoubleIsRefusedBeyondTheCreditAndATakeKeepsTheWin) {
    enterDoubleUp(ShuihuPanel::kOp1);  // half: 4.5 credits
    EXPECT_EQ(bibeiLabel("Text_yazhu"), "4.5");
    advance(1.7f);
    tap(bibeiButton("Button_he"));
    send("20@3,4&1&300&139");  // 600 credits held, 278 in the balance
    advance(0.7f + 3.2f);
    ASSERT_EQ(bibeiPanel()->getUIState(), BIBEI_UI_OPTIONS);
    tap(bibeiButton("Button_shuang"));
    EXPECT_FLOAT_EQ(player().getBetOdds(), 2.0f);
    EXPECT_EQ(bibeiPanel()->getUIState(), BIBEI_UI_OPTIONS) << "the options stay";
    UIWarning* box = nullptr;
    for (engine::Node* child : bibei()->getChildren()) {
        if (auto* w = dynamic_cast<UIWarning*>(child)) box = w;
    }
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getString(), text("ROOM_TABLE_NOT_CREATE"));
    EXPECT_FALSE(box->getString().empty()) << "the refusal box says why";
    tap(box->getOkButton());
    // The take: back to the slot, won, with the 600 credits held.
    tap(bibeiButton("Button_defen"));
    ASSERT_EQ(game->getCurrentGame(), SHU_GAME_SLOT);
    EXPECT_EQ(panel()->getUIState(), SHUIHU_UI_WON);
    EXPECT_EQ(label("Text_defen"), "600");
}

TEST_F(ShuihuDoubleUpTest, TheStripKeepsItsLastTwentyThrows) {
    enterDoubleUp();
    BibeiResultNode* strip = bibei()->getStrip();
    for (int i = 0; i < 25; ++i) strip->addResult(i % 3);
    strip->addResult(3);
    EXPECT_EQ(strip->getResults().size(), 20u);
    EXPECT_EQ(strip->getResults().front(), 5 % 3);
    EXPECT_EQ(strip->getContainer()->getChildren().size(), 20u);
    engine::Node* last = strip->getContainer()->getChildren().back();
    EXPECT_FLOAT_EQ(last->getPositionX(), 24 * 80);
    EXPECT_EQ(frameOf(last), "Shuihu/SecondPart/Result_01.png");  // the throw of 24 % 3; the 3 is not shown
}

class ShuihuBonusTest : public ShuihuTableTest {
protected:
    void enterBonus(int draws) {
        inRoom();
        const size_t from = mark();
        send("12@" + std::to_string(draws));
        ASSERT_EQ(game->getCurrentGame(), SHU_GAME_MALI);
        EXPECT_EQ(sentNow(from), Texts{});
        advance(0.5f);
        EXPECT_EQ(sentNow(from), Texts{clientText(11)});
    }
    MaliLayer* mali() const { return game->getMaliLayer(); }
    std::string atlas(int i) const { return mali()->getLabel(i)->getString(); }
};

TEST_F(ShuihuBonusTest, ARunToAnExitLampWithNoDrawsLeft) {
    enterBonus(1);
    EXPECT_EQ(atlas(0), "260");
    EXPECT_EQ(atlas(1), "1");
    clearPlays();
    // Two circles from lamp 0 to lamp 9: 57 steps.
    send("11@1,2,3,8&7&9&2.5&10&132.5&0");
    ASSERT_EQ(mali()->getSteps().size(), 57u);
    EXPECT_EQ(mali()->getReel(3)->getSymbol(), 8);
    // The first step waits 51 ticks.
    advance(0.505f, 0.005f);
    EXPECT_EQ(mali()->getPosition(), 0);
    EXPECT_EQ(playCount("Shuihu/ThirdPart/Roll_start.mp3"), 0u);
    advance(0.01f, 0.005f);
    EXPECT_EQ(mali()->getPosition(), 1);
    EXPECT_EQ(mali()->getLamp(1)->getOpacity(), 255);
    EXPECT_EQ(playCount("Shuihu/ThirdPart/Roll_start.mp3"), 1u);
    // Steps 2 to 4 wait 35, 20 and 15 ticks; the fifth starts the loop.
    advance(0.36f + 0.21f + 0.16f, 0.005f);
    EXPECT_EQ(mali()->getPosition(), 4);
    EXPECT_EQ(playCount("Shuihu/ThirdPart/Roll_loop.mp3"), 0u);
    advance(0.03f, 0.005f);
    EXPECT_EQ(mali()->getPosition(), 5);
    EXPECT_EQ(playCount("Shuihu/ThirdPart/Roll_loop.mp3"), 1u);
    // The fast part: one lamp every 3 ticks.
    advance(0.03f, 0.005f);
    EXPECT_EQ(mali()->getPosition(), 6);
    EXPECT_EQ(atlas(1), "1") << "the labels change at the last step only";
    // The whole run: 240 + 8 ticks of the slow steps and 49 x 3 of the fast ones, 3.95 s.
    advance(2.64f, 0.005f);
    EXPECT_EQ(mali()->getPosition(), 56);
    advance(0.015f, 0.005f);
    EXPECT_EQ(mali()->getPosition(), 57);
    EXPECT_EQ(mali()->getCurrentLamp(), 9);
    EXPECT_EQ(playCount("Shuihu/ThirdPart/Roll_end.mp3"), 1u);
    EXPECT_EQ(atlas(1), "0");
    EXPECT_EQ(atlas(2), "5");  // the draw's 2.5 gold held, at 0.5 a credit
    advance(0.02f, 0.005f);
    EXPECT_TRUE(mali()->getExitFlag());
    advance(2.9f);
    EXPECT_EQ(game->getCurrentGame(), SHU_GAME_MALI);
    advance(0.2f);
    ASSERT_EQ(game->getCurrentGame(), SHU_GAME_SLOT);
    EXPECT_EQ(player().getMaliTimes(), 0);
    EXPECT_EQ(panel()->getUIState(), SHUIHU_UI_WON);
}

TEST_F(ShuihuBonusTest, AgainAndNextDrawsAskAfterTheirDelays) {
    const struct {
        const char* reply;
        float delay;
        bool again;
    } cases[] = {
        {"11@1,2,3,8&7&8&2.5&10&132.5&0", 3.5f, true},  // lamp 8 is a 7: again
        {"11@1,2,3,8&7&9&0&10&132.5&2", 1.0f, false},   // an exit lamp with draws left: the next
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        enterBonus(2);
        send(c.reply);
        advance(4.0f, 0.005f);
        ASSERT_FALSE(mali()->isRunning());
        EXPECT_EQ(mali()->getAgainFlag(), c.again);
        const size_t from = mark();
        advance(c.delay - 0.1f);
        EXPECT_EQ(sentNow(from), Texts{});
        advance(0.15f);
        EXPECT_EQ(sentNow(from), Texts{clientText(11)});
        leaveGame();
        loadSheets({"ShuihuPublicRes", "ShuihuUIRes", "ShuihuThreePartRes"});
    }
}

TEST_F(ShuihuBonusTest, TheRunLastsTheSameAtAnyFrameRate) {
    for (float dt : {1.0f / 60, 1.0f / 20, 1.0f / 7}) {
        SCOPED_TRACE(dt);
        enterBonus(1);
        send("11@1,2,3,8&7&9&2.5&10&132.5&0");
        advance(3.9f, dt);
        EXPECT_TRUE(mali()->isRunning());
        advance(0.2f, dt);
        EXPECT_FALSE(mali()->isRunning());
        EXPECT_EQ(mali()->getCurrentLamp(), 9);
        leaveGame();
        loadSheets({"ShuihuPublicRes", "ShuihuUIRes", "ShuihuThreePartRes"});
    }
}

TEST_F(ShuihuTableTest, OneSubGameAtATimeAndItsCallsOnly) {
    inRoom();
    send("7@other&130");
    EXPECT_EQ(game->getCurrentGame(), SHU_GAME_SLOT);
    ShuihuLayer* old = slot();
    old->retain();
    send("7@bibei&130");
    EXPECT_EQ(game->getCurrentGame(), SHU_GAME_BIBEI);
    EXPECT_EQ(old->getParent(), nullptr);
    EXPECT_FALSE(old->isRunning());
    old->release();
    int layers = 0;
    for (engine::Node* child : game->getChildren()) {
        layers += dynamic_cast<ShuihuLayer*>(child) || dynamic_cast<BibeiLayer*>(child) || dynamic_cast<MaliLayer*>(child);
    }
    EXPECT_EQ(layers, 1);
    // A spin reply or a bonus draw for a layer that is not there changes no screen.
    send(spin(kQuietGrid, "0", "120"));
    send("11@1,2,3,8&7&9&2.5&10&132.5&0");
    EXPECT_EQ(game->getCurrentGame(), SHU_GAME_BIBEI);
    game->changeGame(7);
    EXPECT_EQ(game->getCurrentGame(), SHU_GAME_NONE);
    EXPECT_EQ(game->getBibeiLayer(), nullptr);
}

TEST_F(ShuihuTableTest, HelpAndRank) {
    inRoom();
    tap(op(ShuihuPanel::kHelp));
    ShuihuHelpLayer* help = nullptr;
    for (engine::Node* child : game->getChildren()) {
        if (auto* h = dynamic_cast<ShuihuHelpLayer*>(child)) help = h;
    }
    ASSERT_NE(help, nullptr);
    auto* textures = engine::TextureCache::getInstance();
    EXPECT_NE(textures->getTextureForKey("shuihu_help_01.png"), nullptr);
    tap(help->getChildren().front()->getChildByName("Button_exit"));
    frame(0);
    EXPECT_EQ(textures->getTextureForKey("shuihu_help_01.png"), nullptr) << "the pages leave the cache";
    EXPECT_EQ(textures->getTextureForKey("shuihu_help_06.png"), nullptr);

    shutest::UtcZone utc;
    const size_t from = mark();
    tap(op(ShuihuPanel::kRank));
    EXPECT_EQ(sentNow(from), Texts{clientText(30)});
    send("30@ann#100#0;bob#2.5#86460");
    ShuihuRankLayer* rank = nullptr;
    for (engine::Node* child : game->getChildren()) {
        if (auto* r = dynamic_cast<ShuihuRankLayer*>(child)) rank = r;
    }
    ASSERT_NE(rank, nullptr);
    const char* expected[3][2] = {{"ann", "bob"}, {"100", "2.5"}, {"1970-1-1 00:00", "1970-1-2 00:01"}};
    for (int list = 0; list < 3; ++list) {
        const auto& items = rank->getList(list)->getItems();
        ASSERT_EQ(items.size(), 2u) << list;
        for (int row = 0; row < 2; ++row) EXPECT_EQ(stringOf(items[size_t(row)]), expected[list][row]);
    }
    // Touches are swallowed: the panel's start button under the list does not spin.
    const size_t before = mark();
    press(op(ShuihuPanel::kOp4));
    frame(0);
    EXPECT_EQ(sentNow(before), Texts{});
}

}  // namespace
}  // namespace shuihutable
