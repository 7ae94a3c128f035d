/*
 * Builds and starts two kinds of short animation: a flash made of show, hide and wait actions, and
 * a named frame range of a layout's timeline.
 */
#include "games/wheel/WheelFlash.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/loader/ActionTimeline.h"
#include "engine/loader/LayoutLoader.h"
#include "engine/scene/Node.h"

namespace wheel {

engine::FiniteTimeAction* repeatFlash(int times, float shown, float hidden) {
    auto* once = engine::Sequence::create(engine::Show::create(), engine::DelayTime::create(shown),
                                          engine::Hide::create(), engine::DelayTime::create(hidden));
    // A negative count becomes 0, since the cast to unsigned would turn -1 into a huge number of
    // repeats. Three times with 0.2 s shown and 0.3 s hidden last 1.5 s.
    return engine::Repeat::create(once, unsigned(times > 0 ? times : 0));
}

void runFlash(engine::Node* node, int times, float shown, float hidden) {
    if (!node) return;
    // Ends a flash still running, so two never switch the visibility against each other; other
    // actions on the node stop too.
    node->stopAllActions();
    node->setVisible(true);
    node->runAction(repeatFlash(times, shown, hidden));
}

bool playTimelineRange(engine::Node* root, const std::string& layoutFile, const std::string& range, int from, int to,
                       bool loop) {
    if (!root) return false;
    engine::ActionTimeline* timeline = engine::LayoutLoader::createTimeline(layoutFile);
    if (!timeline) {
        engine::log("%s: no timeline; %s not played", layoutFile.c_str(), range.c_str());
        return false;
    }
    // The range must be registered before play can find it by name.
    timeline->addAnimationInfo(range, from, to);
    root->runAction(timeline);
    timeline->play(range, loop);
    return true;
}

}  // namespace wheel
