// The banker tables' scene; included by the one source file of each game that instantiates it.
#pragma once

#include <algorithm>

#include "core/audio/GameAudio.h"
#include "core/config/ChineseConfig.h"
#include "core/ui/UIMainMenu.h"
#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/loader/LayoutLoader.h"
#include "engine/platform/Random.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "games/banker/BankerTableScene.h"
#include "resources/tostr.h"

namespace bankerscene {

constexpr float kChipScale = 0.7f;
constexpr float kFlashStep = 0.5f;
constexpr float kTipFade = 2.5f;
constexpr const char* kKeyCountdown = "banker.countdown";
constexpr const char* kKeyChips = "banker.chips";
constexpr const char* kKeyChear = "banker.chear";
constexpr const char* kKeyList = "banker.list";
constexpr const char* kKeyApply = "banker.apply";
constexpr const char* kKeyFlashes = "banker.flashes";
constexpr const char* kKeyResult = "banker.result";
// The values that have a chip picture of their own, in the order of the value table.
constexpr float kPictureValues[6] = {1, 5, 10, 50, 100, 500};

}  // namespace bankerscene

template <class Traits>
engine::Node* BankerTableScene<Traits>::rootChild(const char* name) const {
    engine::Node* node = root_ ? root_->getChildByName(name) : nullptr;
    if (!node) engine::log("%s: no %s in %s", look().name, name, look().layout);
    return node;
}

template <class Traits>
engine::Vec2 BankerTableScene<Traits>::markerPosition(const char* name) const {
    engine::Node* marker = rootChild(name);
    return marker ? marker->getPosition() : engine::Vec2();
}

template <class Traits>
void BankerTableScene<Traits>::playEffect(const char* sound) const {
    GameAudio::getInstance()->playEffect(sound, false);
}

template <class Traits>
engine::Node* BankerTableScene<Traits>::getFlashSprite(int area) const {
    return flashes_ ? flashes_->getChildByTag(kTagFlash + area) : nullptr;
}

template <class Traits>
engine::ui::Button* BankerTableScene<Traits>::getChipButton(int kind) const {
    return chipButtons_ ? dynamic_cast<engine::ui::Button*>(chipButtons_->getChildByTag(kTagChipButton + kind)) : nullptr;
}

template <class Traits>
engine::Node* BankerTableScene<Traits>::getOwnBetLabel(int area) const {
    return chipsIn_ ? chipsIn_->getChildByTag(kTagOwnBet + area) : nullptr;
}

template <class Traits>
engine::Node* BankerTableScene<Traits>::getTotalLabel(int area) const {
    return chipsIn_ ? chipsIn_->getChildByTag(kTagTotal + area) : nullptr;
}

template <class Traits>
engine::Node* BankerTableScene<Traits>::getPlayerLabel(const char* name) const {
    return playerPanel_ ? playerPanel_->getChildByName(name) : nullptr;
}

// --- building -----------------------------------------------------------------------------------

