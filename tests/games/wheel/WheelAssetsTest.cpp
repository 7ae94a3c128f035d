// The wheels' assets: every sprite frame their tables name is in the AnimalRes sheet (loaded for
// both games), the car-logo area masks are pictures with opaque middles and transparent corners,
// and every sound file they play is there.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/cache/SpriteFrameCache.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Sprite.h"
#include "games/wheel/WheelNodes.h"
#include "games/wheel/ddche/BenzTypes.h"
#include "games/wheel/ffniao/AnimalTypes.h"
#include "tests/support/AssetsFixture.h"

namespace {

// Checks the names held in the two wheels' tables against the loaded assets, so that a misspelt or
// dropped entry shows up here by name. The tests walk the tables in loops and print the name or
// icon that failed. The fixture loads the sprite sheet before each test, because the frame test
// asks the shared frame cache.
class WheelAssetsTest : public gctest::AssetsFixture {
protected:
    void SetUp() override {
        AssetsFixture::SetUp();
        loadSheets({"AnimalRes"});
    }
};

TEST_F(WheelAssetsTest, EveryFrameTheTablesNameIsInTheSheet) {
    std::vector<std::string> names;
    // Collects a table's names from the given index on; 1 leaves out slot 0. An empty string
    // stands for a slot without a picture and is skipped. The test reads the first character, so
    // no entry may be null.
    auto add = [&](auto& table, size_t from) {
        for (size_t i = from; i < table.size(); ++i) {
            if (*table[i]) names.push_back(table[i]);
        }
    };
    add(Benz::BenzChipPicTable, 1);
    add(Benz::BenzPrizePicTable, 1);
    add(Benz::BenzMultiplePicTable, 1);
    add(Benz::BenzHistoryIconTable, 1);
    add(Benz::BenzCarPicTable, 0);
    for (int i = 1; i <= 3; ++i) names.push_back(wheel::nameOf(Benz::kInfoFrameFormat, i));
    names.insert(names.end(), {Benz::kPicWin, Benz::kPicLose, Animal::kPicWin, Animal::kPicWin1, Animal::kPicLose,
                               Animal::kPicLose1});
    add(Animal::AnimalOpenPicTable, 0);
    add(Animal::AnimalScorePicTable, 0);
    add(Animal::AnimalTypePicTable, 0);
    // Each format that is not empty stands for two frames, numbered 1 and 2, and both must exist.
    for (const char* format : Animal::AnimalHistoryIconTable) {
        if (!*format) continue;
        names.push_back(wheel::nameOf(format, 1));
        names.push_back(wheel::nameOf(format, 2));
    }
    for (int icon = 1; icon <= 9; ++icon) {
        // The frame count is looked up per icon, so a count larger than the numbered frames in the
        // sheet fails with the missing name.
        for (int f = 1; f <= Animal::ANIMAL_ANIM_FRAMES[size_t(icon)]; ++f)
            names.push_back(wheel::nameOf(Animal::AnimalAnimFormatTable[size_t(icon)], f));
    }
    for (int i = 1; i <= 4; ++i) names.push_back(wheel::nameOf(Animal::kButterflyFrameFormat, i));
    auto* frames = engine::SpriteFrameCache::getInstance();
    // EXPECT goes on after a miss, so one run lists every missing frame.
    for (const std::string& name : names) EXPECT_TRUE(frames->hasSpriteFrame(name)) << name;
    // Keeps the test from passing on next to nothing if the tables or loops yield few names.
    EXPECT_GT(names.size(), 200u);
}

TEST_F(WheelAssetsTest, AreaMasksAreOpaqueInTheMiddleAndClearInTheCorners) {
    for (int icon = 1; icon <= Benz::kAreaCount; ++icon) {
        engine::Sprite* mask = engine::Sprite::create(Benz::BenzAreaPicTable[size_t(icon)]);
        // ASSERT, because the mask is dereferenced next.
        ASSERT_NE(mask, nullptr) << icon;
        const engine::Size size = mask->getContentSize();
        EXPECT_NE(mask->alphaAtPoint({size.width / 2, size.height / 2}), 0) << icon;
        // One unit in from the edges keeps the sample inside the picture; two opposite corners are
        // sampled.
        EXPECT_EQ(mask->alphaAtPoint({1, 1}), 0) << icon;
        EXPECT_EQ(mask->alphaAtPoint({size.width - 1, size.height - 1}), 0) << icon;
    }
}

TEST_F(WheelAssetsTest, EverySoundIsThere) {
    std::vector<std::string> sounds = {Benz::kSoundWait, Benz::kSoundRun,  Benz::kSoundStop,  Benz::kSoundWin,
                                       Benz::kSoundLose, Benz::kSoundClick, Animal::kSoundMusic, Animal::kSoundAlarm,
                                       Animal::kSoundClick, Animal::kSoundOver, Animal::kSoundChip, Animal::kSoundWin,
                                       Animal::kSoundLose};
    // The prize sounds share one format, expanded here for icons 1 to 9.
    for (int icon = 1; icon <= 9; ++icon) sounds.push_back(wheel::nameOf(Animal::kSoundPrizeFormat, icon));
    for (const std::string& sound : sounds) {
        EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(sound)) << sound;
    }
}

}  // namespace
