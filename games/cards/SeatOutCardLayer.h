// The deal layers of the card tables (the seat tables and banker niuniu): a transparent layer over
// the table on which a face-down card flies from the dealer's spot (the start point) to each place
// where a card is dealt, with the game's deal sound.
//
// Two variants:
// - the queue: the scene queues the real card sprites in deal order (addObject) and starts the
//   whole deal with executeAction(); card k leaves at (k + 1) x pause + k x move seconds, lands
//   move seconds later, and the real card shows at that moment. Each landing dispatches the custom
//   event "CUSTOM_EVENT_OUTCARD_END".
// - the end points: the scene registers destinations and flies each card itself with a delay of
//   its choosing; the layer shows no real card and sends no event (games/seat/UIOutCardLayer.h).
#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

// Dispatched by the queue variant each time a flying card lands.
extern const char* const kOutCardEndEvent;

// What the start point is for both variants.
class SeatOutCardLayer : public engine::Layer {
public:
    virtual engine::Vec2 getStartPoint() const { return startPoint_; }
    virtual void setStartPoint(engine::Vec2 point) { startPoint_ = point; }

    bool init() override { return engine::Layer::init(); }
    // Cards still flying stop with the layer.
    ~SeatOutCardLayer() override;

protected:
    // A hidden card back at the start point on this layer; nullptr (logged) when the card-back
    // frame is not in the cache.
    engine::Sprite* addFlyingCard();

    engine::Vec2 startPoint_;
};

// The timing and sound of one game's queue deal.
struct OutCardTiming {
    const char* sound;
    float pause;  // between one card's landing and the next one's departure
    float move;   // flight time of one card
};

class SeatQueueOutCardLayer : public SeatOutCardLayer {
public:
    // Appends a card to the queue. The card should be hidden: it shows when its copy lands.
    void addObject(engine::Sprite* card);
    // Starts the flight of every queued card and empties the queue. Returns at once.
    void executeAction();
    // Empties the queue.
    void reset();

    void actionBeforeCallback(engine::Node* flyingCard);
    void actionAfterCallback(engine::Node* flyingCard);
    // Runs on the real card, which may outlive the layer.
    static void showCardCallback(engine::Node* card);

    const OutCardTiming& getTiming() const { return timing_; }
    size_t getQueueSize() const { return queue_.size(); }

protected:
    explicit SeatQueueOutCardLayer(const OutCardTiming& timing) : timing_(timing) {}

private:
    OutCardTiming timing_;
    // Kept alive while queued, so that a card dropped by its hand before the deal starts is not
    // read after it is gone.
    std::vector<engine::RefPtr<engine::Sprite>> queue_;
};
