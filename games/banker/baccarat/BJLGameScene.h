// The baccarat table on the banker-table base: seven areas, the road popup (button 7003), the
// history strip, the banker panel with the points of both sides, and the dealing node. A result
// deals its cards (0.55 s a card), then flashes the winning areas with the winner's voice, and 2 s
// later shows the result panel and extends the points, the road and the strip.
#pragma once

#include "engine/scene/Scene.h"
#include "games/banker/BankerTableScene.h"
#include "games/banker/baccarat/BJLGameDelegate.h"
#include "games/banker/baccarat/BJLNodes.h"

class BJLGameScene;

struct BJLSceneTraits {
    using Game = BaccaratGame;
    using Delegate = BJLGameDelegate;
    static const BankerSceneLook& look();
};

class BJLGameScene final : public BankerTableScene<BJLSceneTraits> {
public:
    static engine::Scene* createScene();

    // The winner's flashes of a round code and the voice; nothing for a letter outside "a" to "l".
    void setFlashLight(const std::string& code);
    using BankerTableScene::setFlashLight;
    void playResultVoice(Point_Result winner);

    BJLOutCardNode* getOutCardNode() const { return outCard_; }
    BJLLuziNode* getLuziNode() const { return luzi_; }
    BJLHistoryCircleNode* getHistoryNode() const { return history_; }
    BJLBankInfoNode* getBJLBankInfo() const { return static_cast<BJLBankInfoNode*>(getBankInfo()); }

    BJLGameScene() = default;

protected:
    banker::BankerBankInfoNode* createBankInfo() override { return BJLBankInfoNode::create(); }
    void createGamePanels() override;
    void resetGameUI() override;
    void showCanBet() override;
    void enterHistories() override;
    void enterResult() override;
    bool ownBetLabelsInFreeTime() const override { return true; }
    float startDeal() override;
    float resultPanelDelay() const override { return 2; }
    void beginShowResult() override;
    void applyRoundRecords() override;
    bool onGameButton(int tag) override;
    engine::Vec2 chipSpread(int area) const override;

private:
    void setCards();

    BJLOutCardNode* outCard_ = nullptr;
    BJLLuziNode* luzi_ = nullptr;
    BJLHistoryCircleNode* history_ = nullptr;
};
