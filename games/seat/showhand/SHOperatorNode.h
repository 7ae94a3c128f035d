// Show hand's own action widgets: the action bar SHMainOperatorNode (four buttons whose pictures
// and meanings follow the group state) and the raise panel SHChipOperatorNode (the amount of a bet
// or raise, stepped within the turn's limit and sent). Both read the room record through the
// delegate and send through its sendChipIn and sendChangeCard; they share one own turn, so a
// press that sends ends it for both (SeatActionBar.h).
//
// Bar presses, by tag and group state (nothing in state 0, and nothing for a state outside 0 to 7):
//   101: exchange (1), fold (2 to 7);
//   102: keep (1), show hand (2), call (3 to 7: the amount to call when the hand chips cover it,
//        else nothing; with nothing to call it is the check of state 5 and the open of state 6);
//   103: the raise panel (4, 5, 6), show hand (7);
//   104: show hand (6).
// Panel presses: on the last street (GameTurn 4) only the confirm acts; otherwise 101 and 102 add
// one or two base stakes when the limit allows, 103 takes the limit, 105 goes back to the call plus
// one base stake (at most the limit), and 104 sends the amount when it is within the limit.
#pragma once

#include "games/seat/SeatActionBar.h"
#include "games/seat/showhand/SHTypes.h"

class SHGameDelegate;

// The pictures of the bar's buttons, by stem index (the empty stem hides the button).
extern const std::vector<const char*> SHButtonNameTable;

class SHMainOperatorNode : public SeatActionBar {
public:
    ENGINE_CREATE_FUNC(SHMainOperatorNode)
    static const SeatOperatorConfig kConfig;
    enum Tag { kTagLeft = 101, kTagMid = 102, kTagRight = 103, kTagAdd = 104 };

    SHMainOperatorNode() : SeatActionBar(kConfig) {}

    void setDelegaete(SHGameDelegate* delegate) { delegate_ = delegate; }
    // Every button hidden (state 0).
    void reset() { setGroupState(SH_GroupState_None); }

    void onQipai(int tag);
    void onGenzhu(int tag);
    void onShowHand(int tag);
    void onJiazhu();

protected:
    void onPress(int tag) override;

private:
    SHGameDelegate* delegate_ = nullptr;
};

class SHChipOperatorNode : public SeatRaisePanel {
public:
    ENGINE_CREATE_FUNC(SHChipOperatorNode)
    static const SeatOperatorConfig kConfig;
    static const char* const kFramePicture;       // "Public/gy_xs_jiazhukuang_02.png"
    static const char* const kOtherFramePicture;  // "Public/gy_xs_jiazhukuang_03.png"
    enum Tag { kTagBet1 = 101, kTagBet2 = 102, kTagBet3 = 103, kTagConfirm = 104, kTagClear = 105 };

    SHChipOperatorNode() : SeatRaisePanel(kConfig) {}
    bool init() override;

    void setDelegaete(SHGameDelegate* delegate) { delegate_ = delegate; }
    // The three step buttons enabled or not.
    void setBetButtonEnable(bool enabled);
    // The frame's picture: the usual one, or the other.
    void setSpriteJiazhu(bool usual);
    engine::Node* getFrameSprite() const;

protected:
    void onPress(int tag) override;

private:
    SHGameDelegate* delegate_ = nullptr;
};
