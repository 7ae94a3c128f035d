/*
 * Shows cards as plain sprites: a played set as an overlapping row, and three bottom cards at
 * places taken from a layout. outCard drops the old sprites, creates new ones and has
 * calculatePosition size the layer and place them, so the anchor chosen in init decides which side
 * stays put as the width grows. The bottom card node builds its sprites once in init and
 * afterwards changes their value and visibility.
 */
#include "games/dizhu/DDZCardOutList.h"

#include <cstdio>

#include "engine/base/Log.h"
#include "engine/loader/LayoutLoader.h"

namespace DDZ {

using engine::Vec2;

DDZCardOutList* DDZCardOutList::create(int direction) { return engine::createWithInit<DDZCardOutList>(direction); }

bool DDZCardOutList::init(int direction) {
    if (!Layer::init()) return false;
    ignoreAnchorPointForPosition(false);
    setContentSize(engine::Size(0, 0));
    direction_ = direction;
    this->direction(direction);
    return true;
}

void DDZCardOutList::direction(int direction) {
    switch (direction) {
        case DDZ_LIST_LEFT: setAnchorPoint(Vec2(0, 0)); break;
        case DDZ_LIST_CENTER: setAnchorPoint(Vec2(0.5f, 0)); break;
        case DDZ_LIST_RIGHT: setAnchorPoint(Vec2(1, 0)); break;
        default: break;
    }
}

void DDZCardOutList::outCard(const std::vector<BYTE>& cards) {
    removeAllCard();
    for (size_t i = 0; i < cards.size(); ++i) {
        DDZPokerCard* card = DDZPokerCard::create(cards[i]);
        if (!card) continue;
        card->setScale(kScale);
        // The list index serves as z-order and tag, so a later card covers an earlier one. A
        // skipped byte leaves a gap here but none in the positions, which count cards_.
        addChild(card, int(i), int(i));
        cards_.push_back(card);
    }
    if (!cards_.empty()) calculatePosition();
}

void DDZCardOutList::removeAllCard() {
    for (DDZPokerCard* c : cards_) c->removeFromParentAndCleanup(true);
    cards_.clear();
}

void DDZCardOutList::calculatePosition() {
    const size_t n = cards_.size();
    if (n == 0) return;
    const float w = cards_[0]->getContentSize().width * cards_[0]->getScaleX();
    const float h = cards_[0]->getContentSize().height * cards_[0]->getScaleY();
    const bool rows = direction_ != DDZ_LIST_CENTER;
    // Side seats wrap after 12 cards, the centre row does not. With 15 cards the width is 11 * 25
    // + w, and the last card, i = 14, lands in column 2 of row 1 at x = half + 50, y = -70. The
    // early return on n == 0 keeps across - 1 from wrapping around.
    const size_t across = rows && n > size_t(kRowCards) ? size_t(kRowCards) : n;
    setContentSize(engine::Size(float(across - 1) * kStep + w, h));
    const float half = w * 0.5f;
    for (size_t i = 0; i < n; ++i) {
        DDZPokerCard* c = cards_[i];
        c->setAnchorPoint(Vec2(0.5f, 0));
        if (rows) {
            c->setPosition(Vec2(half + kStep * float(i % kRowCards), -kRowStep * float(i / kRowCards)));
        } else {
            c->setPosition(Vec2(half + kStep * float(i), 0));
        }
    }
}

bool DDZCardDipaiNode::init() {
    if (!Node::init()) return false;
    engine::Node* root = engine::LayoutLoader::createNode("DDZCardDipaiNode.csb");
    if (!root) {
        engine::log("dou dizhu bottom cards: DDZCardDipaiNode.csb did not load");
        // With this empty root the name lookups below find nothing, so the cards keep their
        // initial position.
        root = engine::Node::create();
    }
    addChild(root);
    for (int i = 0; i < 3; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "Node_cardpos%d", i);
        DDZPokerCard* card = DDZPokerCard::create(0);
        if (!card) return false;
        card->setScale(kScale);
        if (engine::Node* at = root->getChildByName(name)) card->setPosition(at->getPosition());
        addChild(card);
        cards_[i] = card;
    }
    resetDefault();
    return true;
}

void DDZCardDipaiNode::resetDefault() {
    for (DDZPokerCard* c : cards_) {
        c->setCardValue(0);
        c->setVisible(false);
    }
}

void DDZCardDipaiNode::setDipai(int index, BYTE card) {
    DDZPokerCard* c = getCard(index);
    if (!c) {
        engine::log("dou dizhu bottom cards: index %d outside 0..2", index);
        return;
    }
    c->setVisible(true);
    c->setCardValue(card);
}

}  // namespace DDZ
