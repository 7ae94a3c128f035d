/*
 * Builds a seat's cannon and flies its bullets. A cannon takes its parts from a layout and leaves
 * the geometry to fishworld, by heading and seat; a robot's cannon runs a chain of delayed actions
 * in which one step ends by scheduling the next. A bullet loops too: showFly plans one run to a
 * wall, moveEndCallBack turns the bullet there and calls showFly again, until the bullet is taken
 * out of its parent. The layer makes the bullets and puts a short net animation in the place of
 * one it removes.
 */
#include "games/fishing/FISHCannon.h"

#include <cstdio>
#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/loader/LayoutLoader.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextAtlas.h"
#include "games/fishing/FISHRandom.h"
#include "games/fishing/FISHTypes.h"
#include "games/fishing/FISHWorld.h"

using engine::Vec2;
using namespace FishingGame;

namespace {

// Indexed by seat, so the seat has to be checked before the lookup, as initBullet does.
const char* const kBulletPicTable[kSeatCount] = {"bullet-1.png", "bullet-2.png", "bullet-3.png", "bullet-4.png"};
constexpr int kRandomActionTag = 0x5eed;
constexpr float kRobotTurnTime = 0.1f;
constexpr int kNetFirst = 4, kNetLast = 16;
constexpr float kNetDelay = 0.05f;

engine::Size windowSize() { return engine::Director::getInstance()->getWinSize(); }

}  // namespace

// --- cannon -----------------------------------------------------------------------------------

FISHRole* FISHRole::create(bool isOwn, int seat) {
    auto* role = new FISHRole();
    if (role->initWithSeat(isOwn, seat)) return static_cast<FISHRole*>(role->autorelease());
    delete role;
    return nullptr;
}

// Fails when the layout does not load. The named parts may be absent: the lookups then leave null
// pointers, which setPaoRank, setAngle and the button loop skip.
bool FISHRole::initWithSeat(bool isOwn, int seat) {
    if (!Node::init()) return false;
    root_ = engine::LayoutLoader::createNode("FISHRoleNode.csb");
    if (!root_) return false;
    addChild(root_);
    isOwn_ = isOwn;
    seat_ = seat;
    barrel_ = root_->findDescendantByName("Sprite_paotou");
    base_ = root_->findDescendantByName("Sprite_paopigu");
    levelLabel_ = dynamic_cast<engine::ui::TextAtlas*>(root_->findDescendantByName("AtlasLabel_level"));
    downButton_ = dynamic_cast<engine::ui::Button*>(root_->findDescendantByName("Button_downlevel"));
    upButton_ = dynamic_cast<engine::ui::Button*>(root_->findDescendantByName("Button_uplevel"));
    // Comes after the label lookup, because it writes the level into the label as well as into
    // paoRank_.
    setPaoRank(1);
    for (engine::ui::Button* button : {downButton_, upButton_}) {
        if (!button) continue;
        if (isOwn_) {
            button->addTouchEventListener([this](engine::Ref* sender, engine::ui::Widget::TouchEventType event) { btnCallback(sender, event); });
            button->setSwallowTouches(true);
        } else {
            button->setVisible(false);
        }
    }
    return true;
}

void FISHRole::setPaoRank(int level) {
    paoRank_ = level;
    if (levelLabel_) levelLabel_->setString(std::to_string(level));
}

void FISHRole::changePaoLevel(bool up) { setPaoRank(fishworld::nextPaoLevel(paoRank_, maxPaoRank_, up)); }

// Acts on the release, so one tap changes the level once. The layout has to give the buttons the
// tags 100 and 101, since the tag decides the direction.
void FISHRole::btnCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType event) {
    if (event != engine::ui::Widget::TouchEventType::ENDED) return;
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (!node) return;
    if (node->getTag() == kDownTag) changePaoLevel(false);
    if (node->getTag() == kUpTag) changePaoLevel(true);
}

void FISHRole::setAngle(float heading) {
    const float a = fishworld::cannonPartAngle(heading, seat_);
    // The label is cast to Node so that the three entries of the list have one type.
    for (engine::Node* part : {barrel_, base_, static_cast<engine::Node*>(levelLabel_)}) {
        if (!part) continue;
        if (isOwn_) {
            part->setRotation(a);
        } else {
            part->runAction(engine::RotateTo::create(kRobotTurnTime, a));
        }
    }
}

Vec2 FISHRole::getPaotouPos(float heading) const { return fishworld::muzzlePoint(getPosition(), heading, seat_); }

// Stops the pending step first, so that switching on twice leaves one chain and not two. For the
// own cannon it starts nothing.
void FISHRole::setAutoFire(bool on) {
    stopActionByTag(kRandomActionTag);
    if (on && !isOwn_) scheduleRandomAction();
}

void FISHRole::scheduleRandomAction() {
    // A draw of 0 waits 0.8 s, 0.5 waits 1.65 s and 1 waits 2.5 s.
    const float wait = 0.8f + 1.7f * fishRandom().real(0, 1);
    auto* next = engine::Sequence::create(engine::DelayTime::create(wait),
                                          engine::CallFuncN::create([this](engine::Node* n) { randomAction(n); }));
    // The tag is how setAutoFire finds this step to stop it.
    next->setTag(kRandomActionTag);
    runAction(next);
}

