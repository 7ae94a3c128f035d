/*
 * Registers event listeners and calls them in order for each event. A listener is bound to a node,
 * with priority 0, or has a fixed priority other than 0. dispatchEvent() picks the listeners of
 * the event's kind, has orderedListeners() sort and retain them, and checks their state again
 * before calling them, because callbacks may add, remove or disable listeners meanwhile. Touches
 * add a second state: a listener that accepts a touch at BEGAN holds a claim on it, and only
 * claimants hear the later phases.
 */
#include "engine/events/EventDispatcher.h"

#include <algorithm>
#include <unordered_map>

#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"

namespace engine {

// The result is autoreleased, so it has to be registered, which retains it, or retained by the
// caller in order to last. The other create() methods work the same way.
EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    auto* l = new EventListenerTouchOneByOne();
    l->autorelease();
    return l;
}

EventListenerKeyboard* EventListenerKeyboard::create() {
    auto* l = new EventListenerKeyboard();
    l->autorelease();
    return l;
}

EventListenerMouse* EventListenerMouse::create() {
    auto* l = new EventListenerMouse();
    l->autorelease();
    return l;
}

EventListenerCustom* EventListenerCustom::create(const std::string& eventName,
                                                 const std::function<void(EventCustom*)>& callback) {
    auto* l = new EventListenerCustom(eventName);
    l->onEvent = callback;
    l->autorelease();
    return l;
}

// The list stays in order of registration; calling order is worked out anew for each dispatch.
// nextOrder stamps each registration and settles ties in the sort.
struct EventDispatcher::Impl {
    std::vector<EventListener*> listeners;  // retained
    unsigned nextOrder = 1;
};

EventDispatcher::EventDispatcher() : impl_(new Impl) {}

EventDispatcher::~EventDispatcher() {
    for (auto* l : impl_->listeners) {
        // A listener that someone else still holds must not go on reporting itself as registered
        // here.
        l->setRegistered(false);
        l->release();
    }
    delete impl_;
}

// Does nothing for a null argument or a listener already registered, so a listener has at most one
// entry and one node.
void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (!listener || !node || listener->isRegistered()) return;
    listener->setAssociatedNode(node);
    // This count lets removeEventListenersForTarget() skip the search for nodes without listeners,
    // so it must go up and down with each binding.
    ++node->boundListeners_;
    listener->setFixedPriority(0);
    listener->setRegistered(true);
    listener->setOrderAdded(impl_->nextOrder++);
    listener->retain();
    impl_->listeners.push_back(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int priority) {
    if (!listener || listener->isRegistered()) return;
    // Priority 0 is how sorting and isActive() recognise a node-bound listener; one without a node
    // would be treated as inactive.
    if (priority == 0) {
        engine::log("event listener: fixed priority 0 is reserved for node-bound listeners");
        return;
    }
    listener->setAssociatedNode(nullptr);
    listener->setFixedPriority(priority);
    listener->setRegistered(true);
    listener->setOrderAdded(impl_->nextOrder++);
    listener->retain();
    impl_->listeners.push_back(listener);
}

EventListenerCustom* EventDispatcher::addCustomEventListener(const std::string& eventName,
                                                             const std::function<void(EventCustom*)>& callback) {
    auto* l = EventListenerCustom::create(eventName, callback);
    // Priority 1 places it after negative and node-bound listeners. The dispatcher keeps it alive,
    // and the returned pointer serves to remove it later.
    addEventListenerWithFixedPriority(l, 1);
    return l;
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    auto& v = impl_->listeners;
    auto it = std::find(v.begin(), v.end(), listener);
    if (it == v.end()) return;
    v.erase(it);
    // Dispatches already under way test this flag, so a listener removed by an earlier callback is
    // not called any more.
    listener->setRegistered(false);
    if (Node* node = listener->getAssociatedNode()) --node->boundListeners_;
    listener->setAssociatedNode(nullptr);
    // A dispatch in progress may still hold it; it is freed at the end of the frame.
    listener->autorelease();
}

void EventDispatcher::removeEventListenersForTarget(Node* target, bool recursive) {
    if (!target) return;
    if (target->boundListeners_ > 0) {
        // Collected first, because removeEventListener() erases from the very vector being walked.
        // The other bulk removals copy their listeners for the same reason.
        std::vector<EventListener*> doomed;
        for (auto* l : impl_->listeners)
            if (l->getAssociatedNode() == target) doomed.push_back(l);
        for (auto* l : doomed) removeEventListener(l);
    }
    // The children are visited even when the target itself has no listeners, as its count covers
    // only its own.
    if (recursive)
        for (Node* c : target->getChildren()) removeEventListenersForTarget(c, true);
}

