/*
 * Runs the fishing table: it stacks the layers, seats the player and the robots, and alternates
 * between free spawning and formations at each background change. Touches and robot cannons both
 * end in sendFire, and a bullet's contact ends in onContactBegin, which reports the player's hit
 * to the server but decides a robot's hit by a local draw. The server's judgement returns through
 * onDayuResult, which pays the win and removes the fish. Three flags gate the shots: isLeaving_
 * and canShootBullet_ stop every seat, isInShootTime_ paces the player's own. Coins and the
 * running win live in the delegate's records and change through setRootMoney and setRootWin.
 */
#include "games/fishing/FISHGameScene.h"

#include <cmath>
#include <cstdio>

#include "core/config/ChineseConfig.h"
#include "core/ui/UINotice.h"
#include "engine/actions/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/loader/LayoutLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextAtlas.h"
#include "games/fishing/FISHCannon.h"
#include "games/fishing/FISHEffects.h"
#include "games/fishing/FISHFishes.h"
#include "games/fishing/FISHFishesLayer.h"
#include "games/fishing/FISHRandom.h"
#include "games/fishing/FISHTypes.h"
#include "games/fishing/FISHWorld.h"
#include "lobby/PlatformInfo.h"

using engine::Vec2;
using namespace FishingGame;

namespace {

// The notice line inside the fishing area: 600 wide, 30 high, near the top.
constexpr float kNoticeX = 100;
constexpr float kNoticeBelowTop = 70;

engine::Size windowSize() { return engine::Director::getInstance()->getWinSize(); }

void setLabel(engine::Node* root, const char* name, const std::string& text) {
    if (!root) return;
    // A missing layout, or a label that is absent or of another type, is skipped, so the money
    // records work without the display.
    if (auto* label = dynamic_cast<engine::ui::TextAtlas*>(root->findDescendantByName(name))) label->setString(text);
}

std::string twoDecimals(float value) {
    // 64 is enough for any finite float: the largest negative one takes a sign, 39 digits, the
    // point and 2 decimals, 43 characters in all.
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", double(value));
    return text;
}

}  // namespace

engine::Scene* FISHGameScene::createScene() {
    engine::Scene* scene = createPhysicsSceneFor<FISHGameScene>(GAME_FISHING);
    // Without gravity no body is pulled down the screen.
    if (scene) scene->getPhysicsWorld()->setGravity(Vec2(0, 0));
    return scene;
}

FISHGameScene::~FISHGameScene() {
    // Normally gone with onExit; a screen destroyed without leaving the stage lets them go here.
    if (engine::Director::getInstanceIfAlive()) {
        removeListeners();
    } else {
        // With the director gone the dispatcher is left alone, and just the references taken by
        // retain are given back.
        if (contactListener_) contactListener_->release();
        if (touchListener_) touchListener_->release();
    }
}

GameSessionDelegate* FISHGameScene::createDelegate() {
    // Keeps a pointer of the full type beside the returned one, for the records and sendDayu.
    fishDelegate_ = new FISHGameDelegate(this);
    return fishDelegate_;
}

// Null for a seat out of range as well as for an empty one, so callers have one case to test.
FISHRole* FISHGameScene::getRole(int seat) const {
    return seat >= 0 && seat < kSeatCount ? roles_[size_t(seat)] : nullptr;
}

// --- frame ------------------------------------------------------------------------------------

void FISHGameScene::onEnter() {
    GameSessionScene::onEnter();
    addListeners();
}

void FISHGameScene::onExit() {
    removeListeners();
    GameSessionScene::onExit();
    engine::log("FISHGameScene onExit");
}

