// Frame animation: an Animation is a list of frames, each shown for a number of delay units of
// delayPerUnit seconds, played a number of times (loops; -1 or any negative count: without end);
// Animate is the action that plays it on a node.
//
// The frames are opaque engine objects (the sprite frames of a sprite, say), retained by the
// animation. Animate shows them through the FrameDisplay interface of its node; a node that does
// not implement it is left alone (the action still takes its time). With restoreOriginalFrame the
// node gets back, when the action ends or is stopped, the frame it showed when the action started.
#pragma once

#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Ref.h"

namespace engine {

class Node;

// What a node that can show animation frames (the sprite) implements.
class FrameDisplay {
public:
    virtual ~FrameDisplay() = default;
    virtual void applyAnimationFrame(Ref* frame) = 0;
    virtual Ref* currentAnimationFrame() const = 0;
};

class AnimationFrame : public Ref {
public:
    static AnimationFrame* create(Ref* frame, float delayUnits = 1);
    bool initWithFrame(Ref* frame, float delayUnits);
    AnimationFrame* clone() const { return create(frame_.get(), delayUnits_); }

    Ref* getFrame() const { return frame_.get(); }
    void setFrame(Ref* frame) { frame_ = frame; }
    float getDelayUnits() const { return delayUnits_; }
    void setDelayUnits(float units) { delayUnits_ = units; }

    AnimationFrame() = default;

private:
    RefPtr<Ref> frame_;
    float delayUnits_ = 1;
};

class Animation : public Ref {
public:
    static constexpr int LOOP_FOREVER = -1;

    static Animation* create();
    static Animation* create(const std::vector<AnimationFrame*>& frames, float delayPerUnit, int loops = 1);
    // One delay unit per frame: each frame shows for delay seconds.
    static Animation* createWithSpriteFrames(const std::vector<Ref*>& frames, float delay = 0, int loops = 1);
    bool initWithFrames(const std::vector<AnimationFrame*>& frames, float delayPerUnit, int loops);
    Animation* clone() const;

    // Appends a frame of one delay unit (nullptr is ignored).
    void addSpriteFrame(Ref* frame);
    void addFrame(AnimationFrame* frame);
    std::vector<AnimationFrame*> getFrames() const;
    size_t getFrameCount() const { return frames_.size(); }
    AnimationFrame* getFrameAt(size_t index) const { return frames_[index].get(); }

    float getDelayPerUnit() const { return delayPerUnit_; }
    void setDelayPerUnit(float seconds) { delayPerUnit_ = seconds; }
    float getTotalDelayUnits() const;
    // Length of one loop in seconds.
    float getDuration() const { return getTotalDelayUnits() * delayPerUnit_; }
    int getLoops() const { return loops_; }
    void setLoops(int loops) { loops_ = loops; }
    bool isLoopingForever() const { return loops_ < 0; }
    bool getRestoreOriginalFrame() const { return restoreOriginalFrame_; }
    void setRestoreOriginalFrame(bool restore) { restoreOriginalFrame_ = restore; }

    Animation() = default;

private:
    std::vector<RefPtr<AnimationFrame>> frames_;
    float delayPerUnit_ = 0;
    int loops_ = 1;
    bool restoreOriginalFrame_ = false;
};

// Plays an animation: its duration is one loop times the loops (a zero loop count plays once). An
// animation looping without end never ends when run on its own (as a part of a sequence it plays
// one loop). applyAnimationFrame is called when the frame to show changes.
class Animate : public ActionInterval {
public:
    static Animate* create(Animation* animation);
    bool initWithAnimation(Animation* animation);

    Animate* clone() const override;
    // The frames in reverse order.
    Animate* reverse() const override;
    bool isDone() const override;
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    void update(float t) override;
    void stop() override;

    Animation* getAnimation() const { return animation_.get(); }

    Animate() = default;

private:
    // Shows the frame at a time measured in loops (2.5: the middle of the third loop).
    void showAt(float loops);

    RefPtr<Animation> animation_;
    std::vector<float> splitTimes_;  // start of each frame as a fraction of a loop
    unsigned loops_ = 1;
    FrameDisplay* display_ = nullptr;
    RefPtr<Ref> originalFrame_;
    long shownFrame_ = -1;
};

}  // namespace engine
