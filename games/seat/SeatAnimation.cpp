/*
 * Loads a layout node with its timeline and names two frame ranges on it, so that play() can start
 * either by clip name.
 */
#include "games/seat/SeatAnimation.h"

#include "engine/loader/LayoutLoader.h"

const char* const kClipOpen = "kaishi";
const char* const kClipClose = "jieshu";

void LayoutAnimation::play(const char* clip, bool loop) const {
    if (timeline) timeline->play(clip, loop);
}

LayoutAnimation loadLayoutAnimation(const std::string& file, FrameRange open, FrameRange close,
                                    const std::string& timelineFile) {
    LayoutAnimation animation;
    animation.node = engine::LayoutLoader::createNode(file);
    // Without a node there is nothing to run a timeline on, so the result goes back empty-handed.
    if (!animation.node) return animation;
    engine::ActionTimeline* timeline = engine::LayoutLoader::createTimeline(timelineFile.empty() ? file : timelineFile);
    // The node is still returned when its timeline is missing; play() then does nothing.
    if (!timeline) return animation;
    timeline->addAnimationInfo(kClipOpen, open.start, open.end);
    timeline->addAnimationInfo(kClipClose, close.start, close.end);
    animation.node->runAction(timeline);
    animation.timeline = timeline;
    return animation;
}
