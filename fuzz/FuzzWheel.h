// What the wheel games' fuzz targets share: a session callback that takes every report and does
// nothing, and the run of one input through a delegate with a checking scene.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/net/NetMessage.h"
#include "fuzz/FuzzSupport.h"
#include "games/session/GameSessionDelegate.h"

namespace gcfuzz {

class QuietSession : public IGameSessionCallback {
public:
    void onSessionWarning(const std::string&, bool) override {}
    void onSessionMarquee(const std::string&, int) override {}
    void startHeartBeat(int) override {}
    void stopHeartBeat() override {}
};

// The input's texts to a fresh Delegate built with a fresh Scene (which has attach(delegate)),
// then the lost link.
template <class Delegate, class Scene>
void runWheelDelegate(const uint8_t* data, size_t size) {
    Scene scene;
    Delegate delegate(&scene);
    scene.attach(&delegate);
    forEachReceived(data, size, [&](NetMessage& message) { delegate.onMessageReceived(message); });
    delegate.onDisconnected();
}

}  // namespace gcfuzz
