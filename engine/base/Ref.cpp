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
    // The objects go to a list of their own (a release may hand new objects to the pool); the two
    // lists keep their room, so a frame that makes as many objects as an earlier one grows none.
    std::vector<Ref*> releasing;
    releasing.swap(spare_);
    releasing.swap(objects_);
    for (Ref* obj : releasing) obj->release();
    releasing.clear();
    if (releasing.capacity() > spare_.capacity()) spare_.swap(releasing);
}

bool AutoreleasePool::contains(const Ref* object) const {
    return std::find(objects_.begin(), objects_.end(), object) != objects_.end();
}

}  // namespace engine
