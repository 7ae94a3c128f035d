// The corner menu on its real layout and the PublicRes sheet: collapsed at start, the settings
// toggle, the sound switches through GameAudio with their pictures, the return action and the
// four placements.
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "core/audio/GameAudio.h"
#include "core/ui/UIMainMenu.h"
#include "engine/platform/AudioEngine.h"
#include "tests/core/ui/CoreUiTest.h"

namespace coreuitest {
namespace {

using engine::Size;
using engine::Vec2;

// These names are how the tests read a switch's state from the screen: 01 is the picture for on,
// 02 for off.
const char* const kMusicOn = "Public/gy_btn_yinyue_01.png";
const char* const kMusicOff = "Public/gy_btn_yinyue_02.png";
const char* const kEffectOn = "Public/gy_btn_yinxiao_01.png";
const char* const kEffectOff = "Public/gy_btn_yinxiao_02.png";

// Gives each test a folder of its own holding one sound file, and takes the audio singletons down
// afterwards, so a test begins with both switches on and an empty play history.
class MainMenuTest : public CoreUiTest {
protected:
    void SetUp() override {
        CoreUiTest::SetUp();
        // mkdtemp writes the generated name over the X's, so the template has to be a writable
        // array and not a pointer to a literal.
        char tmpl[] = "/tmp/gc-menu-XXXXXX";
        soundDir_ = mkdtemp(tmpl);
        // The temporary stream closes at the end of this statement, so the file is complete on
        // disk before the folder joins the search path. One byte is enough, as the tests look at
        // names, ids and states, not at sound.
        std::ofstream(soundDir_ + "/hall.mp3") << "x";
        engine::FileUtils::getInstance()->addSearchPath(soundDir_);
    }
    // Both singletons outlive a test unless destroyed here.
    // ANewMenuShowsTheSwitchesOfEarlierScreens, for example, ends with effects off, which would
    // break the tests that expect the on picture at start. The folder goes last, once the audio
    // objects are gone.
    void TearDown() override {
        GameAudio::destroyInstance();
        engine::AudioEngine::destroyInstance();
        CoreUiTest::TearDown();
        std::filesystem::remove_all(soundDir_);
    }
    // The scene holds the menu; callers get a plain pointer. A failed create is reported with
    // EXPECT because gtest's ASSERT macros can't be used in a function that returns a value, so
    // null can come back to the caller.
    UIMainMenu* addMenu() {
        UIMainMenu* menu = UIMainMenu::create();
        EXPECT_NE(menu, nullptr);
        if (menu) scene->addChild(menu, 1);
        return menu;
    }
    // True only if both flags are set. Its negation is weaker than "hidden", since one cleared
    // flag is enough for it; the collapsed checks therefore test the flags themselves.
    static bool shown(engine::ui::Button* b) { return b->isVisible() && b->isEnabled(); }

    std::string soundDir_;
};

TEST_F(MainMenuTest, StartsCollapsedAndSettingsTogglesTheSoundButtons) {
    UIMainMenu* menu = addMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getReturnButton()->getTag(), 101);
    EXPECT_EQ(menu->getSettingButton()->getTag(), 102);
    EXPECT_EQ(menu->getMusicButton()->getTag(), 103);
    EXPECT_EQ(menu->getEffectButton()->getTag(), 104);
    EXPECT_FALSE(menu->isExpanded());
    // With the or inside EXPECT_FALSE, the check fails if either flag is still set: the button
    // must be both invisible and disabled.
    EXPECT_FALSE(menu->getMusicButton()->isVisible() || menu->getMusicButton()->isEnabled());
    EXPECT_FALSE(menu->getEffectButton()->isVisible() || menu->getEffectButton()->isEnabled());
    EXPECT_FALSE(menu->getBackground()->isVisible());
    EXPECT_EQ(menu->getMusicButton()->getNormalPicture().getName(), kMusicOn);
    EXPECT_EQ(menu->getEffectButton()->getNormalPicture().getName(), kEffectOn);

    // Collapsed, the music button's place takes no tap.
    tapOn(menu->getMusicButton());
    // A tap that got through would have turned the switch, which starts on, to off.
    EXPECT_TRUE(GameAudio::getInstance()->getMusicEnable());

