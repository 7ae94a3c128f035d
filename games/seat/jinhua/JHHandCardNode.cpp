/*
 * Draws one seat's hand by swapping the sprite frames of its three cards and switching the mark
 * sprites of the layout on and off. The looked, gave-up and lost situations are told by the card
 * pictures themselves, so the separate looked and gave-up marks stay hidden throughout. The layout
 * may lack a mark, so the sprites are tested for null before use. The hand-type picture goes
 * through a free function that works on a sprite passed in.
 */
#include "games/seat/jinhua/JHHandCardNode.h"

#include "engine/base/Log.h"
#include "resources/ResourceTables.h"

using engine::Sprite;

const std::array<std::string, kJHPaixingPictures> JHResultTypePicTable = {
    "Public/gy_ResultType_0.png",  "Public/gy_ResultType_1.png",  "Public/gy_ResultType_4.png",
    "Public/gy_ResultType_10.png", "Public/gy_ResultType_11.png", "Public/gy_ResultType_12.png",
    "Public/gy_ResultType_13.png"};
const char* const kJHLookedBackPicture = "Public/Card/jinhua_xs_kanpai.png";
const char* const kJHLostCardPicture = "Public/Card/poker_shupai.png";
const char* const kJHGaveUpCardPicture = "Public/Card/poker_qipai.png";

bool JHHandCardNode::init() {
    if (!SeatHandNode::init()) return false;
    buildLayout("JinhuaHandCardNode.csb");
    frame_ = child("Sprite_frame");
    win_ = child("Sprite_win");
    qipai_ = child("Sprite_qipai");
    mingpai_ = child("Sprite_mingpai");
    paixing_ = child("Sprite_paixing");
    // This must stay last, since it works on the sprite pointers looked up above.
    resetUI();
    return true;
}

// The result is null both when the layout has no such child and when the child is not a sprite.
Sprite* JHHandCardNode::child(const char* name) const {
    return dynamic_cast<Sprite*>(getLayoutRoot()->getChildByName(name));
}

void JHHandCardNode::setCard(int index, int code) {
    if (!isValidCardCode(code)) {
        engine::log("jinhua hand: card code %d ignored", code);
        return;
    }
    SeatHandNode::setCard(index, code);
}

void JHHandCardNode::showCard(bool visible) {
    for (int i = 0; i < kCardCount; ++i) SeatHandNode::showCard(i, visible);
}

// Switching off does not bring the former card pictures back; that takes setCard or
// setCardStateType.
void JHHandCardNode::showMingPai(bool on) {
    if (on)
        for (int i = 0; i < kCardCount; ++i)
            if (Sprite* card = getSpriteCard(i)) card->setSpriteFrame(kJHLookedBackPicture);
    if (mingpai_) mingpai_->setVisible(false);
}

void JHHandCardNode::showQipai(bool) {
    if (qipai_) qipai_->setVisible(false);
}

void JHHandCardNode::showWin(bool on) {
    for (Sprite* s : {win_, frame_})
        if (s) s->setVisible(on);
    // These two calls only hide marks, so the winner's three cards keep the pictures they show.
    showQipai(false);
    showMingPai(false);
}

void JHHandCardNode::setCardStateType(int type) {
    if (type < 0 || type >= JH_CardStateType_Count) {
        engine::log("jinhua hand: no card state %d", type);
        return;
    }
    for (int i = 0; i < kCardCount; ++i) {
        if (type == JH_CardStateType_FaceDown) {
            SeatHandNode::setCard(i, kCardCodeBack);
        } else if (Sprite* card = getSpriteCard(i)) {
            // The range check above leaves only gave up (0) and lost (1) here, so whatever is not
            // gave up is lost.
            card->setSpriteFrame(type == JH_CardStateType_GaveUp ? kJHGaveUpCardPicture : kJHLostCardPicture);
        }
    }
    for (Sprite* s : {mingpai_, qipai_, win_, frame_})
        if (s) s->setVisible(false);
}

void showJHPaixing(Sprite* sprite, int type, const char* owner) {
    if (!sprite) return;
    const int slot = jhPaixingSlot(type);
    if (slot < 0) {
        if (type != JH_Paixing_None) engine::log("%s: no picture for hand type %d", owner, type);
        sprite->setVisible(false);
        return;
    }
    sprite->setSpriteFrame(JHResultTypePicTable[static_cast<size_t>(slot)]);
    sprite->setVisible(true);
}

void JHHandCardNode::setPaixing(int type) { showJHPaixing(paixing_, type, "jinhua hand"); }

void JHHandCardNode::resetUI() {
    showCard(false);
    // Turning the cards to the back here keeps a gave-up or lost picture from reappearing when the
    // cards are next shown.
    setCardStateType(JH_CardStateType_FaceDown);
    if (paixing_) paixing_->setVisible(false);
}