template <class Traits>
void BankerTableScene<Traits>::onEnter() {
    GameSessionScene::onEnter();
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event*) { return onTableTouch(touch->getLocation()); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

template <class Traits>
void BankerTableScene<Traits>::initUI() {
    root_ = engine::LayoutLoader::createNode(look().layout);
    if (!root_) {
        engine::log("%s: %s did not load; the table stays empty", look().name, look().layout);
        root_ = engine::Node::create();
    }
    addChild(root_);
    chipsIn_ = rootChild("layout_chipsin");
    flashes_ = rootChild("Layout_flashlight");
    chipButtons_ = rootChild("layout_chipbutton");
    newChips_ = rootChild("Node_newchip");
    if (!newChips_) {
        newChips_ = engine::Node::create();
        root_->addChild(newChips_);
    }
    playerPanel_ = rootChild("layout_textlabel");
    for (int kind = 0; kind < kKinds; ++kind) {
        if (engine::ui::Button* button = getChipButton(kind)) {
            button->addTouchEventListener([this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
                if (type == engine::ui::Widget::TouchEventType::ENDED) btnCallback(sender);
            });
            button->setEnabled(false);
        }
    }
    if (chipButtons_ && (mark_ = chipButtons_->getChildByName("Sprite_guang"))) {
        if (engine::Node* turning = mark_->getChildByName("Sprite_guangAction")) {
            turning->runAction(engine::RepeatForever::create(engine::RotateBy::create(0.1f, 30)));
        }
    }
    flag_ = rootChild("Sprite_flag");
    apply_ = dynamic_cast<engine::ui::Button*>(rootChild("Button_shenqingshangzhuang"));
    if (engine::Node* areas = rootChild("layout_chipArea")) {
        for (int area = 0; area < kAreas; ++area) {
            engine::Node* child = areas->getChildByTag(kTagArea + area);
            if (!child) continue;
            const engine::Vec2 origin = child->getPosition() + areas->getPosition();
            rects_[size_t(area)] = engine::Rect(origin.x, origin.y, child->getContentSize().width, child->getContentSize().height);
        }
    }

    bankInfo_ = createBankInfo();
    bankInfo_->setPosition(markerPosition("Node_bankinfoPos"));
    addChild(bankInfo_);
    roomInfo_ = banker::BankerRoomInfoNode::create(look().roomLayout);
    roomInfo_->setPosition(markerPosition("Node_roominfoPos"));
    addChild(roomInfo_);
    playerList_ = banker::BankerPlayerListNode::create(look().playerListLayout);
    playerList_->setPosition(markerPosition("Node_playerlistPos"));
    addChild(playerList_);
    createGamePanels();
    result_ = banker::BankerResultLayer::create(look().resultLayout, look().resultDimOpacity);
    addChild(result_);

    GameSessionScene::initUI();  // the corner menu with its return action
    resetUI();
}

// --- shared steps -------------------------------------------------------------------------------

template <class Traits>
bool BankerTableScene<Traits>::getIsCanChip() const {
    const int phase = getGameDelegate()->getRoomInfo().getSceneNow();
    return phase == BeginBet || phase == BetWillEnd;
}

template <class Traits>
void BankerTableScene<Traits>::setChipButtonText() {
    const auto& room = getGameDelegate()->getRoomInfo();
    for (int kind = 0; kind < kKinds; ++kind) {
        engine::ui::Button* button = getChipButton(kind);
        if (button) banker::setText(button->getChildByName("TextAtlas_value"), tostr(room.getChipsValue(kind)));
    }
}

template <class Traits>
void BankerTableScene<Traits>::setChipButEnable() {
    const auto& room = getGameDelegate()->getRoomInfo();
    const double gold = getGameDelegate()->getPlayerInfo().getGold();
    const bool open = getIsCanChip();
    for (int kind = 0; kind < kKinds; ++kind) {
        if (engine::ui::Button* button = getChipButton(kind)) button->setEnabled(open && double(room.getChipsValue(kind)) < gold);
    }
    if (!open) butChipSelected(kChipNone);
}

template <class Traits>
void BankerTableScene<Traits>::butChipSelected(int chip, engine::Node* button) {
    selected_ = chip;
    if (!mark_) return;
    if (chip == kChipNone || !button) {
        mark_->setVisible(false);
        return;
    }
    mark_->setPosition(button->getPosition().x - 1, button->getPosition().y + 4);
    mark_->setVisible(true);
}

template <class Traits>
void BankerTableScene<Traits>::updateSZButton() {
    if (!apply_) return;
    const auto& room = getGameDelegate()->getRoomInfo();
    const auto& player = getGameDelegate()->getPlayerInfo();
    const auto& queue = room.getBankerListNickName();
    if (std::find(queue.begin(), queue.end(), player.getNickName()) != queue.end()) return;
    apply_->setEnabled(player.getNickName() != room.getBankerNickName() && player.getGold() >= room.getJoinBankNeed());
}

template <class Traits>
void BankerTableScene<Traits>::setPlayerInfo() {
    const auto& player = getGameDelegate()->getPlayerInfo();
    banker::setText(getPlayerLabel("Text_mychengji"), tostr(player.getResultTotal()));
    banker::setText(getPlayerLabel("Text_myid"), player.getNickName());
    banker::setText(getPlayerLabel("Text_myjinbi"), banker::formatted("%.02lf", player.getGold()));
}

template <class Traits>
void BankerTableScene<Traits>::setTime() {
    const auto& room = getGameDelegate()->getRoomInfo();
    bankInfo_->setTimeBG(room.getSceneNow());
    bankInfo_->setTime(float(room.getRemainTimeNow()));
    countdown_ = float(room.getRemainTimeNow());
}

template <class Traits>
void BankerTableScene<Traits>::showSprite_flag(int type) {
    if (!flag_ || type < 1 || type > 3) return;
    if (auto* sprite = dynamic_cast<engine::Sprite*>(flag_)) sprite->setSpriteFrame(look().tips[size_t(type - 1)]);
    flag_->stopAllActions();
    flag_->setOpacity(255);
    flag_->runAction(engine::FadeOut::create(bankerscene::kTipFade));
}

template <class Traits>
void BankerTableScene<Traits>::setFlashLight(int area) {
    engine::Node* flash = getFlashSprite(area);
    if (!flash) return;
    using namespace engine;
    const float step = bankerscene::kFlashStep;
    flash->stopAllActions();
    flash->runAction(Sequence::create(Show::create(), DelayTime::create(step), Hide::create(), DelayTime::create(step),
                                      Show::create(), DelayTime::create(step), Hide::create(), DelayTime::create(step),
                                      Show::create(), DelayTime::create(step), Hide::create()));
}

template <class Traits>
void BankerTableScene<Traits>::setFlashLightWithoutAct(int area, bool show) {
    if (engine::Node* flash = getFlashSprite(area)) {
        flash->stopAllActions();
        flash->setVisible(show);
    }
}

template <class Traits>
void BankerTableScene<Traits>::setAreaLabel(int area, int labelTag, int bedTag, float value) {
    if (!chipsIn_) return;
    engine::Node* label = chipsIn_->getChildByTag(labelTag + area);
    engine::Node* bed = chipsIn_->getChildByTag(bedTag + area);
    const bool shown = value > 0;
    if (label) label->setVisible(shown);
    if (bed) bed->setVisible(shown);
    banker::setText(label, shown ? tostr(value) : "0");
}

template <class Traits>
void BankerTableScene<Traits>::setChipAreaPersonChipNum() {
    const auto& player = getGameDelegate()->getPlayerInfo();
    for (int area = 0; area < kAreas; ++area) setAreaLabel(area, kTagOwnBet, kTagOwnBed, player.getChipinValue(area));
}

template <class Traits>
void BankerTableScene<Traits>::setChipAreaTotalChipNum() {
    for (int area = 0; area < kAreas; ++area) setAreaLabel(area, kTagTotal, kTagTotalBed, drawnValue_[size_t(area)]);
}

// --- chips --------------------------------------------------------------------------------------

template <class Traits>
void BankerTableScene<Traits>::MoveAreaChip(int area, int kind) {
    if (area < 0 || area >= kAreas || kind < 0 || kind >= kKinds) return;
    drawn_[size_t(area)][size_t(kind)] += 1;
    drawnValue_[size_t(area)] += getGameDelegate()->getRoomInfo().getChipsValue(kind);
    if (pictures_[size_t(area)][size_t(kind)] >= kMaxPictures) return;
    pictures_[size_t(area)][size_t(kind)] += 1;
    AddAreaChip(area, kind);
}

template <class Traits>
void BankerTableScene<Traits>::AddAreaChip(int area, int kind) {
    const float value = getGameDelegate()->getRoomInfo().getChipsValue(kind);
    engine::Node* flash = getFlashSprite(area);
    const engine::Vec2 centre = flash ? flash->getPosition() : engine::Vec2();
    const engine::Vec2 spread = chipSpread(area);
    const float r1 = engine::rand_0_1();
    const float r2 = engine::rand_0_1();
    const float x = centre.x + r1 * 2 * spread.x - spread.x;
    const float y = centre.y + r2 * 2 * spread.y - spread.y;
    engine::Sprite* chip = nullptr;
    const float* own = std::find(std::begin(bankerscene::kPictureValues), std::end(bankerscene::kPictureValues), value);
    if (own != std::end(bankerscene::kPictureValues)) {
        chip = engine::Sprite::createWithSpriteFrameName(look().chipValuePictures[own - std::begin(bankerscene::kPictureValues)]);
    } else {
        chip = engine::Sprite::createWithSpriteFrameName(look().chipPictures[kind]);
        if (chip) {
            engine::ui::Text* label = engine::ui::Text::create(tostr(value), "Fnt/MicrosoftYaHeiGB.ttf", 20);
            label->setTextColor(engine::Color4B(0, 0, 0, 255));
            label->setPosition(chip->getContentSize().width / 2, chip->getContentSize().height / 2);
            chip->addChild(label);
        }
    }
    if (!chip) chip = engine::Sprite::create();
    chip->setScale(bankerscene::kChipScale);
    chip->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    newChips_->addChild(chip);
    chip->setPosition(x, y);
}

template <class Traits>
void BankerTableScene<Traits>::UpdateChipArea() {
    const auto& room = getGameDelegate()->getRoomInfo();
    for (int area = 0; area < kAreas; ++area) {
        for (int kind : {0, 5, 4, 3, 2, 1}) {
            if (drawn_[size_t(area)][size_t(kind)] < room.getAreaChipNum(area, kind)) MoveAreaChip(area, kind);
        }
    }
    setChipAreaTotalChipNum();
}

template <class Traits>
void BankerTableScene<Traits>::drawMissingChips() {
    const auto& room = getGameDelegate()->getRoomInfo();
    for (int area = 0; area < kAreas; ++area) {
        // Rounds of one chip of every kind still short, up to the pictures an area draws.
        int rounds = 0;
        for (int kind = 0; kind < kKinds; ++kind) {
            rounds = std::max(rounds, std::min(room.getAreaChipNum(area, kind), kMaxPictures) - pictures_[size_t(area)][size_t(kind)]);
        }
        for (int r = 0; r < rounds; ++r) {
            for (int kind = 0; kind < kKinds; ++kind) {
                if (drawn_[size_t(area)][size_t(kind)] < room.getAreaChipNum(area, kind) &&
                    pictures_[size_t(area)][size_t(kind)] < kMaxPictures) {
                    MoveAreaChip(area, kind);
                }
            }
        }
        // The rest is counted without pictures.
        for (int kind = 0; kind < kKinds; ++kind) {
            const int missing = room.getAreaChipNum(area, kind) - drawn_[size_t(area)][size_t(kind)];
            if (missing <= 0) continue;
            drawn_[size_t(area)][size_t(kind)] += missing;
            drawnValue_[size_t(area)] += float(missing) * room.getChipsValue(kind);
        }
    }
}

template <class Traits>
void BankerTableScene<Traits>::clearDrawnChips() {
    for (int area = 0; area < kAreas; ++area) {
        drawn_[size_t(area)].fill(0);
        pictures_[size_t(area)].fill(0);
        drawnValue_[size_t(area)] = 0;
    }
    if (newChips_) newChips_->removeAllChildren();
}

// --- taps and buttons ---------------------------------------------------------------------------

template <class Traits>
bool BankerTableScene<Traits>::onTableTouch(const engine::Vec2& point) {
    if (selected_ == kChipNone) return false;
    if (!getIsCanChip()) return false;
    for (int area = 0; area < kAreas; ++area) {
        if (rects_[size_t(area)].containsPoint(point)) {
            getGameDelegate()->sendChipIn(area, getGameDelegate()->getRoomInfo().getChipsValue(selected_));
            break;
        }
    }
    return true;
}

template <class Traits>
void BankerTableScene<Traits>::btnCallback(engine::Ref* sender) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (!node) return;
    const int tag = node->getTag();
    if (tag >= kTagChipButton && tag < kTagChipButton + kKinds) {
        butChipSelected(tag - kTagChipButton, node);
        return;
    }
    switch (tag) {
        case kTagApply:
            if (applyFlag_) {
                if (getGameDelegate()->sendRequestBanker()) {
                    if (apply_) apply_->setEnabled(false);
                    applyFlag_ = false;
                }
            } else {
                std::string text = ChineseConfig::getInstance()->getValueByName("bjl_upspeed_apply_banker");
                onWarning(text, false);
            }
            return;
        case kTagLimits: roomInfo_->setIsShow(!roomInfo_->isVisible()); return;
        case kTagPlayerList:
            if (playerList_->isVisible()) {
                playerList_->setIsShow(false);
                return;
            }
            if (listFlag_ && getGameDelegate()->sendGetPlayerList()) listFlag_ = false;
            playerList_->setIsShow(true);
            return;
        default: onGameButton(tag); return;
    }
}

