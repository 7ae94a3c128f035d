/*
 * Builds the board from its layout and then only switches pictures, visibility and rotation on the
 * nodes it found there. init() fills the slot, card and frame arrays, and a node the layout lacks
 * stays null, so later steps test for null before use. Both ways of showing a card pass through
 * putCard(), which ends a running flip before it sets the new picture. reset() uses the same
 * endFlip(), so a cut-off flip cannot turn up a card later. Hand-type animations are loaded at
 * first use and then kept for reuse.
 */
#include "games/seat/texas/DZUIGongpaiNode.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/loader/LayoutLoader.h"
#include "resources/ResourceTables.h"

using engine::Sprite;

// The row index is also the index into typeAnimations_, so a new row needs both arrays enlarged
// together.
const std::array<DZUIGongpaiNode::TypeAnimation, 4> DZUIGongpaiNode::kTypeAnimations = {{
    {6, "Action/dz_sh/px_hl.csb", {0, 42}, {43, 55}},
    {9, "Action/dz_sh/px_hjths.csb", {0, 70}, {71, 85}},
    {7, "Action/dz_sh/px_jg.csb", {0, 50}, {55, 69}},
    {5, "Action/dz_sh/px_th.csb", {0, 70}, {71, 85}},
}};

namespace {
const char* const kLayoutFile = "DZGongpaiNode.csb";
const char* const kHighlightFile = "Action/dz_sh/zhongjiangpai.csb";
// The getters return references, so the "nothing here" answer has to be an object that outlives
// the call.
const LayoutAnimation kNoAnimation;

// The picture of a card code from the server; the back for a code outside the table.
const std::string& boardCardPicture(int card) {
    // The code is replaced by the back before it becomes an index, so a bad number from the server
    // never reaches the table.
    if (!isValidCardCode(card)) {
        engine::log("Texas board: card code %d shown as the back", card);
        card = kCardCodeBack;
    }
    return CardPicTable[static_cast<size_t>(card)];
}

// The 3D turn of the flip: about the vertical axis, from `start` by 90 degrees.
engine::OrbitCamera* quarterTurn(float start) {
    // Start 0 turns from flat to edge-on (0 to 90 degrees); start 270 turns from edge-on back to
    // flat (270 to 360).
    return engine::OrbitCamera::create(DZUIGongpaiNode::kFlipHalf, 1, 0, start, 90, 0, 0);
}
}  // namespace

bool DZUIGongpaiNode::init() {
    if (!engine::Node::init()) return false;
    root_ = engine::LayoutLoader::createNode(kLayoutFile);
    if (!root_) {
        engine::log("Texas board: %s did not load, the board stays empty", kLayoutFile);
        // An empty root keeps root_ non-null for the child lookups below and for showCardType(),
        // which adds animations to it.
        root_ = engine::Node::create();
    }
    addChild(root_);
    engine::Node* panel = root_->getChildByName("Panel_gongpai");
    for (int i = 0; i < kSlotCount; ++i) {
        engine::Node* slot = panel ? panel->getChildByTag(kFirstSlotTag + i) : nullptr;
        if (!slot) continue;
        slots_[i] = slot;
        cards_[i] = dynamic_cast<Sprite*>(slot->getChildByName("Sprite_card"));
        frames_[i] = dynamic_cast<Sprite*>(slot->getChildByName("Sprite_frame"));
        if (!frames_[i]) continue;
        LayoutAnimation& glow = highlights_[i];
        glow = loadLayoutAnimation(kHighlightFile, kHighlight);
        if (!glow.node) continue;
        const engine::Size& size = frames_[i]->getContentSize();
        glow.node->setPosition(size.width / 2, size.height / 2);
        frames_[i]->addChild(glow.node);
        // The glow loops from the start, even under a hidden frame. As the frame's child it is
        // seen only while the frame is, so showCardLight() needs to switch the frame alone.
        glow.play(kClipOpen, true);
    }
    cardType_ = dynamic_cast<Sprite*>(root_->getChildByName("Sprite_cardType"));
    reset();
    return true;
}

bool DZUIGongpaiNode::checkSlot(int slot, const char* what) const {
    if (slot >= 0 && slot < kSlotCount) return true;
    engine::log("Texas board: %s of slot %d ignored (slots 0 to 4)", what, slot);
    return false;
}

engine::Node* DZUIGongpaiNode::getSlot(int slot) const {
    return slot >= 0 && slot < kSlotCount ? slots_[slot] : nullptr;
}
Sprite* DZUIGongpaiNode::getCardSprite(int slot) const {
    return slot >= 0 && slot < kSlotCount ? cards_[slot] : nullptr;
}
Sprite* DZUIGongpaiNode::getFrameSprite(int slot) const {
    return slot >= 0 && slot < kSlotCount ? frames_[slot] : nullptr;
}
const LayoutAnimation& DZUIGongpaiNode::getHighlight(int slot) const {
    return slot >= 0 && slot < kSlotCount ? highlights_[slot] : kNoAnimation;
}
const LayoutAnimation& DZUIGongpaiNode::getTypeAnimation(int type) const {
    for (size_t i = 0; i < kTypeAnimations.size(); ++i)
        if (kTypeAnimations[i].type == type) return typeAnimations_[i];
    return kNoAnimation;
}

