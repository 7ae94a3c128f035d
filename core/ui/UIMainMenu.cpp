#include "core/ui/UIMainMenu.h"

#include "core/audio/GameAudio.h"
#include "core/ui/UISupport.h"
#include "engine/base/Director.h"
#include "engine/loader/LayoutLoader.h"

namespace {

using engine::ui::Button;
using engine::ui::TextureResType;

const char* const kLayout = "UIMainMenu.csb";

struct Pictures {
    const char* musicOn;
    const char* musicOff;
    const char* effectOn;
    const char* effectOff;
};
const Pictures kDefaultPictures = {"Public/gy_btn_yinyue_01.png", "Public/gy_btn_yinyue_02.png",
                                   "Public/gy_btn_yinxiao_01.png", "Public/gy_btn_yinxiao_02.png"};
const Pictures kShuihuPictures = {"Shuihu/FirstPart/shuihu_yinyue_01.png", "Shuihu/FirstPart/shuihu_yinyue_02.png",
                                  "Shuihu/FirstPart/shuihu_shengyin_01.png", "Shuihu/FirstPart/shuihu_shengyin_02.png"};

void moveBy(engine::Node* node, const engine::Vec2& delta) { node->setPosition(node->getPosition() + delta); }

}  // namespace

bool UIMainMenu::init() {
    if (!engine::Layer::init()) return false;
    root_ = engine::LayoutLoader::createNode(kLayout);
    if (!root_) return false;
    addChild(root_);
    returnButton_ = coreui::findLayoutChild<Button>(root_, "Button_return", kLayout);
    settingButton_ = coreui::findLayoutChild<Button>(root_, "Button_setting", kLayout);
    musicButton_ = coreui::findLayoutChild<Button>(root_, "Button_music", kLayout);
    effectButton_ = coreui::findLayoutChild<Button>(root_, "Button_effect", kLayout);
    background_ = coreui::findLayoutChild<engine::Sprite>(root_, "Sprite_bg", kLayout);
    if (!returnButton_ || !settingButton_ || !musicButton_ || !effectButton_ || !background_) return false;
    for (Button* button : {returnButton_, settingButton_, musicButton_, effectButton_}) {
        button->addTouchEventListener([this, button](engine::Ref*, engine::ui::Widget::TouchEventType type) {
            if (type == engine::ui::Widget::TouchEventType::ENDED) onButton(button);
        });
        button->setSwallowTouches(true);
    }
    setExpanded(false);
    useSoundPictures(kDefaultPictures.musicOn, kDefaultPictures.musicOff, kDefaultPictures.effectOn,
                     kDefaultPictures.effectOff);
    return true;
}

void UIMainMenu::useSoundPictures(const std::string& musicOn, const std::string& musicOff, const std::string& effectOn,
                                  const std::string& effectOff) {
    musicPictures_[0] = musicOn;
    musicPictures_[1] = musicOff;
    effectPictures_[0] = effectOn;
    effectPictures_[1] = effectOff;
    setMusicBut(GameAudio::getInstance()->getMusicEnable());
    setEffectBut(GameAudio::getInstance()->getEffectEnable());
}

void UIMainMenu::setMusicBut(bool on) { musicButton_->loadTextureNormal(musicPictures_[on ? 0 : 1], TextureResType::PLIST); }

void UIMainMenu::setEffectBut(bool on) {
    effectButton_->loadTextureNormal(effectPictures_[on ? 0 : 1], TextureResType::PLIST);
}

bool UIMainMenu::isExpanded() const { return musicButton_->isEnabled(); }

void UIMainMenu::setExpanded(bool expanded) {
    for (Button* button : {musicButton_, effectButton_}) {
        button->setVisible(expanded);
        button->setEnabled(expanded);
    }
    background_->setVisible(expanded);
}

void UIMainMenu::onButton(Button* button) {
    GameAudio* audio = GameAudio::getInstance();
    switch (button->getTag()) {
        case kReturnTag:
            if (m_returnCallback) {
                // The action may replace itself (or leave the screen); run a copy.
                auto action = m_returnCallback;
                action();
            }
            break;
        case kSettingTag: setExpanded(!isExpanded()); break;
        case kMusicTag:
            audio->setMusicEnable(!audio->getMusicEnable());
            setMusicBut(audio->getMusicEnable());
            break;
        case kEffectTag:
            audio->setEffectEnable(!audio->getEffectEnable());
            setEffectBut(audio->getEffectEnable());
            break;
        default: break;
    }
}

void UIMainMenu::setGameHallIcon() {
    setOffSet(-146, -5);
    setPosForExit(1050, 595);
}

void UIMainMenu::setFishingIcon() {
    engine::Size win = engine::Director::getInstance()->getWinSize();
    float sx = win.width / 1136, sy = win.height / 640;
    for (engine::Node* node : {static_cast<engine::Node*>(returnButton_), static_cast<engine::Node*>(settingButton_),
                               static_cast<engine::Node*>(effectButton_), static_cast<engine::Node*>(musicButton_),
                               static_cast<engine::Node*>(background_)}) {
        node->setPosition(node->getPositionX() * sx, node->getPositionY() * sy);
        node->setScale(0.7f);
    }
}

void UIMainMenu::setShuihuIcon() {
    returnButton_->loadTextures("Shuihu/FirstPart/Btfanhui_u.png", "Shuihu/FirstPart/Btfanhui_d.png",
                                "Shuihu/FirstPart/Btfanhui_d.png", TextureResType::PLIST);
    settingButton_->loadTextures("Shuihu/FirstPart/shuihu_shezhi_01.png", "Shuihu/FirstPart/shuihu_shezhi_02.png",
                                 "Shuihu/FirstPart/shuihu_shezhi_02.png", TextureResType::PLIST);
    useSoundPictures(kShuihuPictures.musicOn, kShuihuPictures.musicOff, kShuihuPictures.effectOn,
                     kShuihuPictures.effectOff);
    returnButton_->setPosition(36, 610);
    settingButton_->setPosition(1100, 610);
    effectButton_->setPosition(settingButton_->getPosition() - engine::Vec2(0, 70));
    musicButton_->setPosition(settingButton_->getPosition() - engine::Vec2(0, 130));
    for (Button* button : {returnButton_, settingButton_, musicButton_, effectButton_}) {
        // A size of its own, whatever the picture's.
        button->ignoreContentAdaptWithSize(false);
        button->setContentSize(engine::Size(57, 57));
    }
    background_->setVisible(false);
}

void UIMainMenu::setSSgooIcon() {
    engine::Size win = engine::Director::getInstance()->getWinSize();
    engine::Size s = settingButton_->getContentSize();
    returnButton_->setPosition(win.width / 2 - 384 + s.width / 2 + 10, win.height / 2 + 568 - s.height / 2 - 10);
    settingButton_->setPosition(win.width / 2 + 384 - s.width / 2 - 10, win.height / 2 + 568 - s.height / 2 - 10);
    engine::Vec2 setting = settingButton_->getPosition();
    effectButton_->setPosition(setting + engine::Vec2(-60, -100));
    musicButton_->setPosition(setting + engine::Vec2(-60, -170));
    background_->setPosition(setting + engine::Vec2(43, -140));
}

void UIMainMenu::setOffSet(float dx, float dy) {
    engine::Vec2 delta(dx, dy);
    moveBy(settingButton_, delta);
    moveBy(musicButton_, delta);
    moveBy(effectButton_, delta);
    moveBy(background_, delta);
}

void UIMainMenu::setPosForExit(float x, float y) {
    if (engine::Node* exit = root_->getChildByName("Button_return")) exit->setPosition(x, y);
}
