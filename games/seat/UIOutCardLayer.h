// The seat games' deal layers on the shared ones of games/cards/SeatOutCardLayer.h: the queue
// variant for show hand, jinhua, niuniu and three-card points, the end points for Texas hold'em.
#pragma once

#include <vector>

#include "games/cards/SeatOutCardLayer.h"

class SHUIOutCardLayer : public SeatQueueOutCardLayer {
public:
    ENGINE_CREATE_FUNC(SHUIOutCardLayer)
    static const OutCardTiming kTiming;
    SHUIOutCardLayer() : SeatQueueOutCardLayer(kTiming) {}
};

class JHUIOutCardLayer : public SeatQueueOutCardLayer {
public:
    ENGINE_CREATE_FUNC(JHUIOutCardLayer)
    static const OutCardTiming kTiming;
    JHUIOutCardLayer() : SeatQueueOutCardLayer(kTiming) {}
};

class NNUIOutCardLayer : public SeatQueueOutCardLayer {
public:
    ENGINE_CREATE_FUNC(NNUIOutCardLayer)
    static const OutCardTiming kTiming;
    NNUIOutCardLayer() : SeatQueueOutCardLayer(kTiming) {}
};

class YEUIOutCardLayer : public SeatQueueOutCardLayer {
public:
    ENGINE_CREATE_FUNC(YEUIOutCardLayer)
    static const OutCardTiming kTiming;
    YEUIOutCardLayer() : SeatQueueOutCardLayer(kTiming) {}
};

// Texas hold'em: the card flies at half scale, anchored at its lower-left corner, `delay` + 0.12 s
// after the call, for 0.2 s; the scene shows the real card itself.
class DZUIOutCardLayer : public SeatOutCardLayer {
public:
    ENGINE_CREATE_FUNC(DZUIOutCardLayer)
    static constexpr float kExtraDelay = 0.12f;
    static constexpr float kMoveTime = 0.2f;
    static const char* const kSound;

    void addEndpoint(engine::Vec2& point) { endPoints_.push_back(point); }
    // The point of that index in the order of adding since the last reset; an index outside them
    // logs and gives the start point (a copy of it: changing it changes nothing).
    engine::Vec2& getEndPoint(int index);
    size_t getEndPointCount() const { return endPoints_.size(); }
    void executeAction(engine::Vec2& end, float delay);
    void reset() { endPoints_.clear(); }

    void actionBeforeCallBack(engine::Node* flyingCard);
    void actionAfterCallBack(engine::Node* flyingCard);

private:
    std::vector<engine::Vec2> endPoints_;
    engine::Vec2 outside_;
};
