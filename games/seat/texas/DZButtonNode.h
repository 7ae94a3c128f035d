// Texas hold'em's own action widgets on the betting tables' base (SeatActionBar.h): the action bar
// DZButtonNode (fold, check or call, the raise panel, all-in; its pictures by group state) and the
// raise panel DZChipNode (a value raised in steps of the room's bottom price, then sent). Both read
// the limits from the delegate's room record at the moment of the press and send through
// DZGameDelegate::sendChipIn; they never change the records.
//
// Refusals are silent and keep the turn open: a call above the hand chips, a step past them, a
// confirm above them. Every press that sends ends the own turn (one action per turn).
#pragma once

#include <array>

#include "engine/base/Ref.h"
#include "games/seat/SeatActionBar.h"

class DZGameDelegate;

// The picture stems of the action buttons, by stem index ("" hides the button).
extern const std::array<const char*, 6> DZButtonNameTable;

class DZButtonNode : public SeatActionBar {
public:
    ENGINE_CREATE_FUNC(DZButtonNode)
    static const SeatOperatorConfig kConfig;
    static constexpr int kTagFold = 101;
    static constexpr int kTagCall = 102;  // the all-in in group state 2
    static constexpr int kTagRaise = 103;
    static constexpr int kTagAllIn = 104;
    // Group states: nothing to call, something to call, the call takes all the hand chips.
    static constexpr int kGroupCheck = 0;
    static constexpr int kGroupCall = 1;
    static constexpr int kGroupAllIn = 2;

    DZButtonNode() : SeatActionBar(kConfig) {}

    void setDelegaete(DZGameDelegate* delegate) { delegate_ = delegate; }
    // The four actions; each reads the room record now.
    void onQipai();
    void onGenzhu();
    void onJiazhu();
    void onALLIN();
    void reset() {}

protected:
    void onPress(int tag) override;

private:
    DZGameDelegate* delegate_ = nullptr;
};

class DZChipNode : public SeatRaisePanel {
public:
    ENGINE_CREATE_FUNC(DZChipNode)
    static const SeatOperatorConfig kConfig;
    static constexpr int kTagConfirm = 127;
    static constexpr int kTagClear = 128;
    static constexpr int kTagFirstStep = 131;  // 131 to 133: one, two, three bottom prices

    DZChipNode() : SeatRaisePanel(kConfig) {}

    void setDelegaete(DZGameDelegate* delegate) { delegate_ = delegate; }

protected:
    void onPress(int tag) override;

private:
    DZGameDelegate* delegate_ = nullptr;
};
