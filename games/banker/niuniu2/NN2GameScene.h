// The banker niuniu table on the banker-table base: four areas, one can-bet value, no road (the
// player-list button hidden), five hand places ("Panel_cardpos" 6001 to 6005, the banker's last)
// with two hand nodes each, the deal layer and the win grid. A result deals 25 cards (banker,
// Huang, Xuan, Di, Tian, five rounds) in 3 s, shows the final hands with their types and the
// flashes at 4 s (the banker's hand for a banker win above 0, then the WinMask's areas) and the
// result panel, the grid's new round and the player panel at 7 s.
#pragma once

#include <array>

#include "engine/scene/Scene.h"
#include "games/banker/BankerTableScene.h"
#include "games/banker/niuniu2/NN2GameDelegate.h"
#include "games/banker/niuniu2/NN2Nodes.h"

struct NN2SceneTraits {
    using Game = BankerNiuniuGame;
    using Delegate = NN2GameDelegate;
    static const BankerSceneLook& look();
};

class NN2GameScene final : public BankerTableScene<NN2SceneTraits> {
public:
    static constexpr int kTagHandPlace = 6001;
    static constexpr float kFinalHandsAt = 4;  // seconds after the deal starts
    static constexpr float kPanelAfter = 3;    // seconds after the final hands

    static engine::Scene* createScene();

    // The areas of a WinMask's first character, Tian first; nothing for any other character.
    void setFlashLight(const std::string& mask);
    using BankerTableScene::setFlashLight;
    // Every hand at once in its final form.
    void showPlayerCardAndResult();

    NN2HandCardNode* getHandNode(int hand) const { return hands_[size_t(hand)]; }
    NN2HandCardNode2* getHandNode2(int hand) const { return hands2_[size_t(hand)]; }
    NN2UIOutCardLayer* getOutCardLayer() const { return deal_; }
    NN2HistoryCircleNode* getHistoryNode() const { return grid_; }
    NN2BankInfoNode* getNN2BankInfo() const { return static_cast<NN2BankInfoNode*>(getBankInfo()); }

    NN2GameScene() = default;

protected:
    banker::BankerBankInfoNode* createBankInfo() override { return NN2BankInfoNode::create(); }
    void createGamePanels() override;
    void resetGameUI() override;
    void showCanBet() override;
    void enterHistories() override;
    void enterResult() override { showPlayerCardAndResult(); }
    bool ownBetLabelsInFreeTime() const override { return false; }
    float startDeal() override;
    float resultPanelDelay() const override { return kPanelAfter; }
    void beginShowResult() override;
    void applyRoundRecords() override;
    engine::Vec2 chipSpread(int) const override { return {65, 35}; }

private:
    std::array<NN2HandCardNode*, BankerNiuniuGame::kHands> hands_{};
    std::array<NN2HandCardNode2*, BankerNiuniuGame::kHands> hands2_{};
    NN2UIOutCardLayer* deal_ = nullptr;
    NN2HistoryCircleNode* grid_ = nullptr;
};
