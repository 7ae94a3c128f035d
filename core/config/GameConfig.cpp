/*
 * Creates the settings object lazily and nulls its pointer on deletion, so a later getInstance
 * starts from defaults.
 */
#include "core/config/GameConfig.h"

namespace {
GameConfig* sharedConfig = nullptr;
}

GameConfig* GameConfig::getInstance() {
    if (!sharedConfig) sharedConfig = new GameConfig();
    return sharedConfig;
}

void GameConfig::destroyInstance() {
    delete sharedConfig;
    sharedConfig = nullptr;
}
