// What the table screens of the seat games share, on top of the session scene: the table's layout
// with its "Node_chip" of tagged places, the seat panels at the places 1301 + view, the deal layer
// starting at "Node_outcardpos", looped layout animations at the window's centre (the waiting
// animation among them), the own coins, room and pot labels, the bet labels and their beds by view,
// copies of the delegate's records, and the continue button 1104 with its delayed show.
//
// A game gives its differences as a table (SeatTableConfig) and its classes as a type:
//   struct XXTable {
//       using Delegate = XXGameDelegate;      // getRoomInfo(), getPlayerInfo(seat)
//       using PlayerNode = XXUIPlayerNode;    // a SeatPlayerNode
//       using OutCardLayer = XXUIOutCardLayer;
//       using ResultLayer = XXUIResultLayer;
//       using SceneCallback = IXXUISceneCallback;  // the delegate's reports to the scene
//       static const SeatTableConfig kConfig;
//   };
// and derives its scene from SeatGameSceneOf<XXTable> (a SeatTableSceneOf<XXTable>), which takes
// the reports every table handles alike (the notice line, the warnings, the end of the show-down's
// cards, the continue step). Its initUI builds the table from the steps below in its own order (the order is the
// nodes' drawing and touch order) and its resetUI resets the seats with resetSeat().
//
// Continue button: a model "Button_group" of the layout (tag 1104), used in place or copied. A
// delayed show (after the own fold) runs on the button and is cancelled by a show at once, by a
// hide and by every reset, so a reset's hidden button stays hidden.
#pragma once

#include <array>
#include <string>
#include <type_traits>

#include "engine/ui/Widget.h"
#include "games/cards/SeatAnimation.h"
#include "games/seat/SeatMap.h"
#include "games/session/GameSessionScene.h"

namespace engine {
namespace ui {
class Button;
}
}  // namespace engine

enum class SeatContinueButton {
    None,      // the result list's button and the server continue the round
    InLayout,  // the layout's "Button_group" itself
    Copy,      // a copy of it added to the scene; the model is hidden and disabled
};

struct SeatTableConfig {
    const char* name;  // in log lines: "niuniu table"
    const char* layoutFile;
    const char* waitingFile;
    int waitingLastFrame;    // "kaishi" runs from frame 0 to this one, looped
    const char* goldFormat;  // the own coins in "Text_gold"
    int betLabelTag;         // children of "Node_chip", by tag + view
    int betBedTag;
    SeatContinueButton continueButton;
    int continueZOrder;
    const char* clickSound;  // of the continue button
    // The pot: a label of the layout found by name anywhere under the root; nullptr: no pot.
    const char* potLabel = nullptr;
    const char* potFormat = "%g";
};

class SeatTableScene : public GameSessionScene {
public:
    static constexpr int kTagPanelPlace = 1301;  // + view
    static constexpr int kTagContinue = 1104;
    static constexpr int kContinueShowActionTag = 0xc0;

    // The continue step of the game.
    virtual void onGameContinue() = 0;

    void showWaitingAction();
    void stopWaitingAction();
    // "Text_gold" with the game's format.
    void setRootMoney(float gold);
    // The room label "Text_roomname".
    void setRoomInfo(const std::string& name, float commission);
    // The pot label with the game's format (nothing for a table without one).
    void setCollectChip(float amount);

    // The continue button: shown now, shown after `seconds` (a pending show is replaced), hidden;
    // the first and the last cancel a pending show. Nothing without a button.
    void showContinueButton();
    void showContinueButtonAfter(float seconds);
    void hideContinueButton();
    bool isContinueButtonShowPending() const;
    // The button's handler: on the end of a touch the click sound, then for tag 1104 the continue step.
    void continueButtonCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    const SeatTableConfig& getTableConfig() const { return config_; }
    engine::Node* getLayoutRoot() const { return root_; }
    engine::Node* getChipNode() const { return chipNode_; }
    engine::Node* getWaitingNode() const { return waiting_.node; }
    engine::ui::Button* getContinueButton() const { return continue_; }
    // Children of "Node_chip" by tag; nullptr for a view outside 0 to 4 or a missing child.
    engine::Node* getStakeLabel(int view) const;
    engine::Node* getStakeBed(int view) const;

protected:
    explicit SeatTableScene(const SeatTableConfig& config) : config_(config) {}

    // Builds the layout root (an empty node, logged, when it does not load), adds it and finds
    // "Node_chip" (an empty one at the root, logged, when it is missing).
    void loadTable();
    engine::Node* chipChild(int tag) const;
    // The position of "Node_chip"'s child of that tag; the origin when it is missing.
    engine::Vec2 placeOf(int tag) const;
    // A layout animation at the centre of the window playing "kaishi" (frames 0 to `lastFrame`)
    // looped, added to the scene.
    LayoutAnimation addLoopedAnimation(const char* file, int lastFrame);
    void addWaitingAnimation();
    // The continue button of the game's kind, with continueButtonCallback.
    void addContinueButton();
    // The deal layer's start point.
    engine::Vec2 dealStartPoint() const;
    void showBetLabel(int view, bool visible);

