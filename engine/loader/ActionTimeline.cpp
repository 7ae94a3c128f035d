/*
 * Moves a play head, counted in frames, by elapsed time and writes the key values found there onto
 * the nodes under the action's target. Starting a play sets the range and shows its first frame;
 * from then on step() advances the head, applies the tracks and runs the callbacks, which may
 * themselves start another play. playSerial_ goes up with each new play or jump, so code that has
 * just run a callback can tell that its own play is over and must leave the state alone. The key
 * data is shared and read-only.
 */
#include "engine/loader/ActionTimeline.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

namespace engine {
namespace {

// Steps of the manual clock are floats: a play head within this of a whole frame is on it.
constexpr double kFrameEpsilon = 1e-4;

// Keeps float steps from drifting off whole frames: 29.99995 becomes 30, so a play reaches its end
// on the expected step, while 29.9 is left as it is.
double snapToFrame(double position) {
    double whole = std::round(position);
    return std::fabs(position - whole) < kFrameEpsilon ? whole : position;
}

uint8_t toOpacity(float v) { return static_cast<uint8_t>(std::lround(std::min(255.0f, std::max(0.0f, v)))); }

}  // namespace

ActionTimeline::ActionTimeline() : ActionTimeline(std::make_shared<TimelineData>()) {}

ActionTimeline::ActionTimeline(std::shared_ptr<const TimelineData> data) : data_(std::move(data)) {}

ActionTimeline* ActionTimeline::create() {
    auto* t = new ActionTimeline();
    t->autorelease();
    return t;
}

ActionTimeline* ActionTimeline::create(std::shared_ptr<const TimelineData> data) {
    if (!data) return create();
    auto* t = new ActionTimeline(std::move(data));
    t->autorelease();
    t->frameRate_ = t->data_->frameRate;
    t->duration_ = t->data_->duration;
    t->animations_.reserve(t->data_->animations.size());
    for (const auto& a : t->data_->animations) t->addAnimationInfo(a);
    return t;
}

// The copy shares the key data and takes the settings and named ranges, but neither the callbacks
// nor the play in progress: it shows nothing until it is told to play.
ActionTimeline* ActionTimeline::clone() const {
    ActionTimeline* t = create(data_);
    t->frameRate_ = frameRate_;
    t->duration_ = duration_;
    t->animations_ = animations_;
    t->timeSpeed_ = timeSpeed_;
    return t;
}

void ActionTimeline::setFrameRate(float framesPerSecond) {
    if (framesPerSecond > 0) {
        frameRate_ = framesPerSecond;
    } else {
        engine::log("timeline: frame rate %g ignored", static_cast<double>(framesPerSecond));
    }
}

const AnimationInfo* ActionTimeline::findAnimation(const std::string& name) const {
    for (const auto& a : animations_)
        if (a.name == name) return &a;
    return nullptr;
}

void ActionTimeline::addAnimationInfo(const AnimationInfo& info) {
    for (auto& a : animations_)
        if (a.name == info.name) {
            a = info;
            return;
        }
    animations_.push_back(info);
}

void ActionTimeline::removeAnimationInfo(const std::string& name) {
    animations_.erase(std::remove_if(animations_.begin(), animations_.end(),
                                     [&](const AnimationInfo& a) { return a.name == name; }),
                      animations_.end());
}

AnimationInfo ActionTimeline::getAnimationInfo(const std::string& name) const {
    const AnimationInfo* a = findAnimation(name);
    return a ? *a : AnimationInfo();
}

void ActionTimeline::setAnimationEndCallFunc(const std::string& animationName, std::function<void()> callback) {
    if (callback) {
        endCallbacks_[animationName] = std::move(callback);
    } else {
        endCallbacks_.erase(animationName);
    }
}

// --- playing ----------------------------------------------------------------------------------

void ActionTimeline::play(const std::string& animationName, bool loop) {
    const AnimationInfo* a = findAnimation(animationName);
    if (!a) {
        engine::log("timeline: no animation named '%s'", animationName.c_str());
        return;
    }
    startPlay(a->startIndex, a->endIndex, loop, animationName);
}

void ActionTimeline::gotoFrameAndPlay(int startIndex, int endIndex, bool loop) {
    startPlay(startIndex, endIndex, loop, "");
}

void ActionTimeline::startPlay(int startIndex, int endIndex, bool loop, const std::string& name) {
    if (endIndex < startIndex) {
        engine::log("timeline: play from frame %d to frame %d runs no time", startIndex, endIndex);
        endIndex = startIndex;
    }
    // Tells a fireEvents() or endOfPass() further up the call stack that the play it was serving
    // has been replaced.
    ++playSerial_;
    start_ = startIndex;
    end_ = endIndex;
    loop_ = loop;
    playing_ = true;
    fromStart_ = true;
    playingName_ = name;
    position_ = startIndex;
    // Forgetting the shown keys makes visibility and sprite-frame tracks write their value again,
    // even where the new play starts on the same key.
    shownKey_.assign(data_->tracks.size(), -1);
    apply();
}

// start_, end_ and loop_ keep the values of the last play, so resume() goes on from this frame
// towards that end; with the name cleared, the end callback of a named range no longer fires for
// it.
void ActionTimeline::gotoFrameAndPause(int frame) {
    ++playSerial_;
    playing_ = false;
    playingName_.clear();
    position_ = frame;
    shownKey_.assign(data_->tracks.size(), -1);
    apply();
}

void ActionTimeline::resume() {
    if (loop_ || position_ < end_) playing_ = true;
}

int ActionTimeline::getCurrentFrame() const { return static_cast<int>(std::floor(position_ + kFrameEpsilon)); }

// --- the frame step ---------------------------------------------------------------------------

void ActionTimeline::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    complained_.clear();
    forgetTrackNodes();
    shownKey_.assign(data_->tracks.size(), -1);
    // A timeline played before it was run shows where it stands; one never played shows nothing.
    if (playSerial_ > 0) apply();
}

