// The busy overlay shown while a request is out. It blocks every touch from the moment it is
// added; after 0.3 second it dims the screen and shows a turning spinner, a panel and a text with
// three dots that come one by one, once a second. One overlay per parent: tag 8765, z-order 60000.
// Built from "UIWaiting.csb" ("Sprite_cs", "Panel", "Node_text" with "Sprite_dot1" to
// "Sprite_dot3").
#pragma once

#include "core/ui/UISupport.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Layout.h"

class UIWaiting : public engine::Layer {
public:
    static constexpr int kTag = 8765;
    static constexpr int kZOrder = 60000;
    static constexpr float kShowDelay = 0.3f;

    // The parent's overlay when it has one, else a new one added to it; nullptr without a parent
    // or when the overlay cannot be built.
    static UIWaiting* showWaiting(engine::Node* parent);
    // Removes the parent's overlay (with clean-up); nothing when there is none.
    static void removeWaiting(engine::Node* parent);

    static UIWaiting* create() { return engine::createWithInit<UIWaiting>(); }
    bool init() override;
    void onEnter() override;
    void onExit() override;
    // The dots: a second in four steps.
    void update(float dt) override;

    // Whether the delay is over and the spinner is shown.
    bool isShowing() const;
    engine::Sprite* getSpinner() const { return spinner_; }
    engine::ui::Layout* getPanel() const { return panel_; }
    engine::Node* getTextNode() const { return textNode_; }
    engine::Sprite* getDot(int index) const { return dots_[index]; }

    UIWaiting();

protected:
    // After the delay: the dimmer, the spinner turning, the panel, the text and the dot clock.
    void showSpinner();

    coreui::TouchSwallower listener_;
    engine::Node* root_ = nullptr;
    engine::Sprite* spinner_ = nullptr;
    engine::ui::Layout* panel_ = nullptr;
    engine::Node* textNode_ = nullptr;
    engine::Sprite* dots_[3] = {nullptr, nullptr, nullptr};
    float dotClock_ = 0;
    bool showing_ = false;
};