void EventDispatcher::removeEventListenersForType(EventListener::Type type) {
    std::vector<EventListener*> doomed;
    for (auto* l : impl_->listeners)
        if (l->getType() == type) doomed.push_back(l);
    for (auto* l : doomed) removeEventListener(l);
}

void EventDispatcher::removeCustomEventListeners(const std::string& eventName) {
    std::vector<EventListener*> doomed;
    for (auto* l : impl_->listeners)
        if (l->getType() == EventListener::Type::CUSTOM && l->getListenerID() == eventName) doomed.push_back(l);
    for (auto* l : doomed) removeEventListener(l);
}

void EventDispatcher::removeAllEventListeners() {
    auto doomed = impl_->listeners;
    for (auto* l : doomed) removeEventListener(l);
}

size_t EventDispatcher::listenerCount() const { return impl_->listeners.size(); }

// Compares touch ids, whereas dispatchEvent() compares addresses. A listener appears once however
// many of its touches match.
std::vector<EventListenerTouchOneByOne*> EventDispatcher::touchClaimants(int touchId) const {
    std::vector<EventListenerTouchOneByOne*> found;
    for (auto* l : impl_->listeners) {
        if (l->getType() != EventListener::Type::TOUCH_ONE_BY_ONE) continue;
        auto* touch = static_cast<EventListenerTouchOneByOne*>(l);
        const auto& claimed = touch->claimedTouches();
        if (std::any_of(claimed.begin(), claimed.end(), [touchId](const Touch* t) { return t->getID() == touchId; }))
            found.push_back(touch);
    }
    return found;
}

namespace {

// Draw order of every node of the running scene: children with negative z, the node itself,
// then the other children.
// Only the nodes already in `order` (those with listeners) get their place recorded.
void visitOrder(Node* node, std::unordered_map<const Node*, unsigned>& order, unsigned& counter) {
    // The split below relies on sorted children: those with negative z must come first, as the
    // first loop stops at the first one that is not negative.
    node->sortAllChildren();
    const auto& children = node->getChildren();
    size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) visitOrder(children[i], order, counter);
    auto it = order.find(node);
    if (it != order.end()) it->second = counter;
    // Counts unrecorded nodes too; the gaps do no harm, since only the relative order matters. A
    // root with child A at z -1 and child B at z 2 gives A 0, the root 1 and B 2.
    ++counter;
    for (; i < children.size(); ++i) visitOrder(children[i], order, counter);
}

// The largest unsigned value marks a node that the walk of the scene has not reached.
constexpr unsigned kNotOnStage = ~0u;

// Tested right before a call, not just when the list is built, because an earlier callback may
// have removed or disabled the listener or hidden its node. Fixed-priority listeners have no node
// to check.
bool isActive(const EventListener* l) {
    if (!l->isRegistered() || !l->isEnabled() || !l->checkAvailable()) return false;
    Node* n = l->getAssociatedNode();
    if (l->getFixedPriority() == 0) return n && n->isRunning() && n->isVisibleOnStage();
    return true;
}

}  // namespace

