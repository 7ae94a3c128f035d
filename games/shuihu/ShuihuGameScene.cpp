/*
 * Switches the scene between the sub-game layers and passes session events on to the layer that is
 * shown. The layer pointers change only in changeGame, and the forwarders test the pointer they
 * use, so a late result for a removed layer is ignored. Two delegate calls cause a switch
 * themselves: onMaliTimes opens the wheel, and onChangeScene chooses by the room's scene name.
 */
#include "games/shuihu/ShuihuGameScene.h"

#include "core/audio/GameAudio.h"
#include "engine/base/Log.h"
#include "games/shuihu/BibeiLayer.h"
#include "games/shuihu/MaliLayer.h"
#include "games/shuihu/ShuihuHelpLayer.h"
#include "games/shuihu/ShuihuLayer.h"
#include "games/shuihu/ShuihuRankLayer.h"
#include "lobby/PlatformInfo.h"

namespace {
constexpr int kPopupZ = 5000;
}

engine::Scene* ShuihuGameScene::createScene() { return createSceneFor<ShuihuGameScene>(GAME_SHUIHU); }

GameSessionDelegate* ShuihuGameScene::createDelegate() {
    // Kept under its concrete type because changeGame hands it to each layer. It must exist before
    // initUI runs, since the slot layer reads it while it is being built.
    game_ = new SHuGameDelegate(this);
    return game_;
}

void ShuihuGameScene::initUI() { changeGame(SHU_GAME_SLOT); }

void ShuihuGameScene::changeGame(int game) {
    // At most one of the three pointers is set, so the first one found is the layer to remove; on
    // the first call there is none.
    engine::Node* old = slot_ ? static_cast<engine::Node*>(slot_)
                              : bibei_ ? static_cast<engine::Node*>(bibei_) : static_cast<engine::Node*>(mali_);
    // Cleared before the removal, so a call that comes in while the old layer is torn down finds
    // no layer.
    slot_ = nullptr;
    bibei_ = nullptr;
    mali_ = nullptr;
    if (old) old->removeFromParentAndCleanup(true);
    current_ = game;
    switch (game) {
        case SHU_GAME_SLOT:
            slot_ = ShuihuLayer::create(this, game_);
            if (slot_) addChild(slot_);
            break;
        case SHU_GAME_BIBEI:
            bibei_ = BibeiLayer::create(this, game_);
            if (bibei_) addChild(bibei_);
            break;
        case SHU_GAME_MALI:
            mali_ = MaliLayer::create(this, game_);
            if (mali_) addChild(mali_);
            break;
        default: current_ = SHU_GAME_NONE; break;
    }
}

void ShuihuGameScene::openHelp() {
    if (auto* help = ShuihuHelpLayer::create()) addChild(help, kPopupZ);
}

void ShuihuGameScene::onLoginSuccess() {
    if (slot_) slot_->onLoginSuccess();
}

void ShuihuGameScene::onEnterRoom() {
    if (slot_) slot_->onEnterRoom();
}

void ShuihuGameScene::onShuihuResult() {
    if (slot_) slot_->onShuihuResult();
}

void ShuihuGameScene::onShuihuResultDropped() {
    if (slot_) slot_->onShuihuResultDropped();
}

void ShuihuGameScene::onBibeiResult() {
    if (bibei_) bibei_->onBibeiResult();
}

void ShuihuGameScene::onMaliResult() {
    if (mali_) mali_->afterGetDataFromServer();
}

void ShuihuGameScene::onMaliTimes() { changeGame(SHU_GAME_MALI); }

void ShuihuGameScene::onChangeScene() {
    GameAudio::getInstance()->stopAll();
    // Any name other than "bibei" leads to the slot, and the layer is rebuilt even when that
    // sub-game is already current.
    changeGame(game_->getRoomInfo()->getSceneName() == "bibei" ? SHU_GAME_BIBEI : SHU_GAME_SLOT);
}

void ShuihuGameScene::onWarning(const std::string& text) { onSessionWarning(text, false); }

void ShuihuGameScene::onWarningAndExit(const std::string& text) { onSessionWarning(text, true); }

void ShuihuGameScene::onGameMarquee(const std::string& text, int passes) {
    if (slot_) slot_->onGameMarquee(text, passes);
}

void ShuihuGameScene::openRank(const std::vector<std::string>& nicks, const std::vector<std::string>& golds,
                               const std::vector<std::string>& times) {
    if (auto* rank = ShuihuRankLayer::create(nicks, golds, times)) addChild(rank, kPopupZ);
}
