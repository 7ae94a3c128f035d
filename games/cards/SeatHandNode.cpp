/*
 * Wraps a loaded layout as a hand of cards and reaches its parts by tag or name at each use,
 * keeping only the root. A derived hand runs buildLayout first; the animations and card changes
 * then work on that root.
 */
#include "games/cards/SeatHandNode.h"

#include "engine/base/Log.h"
#include "engine/loader/LayoutLoader.h"
#include "resources/ResourceTables.h"

void SeatHandNode::buildLayout(const std::string& file) {
    root_ = engine::LayoutLoader::createNode(file);
    if (!root_) {
        engine::log("hand node: %s did not load, the hand stays empty", file.c_str());
        root_ = engine::Node::create();
    }
    addChild(root_);
    // Hidden but not removed: the two sprites mark places whose positions addAnimationAt reads
    // later.
    for (const char* name : {"Sprite_bg", "Sprite_result"})
        if (engine::Node* n = root_->getChildByName(name)) n->setVisible(false);
}

LayoutAnimation SeatHandNode::addAnimation(const std::string& file, FrameRange open, FrameRange close) {
    return addAnimationAt("Sprite_bg", file, open, close);
}

LayoutAnimation SeatHandNode::addBadge(const std::string& file, FrameRange open, FrameRange close) {
    return addAnimationAt("Sprite_result", file, open, close);
}

LayoutAnimation SeatHandNode::addAnimationAt(const char* place, const std::string& file, FrameRange open,
                                             FrameRange close) {
    LayoutAnimation animation = loadLayoutAnimation(file, open, close);
    if (animation.node) {
        // Reads root_ without a check, so buildLayout must have run before.
        engine::Node* at = root_->getChildByName(place);
        if (at) animation.node->setPosition(at->getPosition());
        root_->addChild(animation.node);
    }
    return animation;
}

engine::Sprite* SeatHandNode::getSpriteCard(int index) const {
    if (index < 0 || index >= cardCount_) {
        engine::log("hand node: no card %d (a hand of %d)", index, cardCount_);
        return nullptr;
    }
    // Card 4 is looked up as tag 105. The result is also nullptr, this time without a log line,
    // when no child or one that is not a sprite has the tag.
    return root_ ? dynamic_cast<engine::Sprite*>(root_->getChildByTag(kFirstCardTag + index)) : nullptr;
}

void SeatHandNode::setCard(int index, int code) {
    engine::Sprite* card = getSpriteCard(index);
    const std::string& picture = cardPicture(code);
    if (card && !picture.empty()) card->setSpriteFrame(picture);
}

void SeatHandNode::showCard(int index, bool visible) {
    if (engine::Sprite* card = getSpriteCard(index)) card->setVisible(visible);
}
