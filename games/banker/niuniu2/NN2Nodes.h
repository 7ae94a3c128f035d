// Banker niuniu's own nodes: the two hand nodes on the seat tables' hand base (cards at tags 101
// to 105, codes checked), the deal layer on the seat tables' queue deal, the history grid of the
// four areas' wins and the banker panel with its one can-bet text.
#pragma once

#include <string>

#include "games/banker/BankerHistoryPager.h"
#include "games/banker/BankerPanels.h"
#include "games/banker/niuniu2/NN2Types.h"
#include "games/cards/SeatHandNode.h"
#include "games/cards/SeatOutCardLayer.h"

// The hand while it is dealt, and a hand without niu: five cards and the two result sprites
// "Sprite_result" and "Sprite_1".
class NN2HandCardNode : public SeatHandNode {
public:
    ENGINE_CREATE_FUNC(NN2HandCardNode)
    NN2HandCardNode() : SeatHandNode(BankerNiuniuGame::kHandCards) {}
    bool init() override;
    void showResult(bool show);
    // The five cards hidden (a card still to land from a deal stays hidden), no result.
    void resetDefault();
};

// A hand with its type picture "Sprite_result"; the five cards show from creation.
class NN2HandCardNode2 : public SeatHandNode {
public:
    ENGINE_CREATE_FUNC(NN2HandCardNode2)
    NN2HandCardNode2() : SeatHandNode(BankerNiuniuGame::kHandCards) {}
    bool init() override;
    // The type picture; a type outside 1 to 10 is logged and changes nothing.
    void setResult(int type);
    engine::Node* getResultSprite() const;
};

// The deal: 0.02 s between cards, 0.1 s a flight, the banker niuniu deal sound.
class NN2UIOutCardLayer : public SeatQueueOutCardLayer {
public:
    ENGINE_CREATE_FUNC(NN2UIOutCardLayer)
    static const OutCardTiming kTiming;
    NN2UIOutCardLayer() : SeatQueueOutCardLayer(kTiming) {}
};

// The value of a WinMask character ("0" to "9", "a" to "f"), or -1 for any other.
int winMaskValue(char c);

// The grid: for ten rounds at a time, whether each area (rows Tian, Di, Xuan, Huang) beat the
// banker; page buttons 301 (older) and 302 (newer).
class NN2HistoryCircleNode : public engine::Layer {
public:
    static constexpr int kRows = 4;

    static NN2HistoryCircleNode* create();
    bool init() override;
    void setIsShowIndex(int row, int column, bool show, bool won);
    void setHistoryList(const std::string& history);
    void addHistoryList(char code);
    void pageOlder();
    void pageNewer();

    const std::string& getHistory() const { return history_; }
    const BankerHistoryPager& getPager() const { return pager_; }
    engine::Node* cell(int row, int column) const;
    engine::Node* getLayoutRoot() const { return root_; }

private:
    void showHistoryList();

    engine::Node* root_ = nullptr;
    engine::Node* rows_[kRows] = {};
    std::string history_;
    BankerHistoryPager pager_;
};

class NN2BankInfoNode : public banker::BankerBankInfoNode {
public:
    static NN2BankInfoNode* create();
    void setKeXiaFenText(double value);
};
