/*
 * Builds an animation by formatting each number into a frame name and adding the frames the cache
 * holds.
 */
#include "core/util/PlatformUtils.h"

#include <cstdio>

#include "engine/cache/SpriteFrameCache.h"

engine::Animation* PlatformUtils::createAnimation(const std::string& format, int from, int to,
                                                  bool restoreFirstFrame, float duration, int loops) {
    engine::Animation* animation = engine::Animation::create();
    auto* frames = engine::SpriteFrameCache::getInstance();
    for (int i = from; i <= to; ++i) {
        char name[128];
        std::snprintf(name, sizeof name, format.c_str(), i, to);
        if (frames->hasSpriteFrame(name)) animation->addSpriteFrame(frames->getSpriteFrameByName(name));
    }
    // An empty range has no frames to share the time.
    int count = to - from + 1;
    // The count includes names the cache lacks: for 1 to 4 over 2 seconds each frame gets 0.5
    // second, and with one missing the run lasts 1.5.
    animation->setDelayPerUnit(count > 0 ? duration / static_cast<float>(count) : 0);
    animation->setRestoreOriginalFrame(restoreFirstFrame);
    animation->setLoops(loops);
    return animation;
}
