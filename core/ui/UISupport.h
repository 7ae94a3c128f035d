// Pieces the shared boxes, overlays and menus have in common: a touch listener that swallows every
// touch, the screen dimmer behind a box, children of a layout found by name and text measuring.
#pragma once

#include <functional>
#include <string>

#include "engine/events/EventListener.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"

namespace coreui {

// A one-by-one touch listener that claims every touch and swallows it, so that no node beneath
// its owner gets one. Made at once, registered only between start() and stop() (at the owner's
// scene-graph priority: children drawn in front of the owner, such as a box's buttons, still get
// their touches first). Unregistered when it goes away.
class TouchSwallower {
public:
    // `began` answers the touch-began phase; without one every touch is claimed.
    explicit TouchSwallower(std::function<bool(engine::Touch*, engine::Event*)> began = {});
    ~TouchSwallower();
    TouchSwallower(const TouchSwallower&) = delete;
    TouchSwallower& operator=(const TouchSwallower&) = delete;

    // Nothing when already started.
    void start(engine::Node* owner);
    void stop();
    bool isStarted() const { return listener_->isRegistered(); }
    engine::EventListenerTouchOneByOne* getListener() const { return listener_.get(); }

private:
    engine::RefPtr<engine::EventListenerTouchOneByOne> listener_;
};

// A colour layer of the window's size added to a box that sits at the centre of the screen: it is
// put at (-width / 2, -height / 2) in the box and scaled, so that it covers the screen.
engine::LayerColor* addDimmer(engine::Node* box, const engine::Color4B& color, float scale);

// The child of that name of a layout's node, of the type the code needs; nullptr with a log line
// naming the layout when it is missing or of another type.
engine::Node* findLayoutChild(engine::Node* parent, const std::string& name, const std::string& layout);
void logWrongType(const std::string& name, const std::string& layout);
template <typename T>
T* findLayoutChild(engine::Node* parent, const std::string& name, const std::string& layout) {
    engine::Node* n = findLayoutChild(parent, name, layout);
    auto* typed = dynamic_cast<T*>(n);
    if (n && !typed) logWrongType(name, layout);
    return typed;
}

// Measures texts as one label in a given font and size would draw them (one label, reused).
class TextRuler {
public:
    TextRuler(const std::string& fontFile, float fontSize);
    float widthOf(const std::string& text);

private:
    engine::RefPtr<engine::Label> label_;
};

}  // namespace coreui
