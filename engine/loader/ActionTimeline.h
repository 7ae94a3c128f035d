// Key-frame animation of a layout's nodes, loaded from the timeline section of a layout file
// (docs/layout-format.md) and run on the layout's root: root->runAction(timeline).
//
// Time is counted in frames at the frame rate (60 a second unless the file says otherwise); a
// play runs from a start frame to an end frame (both included) on the manual clock, so
// "kaishi 0 30" played once takes half a second and stops on frame 30; looped, the play head
// wraps from the end frame straight back to the start frame at every 30 frames' worth of time.
//
// Tracks name a node (the root itself or any descendant, by name) and one of its properties.
// Position, scale, rotation and opacity move linearly between key frames; visibility and the
// sprite frame switch at each key frame. Before a track's first key frame the property is left
// as it is; after its last, the last value holds. Tracks whose node cannot be found are skipped
// (logged once per name).
//
// The timeline never finishes on its own: it stays on its node (paused at the end of a play)
// until it is stopped, so it can be played again at any time. It keeps the node alive as any
// action does.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/actions/Action.h"

namespace engine {

struct AnimationInfo {
    std::string name;
    int startIndex = 0;
    int endIndex = 0;
    AnimationInfo() = default;
    AnimationInfo(std::string n, int start, int end) : name(std::move(n)), startIndex(start), endIndex(end) {}
};

// What a layout file's timeline section holds; shared by the timelines made from it.
struct TimelineData {
    enum class Property { POSITION, SCALE, ROTATION, OPACITY, VISIBLE, FRAME };
    struct Key {
        int frame = 0;
        float x = 0, y = 0;  // position and scale use both; rotation, opacity and visible use x
        std::string frameName;
    };
    struct Track {
        std::string node;
        Property property = Property::POSITION;
        std::vector<Key> keys;  // by increasing frame
    };
    struct Event {
        int frame = 0;
        std::string name;
    };

    float frameRate = 60;
    int duration = 0;  // last frame
    std::vector<AnimationInfo> animations;
    std::vector<Track> tracks;
    std::vector<Event> events;  // by increasing frame
};

class ActionTimeline : public Action {
public:
    using FrameEventCallback = std::function<void(const std::string& event, int frame)>;

    // An empty timeline (no tracks), for animations registered by hand.
    static ActionTimeline* create();
    static ActionTimeline* create(std::shared_ptr<const TimelineData> data);

    // --- the timeline's content ---------------------------------------------------------------
    void setFrameRate(float framesPerSecond);
    float getFrameRate() const { return frameRate_; }
    // Last frame of the whole timeline (plays without an end run to it).
    int getDuration() const { return duration_; }
    void setDuration(int lastFrame) { duration_ = lastFrame; }
    // Named frame ranges; adding a name again replaces its range.
    void addAnimationInfo(const AnimationInfo& info);
    void addAnimationInfo(const std::string& name, int startIndex, int endIndex) {
        addAnimationInfo(AnimationInfo(name, startIndex, endIndex));
    }
    void removeAnimationInfo(const std::string& name);
    bool IsAnimationInfoExists(const std::string& name) const { return findAnimation(name) != nullptr; }
    // The range of that name; an empty name and frames 0 to 0 when there is none.
    AnimationInfo getAnimationInfo(const std::string& name) const;

    // --- playing ------------------------------------------------------------------------------
    // Plays a named range from its start; an unknown name logs and changes nothing.
    void play(const std::string& animationName, bool loop);
    void gotoFrameAndPlay(int startIndex, bool loop) { gotoFrameAndPlay(startIndex, duration_, loop); }
    void gotoFrameAndPlay(int startIndex, int endIndex, bool loop);
    // Shows one frame and stops there.
    void gotoFrameAndPause(int frame);
    void pause() { playing_ = false; }
    void resume();
    bool isPlaying() const { return playing_; }
    bool isLooping() const { return loop_; }
    int getCurrentFrame() const;
    int getStartFrame() const { return start_; }
    int getEndFrame() const { return end_; }
    // Multiplies the speed of time (1 is the frame rate).
    void setTimeSpeed(float speed) { timeSpeed_ = speed > 0 ? speed : 0; }
    float getTimeSpeed() const { return timeSpeed_; }

    // --- callbacks (on the main thread, from the frame step) ----------------------------------
    // When a play reaches its end frame: once for a single play, at every wrap for a looped one.
    void setLastFrameCallFunc(std::function<void()> callback) { lastFrameCallback_ = std::move(callback); }
    void clearLastFrameCallFunc() { lastFrameCallback_ = nullptr; }
    // Likewise, only for plays started by play() with that name (called before the last-frame one).
    void setAnimationEndCallFunc(const std::string& animationName, std::function<void()> callback);
    // The file's frame events, when the play head reaches their frame.
    void setFrameEventCallFunc(FrameEventCallback callback) { frameEventCallback_ = std::move(callback); }
    void clearFrameEventCallFunc() { frameEventCallback_ = nullptr; }

    // --- as an action -------------------------------------------------------------------------
    ActionTimeline* clone() const override;
    bool isDone() const override { return false; }
    void startWithTarget(Node* target) override;
    void step(float dt) override;

    const TimelineData& getData() const { return *data_; }

protected:
    ActionTimeline();
    explicit ActionTimeline(std::shared_ptr<const TimelineData> data);

private:
    const AnimationInfo* findAnimation(const std::string& name) const;
    void startPlay(int startIndex, int endIndex, bool loop, const std::string& name);
    // Shows the play head's position on the target's nodes.
    void apply();
    void applyTrack(size_t index, Node* node);
    Node* findNode(size_t trackIndex);
    void forgetTrackNodes();
    // Fires the events of frames in (from, to], or [from, to] when `withFrom`. False when a
    // callback started another play or stopped this one.
    bool fireEvents(double from, double to, bool withFrom);
    bool endOfPass();

    std::shared_ptr<const TimelineData> data_;
    float frameRate_ = 60;
    int duration_ = 0;
    // A timeline has a few named ranges: kept in a list, found by name.
    std::vector<AnimationInfo> animations_;
    std::map<std::string, std::function<void()>> endCallbacks_;
    std::function<void()> lastFrameCallback_;
    FrameEventCallback frameEventCallback_;

    double position_ = 0;  // play head, in frames
    int start_ = 0, end_ = 0;
    bool playing_ = false;
    bool loop_ = false;
    bool fromStart_ = false;  // the next step fires events at the start frame too
    float timeSpeed_ = 1;
    std::string playingName_;
    unsigned playSerial_ = 0;
    std::vector<int> shownKey_;         // per track: key shown by a switching track (-1 none)
    std::set<std::string> complained_;  // node names already logged as missing or unfit
    // Per track: the node found for it under trackNodesTarget_ (nullptr: none), while the node
    // tree's generation is trackNodesGeneration_.
    struct TrackNode {
        Node* node = nullptr;
        bool found = false;
    };
    std::vector<TrackNode> trackNodes_;
    uint64_t trackNodesGeneration_ = 0;
    Node* trackNodesTarget_ = nullptr;
};

}  // namespace engine
