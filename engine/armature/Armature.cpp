/*
 * Parses armature text files into a shared manager and plays their animations on nodes. Each
 * Armature copies its data from the manager by name, so the file has to be added before the node
 * is created. playWithIndex() then schedules tick() on the owning node, which turns elapsed time
 * into frame changes and sends them through showFrame(), setting both the frame name and the
 * node's size. A step with a huge number of frames due goes to skipFrames(), which works out the
 * same result by division.
 */
#include "engine/armature/Armature.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/loader/TextLines.h"
#include "engine/platform/FileUtils.h"

namespace engine {

namespace {

ArmatureDataManager* g_manager = nullptr;
constexpr const char* kTickKey = "__armature_animation";
// More frames due in one step than this are counted at once instead of one by one.
constexpr double kMostFramesAStep = 10000;

const std::string* attribute(const textlines::Line& line, const char* key) {
    for (const auto& kv : line.attributes) {
        if (kv.first == key) return &kv.second;
    }
    return nullptr;
}

bool readSize(const std::string& text, Size& size) {
    char* end = nullptr;
    const float w = std::strtof(text.c_str(), &end);
    if (*end != ',') return false;
    const char* rest = end + 1;
    const float h = std::strtof(rest, &end);
    // Turns down "120,", trailing text as in "120,80x", negative numbers, infinities and also NaN,
    // for which >= is false. size is left untouched on failure.
    if (end == rest || *end != '\0' || !(w >= 0 && h >= 0) || std::isinf(w) || std::isinf(h)) return false;
    size = Size(w, h);
    return true;
}

}  // namespace

ArmatureDataManager* ArmatureDataManager::getInstance() {
    if (!g_manager) g_manager = new ArmatureDataManager();
    return g_manager;
}

void ArmatureDataManager::destroyInstance() {
    delete g_manager;
    g_manager = nullptr;
}

bool ArmatureDataManager::isFileAdded(const std::string& file) const {
    return std::find(files_.begin(), files_.end(), file) != files_.end();
}

void ArmatureDataManager::removeAll() {
    armatures_.clear();
    // Cleared as well, so the files can be read again. Pointers handed out by getArmatureData()
    // are invalid from here on.
    files_.clear();
}

const ArmatureData* ArmatureDataManager::getArmatureData(const std::string& name) const {
    auto it = armatures_.find(name);
    return it == armatures_.end() ? nullptr : &it->second;
}

void ArmatureDataManager::addArmatureFileInfo(const std::string& file) {
    if (isFileAdded(file)) return;
    // Recorded before reading, so a missing or bad file is neither tried nor logged again until
    // removeAll() clears the list.
    files_.push_back(file);
    auto* files = FileUtils::getInstance();
    const std::string path = files->fullPathForFilename(file);
    if (path.empty()) {
        log("armature data %s not found", file.c_str());
        return;
    }
    std::vector<textlines::Line> lines;
    std::string error;
    if (!textlines::split(files->getStringFromFile(path), lines, error)) {
        log("armature data %s: %s", file.c_str(), error.c_str());
        return;
    }
    ArmatureData* current = nullptr;
    for (const auto& line : lines) {
        const std::string& kind = line.words.empty() ? std::string() : line.words[0];
        if (kind == "armature" && line.words.size() == 2) {
            // A name read before is replaced whole. current stays valid through later insertions,
            // since a map does not move its elements.
            current = &armatures_[line.words[1]];
            *current = ArmatureData();
            current->name = line.words[1];
        } else if (kind == "animation" && line.words.size() == 2 && current) {
            ArmatureAnimationData animation;
            animation.name = line.words[1];
            if (const std::string* delay = attribute(line, "delay")) animation.delay = std::strtof(delay->c_str(), nullptr);
            // Without a delay attribute the default of 0.1 stands. Text that is no number reads as
            // 0 and fails here, as does NaN; tick() divides by delay and needs it above 0.
            if (!(animation.delay > 0)) {
                log("armature data %s: line %d: delay must be above 0", file.c_str(), line.number);
                return;
            }
            current->animations.push_back(animation);
        } else if (kind == "frame" && line.words.size() == 2 && current && !current->animations.empty()) {
            ArmatureFrame frame;
            frame.name = line.words[1];
            const std::string* size = attribute(line, "size");
            if (!size || !readSize(*size, frame.size)) {
                log("armature data %s: line %d: a frame needs size=w,h", file.c_str(), line.number);
                return;
            }
            current->animations.back().frames.push_back(frame);
        } else {
            log("armature data %s: line %d: unexpected line", file.c_str(), line.number);
            return;
        }
    }
}

Armature* Armature::create(const std::string& name) {
    auto* armature = new Armature();
    if (armature->initWithName(name)) return static_cast<Armature*>(armature->autorelease());
    delete armature;
    return nullptr;
}

bool Armature::initWithName(const std::string& name) {
    if (!Node::init()) return false;
    const ArmatureData* data = ArmatureDataManager::getInstance()->getArmatureData(name);
    if (!data) {
        log("armature %s unknown", name.c_str());
        return false;
    }
    // A copy, so the armature no longer depends on the manager's entry after this.
    data_ = *data;
    animation_.owner_ = this;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    if (!data_.animations.empty() && !data_.animations[0].frames.empty()) showFrame(data_.animations[0].frames[0]);
    return true;
}

void Armature::showFrame(const ArmatureFrame& frame) {
    frameName_ = frame.name;
    setContentSize(frame.size);
}

void Armature::cleanup() {
    // Stopped through the animation, not just by dropping the timer, so that playing_ turns false
    // too.
    animation_.stop();
    Node::cleanup();
}

void Armature::describeExtra(std::ostream& out) const {
    out << " armature=" << data_.name;
    // index_ outlives stop(), so the animation played last is still named after it ends.
    if (animation_.index_ >= 0) out << " animation=" << data_.animations[size_t(animation_.index_)].name;
    if (!frameName_.empty()) out << " frame=" << frameName_;
}

void ArmatureAnimation::playWithIndex(int index, int loop) {
    if (!owner_) {
        log("armature animation without an armature: nothing to play");
        return;
    }
    const auto& animations = owner_->data_.animations;
    // An animation without frames is refused too, as the code below takes frame 0 and skipFrames()
    // divides by the frame count. The check comes before any change, so an animation already
    // playing goes on.
    if (index < 0 || index >= int(animations.size()) || animations[size_t(index)].frames.empty()) {
        log("armature %s: no animation %d", owner_->data_.name.c_str(), index);
        return;
    }
    index_ = index;
    frame_ = 0;
    elapsed_ = 0;
    // Any negative count becomes -1 and 0 becomes 1, while 3 stays 3.
    loopsLeft_ = loop < 0 ? -1 : std::max(loop, 1);
    playing_ = true;
    owner_->showFrame(animations[size_t(index)].frames[0]);
    owner_->schedule([this](float dt) { tick(dt); }, kTickKey);
}

void ArmatureAnimation::stop() {
    // index_ and frame_ are left alone, so the current frame stays on show.
    playing_ = false;
    if (owner_) owner_->unschedule(kTickKey);
}

void ArmatureAnimation::tick(float dt) {
    if (!playing_) return;
    const ArmatureAnimationData& animation = owner_->data_.animations[size_t(index_)];
    const int count = int(animation.frames.size());
    elapsed_ += dt;
    if (double(elapsed_) / double(animation.delay) > kMostFramesAStep) {
        skipFrames(animation);
        return;
    }
    // With delay 0.1 and nothing carried over, a dt of 0.25 advances two frames and keeps about
    // 0.05 for the next tick.
    while (elapsed_ >= animation.delay && playing_) {
        elapsed_ -= animation.delay;
        // Past the last frame a pass ends. The test for -1 comes first, so an endless run does not
        // count down. From 2, the first end leaves 1 and restarts, and the second leaves 0 and
        // stops, once the last frame has had its full delay.
        if (frame_ + 1 < count) {
            ++frame_;
        } else if (loopsLeft_ == -1 || --loopsLeft_ > 0) {
            frame_ = 0;
        } else {
            stop();
            break;
        }
        owner_->showFrame(animation.frames[size_t(frame_)]);
    }
}

void ArmatureAnimation::skipFrames(const ArmatureAnimationData& animation) {
    // The frames due, counted at once: a frame time far below the step's would otherwise take one
    // turn a frame, and never end when it is below what the float sum can lose.
    const int count = int(animation.frames.size());
    const double due = std::floor(double(elapsed_) / double(animation.delay));
    elapsed_ = float(std::fmod(double(elapsed_), double(animation.delay)));
    const double reached = double(frame_) + due;  // frames from the start of the current pass
    // From frame 2 of 4 with 12005 frames due, reached is 12007 and passes is 3001. With 3001 or
    // fewer passes left the run ends; otherwise 12007 - 12004 gives frame 3.
    const double passes = std::floor(reached / count);
    if (loopsLeft_ != -1 && passes >= loopsLeft_) {
        frame_ = count - 1;  // the last pass ends: its last frame stays
        owner_->showFrame(animation.frames[size_t(frame_)]);
        stop();
        return;
    }
    // The cast fits an int because passes is below loopsLeft_ here; an endless run has no such
    // bound and nothing to count down.
    if (loopsLeft_ != -1) loopsLeft_ -= int(passes);
    frame_ = int(reached - passes * count);
    owner_->showFrame(animation.frames[size_t(frame_)]);
}

}  // namespace engine
