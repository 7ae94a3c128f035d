// The client's settings that a case makes just by using the client: reading a server text asks
// GameConfig whether texts are enciphered, GameConfig reads the server addresses (Config) and opens
// the engine's stores at the writable path of that moment, and a warning box takes its text from
// the text table. A fixture that reaches any of them drops them all at its end, so the next case in
// the process (a login screen, a launched client) reads its own instead of this case's.
#pragma once

#include "core/config/ChineseConfig.h"
#include "core/config/Config.h"
#include "core/config/GameConfig.h"
#include "engine/platform/ProtectedStore.h"
#include "engine/platform/UserDefault.h"

namespace gctest {

inline void dropClientSettings() {
    GameConfig::destroyInstance();
    Config::destroyInstance();
    ChineseConfig::destroyInstance();
    engine::ProtectedStore::destroyInstance();
    engine::UserDefault::destroyInstance();
}

}  // namespace gctest
