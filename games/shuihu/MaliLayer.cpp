/*
 * Drives the bonus draws as a timed cycle. init() binds the lamps and reels and schedules the
 * first ask; once the reply is in the delegate's records, afterGetDataFromServer() rolls the reels
 * and schedules zhuanquan(). Each tick of that run either waits or moves the light by one lamp,
 * and endRun() then schedules the next ask or the return to the slot. current_ and position_ carry
 * over between runs, so the light starts a draw from the lamp where the last one ended.
 */
#include "games/shuihu/MaliLayer.h"

#include "core/audio/GameAudio.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/loader/LayoutLoader.h"
#include "engine/platform/Random.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/TextAtlas.h"
#include "games/shuihu/RollNode.h"
#include "games/shuihu/SHuGameDelegate.h"
#include "games/shuihu/ShuihuGameScene.h"
#include "games/shuihu/ShuihuRandom.h"
#include "games/shuihu/ShuihuResources.h"

using namespace ShuihuMaliRun;

namespace {
const char* const kLabelNames[4] = {"AtlasLabel_credit", "AtlasLabel_times", "AtlasLabel_totalwin", "AtlasLabel_totalbet"};
const char* const kAskKey = "mali_ask";
const char* const kExitKey = "mali_exit";
}  // namespace

MaliLayer* MaliLayer::create(ShuihuGameScene* scene, SHuGameDelegate* delegate) {
    return engine::createWithInit<MaliLayer>(scene, delegate);
}

MaliLayer::~MaliLayer() = default;

bool MaliLayer::init(ShuihuGameScene* scene, SHuGameDelegate* delegate) {
    if (!initWithLayout(scene, delegate, kLayout)) return false;
    engine::Node* icons = root_->findDescendantByName("Node_icons");
    engine::Node* iconPos = root_->findDescendantByName("Node_iconpos");
    if (!icons || !iconPos) {
        engine::log("%s: no Node_icons or Node_iconpos", kLayout);
        return false;
    }
    for (int lamp = 0; lamp < kLamps; ++lamp) {
        lamps_[size_t(lamp)] = dynamic_cast<engine::Sprite*>(icons->getChildByName(ShuihuRes::format("IconResult_%02d", lamp)));
        // Null means the node is missing or is no sprite. The layer refuses to start without the
        // full ring, since reset() and zhuanquan() use these pointers unchecked.
        if (!lamps_[size_t(lamp)]) {
            engine::log("%s: no lamp IconResult_%02d", kLayout, lamp);
            return false;
        }
    }
    for (int i = 0; i < 4; ++i) {
        RollNode* reel = RollNode::create();
        // Row plus column is 2i + 5, so the reels roll for 2.25, 2.55, 2.85 and 3.15 s and settle
        // from first to last.
        reel->setDefaultData(i, i + 5, engine::random(0, ShuihuSlotConfig::kSymbolCount - 1));
        engine::Node* place = iconPos->getChildByName(ShuihuRes::format("Node_icon%d", i));
        (place ? place : iconPos)->addChild(reel);
        reels_[size_t(i)] = reel;
        labels_[size_t(i)] = dynamic_cast<engine::ui::TextAtlas*>(root_->findDescendantByName(kLabelNames[i]));
    }
    reset();
    updateText();
    scheduleOnce([this](float dt) { getDataFromServer(dt); }, kFirstAsk, kAskKey);
    return true;
}

void MaliLayer::reset() {
    for (engine::Sprite* lamp : lamps_) lamp->setOpacity(0);
    current_ = 0;
    position_ = 0;
    lit_ = nullptr;
    stepIndex_ = 0;
    ticks_ = 0;
    exit_ = again_ = false;
}

