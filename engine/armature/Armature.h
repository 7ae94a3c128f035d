// Armatures (skeleton animations) of the stand-in: named animations of frames, read from data files
// of our own text format (docs/layout-format.md, "Armature data"), added once to a shared manager.
// An armature made by name is a node that shows its first animation's first frame at that frame's
// size; an animation played by index runs on the node's clock (paused while the node is off the
// stage, stopped by clean-up). The screen dump names the armature, its animation and its frame.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

struct ArmatureFrame {
    std::string name;
    Size size;
};

struct ArmatureAnimationData {
    std::string name;
    float delay = 0.1f;  // seconds a frame
    std::vector<ArmatureFrame> frames;
};

struct ArmatureData {
    std::string name;
    std::vector<ArmatureAnimationData> animations;
};

class ArmatureDataManager {
public:
    static ArmatureDataManager* getInstance();
    static void destroyInstance();

    // Reads a data file found through the search paths, once: a file read before is not read again.
    // A missing file or a bad line logs; the armatures read before the bad line are kept.
    void addArmatureFileInfo(const std::string& file);
    // nullptr when no file added the name.
    const ArmatureData* getArmatureData(const std::string& name) const;
    bool isFileAdded(const std::string& file) const;
    void removeAll();

private:
    std::map<std::string, ArmatureData> armatures_;
    std::vector<std::string> files_;
};

class Armature;

// The player of an armature's animations.
class ArmatureAnimation {
public:
    // Plays animation `index`; loop -1 repeats without end, N > 0 plays N times, 0 once; the last
    // frame stays shown at the end. A bad index logs and changes nothing.
    void playWithIndex(int index, int loop = -1);
    void stop();
    bool isPlaying() const { return playing_; }
    int getCurrentIndex() const { return index_; }
    int getCurrentFrameIndex() const { return frame_; }

private:
    friend class Armature;
    void tick(float dt);
    void skipFrames(const ArmatureAnimationData& animation);

    Armature* owner_ = nullptr;
    int index_ = -1;
    int frame_ = 0;
    int loopsLeft_ = 0;  // -1 without end
    float elapsed_ = 0;
    bool playing_ = false;
};

class Armature : public Node {
public:
    // nullptr and a log line when the name is unknown.
    static Armature* create(const std::string& name);
    bool initWithName(const std::string& name);
    ArmatureAnimation* getAnimation() { return &animation_; }
    const std::string& getArmatureName() const { return data_.name; }
    const std::string& getFrameName() const { return frameName_; }
    const ArmatureData& getData() const { return data_; }

    // Stops the animation with the node's timers.
    void cleanup() override;

    const char* getDescriptionType() const override { return "Armature"; }
    void describeExtra(std::ostream& out) const override;

    Armature() = default;

private:
    friend class ArmatureAnimation;
    void showFrame(const ArmatureFrame& frame);

    ArmatureData data_;
    std::string frameName_;
    ArmatureAnimation animation_;
};

}  // namespace engine