// --- clearing, timers ---------------------------------------------------------------------------

template <class Traits>
void BankerTableScene<Traits>::resetUI() {
    finishPendingResult();
    getGameDelegate()->resetData();
    result_->resetUI();
    result_->setIsShow(false);
    for (int area = 0; area < kAreas; ++area) {
        setFlashLightWithoutAct(area, false);
        setAreaLabel(area, kTagOwnBet, kTagOwnBed, 0);
        setAreaLabel(area, kTagTotal, kTagTotalBed, 0);
    }
    resetGameUI();
    if (flag_) {
        flag_->stopAllActions();
        flag_->setOpacity(0);
    }
    clearDrawnChips();
    butChipSelected(kChipNone);
    setChipButEnable();
    selected_ = kChipNone;
}

template <class Traits>
void BankerTableScene<Traits>::timeCount() {
    countdown_ -= 1;
    if (countdown_ < 0) {
        countdown_ = 0;
        return;
    }
    if (countdown_ < 5 && getIsCanChip()) playEffect(look().soundClock);
    bankInfo_->setTime(countdown_);
}

template <class Traits>
void BankerTableScene<Traits>::startTimers() {
    const auto& room = getGameDelegate()->getRoomInfo();
    schedule([this](float) { timeCount(); }, 1, bankerscene::kKeyCountdown);
    schedule([this](float) { UpdateChipArea(); }, 0.05f, bankerscene::kKeyChips);
    schedule([this](float) { listFlag_ = true; }, std::max(kMinInterval, room.getApplyPlayerListTimeLimit() / 1000 + 1),
             bankerscene::kKeyList);
    schedule([this](float) { applyFlag_ = true; }, std::max(kMinInterval, room.getApplyBankerTimeLimit() / 1000),
             bankerscene::kKeyApply);
    schedule([this](float) { playEffect(look().soundChear); }, 4, bankerscene::kKeyChear);
}