void MaliLayer::updateText() {
    const ShuihuPlayerInfo* p = delegate_->getPlayerInfo();
    const float dizhu = delegate_->getRoomInfo()->getRoomDizhu();
    // The third label shows the round's income divided by the base stake; a stake of 0 or less
    // shows 0 instead of dividing.
    const int texts[4] = {ShuihuMoney::wholeCredits(p->getCredit()), p->getMaliTimes(),
                          dizhu > 0 ? ShuihuMoney::wholeCredits(p->getThisRoundIncome() / dizhu) : 0, 0};
    for (int i = 0; i < 4; ++i) {
        if (labels_[size_t(i)]) labels_[size_t(i)]->setString(std::to_string(texts[i]));
    }
}

void MaliLayer::getDataFromServer(float) { delegate_->sendBetMali(); }

bool MaliLayer::isRunning() const { return isScheduled(schedule_selector(MaliLayer::zhuanquan)); }

void MaliLayer::afterGetDataFromServer() {
    const MaliGameInfo* info = delegate_->getMaliGameInfo();
    for (int i = 0; i < 4; ++i) reels_[size_t(i)]->rollWithAction(info->getDataIcon(i));
    // Copied for the whole run: a MsgBonusTimes that changes the player's count while the light
    // moves does not alter how this run ends.
    drawsLeft_ = delegate_->getPlayerInfo()->getMaliTimes();
    // A remainder of 0 to 2 gives 2 to 4 circles; a negative one would give 0 or 1, which the next
    // line raises to 2.
    const int circles = ShuihuRandom::next() % 3 + 2;
    steps_ = steps(current_, ShuihuRes::clampIndex(info->getMaliStopPosition(), kLamps), circles < 2 ? 2 : circles);
    stepIndex_ = 0;
    ticks_ = 0;
    exit_ = again_ = false;
    schedule(schedule_selector(MaliLayer::zhuanquan), kTick);
}

void MaliLayer::zhuanquan(float) {
    const int n = int(steps_.size());
    if (stepIndex_ >= n) {
        endRun();
        return;
    }
    // An entry of 3 lets three ticks pass and moves the light on the fourth, 0.04 s after the last
    // move.
    if (ticks_ < steps_[size_t(stepIndex_)]) {
        ++ticks_;
        return;
    }
    auto* audio = GameAudio::getInstance();
    switch (cueAt(stepIndex_, n)) {
        case Cue::Start: audio->playEffect("Shuihu/ThirdPart/Roll_start.mp3"); break;
        case Cue::Loop: audio->playEffect("Shuihu/ThirdPart/Roll_loop.mp3", true); break;
        case Cue::End:
            // Stopping comes first: it ends the loop effect, and in the other order it would cut
            // off the closing effect too.
            audio->stopAll();
            audio->playEffect("Shuihu/ThirdPart/Roll_end.mp3");
            break;
        case Cue::Labels: updateText(); break;
        case Cue::None: break;
    }
    ++stepIndex_;
    ++position_;
    // The position is not wrapped itself: after lamp 23, position 24 gives lamp 0 again.
    current_ = position_ % kLamps;
    if (lit_) lit_->runAction(engine::FadeOut::create(kLampFade));
    lit_ = lamps_[size_t(current_)];
    // The lamp may still be fading from an earlier pass; without this stop the FadeOut would go on
    // darkening it after the opacity is set.
    lit_->stopAllActions();
    lit_->setOpacity(255);
    ticks_ = 0;
}

void MaliLayer::endRun() {
    stepIndex_ = 0;
    unschedule(schedule_selector(MaliLayer::zhuanquan));
    const Ending ending = endingAt(current_, drawsLeft_);
    again_ = ending == Ending::Again;
    exit_ = ending == Ending::Exit;
    // Every ending but Exit asks for another draw, after the pause endingDelay() gives for it.
    if (exit_) {
        scheduleOnce([this](float) { goShuihu(); }, endingDelay(ending), kExitKey);
    } else {
        scheduleOnce([this](float dt) { getDataFromServer(dt); }, endingDelay(ending), kAskKey);
    }
}

void MaliLayer::goShuihu() {
    // Cleared before the change of game, so the slot does not find draws still left in the record.
    delegate_->getPlayerInfo()->setMaliTimes(0);
    scene_->changeGame(SHU_GAME_SLOT);
}
