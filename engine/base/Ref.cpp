#include "engine/base/Ref.h"

#include <algorithm>
#include <cassert>

namespace engine {

Ref::Ref() = default;
Ref::~Ref() = default;

void Ref::retain() { ++refCount_; }

void Ref::release() {
    assert(refCount_ > 0);
    if (--refCount_ == 0) delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::getInstance()->addObject(this);
    return this;
}

AutoreleasePool* AutoreleasePool::getInstance() {
    static AutoreleasePool pool;
    return &pool;
}

void AutoreleasePool::clear() {
    std::vector<Ref*> releasing;
    releasing.swap(objects_);
    for (Ref* obj : releasing) obj->release();
}

bool AutoreleasePool::contains(const Ref* object) const {
    return std::find(objects_.begin(), objects_.end(), object) != objects_.end();
}

}  // namespace engine
