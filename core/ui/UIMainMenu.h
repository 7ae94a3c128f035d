// The corner menu of the hall and of every game, built from "UIMainMenu.csb": a return button
// (tag 101) that runs the owner's return action, a settings button (102) that shows or hides the
// music (103) and effect (104) buttons with their background "Sprite_bg", and those two buttons,
// which turn the music and the effects of GameAudio on and off and show the matching picture.
// The menu starts collapsed and shows the current switches of GameAudio; the owner then sets the
// return action and calls one of the four placements.
//
// The pictures are sprite frames, so the sheets holding them ("PublicRes"; the reel slot's sheets
// for its skin) must be in the frame cache.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"

class UIMainMenu : public engine::Layer {
public:
    enum ButtonTag { kReturnTag = 101, kSettingTag = 102, kMusicTag = 103, kEffectTag = 104 };

    static UIMainMenu* create() { return engine::createWithInit<UIMainMenu>(); }

    // The return action: run when the return button is pressed; set by the owner after create()
    // (the hall's leave step, each game's onExitGame). Nothing happens while it is empty.
    std::function<void()> m_returnCallback;

    bool init() override;

    // The on or off picture as the button's normal picture.
    void setMusicBut(bool on);
    void setEffectBut(bool on);

    // Placements. The hall: the sound buttons moved by (-146, -5), the return button at (1050, 595).
    void setGameHallIcon();
    // The fishing game: positions scaled from the 1136 x 640 design to the window, buttons at 0.7.
    void setFishingIcon();
    // The reel slot: its own pictures, places and 57 x 57 buttons, no background.
    void setShuihuIcon();
    // The fruit machine: the buttons around the top of a board 768 points wide.
    void setSSgooIcon();
    // Moves the settings, music and effect buttons and the background.
    void setOffSet(float dx, float dy);
    // Puts the return button at (x, y).
    void setPosForExit(float x, float y);

    bool isExpanded() const;
    engine::ui::Button* getReturnButton() const { return returnButton_; }
    engine::ui::Button* getSettingButton() const { return settingButton_; }
    engine::ui::Button* getMusicButton() const { return musicButton_; }
    engine::ui::Button* getEffectButton() const { return effectButton_; }
    engine::Sprite* getBackground() const { return background_; }

    UIMainMenu() = default;

protected:
    void onButton(engine::ui::Button* button);
    void setExpanded(bool expanded);
    // The pictures of the sound buttons, and those of the current switches shown.
    void useSoundPictures(const std::string& musicOn, const std::string& musicOff, const std::string& effectOn,
                          const std::string& effectOff);

    engine::ui::Button* returnButton_ = nullptr;
    engine::ui::Button* settingButton_ = nullptr;
    engine::ui::Button* musicButton_ = nullptr;
    engine::ui::Button* effectButton_ = nullptr;
    engine::Sprite* background_ = nullptr;
    engine::Node* root_ = nullptr;
    std::string musicPictures_[2];   // on, off
    std::string effectPictures_[2];  // on, off
};
