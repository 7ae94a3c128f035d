/*
 * Carries out the instant actions. A create() allocates the action and gives it, with the result
 * of its init where it has one, to autoreleasedIf. The whole effect lies in update(), which
 * ignores the progress it is passed, so a second call acts a second time. The updates that change
 * the node do nothing while target_ is null. Show and Hide build each other in reverse(), which
 * needs both classes to be complete, so those bodies stand here.
 */
#include "engine/actions/ActionInstant.h"

#include "engine/actions/ActionSupport.h"
#include "engine/scene/Node.h"

namespace engine {

using actions_detail::autoreleasedIf;

namespace {
// create() of the instants that take no argument.
template <typename T>
T* createPlain() {
    return autoreleasedIf(new T(), true);
}
}  // namespace

CallFunc* CallFunc::create(const std::function<void()>& function) {
    auto* a = new CallFunc();
    return autoreleasedIf(a, a->initWithFunction(function));
}

bool CallFunc::initWithFunction(const std::function<void()>& function) {
    function_ = function;
    return true;
}

void CallFunc::update(float) {
    if (function_) function_();
}

CallFuncN* CallFuncN::create(const std::function<void(Node*)>& function) {
    auto* a = new CallFuncN();
    return autoreleasedIf(a, a->initWithFunction(function));
}

bool CallFuncN::initWithFunction(const std::function<void(Node*)>& function) {
    function_ = function;
    return true;
}

void CallFuncN::update(float) {
    // Calling an empty std::function throws, so an action made without a function does nothing
    // instead. A null target_ isn't filtered out: the function receives it.
    if (function_) function_(target_);
}

Show* Show::create() { return createPlain<Show>(); }
ActionInstant* Show::reverse() const { return Hide::create(); }
void Show::update(float) {
    if (target_) target_->setVisible(true);
}

Hide* Hide::create() { return createPlain<Hide>(); }
ActionInstant* Hide::reverse() const { return Show::create(); }
void Hide::update(float) {
    if (target_) target_->setVisible(false);
}

ToggleVisibility* ToggleVisibility::create() { return createPlain<ToggleVisibility>(); }
void ToggleVisibility::update(float) {
    // The visibility is read at the moment of the call, so two toggles in a row cancel out.
    if (target_) target_->setVisible(!target_->isVisible());
}

Place* Place::create(const Vec2& position) {
    auto* a = new Place();
    return autoreleasedIf(a, a->initWithPosition(position));
}

bool Place::initWithPosition(const Vec2& position) {
    position_ = position;
    return true;
}

void Place::update(float) {
    if (target_) target_->setPosition(position_);
}

RemoveSelf* RemoveSelf::create(bool cleanup) {
    auto* a = new RemoveSelf();
    return autoreleasedIf(a, a->initWithCleanup(cleanup));
}

bool RemoveSelf::initWithCleanup(bool cleanup) {
    cleanup_ = cleanup;
    return true;
}

void RemoveSelf::update(float) {
    if (target_) target_->removeFromParentAndCleanup(cleanup_);
}

}  // namespace engine
