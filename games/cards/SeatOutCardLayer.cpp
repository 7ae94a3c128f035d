/*
 * Plays the deal by flying temporary card backs to the places of real cards. The scene queues the
 * real sprites, and executeAction turns the whole queue into delayed actions at once, so no later
 * call drives the deal. Each copy plays the sound as it leaves and sends the event as it lands,
 * while the real card shows itself by an action of its own.
 */
#include "games/cards/SeatOutCardLayer.h"

#include "core/audio/GameAudio.h"
#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "resources/ResourceTables.h"

const char* const kOutCardEndEvent = "CUSTOM_EVENT_OUTCARD_END";

using engine::Node;
using engine::Vec2;

SeatOutCardLayer::~SeatOutCardLayer() {
    if (!engine::Director::getInstanceIfAlive()) return;  // nothing runs any more
    // The callbacks of the flying cards hold a plain pointer to this layer, so they must not run
    // after it.
    for (Node* child : getChildren()) child->stopAllActions();
}

engine::Sprite* SeatOutCardLayer::addFlyingCard() {
    engine::Sprite* card = engine::Sprite::createWithSpriteFrameName(CardPicTable[kCardCodeBack]);
    if (!card) {
        engine::log("deal layer: no card back, the card flies unseen");
        return nullptr;
    }
    // Stays hidden at the start point until actionBeforeCallback, or all waiting cards would show
    // there from the beginning.
    card->setVisible(false);
    card->setPosition(startPoint_);
    addChild(card);
    return card;
}

// --- queue variant ----------------------------------------------------------------------------

void SeatQueueOutCardLayer::addObject(engine::Sprite* card) {
    if (!card) {
        engine::log("deal layer: no card to queue");
        return;
    }
    queue_.emplace_back(card);
}

void SeatQueueOutCardLayer::reset() { queue_.clear(); }

void SeatQueueOutCardLayer::executeAction() {
    for (size_t i = 0; i < queue_.size(); ++i) {
        engine::Sprite* card = queue_[i].get();
        const float k = static_cast<float>(i);
        // With a pause of 0.1 and a move of 0.2, card 0 leaves at 0.1 and lands at 0.3; card 1
        // leaves at 0.4 and lands at 0.6.
        const float departure = (k + 1) * timing_.pause + k * timing_.move;
        const float landing = (k + 1) * timing_.pause + (k + 1) * timing_.move;

        // The card's place on this layer: its position in the hand's layout root plus the hand
        // node's position in the table's card layer, which lies at the scene's origin like this one.
        Node* grandparent = card->getParent() ? card->getParent()->getParent() : nullptr;
        if (!grandparent) {
            engine::log("deal layer: card %zu is not in a hand on the table, it only shows", i);
        } else if (engine::Sprite* flying = addFlyingCard()) {
            const Vec2 destination = card->getPosition() + grandparent->getPosition();
            flying->runAction(engine::Sequence::create(
                engine::DelayTime::create(departure),
                engine::CallFuncN::create([this](Node* n) { actionBeforeCallback(n); }),
                engine::MoveTo::create(timing_.move, destination),
                engine::CallFuncN::create([this](Node* n) { actionAfterCallback(n); })));
        }
        // Set on the real card even when no copy flies for it, so the card still appears on time;
        // only the sound and the landing event are missing then.
        card->runAction(engine::Sequence::create(
            engine::DelayTime::create(landing),
            engine::CallFuncN::create(&SeatQueueOutCardLayer::showCardCallback)));
    }
    // The deal goes on, since its steps are already actions on the cards; a second call will not
    // fly them again.
    reset();
}

void SeatQueueOutCardLayer::actionBeforeCallback(Node* flyingCard) {
    flyingCard->setVisible(true);
    GameAudio::getInstance()->playEffect(timing_.sound, false);
}

void SeatQueueOutCardLayer::actionAfterCallback(Node* flyingCard) {
    flyingCard->removeFromParentAndCleanup(true);
    getEventDispatcher()->dispatchCustomEvent(kOutCardEndEvent);
}

void SeatQueueOutCardLayer::showCardCallback(Node* card) { card->setVisible(true); }
