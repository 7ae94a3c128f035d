// Frame animations from sprite-frame names.
#pragma once

#include <string>

#include "engine/actions/Animation.h"

class PlatformUtils {
public:
    // An auto-released animation of the frames named by `format` (a printf format given each
    // number from `from` to `to`, both included, and then `to`: "a%d_%d.png" gives "a1_4.png" ...
    // "a4_4.png"), taken from the sprite-frame cache; a name the cache does not hold adds no frame.
    // Each frame shows for duration / (to - from + 1) seconds; the animation puts the sprite back
    // to its first picture at the end when asked, and plays `loops` times (-1: without end).
    static engine::Animation* createAnimation(const std::string& format, int from, int to, bool restoreFirstFrame,
                                              float duration, int loops);
};