void DZUIGongpaiNode::reset() {
    for (int i = 0; i < kSlotCount; ++i) {
        // Ended first, because a flip still running would show the card again after it is hidden
        // here.
        endFlip(i);
        if (Sprite* card = cards_[i]) {
            card->stopAllActions();
            card->setVisible(false);
            card->setRotation3D(engine::Vec3(0, 0, 0));
            card->setPosition(origins_[i]);
        }
        if (Sprite* frame = frames_[i]) {
            frame->setVisible(false);
            frame->setPosition(origins_[i]);
        }
    }
    if (cardType_) cardType_->setVisible(false);
    for (const LayoutAnimation& animation : typeAnimations_)
        if (animation.node) animation.node->setVisible(false);
}

// The flip's whole sequence runs on the card back, so removing the back with cleanup also stops
// the part aimed at the card. The card may be left half turned, hence the rotation to 0. Its
// visibility is left alone: a flip cut in its first half leaves the card hidden, and the callers
// set visibility afterwards.
void DZUIGongpaiNode::endFlip(int slot) {
    engine::Node* holder = slots_[slot];
    if (!holder) return;
    while (engine::Node* back = holder->getChildByTag(kFlipBackTag)) back->removeFromParentAndCleanup(true);
    if (Sprite* card = cards_[slot]) {
        card->stopAllActions();
        card->setRotation3D(engine::Vec3(0, 0, 0));
    }
}

Sprite* DZUIGongpaiNode::putCard(int slot, int card, const char* what, bool shown) {
    if (!checkSlot(slot, what)) return nullptr;
    Sprite* sprite = cards_[slot];
    if (!sprite) return nullptr;
    endFlip(slot);
    sprite->setSpriteFrame(boardCardPicture(card));
    sprite->setVisible(shown);
    return sprite;
}

void DZUIGongpaiNode::showGongpai(int slot, int card) { putCard(slot, card, "card", true); }

// The card gets its picture at once but stays hidden until the back is edge-on. Back 0 to 90
// degrees takes 0.2 s, card 270 to 360 another 0.2 s, so the flip ends after 0.4 s.
void DZUIGongpaiNode::showGongpaiAction(int slot, int card) {
    Sprite* sprite = putCard(slot, card, "flip", false);
    if (!sprite) return;
    Sprite* back = Sprite::createWithSpriteFrameName(CardPicTable[kCardCodeBack]);
    // An empty sprite still carries the sequence; without it the card would stay hidden.
    if (!back) back = Sprite::create();
    back->setTag(kFlipBackTag);
    back->setPosition(sprite->getPosition());
    slots_[slot]->addChild(back);
    auto* faceUp = engine::Sequence::create(engine::Show::create(), quarterTurn(270));
    auto* done = engine::CallFuncN::create([this](engine::Node* n) { ActionCallback(n); });
    // The targeted action lets the back's sequence turn the card, which keeps both halves in one
    // chain that endFlip() can cancel. The back is removed last, since it runs the chain.
    back->runAction(engine::Sequence::create(quarterTurn(0), engine::Hide::create(),
                                             engine::TargetedAction::create(sprite, faceUp), done));
}

void DZUIGongpaiNode::ActionCallback(engine::Node* node) {
    if (node) node->removeFromParentAndCleanup(true);
}

void DZUIGongpaiNode::showCardLight(int slot, bool on) {
    if (!checkSlot(slot, "highlight")) return;
    if (Sprite* frame = frames_[slot]) frame->setVisible(on);
}

void DZUIGongpaiNode::showCardType(int type) {
    if (type < 0 || type >= kHandTypeCount) {
        engine::log("Texas board: no picture for hand type %d", type);
        return;
    }
    if (cardType_) {
        cardType_->setSpriteFrame(resultTypePicture(type));
        cardType_->setVisible(true);
    }
    for (size_t i = 0; i < kTypeAnimations.size(); ++i) {
        const TypeAnimation& row = kTypeAnimations[i];
        if (row.type != type) continue;
        LayoutAnimation& animation = typeAnimations_[i];
        // Loaded once per type. After a failed load the node stays null, so the next call tries
        // again; the picture set above shows either way.
        if (!animation.node) {
            animation = loadLayoutAnimation(row.file, row.open, row.close);
            if (!animation.node) return;
            root_->addChild(animation.node, -1);
        }
        // Needed for a reused node, which reset() has hidden.
        animation.node->setVisible(true);
        animation.play(kClipOpen, false);
    }
}
