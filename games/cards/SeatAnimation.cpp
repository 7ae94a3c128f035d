/*
 * Turns a layout file into a node running a timeline whose frame ranges can be played by clip
 * name. Both public loaders pass through one helper, which stops at the first part that fails and
 * returns what it has so far.
 */
#include "games/cards/SeatAnimation.h"

#include "engine/loader/LayoutLoader.h"

const char* const kClipOpen = "kaishi";
const char* const kClipClose = "jieshu";

void LayoutAnimation::play(const char* clip, bool loop) const {
    if (timeline) timeline->play(clip, loop);
}

namespace {
LayoutAnimation load(const std::string& file, const std::string& timelineFile, FrameRange open,
                     const FrameRange* close) {
    LayoutAnimation animation;
    animation.node = engine::LayoutLoader::createNode(file);
    if (!animation.node) return animation;
    engine::ActionTimeline* timeline = engine::LayoutLoader::createTimeline(timelineFile);
    if (!timeline) return animation;
    timeline->addAnimationInfo(kClipOpen, open.start, open.end);
    // Without a closing range the name is never registered, so such an animation has only its
    // opening clip.
    if (close) timeline->addAnimationInfo(kClipClose, close->start, close->end);
    animation.node->runAction(timeline);
    animation.timeline = timeline;
    return animation;
}
}  // namespace

LayoutAnimation loadLayoutAnimation(const std::string& file, FrameRange open, FrameRange close,
                                    const std::string& timelineFile) {
    // An empty timeline name means that the layout file holds its own timeline.
    return load(file, timelineFile.empty() ? file : timelineFile, open, &close);
}

LayoutAnimation loadLayoutAnimation(const std::string& file, FrameRange open) {
    return load(file, file, open, nullptr);
}