// The null tests let this run again after removeListeners without registering a listener twice.
// Each retain here is matched by a release there.
void FISHGameScene::addListeners() {
    auto* dispatcher = getEventDispatcher();
    if (!contactListener_) {
        contactListener_ = engine::EventListenerPhysicsContact::create();
        contactListener_->onContactBegin = [this](engine::PhysicsContact& contact) { return onContactBegin(contact); };
        contactListener_->onContactPreSolve = [](engine::PhysicsContact&) { return true; };
        contactListener_->onContactPostSolve = [](engine::PhysicsContact&) {};
        contactListener_->retain();
        dispatcher->addEventListenerWithFixedPriority(contactListener_, kContactPriority);
    }
    if (!touchListener_) {
        auto* touch = engine::EventListenerTouchOneByOne::create();
        touch->setSwallowTouches(true);
        touch->onTouchBegan = [this](engine::Touch* t, engine::Event*) {
            // Only the start of a touch asks for a shot; holding or dragging the finger fires
            // nothing more.
            sendFire(t->getLocation(), ownSeat_);
            return true;
        };
        touchListener_ = touch;
        touchListener_->retain();
        dispatcher->addEventListenerWithSceneGraphPriority(touch, this);
    }
}

void FISHGameScene::removeListeners() {
    auto* dispatcher = getEventDispatcher();
    if (contactListener_) {
        dispatcher->removeEventListener(contactListener_);
        contactListener_->release();
        contactListener_ = nullptr;
    }
    if (touchListener_) {
        dispatcher->removeEventListener(touchListener_);
        touchListener_->release();
        touchListener_ = nullptr;
    }
}

// The layers are added from back to front: background, wave, fish, bullets, coins, then the
// layout. The layout must be loaded before CreateRole, which looks up the cannon's place in it.
void FISHGameScene::initUI() {
    engine::ArmatureDataManager* armatures = engine::ArmatureDataManager::getInstance();
    armatures->addArmatureFileInfo("fishing/tools/coin1/coin1.ExportJson");
    armatures->addArmatureFileInfo("fishing/tools/coin10/coin10.ExportJson");

    backGround_ = FISHBackGround::create();
    backGround_->endCallback = [this] { onBackgroundChanged(); };
    addChild(backGround_);
    wave_ = FISHWave::create();
    addChild(wave_);
    fishLayer_ = FISHFishesLayer::create();
    addChild(fishLayer_);
    bulletLayer_ = FISHBulletLayer::create();
    addChild(bulletLayer_);
    coinLayer_ = FISHCoin::create();
    addChild(coinLayer_);
    root_ = engine::LayoutLoader::createNode("FISHGameSceneLayer.csb");
    if (root_) addChild(root_);
    if (root_) autoFireButton_ = dynamic_cast<engine::ui::Button*>(root_->findDescendantByName("Button_autofire"));
    if (autoFireButton_) {
        autoFireButton_->setVisible(false);
        autoFireButton_->setEnabled(false);
    }

    // Must be set before CreateRole, which compares the seat with ownSeat_ to tell the player's
    // cannon from a robot's.
    ownSeat_ = fishRandom().integer(0, 1);
    CreateRole(ownSeat_);
    GameSessionScene::initUI();
    if (UINotice* notice = getNoticeLine()) notice->setPosition(kNoticeX, windowSize().height - kNoticeBelowTop);
    // A delta of 0 changes no amount and just writes the labels.
    setRootWin(0);
    setRootMoney(0);
}

// Runs at every room message. The first one starts the game; a later one applies the new level
// limit and fire time while spawning and the background timer carry on.
void FISHGameScene::onEnterRoom() {
    const int maxLevel = fishDelegate_->getRoomInfo()->getMaxLevel();
    if (FISHRole* own = getRole(ownSeat_)) own->setMaxPaoRank(maxLevel);
    setRootMoney(0);
    if (!started_) {
        GameStart();
    } else {
        scheduleShotPermit();
    }
    for (FISHRole* role : roles_) {
        if (role) role->setMaxPaoRank(maxLevel);
    }
}

void FISHGameScene::GameStart() {
    started_ = true;
    fishLayer_->StartShoot();
    canShootBullet_ = true;
    schedule(schedule_selector(FISHGameScene::changeBG), kChangeBgInterval);
    scheduleShotPermit();
    schedule(schedule_selector(FISHGameScene::RandomOutInRobot), kRobotInterval);
}