    static std::string formatted(const char* format, float value);
    static std::string formatted(const char* format, float first, float second);
    static void setText(engine::Node* node, const std::string& text);
    static void show(engine::Node* node, bool visible);
    static void playEffect(const char* sound);

private:
    const SeatTableConfig& config_;
    engine::Node* root_ = nullptr;
    engine::Node* chipNode_ = nullptr;
    LayoutAnimation waiting_;
    engine::ui::Button* continue_ = nullptr;
};

// The part that knows the game's classes: the copies of the records, the seat map of the own seat,
// the seat panels, the deal layer and the result list.
template <class Table>
class SeatTableSceneOf : public SeatTableScene {
public:
    using Delegate = typename Table::Delegate;
    using PlayerNode = typename Table::PlayerNode;
    using OutCardLayer = typename Table::OutCardLayer;
    using ResultLayer = typename Table::ResultLayer;

    Delegate* getGameDelegate() const { return static_cast<Delegate*>(getDelegate()); }
    // Copies of the records (blank ones before the delegate exists).
    auto room() const {
        Delegate* delegate = getGameDelegate();
        return delegate ? delegate->getRoomInfo() : std::decay_t<decltype(delegate->getRoomInfo())>();
    }
    auto player(int seat) const {
        Delegate* delegate = getGameDelegate();
        return delegate ? delegate->getPlayerInfo(seat) : std::decay_t<decltype(delegate->getPlayerInfo(seat))>();
    }
    // The seats in play (the room's count within 0 to 5).
    int playerCount() const { return clampPlayerCount(room().getPlayerCount(), getTableConfig().name); }
    // Seat map of the own seat (kNoSeat, logged, for what is not a seat).
    int changeSeatidToViewID(int seat) const { return SeatMap(room().getSeatid()).toView(seat); }
    int changeSeatidToSeverID(int view) const { return SeatMap(room().getSeatid()).toSeat(view); }

    // nullptr for a view outside 0 to 4.
    PlayerNode* getPlayerNode(int view) const { return SeatMap::isSeat(view) ? panels_[size_t(view)] : nullptr; }
    OutCardLayer* getOutCardLayer() const { return outCard_; }
    ResultLayer* getResultLayer() const { return result_; }

protected:
    SeatTableSceneOf() : SeatTableScene(Table::kConfig) {}

    // The view's seat panel, added to "Node_chip" at the place 1301 + view.
    PlayerNode* addSeatPanel(int view) {
        if (!SeatMap::isSeat(view) || !getChipNode()) return nullptr;
        PlayerNode* panel = PlayerNode::create();
        if (panel) {
            getChipNode()->addChild(panel);
            panel->setPosition(placeOf(kTagPanelPlace + view));
        }
        return panels_[size_t(view)] = panel;
    }
    // The deal layer from "Node_outcardpos", at the origin of the scene.
    OutCardLayer* addDealLayer() {
        if ((outCard_ = OutCardLayer::create())) {
            outCard_->setStartPoint(dealStartPoint());
            outCard_->setPosition(0, 0);
            addChild(outCard_);
        }
        return outCard_;
    }
    // The result list, added at that z-order, whose continue button runs `scene`'s continue step.
    template <class SceneCallback>
    ResultLayer* addResultList(SceneCallback* scene, int zOrder = 0) {
        if ((result_ = ResultLayer::create())) {
            addChild(result_, zOrder);
            result_->setSceneUicallback(scene);
        }
        return result_;
    }
    // The seat panel hidden and at rest, the bet label and its bed hidden.
    void resetSeat(int view) {
        if (PlayerNode* panel = getPlayerNode(view)) {
            panel->setVisible(false);
            panel->resetDefault();
        }
        showBetLabel(view, false);
    }

private:
    std::array<PlayerNode*, SeatMap::kSeatCount> panels_{};
    OutCardLayer* outCard_ = nullptr;
    ResultLayer* result_ = nullptr;
};

// The end of the show-down's cards changes nothing, for the games whose delegate reports it.
template <class SceneCallback, class = void>
class SeatEndShowCardOf : public SceneCallback {};
template <class SceneCallback>
class SeatEndShowCardOf<SceneCallback, std::void_t<decltype(&SceneCallback::onEndShowCard)>> : public SceneCallback {
public:
    void onEndShowCard() override {}
};

// A game's table scene: SeatTableSceneOf<Table> that takes its delegate's reports through
// Table::SceneCallback and handles those every table handles alike.
template <class Table>
class SeatGameSceneOf : public SeatTableSceneOf<Table>, public SeatEndShowCardOf<typename Table::SceneCallback> {
public:
    using Delegate = typename Table::Delegate;

    // Every node of the table back to its rest state.
    virtual void resetUI() = 0;

    // The notice line and the warnings are the session's.
    void onGameMarquee(std::string& text, int passes) override { this->onSessionMarquee(text, passes); }
    void onWarning(std::string& text, bool fatal) override { this->onSessionWarning(text, fatal); }
    // The continue step: the delegate asks for the next round (or reconnects), the table is reset,
    // the waiting animation shows and the pot (of a table with one) reads 0.
    void onGameContinue() override {
        if (Delegate* delegate = this->getGameDelegate()) delegate->sendContinue();
        resetUI();
        this->showWaitingAction();
        this->setCollectChip(0);
    }
};
