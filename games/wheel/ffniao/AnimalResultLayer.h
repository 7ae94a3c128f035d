// The birds-and-beasts wheel's result window and history.
//
// The window shows the winning icon's pictures, its group and multiple, the round's amount with
// the win or lose art and sound; it pops up with the layout's "tanchu" (frames 0 to 80) and closes
// with "jieshu" (101 to 110). It is shown only while a result is up, so its exit button acts only
// then. An icon outside 0 to 13 shows no pictures.
//
// The history keeps the real results only (it starts empty; the room's history length sets its
// capacity) in three rows, birds, beasts and shark, 14 a page; the newest entry shows its second
// picture. Icons outside 0 to 9 add no column.
#pragma once

#include <array>
#include <vector>

#include "engine/scene/Scene.h"
#include "games/wheel/WheelRules.h"
#include "games/wheel/WheelWidgets.h"

namespace engine {
namespace ui {
class ListView;
class Widget;
}  // namespace ui
}  // namespace engine

namespace Animal {

class AnimalGameScene;

class AnimalResultLayer : public engine::Layer {
public:
    static AnimalResultLayer* create(AnimalGameScene* scene);
    using engine::Layer::init;
    bool init(AnimalGameScene* scene);

    void showWindow(int icon, double amount);
    void showType(int icon);
    void closeWindow();
    void resetUI();

    bool isOpen() const { return open_; }
    engine::Node* getRoot() const { return root_; }
    engine::Node* getExitButton() const { return exit_; }
    engine::Node* getDimmer() const { return dimmer_; }
    engine::Node* find(const char* name) const;

private:
    AnimalGameScene* scene_ = nullptr;
    engine::Node* dimmer_ = nullptr;
    engine::Node* root_ = nullptr;
    engine::Node* tubiao_ = nullptr;
    engine::Node* exit_ = nullptr;
    bool open_ = false;
};

class AnimalHistory : public engine::Node {
public:
    static constexpr int kPage = 14;
    static constexpr int kDefaultCapacity = 28;

    ENGINE_CREATE_FUNC(AnimalHistory)
    bool init() override;

    void setCapacity(int length) { history_.setCapacity(length); }
    void insertHistory(int icon);
    // The newest result, 0 when there is none.
    int getLast() const { return history_.newest(0); }
    void turnLeft() { history_.turnLeft(); }
    void turnRight() { history_.turnRight(); }
    void updateHistory();

    const wheel::PagedHistory& history() const { return history_; }
    // 0 birds, 1 beasts, 2 shark.
    engine::ui::ListView* row(int which) const { return rows_[size_t(which)].list(); }
    engine::Node* getPreButton() const { return pre_; }
    engine::Node* getNextButton() const { return next_; }

private:
    wheel::PagedHistory history_{kPage, kDefaultCapacity};
    engine::Node* pre_ = nullptr;
    engine::Node* next_ = nullptr;
    std::array<wheel::HistoryRow, 3> rows_;
};

}  // namespace Animal
