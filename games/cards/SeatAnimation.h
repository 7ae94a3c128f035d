// Layout animations of the seat tables: a layout file loaded as a node with the timeline of the
// same file run on it, and the named clips registered by code ("kaishi" the one that plays,
// "jieshu" the closing).
#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/loader/ActionTimeline.h"
#include "engine/scene/Node.h"

struct FrameRange {
    int start;
    int end;
};

extern const char* const kClipOpen;   // "kaishi"
extern const char* const kClipClose;  // "jieshu"

struct LayoutAnimation {
    engine::Node* node = nullptr;                    // owned by the node tree it is added to
    engine::RefPtr<engine::ActionTimeline> timeline;  // kept for playing its clips later

    // Plays a clip when the animation loaded; nothing otherwise.
    void play(const char* clip, bool loop) const;
};

// Loads `file` as a node and a timeline (of `timelineFile` when one is given), registers the two
// clips and runs the timeline on the node (nothing plays until a clip is played). A file that does
// not load gives an empty animation, or a node without a timeline (the loader has logged why).
LayoutAnimation loadLayoutAnimation(const std::string& file, FrameRange open, FrameRange close,
                                    const std::string& timelineFile = "");
// The same with the opening clip alone.
LayoutAnimation loadLayoutAnimation(const std::string& file, FrameRange open);
