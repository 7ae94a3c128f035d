// Every fish on the screen: the weighted spawner (every 0.6 s while it runs), the two fish lines,
// the seven formations played after background changes, serials from 1 for every fish made here,
// the look-up by serial for judgements, and the hand-over of caught fish to the dying layer.
//
// A fish is removed once: a second removeFish or removeBeCatchedFish for it does nothing.
#pragma once

#include <vector>

#include "engine/scene/Scene.h"

class FISHDieFishLayer;
class FISHFishes;

class FISHFishesLayer : public engine::Layer {
public:
    static constexpr float kSpawnInterval = 0.6f;

    static FISHFishesLayer* create();
    bool init() override;
    ~FISHFishesLayer() override;

    void StartShoot();
    void StopShoot();
    bool isShooting() const;
    // A new fish of the type with the next serial, at a random outside point, swimming in place.
    FISHFishes* fishCreater(int type);
    FISHFishes* GetFishByFishID(int serial) const;
    // The end-of-path removal: takes the fish's layer from the fish itself.
    static void removeFish(FISHFishes* fish);
    void removeBeCatchedFish(FISHFishes* fish);
    void removeAllFish();
    // The position of a random listed fish; false when there is none.
    bool getRandomFishPos(engine::Vec2& position) const;
    // Starts the next formation; its length in seconds.
    float shoalCreater(int ignored);

    void fishRandomCreater(float dt);
    void fishesList1();
    void fishesList2();

    const std::vector<FISHFishes*>& getFishList() const { return fishList_; }
    int getNextSerial() const { return nextSerial_; }
    int getShoalIndex() const { return shoalIndex_; }
    FISHDieFishLayer* getDieFishLayer() const { return dieFishLayer_; }

    FISHFishesLayer() = default;

private:
    void forget(FISHFishes* fish);
    float fishesShoal1();
    float fishesShoal2();
    float fishesShoal3();
    float fishesShoal4();
    float fishesShoal5();
    float fishesShoal7();
    float fishesShoal8();
    void fishesShoal8CallBack();

    int ringFishIndex_ = 0;
    int ringIndex_ = 0;
    FISHDieFishLayer* dieFishLayer_ = nullptr;
    int totalWeight_ = 0;
    std::vector<FISHFishes*> fishList_;
    int nextSerial_ = 1;
    int shoalIndex_ = 0;
};
