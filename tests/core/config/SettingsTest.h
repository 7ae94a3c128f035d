// Fixture for the configuration classes: a fresh folder that is both the resource root (where
// "config.json" is looked for) and the writable path (stored settings and the key file), with the
// singletons that read them destroyed before and after each test.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/config/Config.h"
#include "core/config/GameConfig.h"
#include "core/util/Base64.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/ProtectedStore.h"
#include "engine/platform/UserDefault.h"
#include "tests/engine/PlatformTestDir.h"

namespace gctest {

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        dropServices();
        dir_ = std::make_unique<PlatformTestDir>();
        engine::FileUtils::getInstance()->setResourceRoot(dir_->path());
    }
    void TearDown() override {
        dropServices();
        dir_.reset();
    }

    // Stores the plain JSON as the asset does: Base64 text.
    void writeAddressFile(const std::string& json) const {
        PlatformTestDir::write(dir_->file("config.json"),
                               base64_encode(reinterpret_cast<const unsigned char*>(json.data()), json.size()));
    }
    void writeRawAddressFile(const std::string& text) const { PlatformTestDir::write(dir_->file("config.json"), text); }

    // The next start of the app: the store is flushed and every service reads its files again.
    static void restart() { dropServices(); }

    // The stored settings file as it is on disk.
    std::string storeFileText() const {
        return PlatformTestDir::read(engine::UserDefault::getInstance()->getFilePath());
    }
    const PlatformTestDir& dir() const { return *dir_; }

private:
    static void dropServices() {
        GameConfig::destroyInstance();
        Config::destroyInstance();
        engine::ProtectedStore::destroyInstance();
        engine::UserDefault::destroyInstance();
    }

    std::unique_ptr<PlatformTestDir> dir_;
};

}  // namespace gctest