void FISHRole::randomAction(engine::Node*) {
    FishRandom& random = fishRandom();
    // One draw in ten changes the level, and two in three of those go up (1 or 2 out of 0 to 2).
    // The other draws fire, or do nothing when no fireAction is set.
    if (random.integer(1, 10) == 1) {
        changePaoLevel(random.integer(0, 2) != 0);
    } else if (fireAction) {
        fireAction(seat_);
    }
    scheduleRandomAction();
}

// --- bullet -----------------------------------------------------------------------------------

FISHBullet* FISHBullet::create(int level, int seat, float heading, const Vec2& start) {
    auto* bullet = new FISHBullet();
    if (bullet->initBullet(level, seat, heading, start)) return static_cast<FISHBullet*>(bullet->autorelease());
    delete bullet;
    return nullptr;
}

bool FISHBullet::initBullet(int level, int seat, float heading, const Vec2& start) {
    if (seat < 0 || seat >= kSeatCount) return false;
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(kBulletPicTable[seat]);
    if (!frame || !initWithSpriteFrame(frame)) return false;
    engine::PhysicsBody* body = engine::PhysicsBody::createBox(getContentSize());
    body->setCategoryBitmask(kBulletCategory);
    // With no collision mask, bullets and fish pass through one another and the contact is merely
    // reported; the bullet's path is left to its actions.
    body->setCollisionBitmask(0);
    body->setContactTestBitmask(kFishCategory);
    setPhysicsBody(body);
    paoRank_ = level;
    paotaiPos_ = seat;
    outAngle_ = heading;
    beginPoint_ = start;
    isBrowup_ = false;
    // The flight starts inside the window, while beginPoint_ keeps the start as it was given.
    setPosition(fishworld::clampIntoWindow(start, windowSize()));
    setRotation(heading + 270);
    velocity_ = fishworld::bulletVelocity(heading);
    // Last, since it reads the position, rotation and velocity set above.
    showFly();
    return true;
}

void FISHBullet::showFly() {
    const engine::Size win = windowSize();
    setRotation(fishworld::turnAwayFromEdge(getPosition(), getRotation(), velocity_, win));
    const fishworld::BulletRun run = fishworld::bulletMoveTime(getPosition(), velocity_, win);
    // Kept for changeDirection, which needs to know at the end of this run whether the wall
    // reached is a side one.
    nextWallIsSide_ = run.nextWallIsSide;
    // At 300 units a second a run of 2 s covers 600 units. The clamp keeps rounding from carrying
    // the target over the edge.
    const Vec2 target = fishworld::clampIntoWindow(getPosition() + velocity_ * run.time, win);
    runAction(engine::Sequence::create(engine::MoveTo::create(run.time, target),
                                       engine::CallFuncN::create([this](engine::Node* n) { moveEndCallBack(n); })));
}

// The turn has to come first: showFly plans along the current direction and overwrites
// nextWallIsSide_ with the wall after this one.
void FISHBullet::moveEndCallBack(engine::Node*) {
    changeDirection();
    showFly();
}

void FISHBullet::changeDirection() { setRotation(fishworld::bulletTurn(getRotation(), nextWallIsSide_, velocity_)); }

// --- bullet layer -----------------------------------------------------------------------------

FISHBulletLayer* FISHBulletLayer::create() { return engine::createWithInit<FISHBulletLayer>(); }

// Returns null for a seat out of range as well as for a missing picture, so the caller has to
// check the result.
FISHBullet* FISHBulletLayer::AddBullet(int level, int seat, float heading, const Vec2& start) {
    FISHBullet* bullet = FISHBullet::create(level, seat, heading, start);
    if (!bullet) {
        engine::log("bullet of seat %d not made: its picture is missing", seat);
        return nullptr;
    }
    addChild(bullet, 0, kBulletTag);
    return bullet;
}

bool FISHBulletLayer::removeBullet(FISHBullet* bullet) {
    if (!bullet) return false;
    // The net comes first, because the bullet may be destroyed once its parent lets go of it.
    showNet(bullet->getPosition());
    bullet->removeFromParent();
    return true;
}

void FISHBulletLayer::showNet(const Vec2& point) {
    engine::Sprite* net = engine::Sprite::createWithSpriteFrameName("IonNet_04.png");
    if (!net) return;
    net->setName("net");
    net->setPosition(point);
    addChild(net, 1);
    auto* cache = engine::SpriteFrameCache::getInstance();
    std::vector<engine::Ref*> frames;
    // Thirteen frames, 4 to 16, at 0.05 s each give 0.65 s before the net removes itself. A frame
    // that is not in the cache is left out, which shortens the run.
    for (int i = kNetFirst; i <= kNetLast; ++i) {
        char name[24];
        std::snprintf(name, sizeof name, "IonNet_%02d.png", i);
        if (engine::SpriteFrame* f = cache->getSpriteFrameByName(name)) frames.push_back(f);
    }
    net->runAction(engine::Sequence::create(engine::Animate::create(engine::Animation::createWithSpriteFrames(frames, kNetDelay, 1)),
                                            engine::RemoveSelf::create()));
}