void FISHGameScene::scheduleShotPermit() {
    // A fire time under a millisecond gives the permit every frame, as any time under a frame does:
    // the timer would otherwise catch up thousands of times a frame, or for ever when the time is
    // below what a float frame time can lose.
    const float fireTime = fishDelegate_->getRoomInfo()->getFireTime();
    schedule(schedule_selector(FISHGameScene::updateInshootTime), fireTime < kEveryFramePermit ? 0 : fireTime);
}

// The permit is a flag, not a count: waiting through several intervals still allows one shot, and
// sendFire clears it.
void FISHGameScene::updateInshootTime(float) { isInShootTime_ = true; }

// The spawner stops before the fish are cleared, so the screen stays empty during the change.
// Shots of all seats stay blocked until the background's endCallback reaches onBackgroundChanged.
void FISHGameScene::changeBG(float) {
    canShootBullet_ = false;
    fishLayer_->StopShoot();
    fishLayer_->removeAllFish();
    backGround_->changeBackGround();
}

void FISHGameScene::onBackgroundChanged() {
    canShootBullet_ = true;
    // The formation returns its own length, and the spawner stays off for that time; a formation
    // of 20 seconds brings outfishCallBack 20 seconds later.
    const float length = fishLayer_->shoalCreater(0);
    fishLayer_->runAction(engine::Sequence::create(engine::DelayTime::create(length),
                                                   engine::CallFuncN::create([this](engine::Node* n) { outfishCallBack(n); })));
}

void FISHGameScene::outfishCallBack(engine::Node*) {
    // Clears what is left of the formation first; in the other order the removal could also take
    // newly spawned fish.
    fishLayer_->removeAllFish();
    fishLayer_->StartShoot();
}

void FISHGameScene::onWarning(std::string& text, bool exit) {
    // Set before the warning is shown, so neither the player nor a robot fires once leaving has
    // begun.
    if (exit) isLeaving_ = true;
    onSessionWarning(text, exit);
}

void FISHGameScene::onGameMarquee(std::string& text, int passes) { onSessionMarquee(text, passes); }

void FISHGameScene::GameStop(engine::Node* box) {
    isLeaving_ = true;
    GameSessionScene::GameStop(box);
}

// --- money ------------------------------------------------------------------------------------

void FISHGameScene::setRootMoney(float delta) {
    FISHPlayerInfo* player = fishDelegate_->getPlayerInfo();
    // Takes a change, not a new balance. A sum that overflows leaves the old balance, and the
    // label is refreshed either way.
    const float gold = player->getGold() + delta;
    if (std::isfinite(gold)) {
        player->setGold(gold);
    } else {
        engine::log("fishing coins %g + %g overflow; kept", double(player->getGold()), double(delta));
    }
    showMoney();
}

void FISHGameScene::showMoney() {
    const float gold = fishDelegate_->getPlayerInfo()->getGold();
    setLabel(root_, "AtlasLabel_coin", twoDecimals(gold));
    setLabel(root_, "AtlasLabel_paoshu",
             std::to_string(fishworld::shotsLeft(gold, fishDelegate_->getRoomInfo()->getBetBottomPrice())));
}

void FISHGameScene::setRootWin(float delta) {
    FISHPlayerInfo* player = fishDelegate_->getPlayerInfo();
    const float win = player->getWinOrLost() + delta;
    if (std::isfinite(win)) player->setWinOrLost(win);
    setLabel(root_, "AtlasLabel_win", twoDecimals(player->getWinOrLost()));
}

// --- shots and contacts -----------------------------------------------------------------------

