// The dice double-up: the held win staked on a throw of two dice (small, tie or big) against a
// dealer figure. The server throws; the layer animates the dealer, shows the dice, keeps a strip
// of the throws of this double-up and, after a win, offers to stake again (half, double, the whole)
// or to take the win back to the slot. No corner menu, notice line or back key here.
//
// Dealer states, stepped every 0.1 s while no animation runs: 2 throwing (1.5 s, then the choice),
// 1 waiting for the reply, 3 opening (1.5 s), 4 the result (the dealer loses: the options; the
// dealer wins: back to the slot 1.0 s after its 1.5-s animation).
#pragma once

#include <deque>
#include <string>

#include "games/shuihu/ShuihuSubGameLayer.h"

namespace engine {
class FiniteTimeAction;
class Sprite;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

class SHuGameDelegate;
class ShuihuGameScene;
class UIBibeiNode;

// The strip of throws: at most kKept pictures, each 80 points right of the one before; the strip
// moves 80 points to the left 0.5 s after each throw.
class BibeiResultNode : public engine::Node {
public:
    static constexpr size_t kKept = 20;
    static constexpr float kStep = 80;
    static BibeiResultNode* create();
    bool init() override;
    // A picture for the result 0 to 2 (another is logged and not shown).
    void addResult(int result);
    const std::deque<int>& getResults() const { return results_; }
    engine::Node* getContainer() const { return container_; }

private:
    engine::Node* container_ = nullptr;
    std::deque<int> results_;
    std::deque<engine::Node*> pictures_;
    int next_ = 0;
};

class BibeiLayer : public ShuihuSubGameLayer {
public:
    static constexpr const char* kLayout = "BibeiScene.csb";
    enum Dealer { kWaiting = 1, kThrowing = 2, kOpening = 3, kShowing = 4 };
    static constexpr float kTick = 0.1f;
    static constexpr float kResultDelay = 0.6f;
    static constexpr float kBackToSlot = 1.0f;

    static BibeiLayer* create(ShuihuGameScene* scene, SHuGameDelegate* delegate);
    ~BibeiLayer() override;
    using engine::Layer::init;
    bool init(ShuihuGameScene* scene, SHuGameDelegate* delegate);

    void onBibeiResult();
    void restartGame();
    void onBet(int choice);
    void goShuihu();
    void update(float dt) override;

    int getDealerState() const { return dealer_; }
    bool isBusy() const { return busy_; }
    UIBibeiNode* getPanel() const { return panel_; }
    BibeiResultNode* getStrip() const { return strip_; }

private:
    void restartLabels();
    void resultLabels();
    void showResult();
    void dealerAnimation(engine::Sprite* sprite, const char* format, int from, int to, bool restore, int loops,
                         engine::FiniteTimeAction* then);
    void playFlashAnimation(engine::Node* sprite, int times);
    void showYuanbao(bool won, int area);
    engine::Node* area(int result) const;

    engine::Sprite* bossLost_ = nullptr;
    engine::Sprite* bossOpen_ = nullptr;
    engine::Sprite* bossThrow_ = nullptr;
    engine::Sprite* bossWait_ = nullptr;
    engine::Sprite* bossWin_ = nullptr;
    engine::Node* dice_ = nullptr;
    engine::Node* areas_[3] = {};
    engine::Node* yuanbao_ = nullptr;
    engine::Node* gold2_ = nullptr;
    BibeiResultNode* strip_ = nullptr;
    UIBibeiNode* panel_ = nullptr;
    bool busy_ = false;
    int dealer_ = kThrowing;
};

// BIBEI_UI_STATE.
enum BIBEI_UI_STATE { BIBEI_UI_NONE = 0, BIBEI_UI_CHOOSE = 1, BIBEI_UI_OPTIONS = 2 };

// The double-up's panel: the choice (small, tie, big: tags 101 to 103) and, after a win, the
// options (half 104, double 105, the whole again 106, take 107), with the labels of the held win,
// the balance less the stake, the net result and the stake. Layout "UIBibeiNode.csb".
class UIBibeiNode : public engine::Node {
public:
    static UIBibeiNode* create(BibeiLayer* layer, SHuGameDelegate* delegate);
    ~UIBibeiNode() override;
    using engine::Node::init;
    bool init(BibeiLayer* layer, SHuGameDelegate* delegate);

    void setUIState(int state);
    int getUIState() const { return state_; }
    void reset() { setUIState(BIBEI_UI_NONE); }
    virtual int getResult() const { return result_; }
    virtual void setResult(int v) { result_ = v; }
    void setDefen(int credits);
    void setYuanbao(float gold);
    void setShuying(float net);
    void setYazhu(float credits);
    void btnCallback(int tag);

    engine::Node* getChoicePanel() const { return choice_; }
    engine::Node* getOptionsPanel() const { return options_; }
    engine::ui::Text* getLabel(const std::string& name) const;

private:
    // betOdds x the held win, in credits; the record's totalBet and the stake label follow.
    float applyStake(float odds);

    BibeiLayer* layer_ = nullptr;
    SHuGameDelegate* delegate_ = nullptr;
    engine::Node* ui_ = nullptr;
    engine::Node* choice_ = nullptr;
    engine::Node* options_ = nullptr;
    engine::Node* info_ = nullptr;
    int state_ = BIBEI_UI_NONE;
    int result_ = 0;
};
