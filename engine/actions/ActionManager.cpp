/*
 * Keeps one Element for each target that holds actions, in elements_ for stepping in order and in
 * index_ for lookup by node. Adding creates the Element on demand, while a removal only blanks the
 * action's slot and sets dirty_. compact() later squeezes out the blanks and frees empty Elements,
 * and it runs only when updating_ is back to zero. While that counter is up no Element is deleted
 * and no slot shifts, which update() relies on when a step removes actions.
 */
#include "engine/actions/ActionManager.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/scene/Node.h"

namespace engine {

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() {
    for (auto* e : elements_) {
        for (auto* a : e->actions)
            if (a) a->release();
        // The count goes down before release(), which may free the node.
        --e->target->actionElements_;
        e->target->release();
        delete e;
    }
}

ActionManager::Element* ActionManager::find(const Node* target) const {
    // The node's own counter spares the hash lookup for nodes without actions, so it must change
    // together with index_, as it does in addAction and compact.
    if (!target || target->actionElements_ == 0) return nullptr;
    auto it = index_.find(target);
    return it == index_.end() ? nullptr : it->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    Element* e = find(target);
    // paused counts only for a new Element; a target that already has one keeps its current state.
    if (!e) {
        e = new Element;
        e->target = target;
        e->paused = paused;
        ++target->actionElements_;
        target->retain();
        elements_.push_back(e);
        index_[target] = e;
    }
    if (std::find(e->actions.begin(), e->actions.end(), action) != e->actions.end()) return;
    action->retain();
    e->actions.push_back(action);
    // Started last, when the action is retained and listed, so a call-back from the start can
    // already find or remove it.
    action->startWithTarget(target);
}

void ActionManager::removeAt(Element* e, size_t i, bool stopRunning) {
    Action* a = e->actions[i];
    if (!a) return;
    // Blanked before stop(), so a nested removal finds an empty slot and does not stop the action
    // twice.
    e->actions[i] = nullptr;
    dirty_ = true;
    // Guarded: stop() may run call-backs that stop more actions of this node.
    ++updating_;
    if (stopRunning) a->stop();
    --updating_;
    // Released at the end of the frame: the action may be the one running right now.
    a->autorelease();
    // This may delete e, so a caller that goes on using it must hold updating_ above zero.
    if (!updating_) compact();
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    for (auto* e : elements_)
        for (size_t i = 0; i < e->actions.size(); ++i)
            if (e->actions[i] == action) {
                removeAt(e, i);
                return;
            }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    Element* e = find(target);
    if (!e) return;
    for (size_t i = 0; i < e->actions.size(); ++i)
        if (e->actions[i] && e->actions[i]->getTag() == tag) {
            removeAt(e, i);
            return;
        }
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
    Element* e = find(target);
    if (!e) return;
    // Keeps e alive through the loop: otherwise the first removeAt could compact, shifting the
    // slots or deleting e.
    ++updating_;
    for (size_t i = 0; i < e->actions.size(); ++i)
        if (e->actions[i] && e->actions[i]->getTag() == tag) removeAt(e, i);
    --updating_;
    if (!updating_) compact();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Element* e = find(target);
    if (!e) return;
    ++updating_;
    for (size_t i = 0; i < e->actions.size(); ++i) removeAt(e, i);
    --updating_;
    if (!updating_) compact();
}

void ActionManager::removeAllActions() {
    ++updating_;
    for (auto* e : elements_)
        for (size_t i = 0; i < e->actions.size(); ++i) removeAt(e, i);
    --updating_;
    if (!updating_) compact();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    Element* e = find(target);
    if (!e) return nullptr;
    for (auto* a : e->actions)
        if (a && a->getTag() == tag) return a;
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    Element* e = find(target);
    if (!e) return 0;
    // Slots blanked during a step are still in the vector, so its size would count too many.
    return static_cast<size_t>(std::count_if(e->actions.begin(), e->actions.end(), [](Action* a) { return a != nullptr; }));
}

size_t ActionManager::getNumberOfRunningActions() const {
    size_t n = 0;
    for (auto* e : elements_) n += getNumberOfRunningActionsInTarget(e->target);
    return n;
}

void ActionManager::pauseTarget(Node* target) {
    if (Element* e = find(target)) e->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (Element* e = find(target)) e->paused = false;
}

void ActionManager::update(float dt) {
    ++updating_;
    // Only the actions present now are stepped; those added by the steps wait for the next frame.
    for (Element* e : elements_) e->stepping = e->actions.size();
    // Elements appended during the steps lie beyond count. They are reached by index because an
    // append can move the vector's storage.
    size_t count = elements_.size();
    for (size_t ei = 0; ei < count; ++ei) {
        Element* e = elements_[ei];
        // Checked once per target: an action that pauses its own target does not hold back the
        // target's remaining actions this frame.
        if (e->paused) continue;
        for (size_t i = 0; i < e->stepping; ++i) {
            Action* a = e->actions[i];
            if (!a) continue;
            a->step(dt);
            // The step may have removed it (or everything of this target).
            if (e->actions[i] == a && a->isDone()) {
                a->stop();
                removeAt(e, i, false);
            }
        }
    }
    --updating_;
    if (!updating_) compact();
}

void ActionManager::compact() {
    if (!dirty_) return;
    dirty_ = false;
    std::vector<Node*> releasing;
    for (auto it = elements_.begin(); it != elements_.end();) {
        Element* e = *it;
        // The order is kept: A, blank, B becomes A, B.
        e->actions.erase(std::remove(e->actions.begin(), e->actions.end(), nullptr), e->actions.end());
        if (e->actions.empty()) {
            index_.erase(e->target);
            --e->target->actionElements_;
            releasing.push_back(e->target);
            delete e;
            it = elements_.erase(it);
        } else {
            ++it;
        }
    }
    // The node may have been dropped by everyone else: free it at the end of the frame, not now.
    for (Node* n : releasing) n->autorelease();
}

}  // namespace engine
