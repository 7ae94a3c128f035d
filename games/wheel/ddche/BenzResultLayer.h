// The car-logo wheel's result panel and history strip.
//
// The panel shows the winning logo, its multiple picture, the round's amount and a win or lose
// picture, over a shade that swallows the touches below it; it opens with the layout's "kaishi"
// (frames 0 to 85) and closes with "jieshu" (86 to 100), hidden 0.5 s later. Its close button
// clears the round at once.
//
// The strip keeps the real results only (it starts empty; the room's history length sets its
// capacity) and shows 13 a page: big logos in the upper row, small ones in the lower.
#pragma once

#include <vector>

#include "engine/scene/Scene.h"
#include "games/wheel/WheelRules.h"
#include "games/wheel/WheelWidgets.h"

class UIShadeLayer;

namespace engine {
class Node;
namespace ui {
class ListView;
class Widget;
}  // namespace ui
}  // namespace engine

namespace Benz {

class BenzGameScene;

class BenzResultLayer : public engine::Layer {
public:
    static BenzResultLayer* create(void* delegate = nullptr);
    bool init() override;
    ~BenzResultLayer() override;

    void setDelegate(BenzGameScene* scene) { scene_ = scene; }

    void showResult(int icon, float amount);
    void showTubiao(bool on, int icon);
    void showWin(bool on, float amount);
    void isShow(bool on);
    void showResultActionBegin();
    void showResultActionEnd();
    void callBackShow(engine::Node* node);
    void resetUI() { isShow(false); }

    engine::Node* getRoot() const { return root_; }
    engine::Node* getCloseButton() const { return close_; }
    bool isOpen() const { return isVisible(); }

private:
    BenzGameScene* scene_ = nullptr;
    UIShadeLayer* shade_ = nullptr;
    engine::Node* root_ = nullptr;
    engine::Node* panel_ = nullptr;
    engine::Node* tubiao_ = nullptr;
    engine::Node* prizePicture_ = nullptr;
    engine::Node* multiplePicture_ = nullptr;
    engine::Node* money_ = nullptr;
    engine::Node* bei_ = nullptr;
    engine::Node* glow_ = nullptr;
    engine::Node* close_ = nullptr;
};

class BenzHistory : public engine::Node {
public:
    static constexpr int kPage = 13;
    static constexpr int kDefaultCapacity = 26;

    static BenzHistory* create(void* delegate = nullptr);
    bool init() override;

    // The room's history length: the capacity (the strip stays empty until real results come).
    void setCapacity(int length) { history_.setCapacity(length); }
    void insertHistory(int icon);
    // The newest result, 0 when there is none.
    int getLastIcon() const { return history_.newest(0); }
    void updateHistory();
    void turnLeft();
    void turnRight();

    const wheel::PagedHistory& history() const { return history_; }
    engine::ui::ListView* bigRow() const { return big_.list(); }
    engine::ui::ListView* smallRow() const { return small_.list(); }
    engine::Node* getPreButton() const { return pre_; }
    engine::Node* getNextButton() const { return next_; }

private:
    wheel::PagedHistory history_{kPage, kDefaultCapacity};
    engine::Node* pre_ = nullptr;
    engine::Node* next_ = nullptr;
    wheel::HistoryRow big_;
    wheel::HistoryRow small_;
};

}  // namespace Benz
