/*
 * Builds frame lists and plays them on a node as a timed action. Animate turns the delay units of
 * an Animation into split times, the fraction of a loop at which each frame starts. While it runs,
 * update() for counted loops and step() for endless ones reduce time to a position in loops and
 * hand it to showAt(). That looks up the frame and passes it to the FrameDisplay found by
 * startWithTarget(), until stop() lets go of it.
 */
#include "engine/actions/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/ActionSupport.h"
#include "engine/scene/Node.h"

namespace engine {

using actions_detail::autoreleasedIf;

// --- AnimationFrame ---------------------------------------------------------------------------

AnimationFrame* AnimationFrame::create(Ref* frame, float delayUnits) {
    auto* f = new AnimationFrame();
    return autoreleasedIf(f, f->initWithFrame(frame, delayUnits));
}

bool AnimationFrame::initWithFrame(Ref* frame, float delayUnits) {
    if (!frame) return false;
    frame_ = frame;
    delayUnits_ = delayUnits;
    return true;
}

// --- Animation --------------------------------------------------------------------------------

Animation* Animation::create() { return create({}, 0, 1); }

Animation* Animation::create(const std::vector<AnimationFrame*>& frames, float delayPerUnit, int loops) {
    auto* a = new Animation();
    return autoreleasedIf(a, a->initWithFrames(frames, delayPerUnit, loops));
}

Animation* Animation::createWithSpriteFrames(const std::vector<Ref*>& frames, float delay, int loops) {
    Animation* a = create({}, delay, loops);
    for (Ref* f : frames) a->addSpriteFrame(f);
    return a;
}

bool Animation::initWithFrames(const std::vector<AnimationFrame*>& frames, float delayPerUnit, int loops) {
    frames_.clear();
    for (AnimationFrame* f : frames) addFrame(f);
    delayPerUnit_ = delayPerUnit;
    loops_ = loops;
    return true;
}

// The frame objects are copied, so a delay can be changed on the copy alone; the engine objects
// they hold are shared.
Animation* Animation::clone() const {
    std::vector<AnimationFrame*> copies;
    for (const auto& f : frames_) copies.push_back(f->clone());
    Animation* a = create(copies, delayPerUnit_, loops_);
    a->setRestoreOriginalFrame(restoreOriginalFrame_);
    return a;
}

void Animation::addSpriteFrame(Ref* frame) {
    if (frame) addFrame(AnimationFrame::create(frame, 1));
}

void Animation::addFrame(AnimationFrame* frame) {
    if (frame) frames_.emplace_back(frame);
}

std::vector<AnimationFrame*> Animation::getFrames() const {
    std::vector<AnimationFrame*> result;
    for (const auto& f : frames_) result.push_back(f.get());
    return result;
}

float Animation::getTotalDelayUnits() const {
    float units = 0;
    for (const auto& f : frames_) units += f->getDelayUnits();
    return units;
}

// --- Animate ----------------------------------------------------------------------------------

Animate* Animate::create(Animation* animation) {
    auto* a = new Animate();
    return autoreleasedIf(a, a->initWithAnimation(animation));
}

bool Animate::initWithAnimation(Animation* animation) {
    if (!animation) return false;
    animation_ = animation;
    splitTimes_.clear();
    const float total = animation->getTotalDelayUnits();
    float units = 0;
    for (AnimationFrame* f : animation->getFrames()) {
        // Units 1, 2, 1 give split times 0, 0.25, 0.75. A total of 0 puts every frame at 0 instead
        // of dividing by it.
        splitTimes_.push_back(total > 0 ? units / total : 0);
        units += f->getDelayUnits();
    }
    // Zero and negative counts become 1, so an endless animation gets the duration of a single
    // loop, which step() uses as its period.
    loops_ = animation->getLoops() > 0 ? static_cast<unsigned>(animation->getLoops()) : 1;
    return ActionInterval::initWithDuration(animation->getDuration() * static_cast<float>(loops_));
}

Animate* Animate::clone() const { return create(animation_->clone()); }

Animate* Animate::reverse() const {
    // The reversed animation holds the same frame objects, so each keeps its delay: units 1, 2, 3
    // play as 3, 2, 1.
    std::vector<AnimationFrame*> frames = animation_->getFrames();
    std::reverse(frames.begin(), frames.end());
    Animation* back = Animation::create(frames, animation_->getDelayPerUnit(), animation_->getLoops());
    back->setRestoreOriginalFrame(animation_->getRestoreOriginalFrame());
    return create(back);
}

bool Animate::isDone() const { return !animation_->isLoopingForever() && ActionInterval::isDone(); }

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    display_ = dynamic_cast<FrameDisplay*>(target);
    originalFrame_ = display_ && animation_->getRestoreOriginalFrame() ? display_->currentAnimationFrame() : nullptr;
    // Matches no frame, so the first one looked up counts as a change, even frame 0 on a second
    // run.
    shownFrame_ = -1;
}

void Animate::step(float dt) {
    if (!animation_->isLoopingForever()) {
        ActionInterval::step(dt);
        return;
    }
    // Without end: the frame follows the time run so far.
    elapsed_ += dt;
    // With a 0.4 s loop, 1.0 s elapsed leaves 0.2 s, so 0.5 of a loop is passed on. A zero
    // duration is skipped, as it cannot be a divisor.
    if (duration_ > 0) showAt(static_cast<float>(std::fmod(elapsed_, static_cast<double>(duration_)) / duration_));
}

// Here t spans all loops: 0.5 of 3 loops is 1.5, the middle of the second.
void Animate::update(float t) { showAt(t * static_cast<float>(loops_)); }

void Animate::showAt(float loops) {
    if (!display_ || splitTimes_.empty()) return;
    float within = loops - std::floor(loops);
    // The end of the last loop shows the last frame (not the first of a loop that never comes).
    if (loops >= static_cast<float>(loops_)) within = 1;
    // For a time below 0, floor() would turn -0.2 into 0.8 and show a late frame.
    if (loops < 0) within = 0;
    // The frame to show is the one before the first split past the time: with splits 0, 0.25, 0.75
    // and a time of 0.5 that split has index 2, hence frame 1.
    auto after = std::upper_bound(splitTimes_.begin(), splitTimes_.end(), within + actionTimeTolerance(0));
    long frame = static_cast<long>(after - splitTimes_.begin()) - 1;
    if (frame == shownFrame_) return;
    shownFrame_ = frame;
    display_->applyAnimationFrame(animation_->getFrameAt(static_cast<size_t>(frame))->getFrame());
}

void Animate::stop() {
    // originalFrame_ is empty when no restore was asked for or the node had no frame at the start;
    // the last frame shown then stays.
    if (display_ && originalFrame_) display_->applyAnimationFrame(originalFrame_.get());
    display_ = nullptr;
    originalFrame_.reset();
    ActionInterval::stop();
}

}  // namespace engine
