/*
 * Sends the player's texas action as a single number and lets the raise panel choose that number.
 * The bar's middle button depends on the group state, the others have one action each; the raise
 * button sends nothing and only toggles the panel. The amounts come from the room record at the
 * press, so the turn prompt must have been stored before the widgets are used.
 */
#include "games/seat/texas/DZButtonNode.h"

#include "engine/base/Log.h"
#include "games/seat/texas/DZGameDelegate.h"

namespace {
constexpr const char* kSoundClick = "Sound/dz_sh/dz_effect_btn_click.mp3";
}

const std::array<const char*, 6> DZButtonNameTable = {
    "", "dezhou_btn_rangpai", "dezhou_btn_genzhu", "dezhou_btn_qipai", "dezhou_btn_jiazhu", "dezhou_btn_allin",
};

// Row g of the picture table belongs to group state g, and its numbers index DZButtonNameTable:
// row 2, {3, 5, 0, 0}, shows fold and all-in and hides the other two.
const SeatOperatorConfig DZButtonNode::kConfig = {
    "texas action bar",
    "DZButtonNode.csb",
    {"Button_left", "Button_mid", "Button_right", "Button_allin"},
    kSoundClick,
    {{565, 40}, {565, -100}, 0.3f},
    {"DZPoke/%s_01.png",
     "DZPoke/%s_02.png",
     {DZButtonNameTable.begin(), DZButtonNameTable.end()},
     {{3, 1, 4, 5}, {3, 2, 4, 5}, {3, 5, 0, 0}}},
};

const SeatOperatorConfig DZChipNode::kConfig = {
    "texas raise panel",
    "DZChipNode.csb",
    {"Button_confirm", "Button_clear", "Button_bet1", "Button_bet2", "Button_bet3"},
    kSoundClick,
    {{930, 180}, {1330, 180}, 0.2f},
    {},
    "Text_value",
    "%g",
};

// --- the action bar ----------------------------------------------------------------------------

void DZButtonNode::onPress(int tag) {
    switch (tag) {
        case kTagFold: onQipai(); break;
        case kTagCall:
            if (getGroupState() == kGroupCheck || getGroupState() == kGroupCall) {
                onGenzhu();
            } else if (getGroupState() == kGroupAllIn) {
                onALLIN();
            }
            break;
        case kTagRaise: onJiazhu(); break;
        case kTagAllIn: onALLIN(); break;
        default: break;
    }
}

void DZButtonNode::onQipai() {
    if (!delegate_) return;
    // The amount -1 marks a fold; 0 would be a check.
    sendForTurn(kTagFold, [this] { delegate_->sendChipIn(-1); });
}

void DZButtonNode::onGenzhu() {
    if (!delegate_) return;
    const float follow = delegate_->getRoomInfo().getBetFollow();
    if (follow > delegate_->getRoomInfo().getHandChip()) return;  // refused: more than the hand chips
    // The amount is captured by value, so the call that is sent is the one compared with the hand
    // chips.
    sendForTurn(kTagCall, [this, follow] { delegate_->sendChipIn(follow); });
}

void DZButtonNode::onJiazhu() { toggleRaisePanel(); }

void DZButtonNode::onALLIN() {
    if (!delegate_) return;
    const float hand = delegate_->getRoomInfo().getHandChip();
    sendForTurn(kTagAllIn, [this, hand] { delegate_->sendChipIn(hand); });
}

// --- the raise panel ---------------------------------------------------------------------------

void DZChipNode::onPress(int tag) {
    if (!delegate_) return;
    const DZRoomInfo& r = delegate_->getRoomInfo();
    const float value = getValue();
    const float bottom = r.getBetBottomPrice();
    const float hand = r.getHandChip();
    switch (tag) {
        case kTagConfirm:
            // A value equal to the hand chips still goes out, as an all-in.
            if (value <= hand) sendForTurn(tag, [this, value] { delegate_->sendChipIn(value); });
            break;
        case kTagClear: updateText(bottom + r.getBetFollow()); break;
        case kTagFirstStep:
        case kTagFirstStep + 1:
        case kTagFirstStep + 2: {
            // The steps are one, two and three bottom prices: with a price of 10, a value of 40
            // and 65 hand chips they lead to 50, 60 and 70, and the 70 is refused.
            const float step = tag == kTagFirstStep ? bottom : tag == kTagFirstStep + 1 ? bottom + bottom : bottom * 3;
            const float candidate = value + step;
            if (candidate <= hand) {
                updateText(candidate);
            } else {
                engine::log("texas raise panel: %g would pass the hand chips %g; the value stays %g", double(candidate),
                            double(hand), double(value));
            }
            break;
        }
        default: break;
    }
}
