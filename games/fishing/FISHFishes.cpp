/*
 * Makes a fish and sends it along a path. Creation sets the picture, then the body, a starting
 * point outside the window and the swimming animation, but no movement. Movement is a separate
 * step: fishSwimCommon plans a path from the fish's present position and runs it as one sequence
 * that ends in FISHFishesLayer::removeFish. Code that wants another course, such as a formation,
 * sets position and actions itself instead.
 */
#include "games/fishing/FISHFishes.h"

#include <cstdio>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/physics/Physics.h"
#include "games/fishing/FISHActions.h"
#include "games/fishing/FISHFishesLayer.h"
#include "games/fishing/FISHTypes.h"
#include "games/fishing/FISHWorld.h"

using engine::Vec2;
using namespace FishingGame;

namespace {

using Polygon = std::vector<Vec2>;

// The bodies' polygons by type, about the sprite's centre; types without an entry get a box.
std::vector<Polygon> bodyPolygons(int type) {
    // An outline that is not convex is put together from several pieces, as physics polygons have
    // to be convex. In type 12, for example, the first two pieces share the edge from (-36.001,
    // 11.028) to (-7.001, 0.028). When a point on a shared edge moves, it has to move in both
    // pieces.
    switch (type) {
        case 4: return {{{6.5f, -8}, {-13.5f, 0}, {6.5f, 8}, {14.5f, 0}}};
        case 5: return {{{-12, -19}, {-36, -1}, {-12, 19}, {23, 0}}};
        case 6: return {{{-27.5f, 15.5f}, {32.5f, 2.5f}, {-27.5f, -15.5f}}};
        case 10: return {{{-29, 20}, {19, 28}, {30, 3}, {19, -27}, {-29, -20}}};
        case 11: return {{{-13, 23.011f}, {49, 1.011f}, {-9, -25.989f}, {-69, 1.011f}}};
        case 12:
            return {{{-36.001f, 11.028f}, {-7.001f, 0.028f}, {-56.001f, -5.972f}, {-79.001f, 16.028f}},
                    {{19.999f, 25.028f}, {-7.001f, 0.028f}, {-36.001f, 11.028f}},
                    {{19.999f, 25.028f}, {80.999f, 11.028f}, {54.999f, -11.972f}, {31.999f, -22.972f}, {-7.001f, 0.028f}},
                    {{54.999f, -11.972f}, {80.999f, 11.028f}, {80.999f, -4.972f}}};
        case 13:
            return {{{-111.914f, -2}, {-86.914f, 15}, {-81.914f, -6}, {-118.914f, -32}},
                    {{-86.914f, 15}, {-111.914f, -2}, {-142.914f, 29}},
                    {{32.086f, -15}, {55.086f, -12}, {26.086f, -45}},
                    {{55.086f, -12}, {32.086f, -15}, {-81.914f, -6}, {-86.914f, 15}, {36.086f, 29}, {141.086f, 11}}};
        case 14:
            return {{{-12, -10}, {-11, 13}, {65, 19}, {64, -13}, {29, -53}},
                    {{65, 19}, {-11, 13}, {27, 52}},
                    {{-11, 13}, {-12, -10}, {-68, 2}}};
        case 15:
        case 16:
            return {{{42, 33}, {90, 23}, {89, -23}, {43, -36}, {-87, 1}}, {{89, -23}, {90, 23}, {124, 56}, {124, -61}}};
        case 17:
            return {{{36, -34.992f}, {63, -36.992f}, {50, -61.992f}},
                    {{72, 33.008f}, {36, -34.992f}, {38, 34.008f}, {54, 55.008f}},
                    {{38, 34.008f}, {36, -34.992f}, {-106, -5.992f}},
                    {{148, 8.008f}, {146, -10.992f}, {63, -36.992f}, {36, -34.992f}, {72, 33.008f}}};
        // The empty list makes setFishPhysicsBody fall back to a box of the picture's size.
        default: return {};
    }
}

engine::Size windowSize() { return engine::Director::getInstance()->getWinSize(); }

}  // namespace

FISHFishes* FISHFishes::create(int type, int serial) {
    auto* fish = new FISHFishes();
    if (fish->initWithTypeAndSerial(type, serial)) return static_cast<FISHFishes*>(fish->autorelease());
    delete fish;
    return nullptr;
}

