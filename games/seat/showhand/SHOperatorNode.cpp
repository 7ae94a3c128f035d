/*
 * Turns presses on show hand's action bar and raise panel into the answer of an own turn. The
 * tables give a group state its four button pictures, and onPress reads the same state to pick the
 * action, so a changed row needs the matching change there. A call, an all-in or a raise takes its
 * amount or limit from the room record at the press, then hands a closure to sendForTurn. The
 * bar's raise button only toggles the panel, whose confirm sends the amount.
 */
#include "games/seat/showhand/SHOperatorNode.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "games/seat/showhand/SHGameDelegate.h"

namespace {
constexpr const char* kClickSound = "Sound/dz_sh/dz_effect_btn_click.mp3";
// Indices into SHButtonNameTable.
enum Stem { kHidden, kExchange, kKeep, kCheck, kOpen, kShowHand, kFold, kCall, kRaise };
}  // namespace

// The order is that of Stem: an enumerator is the index of its picture, so the two lists must
// change together.
const std::vector<const char*> SHButtonNameTable = {
    "",
    "Showhand/suoha_btn_huandipai",
    "Showhand/suoha_btn_buhuanpai",
    "Showhand/suoha_btn_guopai",
    "Showhand/suoha_btn_kaipai",
    "Showhand/suoha_btn_suoha",
    "Showhand/suoha_btn_qipai",
    "Showhand/suoha_btn_genzhu",
    "Showhand/suoha_btn_jiazhu",
};

// The rows of the last table are indexed by SH_GroupState and the columns follow the four button
// names: row 6, column 3, both counted from 0, puts show hand on Button_add.
const SeatOperatorConfig SHMainOperatorNode::kConfig = {
    "show hand action bar",
    "SHMainOperatorNode.csb",
    {"Button_left", "Button_mid", "Button_right", "Button_add"},
    kClickSound,
    {{460, 40}, {460, -140}, 0.3f},
    {"%s_01.png",
     "%s_02.png",
     SHButtonNameTable,
     {
         {kHidden, kHidden, kHidden, kHidden},      // 0 nothing to do
         {kExchange, kKeep, kHidden, kHidden},      // 1 exchange offer
         {kFold, kShowHand, kHidden, kHidden},      // 2 last street, the limit is the call
         {kFold, kCall, kHidden, kHidden},          // 3 the call plus a base stake exceeds the limit
         {kFold, kCall, kRaise, kHidden},           // 4 something to call
         {kFold, kCheck, kRaise, kHidden},          // 5 nothing to call
         {kFold, kOpen, kRaise, kShowHand},         // 6 last street, nothing to call
         {kFold, kCall, kShowHand, kHidden},        // 7 last street, the limit exceeds the call
     }},
};

void SHMainOperatorNode::onPress(int tag) {
    if (!delegate_) return;
    const int state = getGroupState();
    if (state < SH_GroupState_Exchange || state > SH_GroupState_LastCall) return;
    switch (tag) {
        case kTagLeft:
            if (state == SH_GroupState_Exchange) {
                sendForTurn(tag, [this] { delegate_->sendChangeCard(true); });
            } else {
                onQipai(tag);
            }
            break;
        case kTagMid:
            if (state == SH_GroupState_Exchange) {
                sendForTurn(tag, [this] { delegate_->sendChangeCard(false); });
            } else if (state == SH_GroupState_FoldShowHand) {
                onShowHand(tag);
            } else {
                onGenzhu(tag);
            }
            break;
        case kTagRight:
            if (state == SH_GroupState_LastCall) {
                onShowHand(tag);
            } else if (state != SH_GroupState_FoldShowHand && state != SH_GroupState_FoldCall) {
                onJiazhu();
            }
            break;
        case kTagAdd:
            if (state == SH_GroupState_LastNothingToCall) onShowHand(tag);
            break;
        default: break;
    }
}

void SHMainOperatorNode::onQipai(int tag) {
    // A fold is sent as the amount -1, since 0 is already the check.
    if (delegate_) sendForTurn(tag, [this] { delegate_->sendChipIn(-1); });
}