void ActionTimeline::step(float dt) {
    if (!playing_) return;
    double from = position_;
    double to = snapToFrame(position_ + static_cast<double>(dt) * frameRate_ * timeSpeed_);
    bool withFrom = fromStart_;
    fromStart_ = false;

    // A one-frame loop is handled here too: its length would be 0 and the wrapping loop below
    // would never get past end_.
    if (!loop_ || end_ == start_) {
        if (to < end_) {
            position_ = to;
            apply();
            fireEvents(from, to, withFrom);
            return;
        }
        position_ = end_;
        apply();
        if (!fireEvents(from, end_, withFrom)) return;
        // A looped play of one frame holds that frame and has no passes to tell of.
        if (loop_) return;
        // Cleared before the callbacks run, because one of them may start a new play, which a
        // later write would stop.
        playing_ = false;
        endOfPass();
        return;
    }

    const double length = end_ - start_;
    // Each turn finishes one pass, so a long step reports all the passes it covers. With range 0
    // to 30 and the head at 29, a step of 2 gives 31: the events up to 30 fire, 31 becomes 1, the
    // end callbacks run, and the events from 0 to 1 follow below. The nodes are written once, for
    // the final position.
    while (to >= end_) {
        if (!fireEvents(from, end_, withFrom)) return;
        to = snapToFrame(to - length);
        from = start_;
        withFrom = true;
        // The end callbacks see the play head on the end frame, and it stays there if one of them
        // pauses the loop.
        position_ = end_;
        if (!endOfPass()) return;
    }
    position_ = to;
    apply();
    fireEvents(from, to, withFrom);
}

bool ActionTimeline::fireEvents(double from, double to, bool withFrom) {
    if (!frameEventCallback_) return true;
    unsigned serial = playSerial_;
    for (const auto& e : data_->events) {
        // The start is left out unless withFrom is set, since an earlier step has already fired
        // it: from 10 to 12 fires frames 11 and 12, and 10 only with the flag.
        bool after = withFrom ? e.frame >= from - kFrameEpsilon : e.frame > from + kFrameEpsilon;
        if (!after || e.frame > to + kFrameEpsilon) continue;
        // A copy is called, because the callback may replace or clear the stored function while it
        // is running.
        FrameEventCallback callback = frameEventCallback_;
        callback(e.name, e.frame);
        if (serial != playSerial_ || !target_) return false;
    }
    return true;
}

