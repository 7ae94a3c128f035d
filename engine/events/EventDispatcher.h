// The event dispatcher. Touches go one by one to touch listeners in this order: fixed-priority
// listeners with a negative number (lowest first), then node-bound listeners front to back (higher
// global z first; among equal z the later-added child first; a parent after its children drawn in
// front of it), then fixed-priority listeners with a positive number. A listener whose node is off
// the stage or invisible is skipped. A swallowing listener that claims a touch (began returns
// true) stops the touch from reaching later listeners, and gets the touch's moved and ended events
// alone. Keyboard, mouse and custom events go to their listeners in the same order, to all of them
// unless one stops propagation. Listeners may be added and removed from inside a callback.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/events/EventListener.h"

namespace engine {

class EventDispatcher : public Ref {
public:
    EventDispatcher();
    ~EventDispatcher() override;

    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    // priority must not be 0 (0 is the scene-graph band).
    void addEventListenerWithFixedPriority(EventListener* listener, int priority);
    // A custom-event listener at fixed priority 1.
    EventListenerCustom* addCustomEventListener(const std::string& eventName,
                                                const std::function<void(EventCustom*)>& callback);
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(Node* target, bool recursive = false);
    void removeEventListenersForType(EventListener::Type type);
    void removeCustomEventListeners(const std::string& eventName);
    void removeAllEventListeners();
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    void dispatchEvent(Event* event);
    void dispatchCustomEvent(const std::string& eventName, void* userData = nullptr);

    // Number of registered listeners (for tests and diagnostics).
    size_t listenerCount() const;
    // The touch listeners that claimed the touch with this id, which has begun and not yet ended,
    // in the order they were added (for tests and diagnostics: who a touch went to).
    std::vector<EventListenerTouchOneByOne*> touchClaimants(int touchId) const;

private:
    struct Impl;
    Impl* impl_;
    bool enabled_ = true;
};

}  // namespace engine
