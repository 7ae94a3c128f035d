/*
 * Routes typed text and the delete key to the single active delegate; active_ and keyboardShown_
 * change together, and before the did-callbacks run, so those see the new state.
 */
#include "engine/ui/IMEDispatcher.h"

namespace engine {

IMEDelegate::~IMEDelegate() { IMEDispatcher::getInstance()->removeDelegate(this); }

bool IMEDelegate::attachWithIME() { return IMEDispatcher::getInstance()->attachDelegateWithIME(this); }

bool IMEDelegate::detachWithIME() { return IMEDispatcher::getInstance()->detachDelegateWithIME(this); }

bool IMEDelegate::isAttachedWithIME() const { return IMEDispatcher::getInstance()->getActiveDelegate() == this; }

IMEDispatcher* IMEDispatcher::getInstance() {
    static IMEDispatcher instance;
    return &instance;
}

bool IMEDispatcher::attachDelegateWithIME(IMEDelegate* delegate) {
    if (!delegate || delegate == active_) return false;
    // The newcomer is asked first, so its refusal leaves the old delegate attached.
    if (!delegate->canAttachWithIME()) return false;
    if (active_ && !detachDelegateWithIME(active_)) return false;
    active_ = delegate;
    keyboardShown_ = true;
    delegate->didAttachWithIME();
    return true;
}

bool IMEDispatcher::detachDelegateWithIME(IMEDelegate* delegate) {
    if (!delegate || delegate != active_) return false;
    if (!delegate->canDetachWithIME()) return false;
    active_ = nullptr;
    keyboardShown_ = false;
    delegate->didDetachWithIME();
    return true;
}

void IMEDispatcher::removeDelegate(IMEDelegate* delegate) {
    if (delegate != active_) return;
    // No callbacks: the delegate's destructor calls this, when its derived part is already gone.
    active_ = nullptr;
    keyboardShown_ = false;
}

void IMEDispatcher::dispatchInsertText(const std::string& text) {
    size_t br = text.find('\n');
    std::string typed = text.substr(0, br);
    if (active_ && !typed.empty()) active_->insertText(typed);
    // For "ab\ncd", "ab" is inserted and "cd" is dropped. active_ is tested again because
    // insertText may have detached the delegate.
    if (br != std::string::npos && active_) detachDelegateWithIME(active_);
}

void IMEDispatcher::dispatchDeleteBackward() {
    if (active_) active_->deleteBackward();
}

}  // namespace engine
