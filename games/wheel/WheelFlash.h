// Small engine pieces the wheel games share: the repeat flash (a frame shown and hidden n times)
// and the timeline of a layout played over one of its named ranges.
#pragma once

#include <string>

namespace engine {
class FiniteTimeAction;
class Node;
}  // namespace engine

namespace wheel {

// n times: show, wait `shown` s, hide, wait `hidden` s; the node ends hidden.
engine::FiniteTimeAction* repeatFlash(int times, float shown, float hidden);
// Stops the node's actions and runs the flash on it; nothing for a missing node.
void runFlash(engine::Node* node, int times, float shown, float hidden);

// Runs the timeline of `layoutFile` on `root`, with the range `from` to `to` named `range`, and
// plays `range` once. False (with a log line) when the layout has no timeline or the root is missing.
bool playTimelineRange(engine::Node* root, const std::string& layoutFile, const std::string& range, int from, int to,
                       bool loop = false);

}  // namespace wheel
