// The input method (the phone's on-screen keyboard). One delegate at a time is attached: it gets
// the text the player types and the delete key. Attaching a delegate detaches the one before and
// shows the keyboard; detaching the attached one hides it.
//
// The platform side (the desktop runner, and tests) calls dispatchInsertText and
// dispatchDeleteBackward. A line break in inserted text is the keyboard's return key: the text
// before it is inserted, then the attached delegate is detached and the keyboard closes.
#pragma once

#include <string>

namespace engine {

class IMEDelegate {
public:
    virtual ~IMEDelegate();
    // Both return false when the delegate declined or nothing changed.
    virtual bool attachWithIME();
    virtual bool detachWithIME();
    bool isAttachedWithIME() const;

protected:
    IMEDelegate() = default;
    virtual bool canAttachWithIME() { return true; }
    virtual void didAttachWithIME() {}
    virtual bool canDetachWithIME() { return true; }
    virtual void didDetachWithIME() {}
    // Text typed (UTF-8, no line breaks).
    virtual void insertText(const std::string& text) = 0;
    virtual void deleteBackward() = 0;

    friend class IMEDispatcher;
};

class IMEDispatcher {
public:
    static IMEDispatcher* getInstance();
    static IMEDispatcher* sharedDispatcher() { return getInstance(); }

    // --- platform side --------------------------------------------------------------------
    void dispatchInsertText(const std::string& text);
    void dispatchDeleteBackward();
    bool isKeyboardShown() const { return keyboardShown_; }

    // --- delegates ------------------------------------------------------------------------
    IMEDelegate* getActiveDelegate() const { return active_; }
    bool isAnyDelegateAttachedWithIME() const { return active_ != nullptr; }
    bool attachDelegateWithIME(IMEDelegate* delegate);
    bool detachDelegateWithIME(IMEDelegate* delegate);
    // A delegate going away: forgotten without callbacks.
    void removeDelegate(IMEDelegate* delegate);

private:
    IMEDispatcher() = default;
    IMEDelegate* active_ = nullptr;
    bool keyboardShown_ = false;
};

}  // namespace engine
