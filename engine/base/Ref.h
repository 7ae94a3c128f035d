// Reference counting. Objects are made by a static create() that allocates, runs init() and hands
// the object to the current auto-release pool; whoever keeps it calls retain(), and release() when
// done. The pool releases its objects at the end of every frame, so an object nobody retained is
// freed then, and never in the middle of the callback that dropped it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

class Ref {
public:
    virtual ~Ref();
    void retain();
    void release();
    Ref* autorelease();
    unsigned getReferenceCount() const { return refCount_; }

protected:
    Ref();

private:
    unsigned refCount_ = 1;
};

// Objects waiting for the end of the frame to drop the reference their creator gave them.
class AutoreleasePool {
public:
    static AutoreleasePool* getInstance();
    void addObject(Ref* object) { objects_.push_back(object); }
    // Releases every object added so far (objects added while clearing wait for the next clear).
    void clear();
    bool contains(const Ref* object) const;
    size_t size() const { return objects_.size(); }

private:
    std::vector<Ref*> objects_;
    std::vector<Ref*> spare_;  // empty; its room is the next clear's
};

// Typical create(): new T(args...), init(), autorelease; nullptr (and the object freed) when init fails.
template <typename T, typename... Args>
T* createWithInit(Args&&... args) {
    T* obj = new T();
    if (obj->init(std::forward<Args>(args)...)) {
        obj->autorelease();
        return obj;
    }
    delete obj;
    return nullptr;
}

#define ENGINE_CREATE_FUNC(T) \
    static T* create() { return ::engine::createWithInit<T>(); }

class Node;
// Member-function callbacks that get a node (a box's callback gets the box, an action's the node).
using SEL_CallFuncN = void (Ref::*)(Node*);
#define callfuncN_selector(_SELECTOR) static_cast<::engine::SEL_CallFuncN>(&_SELECTOR)
// Member-function callbacks without arguments.
using SEL_CallFunc = void (Ref::*)();
#define callfunc_selector(_SELECTOR) static_cast<::engine::SEL_CallFunc>(&_SELECTOR)

// Retains what it holds; for members that keep an engine object alive.
template <typename T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* p) : p_(p) { if (p_) p_->retain(); }  // NOLINT(google-explicit-constructor)
    RefPtr(const RefPtr& o) : p_(o.p_) { if (p_) p_->retain(); }
    RefPtr(RefPtr&& o) noexcept : p_(o.p_) { o.p_ = nullptr; }
    ~RefPtr() { if (p_) p_->release(); }
    RefPtr& operator=(RefPtr o) { std::swap(p_, o.p_); return *this; }
    T* get() const { return p_; }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }
    void reset() { RefPtr().swap(*this); }
    void swap(RefPtr& o) { std::swap(p_, o.p_); }

private:
    T* p_ = nullptr;
};

}  // namespace engine