// --- callbacks ----------------------------------------------------------------------------------

template <class Traits>
void BankerTableScene<Traits>::onWarning(std::string& text, bool exitAfter) {
    onSessionWarning(text, exitAfter);
}

template <class Traits>
void BankerTableScene<Traits>::onLogin() {
    setPlayerInfo();
}

template <class Traits>
void BankerTableScene<Traits>::onEnterRoom() {
    const auto& room = getGameDelegate()->getRoomInfo();
    const int phase = room.getSceneNow();
    finishPendingResult();
    // The room message gives the table afresh: what an earlier result still shows (its panel
    // and shade, the flashes, the game's cards) goes, and a room in the result phase shows its
    // own below. A panel left over would swallow the bet taps of the round that is open.
    result_->setIsShow(false);
    for (int area = 0; area < kAreas; ++area) setFlashLightWithoutAct(area, false);
    resetGameUI();
    if (room.getIsConnectBack()) showSprite_flag(2);
    setTime();
    roomInfo_->setValue(float(room.getJoinBankNeed()), float(room.getMaxCanBetArea()), float(room.getMaxCanBetTotal()));
    setChipButtonText();
    bankInfo_->setBankerInfoText(room.getBankerNickName(), room.getBankerCoins(), room.getBankerGameTimes(),
                                 float(room.getBankerResults()));
    showCanBet();
    if (ownBetLabelsInFreeTime() || phase != GameBegin) setChipAreaPersonChipNum();
    enterHistories();
    // The counted chips are drawn from empty: a second room message does not double them.
    clearDrawnChips();
    if (phase != GameBegin) {
        drawMissingChips();
        for (int area = 0; area < kAreas; ++area) setAreaLabel(area, kTagTotal, kTagTotalBed, float(room.getAreaHasChipIn(area)));
    }
    if (phase == GameResult) {
        enterResult();
        result_->setTextValue(float(room.getResultBankWin()), float(room.getResultBankCom()), float(room.getResultPlayerWin()),
                              float(room.getResultPlayerCom()));
        result_->setIsShow(true);
    }
    setPlayerInfo();
    startTimers();
    setChipButEnable();
    if (apply_) {
        apply_->addTouchEventListener([this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
            if (type == engine::ui::Widget::TouchEventType::ENDED) btnCallback(sender);
        });
    }
    for (int tag : {kTagRoad, kTagLimits, kTagPlayerList}) {
        if (auto* button = dynamic_cast<engine::ui::Widget*>(getTableButton(tag))) {
            button->addTouchEventListener([this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
                if (type == engine::ui::Widget::TouchEventType::ENDED) btnCallback(sender);
            });
        }
    }
    updateSZButton();
}