    tapOn(menu->getSettingButton());
    EXPECT_TRUE(menu->isExpanded());
    EXPECT_TRUE(shown(menu->getMusicButton()) && shown(menu->getEffectButton()));
    EXPECT_TRUE(menu->getBackground()->isVisible());
    tapOn(menu->getSettingButton());
    EXPECT_FALSE(menu->isExpanded());
    EXPECT_FALSE(menu->getMusicButton()->isVisible() || menu->getEffectButton()->isVisible());
    EXPECT_FALSE(menu->getBackground()->isVisible());
}

TEST_F(MainMenuTest, SoundButtonsTurnTheSwitchesAndShowThem) {
    GameAudio* audio = GameAudio::getInstance();
    audio->playMusic("hall.mp3");
    // The id of the one sound started so far. Following the same id through Paused and back to
    // Playing shows that the music resumes, where a restart would give a new id.
    int music = engine::AudioEngine::getInstance()->history().at(0).id;
    UIMainMenu* menu = addMenu();
    // The sound buttons take taps only while the menu is expanded, so settings has to be tapped
    // first.
    tapOn(menu->getSettingButton());

    tapOn(menu->getMusicButton());
    EXPECT_FALSE(audio->getMusicEnable());
    EXPECT_EQ(engine::AudioEngine::getInstance()->getState(music), engine::AudioState::Paused);
    EXPECT_EQ(menu->getMusicButton()->getNormalPicture().getName(), kMusicOff);
    tapOn(menu->getMusicButton());
    EXPECT_TRUE(audio->getMusicEnable());
    EXPECT_EQ(engine::AudioEngine::getInstance()->getState(music), engine::AudioState::Playing);
    EXPECT_EQ(menu->getMusicButton()->getNormalPicture().getName(), kMusicOn);

    tapOn(menu->getEffectButton());
    EXPECT_FALSE(audio->getEffectEnable());
    EXPECT_EQ(menu->getEffectButton()->getNormalPicture().getName(), kEffectOff);
    tapOn(menu->getEffectButton());
    EXPECT_TRUE(audio->getEffectEnable());
    EXPECT_EQ(menu->getEffectButton()->getNormalPicture().getName(), kEffectOn);
}

// The switches are set before the menu exists, so the off pictures can only come from the menu
// reading GameAudio while it is built.
TEST_F(MainMenuTest, ANewMenuShowsTheSwitchesOfEarlierScreens) {
    GameAudio::getInstance()->setMusicEnable(false);
    GameAudio::getInstance()->setEffectEnable(false);
    UIMainMenu* menu = addMenu();
    EXPECT_EQ(menu->getMusicButton()->getNormalPicture().getName(), kMusicOff);
    EXPECT_EQ(menu->getEffectButton()->getNormalPicture().getName(), kEffectOff);

    // The game's music, asked for while the switch was off, starts when the player turns it on.
    GameAudio::getInstance()->playMusic("hall.mp3");
    // With the switch off the request reaches no engine playback, yet GameAudio keeps the name:
    // the tap below leads to exactly one history entry, for hall.mp3.
    EXPECT_TRUE(engine::AudioEngine::getInstance()->history().empty());
    tapOn(menu->getSettingButton());
    tapOn(menu->getMusicButton());
    // An assertion that stops the test, because the next line indexes the first entry.
    ASSERT_EQ(engine::AudioEngine::getInstance()->history().size(), 1u);
    EXPECT_EQ(engine::AudioEngine::getInstance()->history()[0].file, "hall.mp3");
    EXPECT_EQ(menu->getMusicButton()->getNormalPicture().getName(), kMusicOn);
}

TEST_F(MainMenuTest, ReturnRunsTheOwnersAction) {
    UIMainMenu* menu = addMenu();
    tapOn(menu->getReturnButton());  // no action yet: nothing
    int runs = 0;
    menu->m_returnCallback = [&runs] { ++runs; };
    tapOn(menu->getReturnButton());
    EXPECT_EQ(runs, 1);
    // The action may take the menu off the screen.
    menu->m_returnCallback = [menu, &runs] {
        // Counted before the removal, so the lambda touches nothing it captured once the menu has
        // left its parent.
        ++runs;
        menu->removeFromParent();
    };
    tapOn(menu->getReturnButton());
    EXPECT_EQ(runs, 2);
    // The menu can still be read here because no frame has run since the tap; a removed node is
    // freed at the end of the frame.
    EXPECT_EQ(menu->getParent(), nullptr);
}

// One placement method with the positions expected after it. The scale is checked on the settings
// button and the background only.
struct Placement {
    const char* name;
    void (UIMainMenu::*place)();
    Vec2 back, setting, effect, music, background;
    float scale;
};

// The layout puts return at (50, 590), settings at (1086, 590), effect at (1086, 485), music at
// (1086, 405) and the background at (1086, 445); the settings picture is 72 x 72.
TEST_F(MainMenuTest, PlacementsMoveTheButtons) {
    // Hall shifts the settings column by (-146, -5), as in 1086 to 940 and 590 to 585, and moves
    // return to the right side. Fishing keeps the layout's positions and only scales. For fruit,
    // on a 1136 x 640 screen, return is at x = 568 - 384 + 36 + 10 = 230, settings at 568 + 384 -
    // 36 - 10 = 906, both at y = 320 + 568 - 36 - 10 = 842.
    const Placement placements[] = {
        {"hall", &UIMainMenu::setGameHallIcon, {1050, 595}, {940, 585}, {940, 480}, {940, 400}, {940, 440}, 1},
        {"fishing", &UIMainMenu::setFishingIcon, {50, 590}, {1086, 590}, {1086, 485}, {1086, 405}, {1086, 445}, 0.7f},
        // W / 2 -+ 384 -+ w / 2 -+ 10 and H / 2 + 568 - h / 2 - 10.
        {"fruit", &UIMainMenu::setSSgooIcon, {230, 842}, {906, 842}, {846, 742}, {846, 672}, {949, 702}, 1},
    };
    // Each placement gets a fresh menu, since fishing is expected at the layout's own positions
    // and would fail on a menu already moved by hall.
    for (const auto& p : placements) {
        SCOPED_TRACE(p.name);
        UIMainMenu* menu = addMenu();
        (menu->*p.place)();
        EXPECT_EQ(menu->getReturnButton()->getPosition(), p.back);
        EXPECT_EQ(menu->getSettingButton()->getPosition(), p.setting);
        EXPECT_EQ(menu->getEffectButton()->getPosition(), p.effect);
        EXPECT_EQ(menu->getMusicButton()->getPosition(), p.music);
        EXPECT_EQ(menu->getBackground()->getPosition(), p.background);
        EXPECT_FLOAT_EQ(menu->getSettingButton()->getScale(), p.scale);
        EXPECT_FLOAT_EQ(menu->getBackground()->getScale(), p.scale);
        menu->removeFromParent();
    }
}

TEST_F(MainMenuTest, ReelSlotSkinHasItsOwnPicturesAndPlaces) {
    // CoreUiTest loads the PublicRes sheet, so the skin's frames are registered here by hand. All
    // are the same 80 x 80 cut under different names, which is enough as only names are compared.
    auto* frames = engine::SpriteFrameCache::getInstance();
    for (const char* name :
         {"Shuihu/FirstPart/Btfanhui_u.png", "Shuihu/FirstPart/Btfanhui_d.png", "Shuihu/FirstPart/shuihu_shezhi_01.png",
          "Shuihu/FirstPart/shuihu_shezhi_02.png", "Shuihu/FirstPart/shuihu_yinyue_01.png",
          "Shuihu/FirstPart/shuihu_yinyue_02.png", "Shuihu/FirstPart/shuihu_shengyin_01.png",
          "Shuihu/FirstPart/shuihu_shengyin_02.png"})
        frames->addSpriteFrame(engine::SpriteFrame::create("ShuihuFirstPartRes.png", engine::Rect(0, 0, 80, 80)), name);
    // Music off with effects left on makes the skin pick by switch: 02 for music and 01 for
    // effects below.
    GameAudio::getInstance()->setMusicEnable(false);

    UIMainMenu* menu = addMenu();
    menu->setShuihuIcon();
    EXPECT_EQ(menu->getReturnButton()->getNormalPicture().getName(), "Shuihu/FirstPart/Btfanhui_u.png");
    EXPECT_EQ(menu->getReturnButton()->getPressedPicture().getName(), "Shuihu/FirstPart/Btfanhui_d.png");
    EXPECT_EQ(menu->getReturnButton()->getDisabledPicture().getName(), "Shuihu/FirstPart/Btfanhui_d.png");
    EXPECT_EQ(menu->getSettingButton()->getNormalPicture().getName(), "Shuihu/FirstPart/shuihu_shezhi_01.png");
    EXPECT_EQ(menu->getSettingButton()->getPressedPicture().getName(), "Shuihu/FirstPart/shuihu_shezhi_02.png");
    EXPECT_EQ(menu->getMusicButton()->getNormalPicture().getName(), "Shuihu/FirstPart/shuihu_yinyue_02.png");
    EXPECT_EQ(menu->getEffectButton()->getNormalPicture().getName(), "Shuihu/FirstPart/shuihu_shengyin_01.png");
    EXPECT_EQ(menu->getReturnButton()->getPosition(), Vec2(36, 610));
    EXPECT_EQ(menu->getSettingButton()->getPosition(), Vec2(1100, 610));
    EXPECT_EQ(menu->getEffectButton()->getPosition(), Vec2(1100, 540));
    EXPECT_EQ(menu->getMusicButton()->getPosition(), Vec2(1100, 480));
    // The frames are 80 x 80, so 57 x 57 shows that the skin sets the button size itself and does
    // not take it from the picture.
    for (auto* b : {menu->getReturnButton(), menu->getSettingButton(), menu->getMusicButton(), menu->getEffectButton()})
        EXPECT_EQ(b->getContentSize(), Size(57, 57));
    EXPECT_FALSE(menu->getBackground()->isVisible());
    tapOn(menu->getSettingButton());
    EXPECT_TRUE(menu->isExpanded());

    // The skin's pictures follow the switches.
    tapOn(menu->getMusicButton());
    // The switch was off before this tap, so the tap turns it on, and the new picture must be the
    // skin's own and not the Public one.
    EXPECT_TRUE(GameAudio::getInstance()->getMusicEnable());
    EXPECT_EQ(menu->getMusicButton()->getNormalPicture().getName(), "Shuihu/FirstPart/shuihu_yinyue_01.png");
}

}  // namespace
}  // namespace coreuitest