void SHMainOperatorNode::onGenzhu(int tag) {
    if (!delegate_) return;
    const SHRoomInfo room = delegate_->getRoomInfo();
    const float follow = room.getBetFollow();
    if (follow > room.getHandChip()) {
        engine::log("show hand action bar: the call of %g is above the hand chips %g; nothing sent", double(follow),
                    double(room.getHandChip()));
        return;
    }
    // The closure carries the amount that was compared above, so what goes out cannot differ from
    // what was checked.
    sendForTurn(tag, [this, follow] { delegate_->sendChipIn(follow); });
}

void SHMainOperatorNode::onShowHand(int tag) {
    if (!delegate_) return;
    const float chips = delegate_->getRoomInfo().getHandChip();
    sendForTurn(tag, [this, chips] { delegate_->sendChipIn(chips); });
}

void SHMainOperatorNode::onJiazhu() { toggleRaisePanel(); }

// --- the raise panel ---------------------------------------------------------------------------

const SeatOperatorConfig SHChipOperatorNode::kConfig = {
    "show hand raise panel",
    "SHChipOperatorNode.csb",
    {"Button_bet1", "Button_bet2", "Button_bet3", "Button_confirm", "Button_clear"},
    kClickSound,
    {{930, 180}, {1330, 180}, 0.2f},
    {},
    "Text_value",
    "%0.2f",
};

const char* const SHChipOperatorNode::kFramePicture = "Public/gy_xs_jiazhukuang_02.png";
const char* const SHChipOperatorNode::kOtherFramePicture = "Public/gy_xs_jiazhukuang_03.png";

bool SHChipOperatorNode::init() {
    if (!SeatRaisePanel::init()) return false;
    // The frame is looked up under the layout root, so its picture is set only after the base init
    // has succeeded.
    setSpriteJiazhu(true);
    return true;
}

engine::Node* SHChipOperatorNode::getFrameSprite() const {
    return getLayoutRoot() ? getLayoutRoot()->findDescendantByName("Sprite_jiazhu") : nullptr;
}

void SHChipOperatorNode::setSpriteJiazhu(bool usual) {
    // A null node fails the cast too, so a missing layout, a missing node and a node of another
    // type all end in the log line.
    auto* frame = dynamic_cast<engine::Sprite*>(getFrameSprite());
    if (!frame) {
        engine::log("show hand raise panel: no Sprite_jiazhu");
        return;
    }
    frame->setSpriteFrame(usual ? kFramePicture : kOtherFramePicture);
}

void SHChipOperatorNode::setBetButtonEnable(bool enabled) {
    // Indices 0 to 2 are the three bet buttons, named first in kConfig; confirm and clear stay as
    // they are.
    for (size_t i = 0; i < 3; ++i) {
        if (engine::ui::Button* button = getButton(i)) button->setEnabled(enabled);
    }
}

void SHChipOperatorNode::onPress(int tag) {
    if (!delegate_) return;
    const SHRoomInfo room = delegate_->getRoomInfo();
    const bool lastStreet = room.getGameTurn() == 4;
    const float max = room.getBetAddMax();
    const float step = room.getBetBottomPrice();
    const float value = getValue();
    // A step past the limit is refused whole, not cut to it: with a limit of 100, a stake of 10
    // and a value of 85, Button_bet1 gives 95, while Button_bet2 would reach 105 and leaves 85.
    auto stepTo = [this, max](float amount) {
        if (amount <= max) updateText(amount);
    };
    // Confirm comes before the last-street return, because there it is the only button that still
    // acts.
    if (tag == kTagConfirm) {
        if (value <= max) {
            sendForTurn(tag, [this, value] { delegate_->sendChipIn(value); });
        } else {
            engine::log("show hand raise panel: %g is above the limit %g; nothing sent", double(value), double(max));
        }
        return;
    }
    if (lastStreet) return;
    switch (tag) {
        case kTagBet1: stepTo(value + step); break;
        case kTagBet2: stepTo(value + 2 * step); break;
        case kTagBet3: updateText(max); break;
        // With a call of 20 and a stake of 10 this gives 30, or 25 when the limit is 25; it is the
        // preset shOwnTurnOffer gives on the earlier streets.
        case kTagClear: updateText(std::min(room.getBetFollow() + step, max)); break;
        default: break;
    }
}
