#include "engine/cache/SpriteFrameCache.h"

#include "engine/base/Log.h"

namespace engine {
namespace {
SpriteFrameCache* g_frames = nullptr;
}

SpriteFrameCache* SpriteFrameCache::getInstance() {
    if (!g_frames) g_frames = new SpriteFrameCache();
    return g_frames;
}

void SpriteFrameCache::destroyInstance() {
    delete g_frames;
    g_frames = nullptr;
}

SpriteFrameCache::~SpriteFrameCache() { removeSpriteFrames(); }

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (!frame || name.empty()) return;
    frame->retain();
    frame->setName(name);
    auto it = frames_.find(name);
    if (it != frames_.end()) {
        it->second->release();
        it->second = frame;
    } else {
        frames_[name] = frame;
    }
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto it = frames_.find(name);
    if (it == frames_.end()) {
        engine::log("sprite frame cache: frame '%s' not found", name.c_str());
        return nullptr;
    }
    return it->second;
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    auto it = frames_.find(name);
    if (it == frames_.end()) return;
    it->second->release();
    frames_.erase(it);
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
    bool removed = false;
    for (auto it = frames_.begin(); it != frames_.end();) {
        if (it->second->getReferenceCount() == 1) {
            it->second->release();
            it = frames_.erase(it);
            removed = true;
        } else {
            ++it;
        }
    }
    // A sheet that lost frames must be loaded again to be complete.
    if (removed) loadedSheets_.clear();
}

void SpriteFrameCache::removeSpriteFrames() {
    for (auto& kv : frames_) kv.second->release();
    frames_.clear();
    loadedSheets_.clear();
}

}  // namespace engine