// Listeners of one kind in calling order, each retained until the caller releases it.
static std::vector<EventListener*> orderedListeners(const std::vector<EventListener*>& all, EventListener::Type type,
                                                    const std::string* customName) {
    // Negative priorities run first, then node-bound listeners, then positive ones: priorities 3,
    // 0 and -5 are called as -5, 0, 3.
    std::vector<EventListener*> negative, graph, positive;
    for (auto* l : all) {
        if (l->getType() != type) continue;
        if (customName && l->getListenerID() != *customName) continue;
        if (l->getFixedPriority() < 0)
            negative.push_back(l);
        else if (l->getFixedPriority() > 0)
            positive.push_back(l);
        else
            graph.push_back(l);
    }
    // The lower number goes first, and equal priorities keep the order of registration: of two
    // listeners at 1, the one stamped 2 precedes the one stamped 4.
    auto byPriority = [](const EventListener* a, const EventListener* b) {
        if (a->getFixedPriority() != b->getFixedPriority()) return a->getFixedPriority() < b->getFixedPriority();
        return a->getOrderAdded() < b->getOrderAdded();
    };
    std::sort(negative.begin(), negative.end(), byPriority);
    std::sort(positive.begin(), positive.end(), byPriority);
    if (!graph.empty()) {
        std::unordered_map<const Node*, unsigned> order;
        order.reserve(graph.size() * 2);
        // Entering the nodes first tells visitOrder() which places to record. Several listeners on
        // one node share a single entry.
        for (auto* l : graph) order.emplace(l->getAssociatedNode(), kNotOnStage);
        unsigned counter = 0;
        Director* d = Director::getInstanceIfAlive();
        // Without a director or a running scene no place is recorded, so all node-bound listeners
        // drop out below.
        if (d && d->getRunningScene()) visitOrder(d->getRunningScene(), order, counter);
        // Sort keys are taken once; listeners whose nodes are not on the running scene get no events.
        struct Keyed {
            float globalZ;
            unsigned drawOrder;
            unsigned added;
            EventListener* listener;
        };
        std::vector<Keyed> keyed;
        keyed.reserve(graph.size());
        for (auto* l : graph) {
            unsigned o = order[l->getAssociatedNode()];
            if (o == kNotOnStage) continue;
            keyed.push_back({l->getAssociatedNode()->getGlobalZOrder(), o, l->getOrderAdded(), l});
        }
        // Reverse drawing order, so what is drawn last hears the event first. Global z outweighs
        // the place in the tree: global z 1 at place 2 comes before global z 0 at place 5. On the
        // same node the newest listener goes first, the opposite of fixed priorities.
        std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
            if (a.globalZ != b.globalZ) return a.globalZ > b.globalZ;
            if (a.drawOrder != b.drawOrder) return a.drawOrder > b.drawOrder;
            return a.added > b.added;
        });
        graph.clear();
        for (const auto& k : keyed) graph.push_back(k.listener);
    }
    std::vector<EventListener*> result;
    result.reserve(negative.size() + graph.size() + positive.size());
    result.insert(result.end(), negative.begin(), negative.end());
    result.insert(result.end(), graph.begin(), graph.end());
    result.insert(result.end(), positive.begin(), positive.end());
    // A callback may remove any listener in this list, and the hold keeps the pointers valid until
    // the caller has finished with them.
    for (auto* l : result) l->retain();
    return result;
}

