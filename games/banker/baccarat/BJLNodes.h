// Baccarat's own nodes: the bead, the road popup with its statistics, the history strip, the
// banker panel with the points lists and the three can-bet texts, and the dealing node. The road
// and the strip draw what their models (BJLRoad.h) hold.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/ui/UISupport.h"
#include "engine/scene/Scene.h"
#include "games/banker/BankerPanels.h"
#include "games/banker/baccarat/BJLRoad.h"

namespace engine {
class Sprite;
}

// One bead: the winner picture "Sprite_main" and the pair dots "Sprite_xiandui", "Sprite_zhuangdui".
class BJLPointNode : public engine::Node {
public:
    // A copy of the loaded layout `templ` (or the layout loaded anew without one).
    static BJLPointNode* create(const engine::Node* templ = nullptr);
    void setResult(int result);
    void setXiandui(bool flag);
    void setZhuangdui(bool flag);
    int getResult() const { return result_; }
    bool getIsXianDui() const { return xianDui_; }
    bool getIsZhuangDui() const { return zhuangDui_; }
    engine::Node* part(const char* name) const { return root_ ? root_->getChildByName(name) : nullptr; }

private:
    bool initWith(const engine::Node* templ);

    engine::Node* root_ = nullptr;
    int result_ = ResultXian;
    bool xianDui_ = false;
    bool zhuangDui_ = false;
};

// The road popup: 30 x 6 beads 17 points apart from "Node_luzibeginpoint", the statistics in
// "Layout_Text", the close button; dragged while shown.
class BJLLuziNode : public banker::BankerPopup {
public:
    static constexpr float kSpacing = 17;

    static BJLLuziNode* create();
    void setMoveBeginPoint(const engine::Vec2& point) { last_ = point; }
    void setLuziInfo(const std::string& road);

    const BeadRoad& getRoad() const { return road_; }
    // The bead drawn at a cell, nullptr where there is none.
    BJLPointNode* beadAt(int column, int row) const;
    engine::Node* statistic(const char* name) const;

    bool init() override;

private:
    void updateTextValue();

    engine::Node* texts_ = nullptr;
    engine::Vec2 origin_;
    engine::RefPtr<engine::Node> beadTemplate_;
    std::vector<BJLPointNode*> beads_;  // children of this node, column by column
    std::array<std::array<BJLPointNode*, BeadRoad::kRows>, BeadRoad::kColumns> cells_{};
    BeadRoad road_;
    engine::Vec2 last_;
};

// The history strip: circles 310 to 319 of "Layout_history" at the winner's height, the page
// buttons 301 (older) and 302 (newer), the counts in "Layout_Text".
class BJLHistoryCircleNode : public engine::Layer {
public:
    static BJLHistoryCircleNode* create();
    void setHistoryList(const std::string& road);
    void addHistoryList(Point_Result result);
    void pageOlder();
    void pageNewer();

    const HistoryStrip& getStrip() const { return strip_; }
    engine::Node* circle(int index) const;
    engine::Node* getLayoutRoot() const { return root_; }
    engine::Node* text(const char* name) const;

    bool init() override;

private:
    void showHistoryList();

    engine::Node* root_ = nullptr;
    engine::Node* circles_ = nullptr;
    HistoryStrip strip_;
};

// The banker panel with the last points of both sides and the three can-bet texts.
class BJLBankInfoNode : public banker::BankerBankInfoNode {
public:
    static BJLBankInfoNode* create();
    void setKeXiaFenText(double banker, double player, double tie);
    // The newest 11 rounds: player points on tags 5001 up of "ListView_xian", banker points on
    // 6001 up of "ListView_zhuang".
    void setHistoryPos(const std::vector<int>& bankerPoints, const std::vector<int>& playerPoints);
    engine::Node* pointLabel(bool banker, int index) const;
};

// The dealing node: a dim backdrop, the deck point, the six card sprites (301 to 303 the
// player's, 401 to 403 the banker's) and the two point labels. Cards are dealt player 1, banker
// 1, player 2, banker 2, then the third cards a side has, 0.55 s each.
class BJLOutCardNode : public engine::Node {
public:
    static constexpr float kCardTime = 0.55f;

    static BJLOutCardNode* create();
    void resetUI();
    void setCardValue(const std::vector<int>& playerCards, const std::vector<int>& bankerCards, int playerPoints,
                      int bankerPoints, bool hasPoints);
    void outCard();
    float getOutCardTime() const;
    void showCard();
    void setTextValue();

    engine::Sprite* cardSprite(bool banker, int index) const;
    engine::Node* pointLabel(bool banker) const;
    int getDealCounter() const { return counter_; }
    // The flying card of the deal running now, nullptr between cards.
    engine::Node* getFlyingCard() const { return flying_; }

    bool init() override;

private:
    void fapaiActionDone();

    engine::Node* root_ = nullptr;
    engine::Vec2 deck_;
    engine::Node* flying_ = nullptr;
    int counter_ = 0;
    int playerCount_ = 0;
    int bankerCount_ = 0;
    int playerPoints_ = 0;
    int bankerPoints_ = 0;
    bool hasPoints_ = false;
};
