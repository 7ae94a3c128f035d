// Dou dizhu's operator panel (DDZOperatorNode), the bar of buttons that slides up from the bottom
// edge on the player's prompts: the call group (1, 2 or 3 points, no call), the doubling group and
// the play group (play, pass, hint); and the trustee overlay (DDZAutoNode), whose one button leaves
// trustee mode.
//
// The panel is an operator node of games/seat/ (SeatOperatorNode): the table's show and hide asked
// for during a slide are carried out when it ends (the last one counts), a hide dispatches
// "CUSTOM_EVENT_CLOSE_CHIPNODE", and the buttons act only with the panel at rest. Each prompt
// (setGroupState) opens one turn: a call, a doubling decision or a pass sends once per prompt;
// the play and hint buttons go to the scene, which keeps its own checks.
#pragma once

#include "engine/scene/Scene.h"
#include "games/seat/SeatActionBar.h"

namespace DDZ {

class DDZGameDelegate;

// What the panel asks of the scene.
class IDDZOperatorCallback {
public:
    virtual void onUIOutcardBtnClick() = 0;
    virtual void onUITipsBtnClick() = 0;

protected:
    ~IDDZOperatorCallback() = default;
};

enum GroupState { GROUP_NONE = 0, GROUP_CALL = 1, GROUP_DOUBLE = 2, GROUP_PLAY = 3 };

class DDZOperatorNode : public SeatOperatorNode {
public:
    ENGINE_CREATE_FUNC(DDZOperatorNode)
    static const SeatOperatorConfig kConfig;
    enum Tag { kCall1 = 101, kCall2, kCall3, kNoCall, kDouble, kNoDouble, kPlay, kPass, kHint };

    DDZOperatorNode() : SeatOperatorNode(kConfig) {}
    bool init() override;

    void setDelegaete(DDZGameDelegate* delegate) { delegate_ = delegate; }
    void setUICallback(IDDZOperatorCallback* scene) { scene_ = scene; }

    // The three groups hidden; group state 0.
    void reset();
    // A prompt: the group of the state shown and a turn opened. Call: flag is the points already
    // called (1 point usable below 1, 2 points below 2). Play: flag 1 when the player leads (no pass).
    void setGroupState(int state, int flag);
    int getGroupState() const { return groupState_; }
    bool getMoving() const { return isMoving(); }
    // At (550, -140), below the bottom edge.
    void resetPosition();

    engine::Node* getGroup(int state) const;
    engine::ui::Button* getButtonByTag(int tag) const;

protected:
    void onPress(int tag) override;
    void beforeSlide(bool show) override;

private:
    DDZGameDelegate* delegate_ = nullptr;
    IDDZOperatorCallback* scene_ = nullptr;
    engine::Node* groups_[3] = {};
    int groupState_ = GROUP_NONE;
};

class DDZAutoNode : public engine::Layer {
public:
    static DDZAutoNode* create(engine::Node* scene, DDZGameDelegate* delegate);
    using engine::Layer::init;
    bool init(engine::Node* scene, DDZGameDelegate* delegate);

    engine::ui::Button* getCancelButton() const { return cancel_; }

private:
    engine::Node* scene_ = nullptr;
    DDZGameDelegate* delegate_ = nullptr;
    engine::ui::Button* cancel_ = nullptr;
};

}  // namespace DDZ