// Runs entirely within the call: chooses the listeners, calls them one by one, then releases them.
// Listeners added by a callback are not in the list already made and first hear the next event.
void EventDispatcher::dispatchEvent(Event* event) {
    if (!enabled_ || !event) return;
    const std::string* customName = nullptr;
    EventListener::Type type = EventListener::Type::CUSTOM;
    switch (event->getType()) {
        case Event::Type::TOUCH: type = EventListener::Type::TOUCH_ONE_BY_ONE; break;
        case Event::Type::KEYBOARD: type = EventListener::Type::KEYBOARD; break;
        case Event::Type::MOUSE: type = EventListener::Type::MOUSE; break;
        case Event::Type::CUSTOM:
            type = EventListener::Type::CUSTOM;
            // Points into the event itself, which outlives this call, so the name is not copied.
            customName = &static_cast<EventCustom*>(event)->getEventName();
            break;
    }
    bool touchAfterBegan = type == EventListener::Type::TOUCH_ONE_BY_ONE &&
                           static_cast<EventTouch*>(event)->getEventCode() != EventTouch::EventCode::BEGAN;
    std::vector<EventListener*> listeners;
    if (touchAfterBegan) {
        // Only listeners holding a claim on one of the touches take part after the touch began.
        std::vector<EventListener*> claimers;
        for (auto* l : impl_->listeners) {
            if (l->getType() != type) continue;
            auto& claimed = static_cast<EventListenerTouchOneByOne*>(l)->claimedTouches();
            for (Touch* t : static_cast<EventTouch*>(event)->getTouches())
                if (std::find(claimed.begin(), claimed.end(), t) != claimed.end()) {
                    claimers.push_back(l);
                    // One matching touch is enough; going on would list the listener again for
                    // each further touch it claims.
                    break;
                }
        }
        listeners = orderedListeners(claimers, type, customName);
    } else {
        listeners = orderedListeners(impl_->listeners, type, customName);
    }

    if (type == EventListener::Type::TOUCH_ONE_BY_ONE) {
        auto* te = static_cast<EventTouch*>(event);
        if (touchAfterBegan) {
            // A listener whose node left the stage after claiming a touch is not in the order, but
            // the touch still finishes with it (and its claim is not left behind).
            for (auto* l : impl_->listeners) {
                if (l->getType() != type || std::find(listeners.begin(), listeners.end(), l) != listeners.end()) continue;
                auto& claimed = static_cast<EventListenerTouchOneByOne*>(l)->claimedTouches();
                for (Touch* t : te->getTouches())
                    if (std::find(claimed.begin(), claimed.end(), t) != claimed.end()) {
                        // orderedListeners() has not retained this one, but the release at the end
                        // covers the whole list, so the hold is taken here.
                        l->retain();
                        listeners.push_back(l);
                        break;
                    }
            }
        }
        // Each touch goes through the listeners in turn before the next touch starts, so
        // swallowing one touch does not affect the others.
        for (Touch* touch : te->getTouches()) {
            for (auto* base : listeners) {
                auto* l = static_cast<EventListenerTouchOneByOne*>(base);
                auto& claimed = l->claimedTouches();
                auto claimIt = std::find(claimed.begin(), claimed.end(), touch);
                if (te->getEventCode() == EventTouch::EventCode::BEGAN) {
                    if (!isActive(l)) continue;
                    event->setCurrentTarget(l->getAssociatedNode());
                    if (l->onTouchBegan(touch, event)) {
                        // A listener that was removed during its own callback gets no claim, since
                        // it would not be there for the later phases.
                        if (l->isRegistered()) l->claimedTouches().push_back(touch);
                        // Only a listener that accepted the touch can swallow it. Those after it
                        // are not asked and so hold no claim on this touch.
                        if (l->isSwallowTouches()) break;
                    }
                } else {
                    if (claimIt == claimed.end()) continue;
                    // ENDED and CANCELLED drop the claim before the callback, so it is gone even
                    // when the listener is disabled and not called. MOVED keeps it for the next
                    // phase.
                    if (te->getEventCode() != EventTouch::EventCode::MOVED) claimed.erase(claimIt);
                    // A claimed touch finishes with its listener even if the node left meanwhile,
                    // as long as the listener is still registered and enabled.
                    if (!l->isRegistered() || !l->isEnabled()) continue;
                    event->setCurrentTarget(l->getAssociatedNode());
                    // Read before the callback, so a change made inside it does not alter how this
                    // touch is passed on.
                    bool swallow = l->isSwallowTouches();
                    switch (te->getEventCode()) {
                        case EventTouch::EventCode::MOVED: if (l->onTouchMoved) l->onTouchMoved(touch, event); break;
                        case EventTouch::EventCode::ENDED: if (l->onTouchEnded) l->onTouchEnded(touch, event); break;
                        case EventTouch::EventCode::CANCELLED:
                            if (l->onTouchCancelled) l->onTouchCancelled(touch, event);
                            break;
                        default: break;
                    }
                    if (swallow) break;
                }
                if (event->isStopped()) break;
            }
            if (event->isStopped()) break;
        }
    } else {
        for (auto* l : listeners) {
            if (!isActive(l)) continue;
            event->setCurrentTarget(l->getAssociatedNode());
            if (type == EventListener::Type::KEYBOARD) {
                auto* kl = static_cast<EventListenerKeyboard*>(l);
                auto* ke = static_cast<EventKeyboard*>(event);
                // Either callback may be unset; the listener is then passed over and the event
                // goes on to the next one.
                auto& cb = ke->isPressed() ? kl->onKeyPressed : kl->onKeyReleased;
                if (cb) cb(ke->getKeyCode(), event);
            } else if (type == EventListener::Type::MOUSE) {
                auto* ml = static_cast<EventListenerMouse*>(l);
                auto* me = static_cast<EventMouse*>(event);
                switch (me->getMouseEventType()) {
                    case EventMouse::MouseEventType::MOUSE_DOWN: if (ml->onMouseDown) ml->onMouseDown(me); break;
                    case EventMouse::MouseEventType::MOUSE_UP: if (ml->onMouseUp) ml->onMouseUp(me); break;
                    case EventMouse::MouseEventType::MOUSE_MOVE: if (ml->onMouseMove) ml->onMouseMove(me); break;
                    case EventMouse::MouseEventType::MOUSE_SCROLL: if (ml->onMouseScroll) ml->onMouseScroll(me); break;
                }
            } else {
                auto* cl = static_cast<EventListenerCustom*>(l);
                if (cl->onEvent) cl->onEvent(static_cast<EventCustom*>(event));
            }
            if (event->isStopped()) break;
        }
    }
    event->setCurrentTarget(nullptr);
    // Balances the retain each listener in the list received. For one removed meanwhile, the
    // pending autorelease still stands.
    for (auto* l : listeners) l->release();
}

// The event lives on the stack, so listeners must not keep a pointer to it. Since dispatch is
// finished on return, userData needs to stay valid only for the length of this call.
void EventDispatcher::dispatchCustomEvent(const std::string& eventName, void* userData) {
    EventCustom event(eventName);
    event.setUserData(userData);
    dispatchEvent(&event);
}

}  // namespace engine