void FISHGameScene::sendFire(const Vec2& point, int seat) {
    if (isLeaving_ || !canShootBullet_) return;
    FISHRole* role = getRole(seat);
    if (!role) return;
    if (seat == ownSeat_) {
        if (!isInShootTime_) return;
        const float gold = fishDelegate_->getPlayerInfo()->getGold();
        const float price = fishDelegate_->getRoomInfo()->getBetBottomPrice();
        std::string text = ChineseConfig::getInstance()->getValueByName("coin_not_enough");
        // Less than the price of a level 1 shot ends the session, whatever level the cannon is set
        // to.
        if (gold < price) {
            onWarning(text, true);
            return;
        }
        const int level = role->getPaoRank();
        const float cost = float(level) * price;
        // The shot must leave something over: at price 1 and level 10, a balance of 10 is refused
        // and 10.5 is enough. This warning does not exit, since a lower level may still be
        // affordable.
        if (!(gold > cost)) {
            onWarning(text, false);
            return;
        }
        const float angle = fishworld::getFishAngle(role->getPosition(), point);
        role->setAngle(angle);
        bulletLayer_->AddBullet(level, seat, angle, role->getPaotouPos(angle));
        // The cost is booked as the bullet leaves, without waiting for the server, which hears of
        // the shot through sendDayu if it hits.
        setRootWin(-cost);
        setRootMoney(-cost);
        // Used up only here, so a shot refused for lack of coins keeps its permit.
        isInShootTime_ = false;
        return;
    }
    // Robots skip the permit and the coins; their cannon's own timing sets the pace.
    const float angle = fishworld::getFishAngle(role->getPosition(), point);
    role->setAngle(angle);
    bulletLayer_->AddBullet(role->getPaoRank(), seat, angle, role->getPaotouPos(angle));
}

bool FISHGameScene::onContactBegin(engine::PhysicsContact& contact) {
    engine::Node* a = contact.getNodeA();
    engine::Node* b = contact.getNodeB();
    if (!a || !b) return false;
    // The two nodes can come in either order; after the swap a must be the fish and b the bullet.
    if (a->getTag() == kBulletTag) std::swap(a, b);
    if (a->getTag() != kFishTag || b->getTag() != kBulletTag) return false;
    auto* fish = dynamic_cast<FISHFishes*>(a);
    auto* bullet = dynamic_cast<FISHBullet*>(b);
    if (!fish || !bullet) return false;
    // A bullet that touches two fish counts for the first alone: the mark is set before anything
    // else is done with the hit.
    if (bullet->getIsBrowup()) return false;
    bullet->setIsBrowup(true);
    bulletLayer_->removeBullet(bullet);
    const int type = fish->getFishTypeID();
    // Guards the index into kFishMultiple below. The bullet is already spent by then.
    if (!isFishType(type)) return false;
    const int seat = bullet->getPaotaiPos();
    if (seat == ownSeat_) {
        // The mark keeps robots from catching the fish while the server judges it. The player's
        // own later bullets do not look at it and are reported too.
        fish->setisBeSend(1);
        fishDelegate_->sendDayu(type, fish->getFishSerialNum(), bullet->getPaoRank(),
                                fishDelegate_->getRoomInfo()->getBetBottomPrice());
        return true;
    }
    if (fish->getisBeSend()) return true;
    // A multiple of 20 gives 10000 / 20 = 500, so draws 0 to 499 catch the fish and 500 or more
    // miss. Higher multiples are caught less often.
    const int chance = 10000 / kFishMultiple[type];
    if (fishRandom().integer(0, 10000) >= chance) return true;
    // The robot may have left while its bullet was flying; then no coins are shown, but the fish
    // is still removed. No balance changes in either case.
    if (FISHRole* role = getRole(seat)) {
        coinLayer_->create_coin_to_role(fish->getPosition(), role->getPosition(),
                                        fishworld::robotCatchCoins(bullet->getPaoRank(), kFishMultiple[type]));
    }
    fishLayer_->removeBeCatchedFish(fish);
    return true;
}