template <class Traits>
void BankerTableScene<Traits>::onGameBegin() {
    resetUI();
    const auto& room = getGameDelegate()->getRoomInfo();
    roomInfo_->setValue(float(room.getJoinBankNeed()), float(room.getMaxCanBetArea()), float(room.getMaxCanBetTotal()));
    setChipButtonText();
    bankInfo_->setBankerInfoText(room.getBankerNickName(), room.getBankerCoins(), room.getBankerGameTimes(),
                                 float(room.getBankerResults()));
    if (room.getIsChangeBanker()) showSprite_flag(1);
    showCanBet();
    setTime();
    updateSZButton();
}

template <class Traits>
void BankerTableScene<Traits>::onBeginBet() {
    resetUI();
    showSprite_flag(3);
    setTime();
    setChipButEnable();
    playEffect(look().soundStart);
}

template <class Traits>
void BankerTableScene<Traits>::onBetResult(int area, int chipIndex) {
    MoveAreaChip(area, chipIndex);
    playEffect(look().soundChip);
    setChipAreaPersonChipNum();
    setChipButEnable();
    setPlayerInfo();
    updateSZButton();
}

template <class Traits>
void BankerTableScene<Traits>::onUpdateChipAreaAdd() {
    showCanBet();
}

template <class Traits>
void BankerTableScene<Traits>::onBetWillEnd() {
    setChipButEnable();
    showCanBet();
}

