// What a table's layouts name as sprite frames, and the frame cache holding exactly the sheets of a
// game's loading run: together they show that every frame a table uses is in a sheet its loading
// screen preloads.
#pragma once

#include <initializer_list>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/cache/SpriteFrameCache.h"
#include "engine/platform/FileUtils.h"
#include "lobby/LoadingScene.h"

namespace seattable {

// The frame cache emptied, then filled with the sheets of the game's loading run.
inline engine::SpriteFrameCache* framesOfLoadingRun(int gameId) {
    auto* frames = engine::SpriteFrameCache::getInstance();
    frames->removeSpriteFrames();
    const LoadingRun run = loadingRunOf(gameId);
    for (int i = run.first; i < run.first + run.count; ++i)
        frames->addSpriteFramesWithFile(std::string(LoadingSheetTable[size_t(i)]) + ".plist");
    return frames;
}

// Every frame the layout files name (pictures and button states); a file that cannot be read is a
// test failure. Buttons of single pictures (without resType=frame) name files, not frames.
inline void addLayoutFrames(std::set<std::string>& names, std::initializer_list<const char*> files) {
    const std::regex frameAttr(R"re((?:frame|normal|pressed|disabled)=(\S+\.png))re");
    for (const char* file : files) {
        const std::string text = engine::FileUtils::getInstance()->getStringFromFile(file);
        EXPECT_FALSE(text.empty()) << file;
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);) {
            if (line.find("Button ") != std::string::npos && line.find("resType=frame") == std::string::npos) continue;
            for (std::sregex_iterator it(line.begin(), line.end(), frameAttr), end; it != end; ++it)
                names.insert((*it)[1]);
        }
    }
}

}  // namespace seattable
