// One fish: an animated sprite with a type, a serial, a body that bullets touch, and one of four
// ways across the screen (FISHWorld's paths). The fish layer makes every fish; a fish at the end of
// its path removes itself through FISHFishesLayer::removeFish.
#pragma once

#include "engine/scene/Sprite.h"

class FISHFishes : public engine::Sprite {
public:
    // nullptr when the picture is missing.
    static FISHFishes* create(int type, int serial);
    virtual bool initWithTypeAndSerial(int type, int serial);

    virtual int getisBeSend() const { return isBeSend_; }
    virtual void setisBeSend(int v) { isBeSend_ = v; }
    virtual int getFishTypeID() const { return fishTypeID_; }
    virtual void setFishTypeID(int v) { fishTypeID_ = v; }
    virtual int getFishSerialNum() const { return fishSerialNum_; }
    virtual void setFishSerialNum(int v) { fishSerialNum_ = v; }
    virtual int getisActionDone() const { return isActionDone_; }
    virtual void setisActionDone(int v) { isActionDone_ = v; }

    // The body, a random outside point, the swimming animation.
    void initFish();
    void setFishPhysicsBody();
    void setFishSwimming();
    // The path the spawner gives a fish of this type (FISHWorld's pickSwimPath and planSwimPath).
    void fishSwimCommon();

    const char* getDescriptionType() const override { return "Fish"; }
    void describeExtra(std::ostream& out) const override;

    FISHFishes() = default;

private:
    int isBeSend_ = 0;
    int fishTypeID_ = 0;
    int fishSerialNum_ = 0;
    int isActionDone_ = 0;
};