template <class Traits>
void BankerTableScene<Traits>::onGameResult() {
    finishPendingResult();
    setChipButEnable();
    updateSZButton();
    for (int area = 0; area < kAreas; ++area) setFlashLightWithoutAct(area, false);
    drawMissingChips();
    setChipAreaTotalChipNum();
    setTime();
    const auto& room = getGameDelegate()->getRoomInfo();
    result_->setTextValue(float(room.getResultBankWin()), float(room.getResultBankCom()), float(room.getResultPlayerWin()),
                          float(room.getResultPlayerCom()));
    resultPending_ = true;
    const float dealTime = startDeal();
    scheduleOnce(
        [this](float) {
            beginShowResult();
            scheduleOnce([this](float) { showResult(); }, resultPanelDelay(), bankerscene::kKeyResult);
        },
        dealTime, bankerscene::kKeyFlashes);
}

template <class Traits>
void BankerTableScene<Traits>::showResult() {
    resultPending_ = false;
    result_->setIsShow(true);
    applyRoundRecords();
    setPlayerInfo();
    playEffect(look().soundOver);
}

template <class Traits>
void BankerTableScene<Traits>::finishPendingResult() {
    if (!resultPending_) return;
    resultPending_ = false;
    unschedule(bankerscene::kKeyFlashes);
    unschedule(bankerscene::kKeyResult);
    applyRoundRecords();
    setPlayerInfo();
}

template <class Traits>
void BankerTableScene<Traits>::onApplyBankerResult() {
    updateSZButton();
}

template <class Traits>
void BankerTableScene<Traits>::onUpdateBankList(int mode) {
    const auto& room = getGameDelegate()->getRoomInfo();
    if (mode == 1) {
        bankInfo_->setBankerList(room.getBankerListNickName(), room.getBankerListCoin());
    } else {
        bankInfo_->setBankerList(room.getBankerListNickName(), room.getBankerListAddress());
    }
}

template <class Traits>
void BankerTableScene<Traits>::onUpdateLuziList() {
    enterHistories();
}

template <class Traits>
void BankerTableScene<Traits>::onUpDataPlayerList() {
    const auto& room = getGameDelegate()->getRoomInfo();
    playerList_->setValue(room.getPlayerListNickName(), room.getPlayerListAddress());
}

template <class Traits>
void BankerTableScene<Traits>::onUpDataPlayerListAdd() {
    onUpDataPlayerList();
}
