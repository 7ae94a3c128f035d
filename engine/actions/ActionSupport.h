// Small helpers shared by the action sources (not part of the actions' interface).
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {
namespace actions_detail {

// The end of a create(): the object auto-released when its init succeeded, else freed and nullptr.
template <typename T>
T* autoreleasedIf(T* object, bool initialised) {
    if (initialised) {
        object->autorelease();
        return object;
    }
    delete object;
    return nullptr;
}

inline float lerp(float from, float to, float t) { return from + (to - from) * t; }

// A channel value (opacity, colour) rounded and kept within 0 to 255 (eases may overshoot).
inline uint8_t toByte(float value) {
    return static_cast<uint8_t>(std::lround(std::min(255.0f, std::max(0.0f, value))));
}

}  // namespace actions_detail
}  // namespace engine