bool ActionTimeline::endOfPass() {
    unsigned serial = playSerial_;
    // A single play has playing_ already cleared by step(), so only a loop takes that flag as a
    // sign of having been paused.
    auto stillOurs = [&] { return serial == playSerial_ && target_ && (playing_ || !loop_); };
    auto named = endCallbacks_.find(playingName_);
    if (!playingName_.empty() && named != endCallbacks_.end()) {
        std::function<void()> callback = named->second;
        callback();
        if (!stillOurs()) return false;
    }
    if (lastFrameCallback_) {
        std::function<void()> callback = lastFrameCallback_;
        callback();
        if (!stillOurs()) return false;
    }
    return true;
}

// --- applying key frames ----------------------------------------------------------------------

Node* ActionTimeline::findNode(size_t index) {
    const std::string& name = data_->tracks[index].node;
    Node* node = target_->getName() == name ? target_ : target_->findDescendantByName(name);
    if (!node && complained_.insert(name).second) {
        engine::log("timeline: no node named '%s' under '%s'", name.c_str(), target_->getName().c_str());
    }
    return node;
}

void ActionTimeline::apply() {
    if (!target_) return;
    // Each track's node is looked for once, and again only after the tree or a name changed
    // (which a track's own step may do too).
    for (size_t i = 0; i < data_->tracks.size(); ++i) {
        if (trackNodesGeneration_ != Node::treeGeneration() || trackNodesTarget_ != target_ ||
            trackNodes_.size() != data_->tracks.size()) {
            // Must come before the two assignments, as it resets both fields. It also sizes
            // trackNodes_ to the tracks, which the index below relies on.
            forgetTrackNodes();
            trackNodesGeneration_ = Node::treeGeneration();
            trackNodesTarget_ = target_;
        }
        TrackNode& known = trackNodes_[i];
        if (!known.found) known = TrackNode{findNode(i), true};
        if (known.node) applyTrack(i, known.node);
    }
}

void ActionTimeline::forgetTrackNodes() {
    trackNodes_.assign(data_->tracks.size(), TrackNode());
    trackNodesGeneration_ = 0;
    trackNodesTarget_ = nullptr;
}

void ActionTimeline::applyTrack(size_t index, Node* node) {
    using Property = TimelineData::Property;
    const TimelineData::Track& track = data_->tracks[index];
    const auto& keys = track.keys;
    int k = -1;
    while (k + 1 < static_cast<int>(keys.size()) && keys[static_cast<size_t>(k + 1)].frame <= position_ + kFrameEpsilon) ++k;
    if (k < 0) {
        shownKey_[index] = -1;
        return;
    }
    const TimelineData::Key& key = keys[static_cast<size_t>(k)];

    if (track.property == Property::VISIBLE || track.property == Property::FRAME) {
        // Written only when the key changes, so visibility or a picture set by other code stays
        // until the next key is reached.
        if (shownKey_[index] == k) return;
        shownKey_[index] = k;
        if (track.property == Property::VISIBLE) {
            node->setVisible(key.x != 0);
        } else if (auto* sprite = dynamic_cast<Sprite*>(node)) {
            sprite->setSpriteFrame(key.frameName);
        } else if (complained_.insert("frame:" + track.node).second) {
            engine::log("timeline: '%s' is not a sprite, its frame track is skipped", track.node.c_str());
        }
        return;
    }

    float x = key.x, y = key.y;
    if (static_cast<size_t>(k + 1) < keys.size()) {
        const TimelineData::Key& next = keys[static_cast<size_t>(k + 1)];
        // The scan above stopped on the last key at or before the play head, so next.frame is
        // greater than key.frame and the divisor is not 0. Between x 0 at frame 10 and x 100 at
        // frame 20, position 15 gives t 0.5 and x 50.
        float t = static_cast<float>((position_ - key.frame) / (next.frame - key.frame));
        x += (next.x - x) * t;
        y += (next.y - y) * t;
    }
    switch (track.property) {
        case Property::POSITION: node->setPosition(x, y); break;
        case Property::SCALE: node->setScale(x, y); break;
        case Property::ROTATION: node->setRotation(x); break;
        case Property::OPACITY: node->setOpacity(toOpacity(x)); break;
        default: break;
    }
}

}  // namespace engine