void FISHGameScene::onDayuResult(int serial, float, float win) {
    // Null when the fish has left the list before the answer came, for example at a background
    // change.
    FISHFishes* fish = fishLayer_->GetFishByFishID(serial);
    if (win > 0) {
        if (fish) {
            const int coins = fishworld::judgementCoins(win, fishDelegate_->getRoomInfo()->getBetBottomPrice());
            if (FISHRole* own = getRole(ownSeat_)) coinLayer_->create_coin_to_role(fish->getPosition(), own->getPosition(), coins);
            fishLayer_->removeBeCatchedFish(fish);
        }
        // Outside the fish test on purpose of the rule that a win is paid even when its fish is
        // gone; just the coins' flight and the removal are skipped.
        setRootMoney(win);
        setRootWin(win);
        return;
    }
    // A miss lifts the mark, so robots can catch the fish again.
    if (fish) fish->setisBeSend(0);
}

void FISHGameScene::onUpdateMenberCoin(float amount) {
    setRootMoney(-amount);
    setRootWin(-amount);
    const float gold = fishDelegate_->getPlayerInfo()->getGold();
    // The balance stops at 0, and the win total is corrected by the same amount: with 3 coins a
    // deduction of 5 gives -2, then 2 is added back, so both records fall by 3.
    if (gold < 0) {
        setRootMoney(-gold);
        setRootWin(-gold);
    }
}

// --- seats ------------------------------------------------------------------------------------

void FISHGameScene::CreateRole(int seat) {
    if (seat < 0 || seat >= kSeatCount) return;
    Vec2 position;
    if (root_) {
        char name[24];
        // Seats count from 0 but the layout's names from 1: seat 0 stands at Node_playerpos1. If
        // the place is missing, the position stays at the origin.
        std::snprintf(name, sizeof name, "Node_playerpos%d", seat + 1);
        engine::Node* panel = root_->findDescendantByName("Panel_playerpos");
        engine::Node* place = panel ? panel->findDescendantByName(name) : nullptr;
        if (place) position = place->getPosition();
    }
    // An occupied seat keeps its cannon, so RandomOutInRobot may draw it again without harm.
    if (roles_[size_t(seat)]) return;
    FISHRole* role = FISHRole::create(seat == ownSeat_, seat);
    if (!role) {
        engine::log("fishing seat %d: the cannon cannot be made", seat);
        return;
    }
    if (seat != ownSeat_) role->setAutoFire(true);
    if (seat >= 2) role->setRotation(180);
    role->fireAction = [this](int s) { fireAtRandomFish(s); };
    // A robot can join long after the room message, so it takes the current level limit here;
    // onEnterRoom reaches just the cannons present at that time.
    role->setMaxPaoRank(fishDelegate_->getRoomInfo()->getMaxLevel());
    role->setPosition(position);
    addChild(role, 2);
    roles_[size_t(seat)] = role;
}

void FISHGameScene::DestroyRole(int seat) {
    if (seat < 0 || seat >= kSeatCount || seat == ownSeat_ || !roles_[size_t(seat)]) return;
    roles_[size_t(seat)]->removeFromParent();
    // The cleared slot makes getRole answer null and lets CreateRole fill the seat again.
    roles_[size_t(seat)] = nullptr;
}

void FISHGameScene::RandomOutInRobot(float) {
    FishRandom& random = fishRandom();
    const int seat = random.integer(0, 3);
    const int draw = random.integer(0, 2);
    // Draw 0 empties the seat and any other fills it. Nothing changes if the seat is already so,
    // or if it is the player's own.
    if (draw == 0) {
        DestroyRole(seat);
    } else {
        CreateRole(seat);
    }
}

void FISHGameScene::fireAtRandomFish(int seat) {
    Vec2 position;
    if (!fishLayer_->getRandomFishPos(position)) return;
    const engine::Size win = windowSize();
    // Fish start outside the screen, so the one drawn may not be visible yet; the robot then skips
    // this shot instead of drawing another fish. Points on the edge count as inside.
    if (position.x >= 0 && position.x <= win.width && position.y >= 0 && position.y <= win.height) sendFire(position, seat);
}
