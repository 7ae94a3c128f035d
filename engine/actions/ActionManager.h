// Runs the actions of every node. A node that runs an action is kept alive (retained) until its
// last action ends or is stopped, so removing it from the tree mid-action is safe. Actions may be
// added or stopped from inside another action's step. A stopped action gets stop() (as one that
// ends does) and is released at the end of the frame. An action added while the actions are being
// stepped takes its first step in the next frame, whichever node it runs on, so it does not count
// a part of the frame that had already passed when it started.
#pragma once

#include <unordered_map>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

class Action;
class Node;

class ActionManager : public Ref {
public:
    ActionManager();
    ~ActionManager() override;

    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    void removeAllActions();
    Action* getActionByTag(int tag, const Node* target) const;
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    size_t getNumberOfRunningActions() const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

    // One frame: steps every action of every unpaused target; finished actions are stopped and dropped.
    void update(float dt);

private:
    struct Element {
        Node* target = nullptr;
        std::vector<Action*> actions;  // nullptr marks an action removed while stepping
        size_t stepping = 0;           // actions[0, stepping) are stepped in the current frame
        bool paused = false;
    };

    Element* find(const Node* target) const;
    // Drops the action at index; stopRunning: it has not ended, so it gets stop() first.
    void removeAt(Element* e, size_t index, bool stopRunning = true);
    void compact();

    std::vector<Element*> elements_;
    std::unordered_map<const Node*, Element*> index_;
    int updating_ = 0;
    bool dirty_ = false;
};

}  // namespace engine