bool FISHFishes::initWithTypeAndSerial(int type, int serial) {
    // Type 0 is let through beside the fish types; it has a picture file of its own instead of a
    // sprite frame.
    if (!isFishType(type) && type != 0) return false;
    if (type == 0) {
        if (!initWithFile("fishing/tools/Clouds.png")) return false;
    } else {
        char name[32];
        std::snprintf(name, sizeof name, "FISH_%d_01.png", type);
        engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
        if (!frame || !initWithSpriteFrame(frame)) return false;
    }
    // Serial and type are set before initFish, because the body and the animation are chosen by
    // fishTypeID_.
    fishSerialNum_ = serial;
    fishTypeID_ = type;
    initFish();
    return true;
}

void FISHFishes::initFish() {
    setFishPhysicsBody();
    // Keeps the new fish out of sight until it is given a path. The point also matters later, as
    // fishSwimCommon plans from it.
    setPosition(fishworld::getRandomOutsidePointAnySide(windowSize(), fishRandom()));
    setFishSwimming();
}

void FISHFishes::setFishPhysicsBody() {
    const std::vector<Polygon> polygons = bodyPolygons(fishTypeID_);
    // The box takes its size from the sprite, so the picture must be set before this runs.
    engine::PhysicsBody* body = polygons.empty() ? engine::PhysicsBody::createBox(getContentSize())
                                                 : engine::PhysicsBody::createPolygons(polygons);
    body->setCategoryBitmask(kFishCategory);
    // Fish do not push bullets or one another; contact with a bullet is reported through the mask
    // below.
    body->setCollisionBitmask(0);
    body->setContactTestBitmask(kBulletCategory);
    setPhysicsBody(body);
}

void FISHFishes::setFishSwimming() {
    // Besides leaving such a fish as a still picture, this guards the kSwimFrameDelay lookup,
    // which is indexed by type.
    if (!isFishType(fishTypeID_)) return;
    auto* cache = engine::SpriteFrameCache::getInstance();
    std::vector<engine::Ref*> frames;
    for (const std::string& name : fishworld::swimFrameNames(fishTypeID_)) {
        if (engine::SpriteFrame* frame = cache->getSpriteFrameByName(name)) frames.push_back(frame);
    }
    // With no frame in the cache the fish keeps its first picture.
    if (frames.empty()) return;
    auto* animation = engine::Animation::createWithSpriteFrames(frames, kSwimFrameDelay[fishTypeID_], -1);
    runAction(engine::Animate::create(animation));
}

void FISHFishes::fishSwimCommon() {
    FishRandom& random = fishRandom();
    const int path = fishworld::pickSwimPath(fishTypeID_, random);
    const fishworld::SwimPlan plan = fishworld::planSwimPath(path, getPosition(), windowSize(), random);
    // The callback captures nothing and works on the node it is handed, so it holds no pointer to
    // this fish.
    auto* done = engine::CallFuncN::create([](engine::Node* n) { FISHFishesLayer::removeFish(dynamic_cast<FISHFishes*>(n)); });
    // The plan may start somewhere other than the present position, so start and rotation are
    // applied before the actions run.
    setPosition(plan.start);
    setRotation(plan.rotation);
    std::vector<engine::FiniteTimeAction*> steps;
    if (plan.curved) {
        // A curve needs one action, which moves and turns the fish at once; straight legs turn and
        // move by turns.
        steps.push_back(RotateWithBZAction::create(plan.duration, plan.curve));
    } else {
        for (const fishworld::SwimLeg& leg : plan.legs) {
            // The fish stands still while it turns. A leg without a turn adds just its move, so
            // two legs with a turn before the second make move, turn, move and then the removal.
            if (leg.turnTime > 0) steps.push_back(engine::RotateTo::create(leg.turnTime, leg.rotation));
            steps.push_back(engine::MoveTo::create(leg.duration, leg.target));
        }
    }
    steps.push_back(done);
    runAction(engine::Sequence::create(steps));
}

void FISHFishes::describeExtra(std::ostream& out) const {
    // The fish's own details follow the sprite's text; the last word appears once isBeSend_ is not
    // 0.
    Sprite::describeExtra(out);
    out << " fish=" << fishTypeID_ << " serial=" << fishSerialNum_;
    if (isBeSend_) out << " reported";
}
