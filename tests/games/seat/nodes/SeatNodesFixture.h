// Fixture of the seat-table node tests: the app's assets with the app's search paths, the seat
// games' sheets in the frame cache, stand-in sound files in a scratch folder (the audio engine
// records only plays of files it finds), and a running scene on the manual clock.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/audio/GameAudio.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/AssetsFixture.h"

namespace seattest {

class SeatNodesTest : public gctest::AssetsFixture {
protected:
    void SetUp() override {
        AssetsFixture::SetUp();
        char pattern[] = "/tmp/gc-seat-XXXXXX";
        scratch_ = mkdtemp(pattern);
        engine::FileUtils::getInstance()->addSearchPath(scratch_);
        loadSheets({"CardRes", "PublicRes", "DZPokeRes", "ShowhandRes", "NiuniuRes", "YeyeyeRes"});
    }

    void TearDown() override {
        AssetsFixture::TearDown();
        GameAudio::destroyInstance();
        engine::AudioEngine::destroyInstance();
        std::filesystem::remove_all(scratch_);
    }

    // Makes a sound file findable, so that its plays are recorded.
    void provideSound(const std::string& path) const {
        std::filesystem::path full = std::filesystem::path(scratch_) / path;
        std::filesystem::create_directories(full.parent_path());
        std::ofstream(full) << "sound";
    }

    static std::vector<std::string> plays() {
        std::vector<std::string> files;
        for (const auto& play : engine::AudioEngine::getInstance()->history()) files.push_back(play.file);
        return files;
    }
    static size_t playCount(const std::string& file) {
        auto all = plays();
        return static_cast<size_t>(std::count(all.begin(), all.end(), file));
    }
    static void clearPlays() { engine::AudioEngine::getInstance()->clearHistory(); }

    std::string scratch_;
};

}  // namespace seattest
