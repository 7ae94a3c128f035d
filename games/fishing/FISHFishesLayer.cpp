/*
 * Keeps the living fish and fills the sea, either one draw at a time on a timer or with whole
 * formations. fishCreater makes the fish, numbers it, adds it as a child and puts it in fishList_
 * with a reference of its own; forget gives that reference back. A fish leaves through removeFish
 * at the end of its path, or through removeBeCatchedFish, which also shows it dying. shoalCreater
 * picks a formation, starts it and returns a duration in seconds.
 */
#include "games/fishing/FISHFishesLayer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/actions/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "games/fishing/FISHActions.h"
#include "games/fishing/FISHEffects.h"
#include "games/fishing/FISHFishes.h"
#include "games/fishing/FISHTypes.h"
#include "games/fishing/FISHWorld.h"

using engine::Vec2;
using namespace FishingGame;

namespace {

constexpr int kScareFiles = 17;

struct Ring {
    int count;
    float radius;
    int type;
};
// The rings run from the outermost to the innermost, 195 fish in total. The place in the table
// also sets the timing in fishesShoal7.
constexpr Ring kShoal7Rings[5] = {{60, 220, 1}, {50, 180, 1}, {40, 150, 2}, {30, 100, 4}, {15, 50, 7}};
constexpr Ring kShoal8Rings[5] = {{50, 400, 1}, {50, 400, 4}, {40, 400, 6}, {40, 400, 7}, {30, 400, 10}};

engine::Size windowSize() { return engine::Director::getInstance()->getWinSize(); }

// Meant as the last step of a fish's sequence. A node that is no fish becomes null in the cast,
// which removeFish ignores.
engine::CallFuncN* removeWhenDone() {
    return engine::CallFuncN::create([](engine::Node* n) { FISHFishesLayer::removeFish(dynamic_cast<FISHFishes*>(n)); });
}

}  // namespace

FISHFishesLayer* FISHFishesLayer::create() { return engine::createWithInit<FISHFishesLayer>(); }

bool FISHFishesLayer::init() {
    if (!Layer::init()) return false;
    totalWeight_ = fishworld::totalAppearWeight();
    nextSerial_ = 1;
    // Added at order 1, above the living fish at order 0.
    dieFishLayer_ = FISHDieFishLayer::create();
    addChild(dieFishLayer_, 1);
    auto* armatures = engine::ArmatureDataManager::getInstance();
    for (int i = 1; i <= kScareFiles; ++i) {
        char file[96];
        std::snprintf(file, sizeof file, "fishing/fish/fish_scare%d/fish_scare%d.ExportJson", i, i);
        armatures->addArmatureFileInfo(file);
    }
    return true;
}

// Gives back the list's references for fish still alive; those removed earlier were released by
// forget.
FISHFishesLayer::~FISHFishesLayer() {
    for (FISHFishes* fish : fishList_) fish->release();
}

void FISHFishesLayer::StartShoot() { schedule(schedule_selector(FISHFishesLayer::fishRandomCreater), kSpawnInterval); }

void FISHFishesLayer::StopShoot() { unschedule(schedule_selector(FISHFishesLayer::fishRandomCreater)); }

// Asks the scheduler instead of keeping a flag, so it cannot drift from what StartShoot and
// StopShoot did.
bool FISHFishesLayer::isShooting() const { return isScheduled(schedule_selector(FISHFishesLayer::fishRandomCreater)); }

// The fish returned waits at a random point outside the window without a path; the caller has to
// give it one. Null means that nothing was added.
FISHFishes* FISHFishesLayer::fishCreater(int type) {
    FISHFishes* fish = FISHFishes::create(type, nextSerial_);
    if (!fish) {
        engine::log("fish of type %d not made: its picture is missing", type);
        return nullptr;
    }
    addChild(fish, 0, kFishTag);
    // Counted up after success, so a fish that could not be made uses up no serial.
    ++nextSerial_;
    fish->retain();
    fishList_.push_back(fish);
    return fish;
}

FISHFishes* FISHFishesLayer::GetFishByFishID(int serial) const {
    for (FISHFishes* fish : fishList_) {
        if (fish->getFishSerialNum() == serial) return fish;
    }
    return nullptr;
}

// A fish that is not in the list is left alone, which keeps one release for the one retain in
// fishCreater.
void FISHFishesLayer::forget(FISHFishes* fish) {
    auto it = std::find(fishList_.begin(), fishList_.end(), fish);
    if (it == fishList_.end()) return;
    fishList_.erase(it);
    fish->release();
}

// Static, so path callbacks need no layer pointer: the layer is found as the fish's parent. A
// second call finds no such parent and does nothing.
void FISHFishesLayer::removeFish(FISHFishes* fish) {
    if (!fish) return;
    auto* layer = dynamic_cast<FISHFishesLayer*>(fish->getParent());
    if (!layer) return;  // removed already
    fish->setisActionDone(1);
    // Leaving the parent and leaving the list drop a reference each; this one keeps the fish valid
    // until both are done.
    fish->retain();
    fish->removeFromParent();
    layer->forget(fish);
    fish->release();
}

// Ignores a fish that is no longer a child of this layer, so one fish cannot be caught twice.
// Type, position and rotation are read for the dying picture before the fish goes.
void FISHFishesLayer::removeBeCatchedFish(FISHFishes* fish) {
    if (!fish || fish->getParent() != this) return;
    dieFishLayer_->showDieFish(fish->getFishTypeID(), fish->getPosition(), fish->getRotation());
    fish->retain();
    fish->removeFromParent();
    forget(fish);
    fish->release();
}

void FISHFishesLayer::removeAllFish() {
    // A copy, because removeFish erases from fishList_ while the loop runs.
    const std::vector<FISHFishes*> fish = fishList_;
    for (auto it = fish.rbegin(); it != fish.rend(); ++it) removeFish(*it);
}

// With no fish it returns false and leaves position untouched, so the caller has to check the
// result.
bool FISHFishesLayer::getRandomFishPos(Vec2& position) const {
    if (fishList_.empty()) return false;
    const int pick = fishRandom().integer(0, int(fishList_.size()) - 1);
    position = fishList_[size_t(pick)]->getPosition();
    return true;
}

// A draw of 18 or 19 stands for a line of fish; other results are used as the type of a single
// fish.
void FISHFishesLayer::fishRandomCreater(float) {
    const int result = fishworld::drawSpawn(fishRandom());
    if (result == 18) {
        fishesList1();
    } else if (result == 19) {
        fishesList2();
    } else if (FISHFishes* fish = fishCreater(result)) {
        fish->fishSwimCommon();
    }
}

// The fish share start, end and speed, and the delay alone, worked out from index and width,
// strings them out into a line. The first failure ends the loop, since the others have the same
// type and picture.
void FISHFishesLayer::fishesList1() {
    const fishworld::FishLine1 line = fishworld::planFishLine1(windowSize(), fishRandom());
    for (int i = 0; i < line.count; ++i) {
        FISHFishes* fish = fishCreater(line.type);
        if (!fish) return;
        fish->setPosition(line.start);
        fish->setRotation(line.rotation);
        fish->runAction(engine::Sequence::create(engine::DelayTime::create(line.delayOf(i, fish->getContentSize().width)),
                                                 engine::MoveTo::create(line.moveTime, line.end), removeWhenDone()));
    }
}

// The fish are of type 1. Each swims from p0 to p1, turns on the spot and goes on to p2, with its
// own points and times from the plan.
void FISHFishesLayer::fishesList2() {
    const fishworld::FishLine2 line = fishworld::planFishLine2(windowSize(), fishRandom());
    for (const fishworld::FishLine2Fish& f : line.fish) {
        FISHFishes* fish = fishCreater(1);
        if (!fish) return;
        fish->setPosition(f.p0);
        fish->setRotation(f.rotation0);
        fish->runAction(engine::Sequence::create(engine::MoveTo::create(f.move1, f.p1),
                                                 engine::RotateTo::create(f.turn, f.rotation1),
                                                 engine::MoveTo::create(f.move2, f.p2), removeWhenDone()));
    }
}

// The last index goes into the choice of the next, so shoalIndex_ has to survive between calls.
// The index is then translated into a formation number, and numbers without a case run
// fishesShoal8.
float FISHFishesLayer::shoalCreater(int) {
    shoalIndex_ = fishworld::nextShoalIndex(shoalIndex_, fishRandom());
    switch (fishworld::formationOfShoalIndex(shoalIndex_)) {
        case 1: return fishesShoal1();
        case 2: return fishesShoal2();
        case 3: return fishesShoal3();
        case 4: return fishesShoal4();
        case 5: return fishesShoal5();
        case 7: return fishesShoal7();
        default: return fishesShoal8();
    }
}

namespace {

// A fish of a formation: placed, turned, moving by `delta` in `t`.
void moveBy(FISHFishes* fish, const Vec2& at, float rotation, const Vec2& delta, float t) {
    fish->setPosition(at);
    fish->setRotation(rotation);
    fish->runAction(engine::MoveBy::create(t, delta));
}

}  // namespace

// Two rings of small fish, each round a big one, cross the window in opposite directions at 20
// units a second. In a window of 1280 by 720, r is 230.4, dx is 2042.4 and t about 102 s. The left
// ring's last fish starts at -512 - 230.4 and ends at 1300, which is 20 units past the edge.
float FISHFishesLayer::fishesShoal1() {
    const engine::Size win = windowSize();
    const float r = 0.32f * win.height;
    const float dx = 1.4f * win.width + 0.32f * win.height + 20;
    const float t = dx / 20;
    const Vec2 left(-0.4f * win.width, 0.5f * win.height), right(1.4f * win.width, 0.5f * win.height);
    if (FISHFishes* f = fishCreater(16)) moveBy(f, left, 0, Vec2(dx, 0), t);
    if (FISHFishes* f = fishCreater(15)) moveBy(f, right, 180, Vec2(-dx, 0), t);
    // Steps of 7 degrees from 0 to 350 give 51 fish in a ring.
    for (int i = 0; i <= 50; ++i) {
        const float a = float(7 * i) * fishworld::kPi / 180;
        const Vec2 offset(r * std::cos(a), r * std::sin(a));
        if (FISHFishes* f = fishCreater(1)) moveBy(f, left + offset, 0, Vec2(dx, 0), t);
        if (FISHFishes* f = fishCreater(2)) moveBy(f, right + offset, 180, Vec2(-dx, 0), t);
    }
    return t;
}

// A wedge of five type 14 fish leads a type 17 fish and a crowd of 100 small ones. The leaders are
// made first, because the width of the first one sets the spacing and the distance for the whole
// formation.
float FISHFishesLayer::fishesShoal2() {
    const engine::Size win = windowSize();
    const float H = win.height;
    const Vec2 places[5] = {{-0.5f, 0.5f}, {-1.5f, 0.3f}, {-1.5f, 0.7f}, {-2.5f, 0.1f}, {-2.5f, 0.9f}};
    std::vector<FISHFishes*> leaders;
    float w = 0;
    for (int i = 0; i < 5; ++i) {
        FISHFishes* f = fishCreater(14);
        if (!f) continue;
        if (leaders.empty()) w = f->getContentSize().width;
        leaders.push_back(f);
    }
    // For w = 200 and a window 1280 wide, dx is 2280 and t about 65 s. The small fish start
    // between -1000 and -600, so the hindmost ends at 1280, the right edge.
    const float dx = 5 * w + win.width;
    const float t = dx / 35;
    // Places go by order in the list, so when a leader is missing the next one moves up and the
    // wedge has no hole.
    for (size_t i = 0; i < leaders.size(); ++i) moveBy(leaders[i], Vec2(places[i].x * w, places[i].y * H), 0, Vec2(dx, 0), t);
    if (FISHFishes* f = fishCreater(17)) moveBy(f, Vec2(-2 * w, 0.5f * H), 0, Vec2(dx, 0), t);
    FishRandom& random = fishRandom();
    for (int i = 0; i < 100; ++i) {
        FISHFishes* f = fishCreater(1);
        if (!f) continue;
        const float x = std::trunc(-random.real(3 * w, 5 * w));
        const float y = std::trunc(random.real(0.1f * H, 0.9f * H));
        moveBy(f, Vec2(x, y), 0, Vec2(dx, 0), t);
    }
    return t;
}

// Two lines of 35 part from the middle, wait, then swim back through each other, while two rows of
// big fish pass between them in opposite directions.
float FISHFishesLayer::fishesShoal3() {
    const engine::Size win = windowSize();
    const float W = win.width, H = win.height;
    const float d = 0.35f * H, t1 = d / 20;
    // For a height of 720, d is 252 and t1 is 12.6 s. With sign 1, y goes from 360 to 108, stays
    // there 30 s, then returns to 360 and on to 612; sign -1 mirrors this. The half turn takes no
    // time and faces the fish back.
    auto split = [&](float sign) {
        return engine::Sequence::create(engine::MoveBy::create(t1, Vec2(0, -d * sign)), engine::DelayTime::create(30),
                                        engine::RotateBy::create(0, 180), engine::MoveBy::create(t1, Vec2(0, d * sign)),
                                        engine::MoveBy::create(t1, Vec2(0, d * sign)));
    };
    for (int i = 0; i < 35; ++i) {
        if (FISHFishes* f = fishCreater(1)) {
            f->setPosition(float(i) * W / 35, 0.5f * H);
            f->setRotation(90);
            f->runAction(split(1));
        }
    }
    for (int i = 0; i < 35; ++i) {
        if (FISHFishes* f = fishCreater(1)) {
            f->setPosition(float(i) * W / 35, 0.5f * H);
            f->setRotation(-90);
            f->runAction(split(-1));
        }
    }
    // A row of five: the first at `at`, each next one `factors[k]` widths of the one before away.
    auto row = [&](const int (&types)[5], const float (&factors)[4], Vec2 at, bool toLeft, bool centreOnTop,
                   std::vector<FISHFishes*>& made) {
        for (int k = 0; k < 5; ++k) {
            FISHFishes* f = fishCreater(types[k]);
            if (!f) continue;
            if (k == 0) {
                const float half = f->getContentSize().height / 2;
                // Half the first fish's height is added or taken off, so one row lies on one side
                // of the middle line and the other row on the other side.
                at.y += centreOnTop ? half : -half;
            } else if (!made.empty()) {
                // Measured from the last fish actually made, so a missing one leaves no hole.
                // After a fish 200 wide, a factor of 0.6 puts the next one 120 further out.
                const float step = factors[k - 1] * made.back()->getContentSize().width;
                at.x += toLeft ? -step : step;
            }
            f->setPosition(at);
            if (!toLeft) f->setRotation(180);
            made.push_back(f);
        }
    };
    std::vector<FISHFishes*> left, right;
    row({15, 11, 9, 7, 5}, {0.6f, 0.8f, 1.2f, 1.1f}, Vec2(-0.1f * W, 0.5f * H), true, true, left);
    row({16, 10, 8, 6, 4}, {0.8f, 1.2f, 1.2f, 1.2f}, Vec2(1.1f * W, 0.5f * H), false, false, right);
    float t2 = 0, t3 = 0;
    if (!left.empty()) {
        const FISHFishes* last = left.back();
        // Brings the last fish's centre half its width past the right edge: from x -800 with a
        // width of 100, d1 is 2130 and the end is 1330. The whole row moves by the same distance
        // and so keeps its shape.
        const float d1 = W - last->getPositionX() + last->getContentSize().width / 2;
        t2 = d1 / 20;
        for (FISHFishes* f : left) f->runAction(engine::MoveBy::create(t2, Vec2(d1, 0)));
    }
    if (!right.empty()) {
        const FISHFishes* last = right.back();
        const float d2 = last->getPositionX() + last->getContentSize().width / 2;
        t3 = d2 / 20;
        for (FISHFishes* f : right) f->runAction(engine::MoveBy::create(t3, Vec2(-d2, 0)));
    }
    return std::max(t2, t3);
}

// Three bands of 50 small fish, one type to a band, swim ahead of a type 17 fish at 30 units a
// second. In a window 1280 wide dx is 3200 and t about 107 s, and a fish that starts at -1280 ends
// at 1920.
float FISHFishesLayer::fishesShoal4() {
    const engine::Size win = windowSize();
    const float W = win.width, H = win.height;
    const float dx = 2.5f * W, t = dx / 30;
    FishRandom& random = fishRandom();
    const float bands[3][2] = {{0.1f, 0.4f}, {0.4f, 0.7f}, {0.7f, 1.0f}};
    for (int type = 1; type <= 3; ++type) {
        for (int i = 0; i < 50; ++i) {
            FISHFishes* f = fishCreater(type);
            if (!f) continue;
            const float x = -random.real(bands[type - 1][0] * W, bands[type - 1][1] * W);
            moveBy(f, Vec2(x, random.real(0.3f * H, 0.7f * H)), 0, Vec2(dx, 0), t);
        }
    }
    if (FISHFishes* f = fishCreater(17)) moveBy(f, Vec2(-(W + f->getContentSize().width / 2), 0.5f * H), 0, Vec2(dx, 0), t);
    return t;
}

// Starts one fish of each of the three types every 3 s, at 0, 3 and so on up to 21 s. The path is
// chosen when the delay ends, and its own sequence removes the fish. The fixed 54 s leave 33 s
// after the last start.
float FISHFishesLayer::fishesShoal5() {
    for (int type : {15, 16, 17}) {
        for (int i = 0; i < 8; ++i) {
            FISHFishes* f = fishCreater(type);
            if (!f) continue;
            f->runAction(engine::Sequence::create(engine::DelayTime::create(3.0f * float(i)), engine::CallFuncN::create([](engine::Node* n) {
                if (auto* fish = dynamic_cast<FISHFishes*>(n)) fish->fishSwimCommon();
            })));
        }
    }
    return 54;
}

// Five rings turn about the window's centre, ten turns in 100 s, so one turn takes 10 s. The fish
// of a ring are spread evenly: with 15 in it they stand 24 degrees apart.
float FISHFishesLayer::fishesShoal7() {
    const engine::Size win = windowSize();
    const Vec2 centre(0.5f * win.width, 0.5f * win.height);
    for (int k = 0; k < 5; ++k) {
        const Ring& ring = kShoal7Rings[k];
        for (int j = 0; j < ring.count; ++j) {
            FISHFishes* f = fishCreater(ring.type);
            if (!f) continue;
            // Starts unseen, because the sweep begins at once while the ring's turn to appear may
            // come later.
            f->setOpacity(0);
            f->runAction(whirlpoolAction::create(100, 10, centre, ring.radius, float(j) * 6.283185f / float(ring.count), true, 0));
            // The outer ring comes first and goes first. Ring 0 is gone after 0 + 2 + 15 + 2 = 19
            // s, ring 4 after 16 + 2 + 75 + 2 = 95 s, which is before the sweep ends at 100 s.
            f->runAction(engine::Sequence::create(engine::DelayTime::create(4.0f * float(k)), engine::FadeIn::create(2),
                                                  engine::DelayTime::create(15.0f * float(k) + 15), engine::FadeOut::create(2),
                                                  removeWhenDone()));
        }
    }
    return 100;
}

// Resets the two counters that the callback chain works through, then launches the first fish. The
// 210 fish start 0.2 s apart, the last at 41.8 s; its delay and sweep end at about 62 s, within
// the 67 s returned.
float FISHFishesLayer::fishesShoal8() {
    ringFishIndex_ = 0;
    ringIndex_ = 0;
    fishesShoal8CallBack();
    return 67;
}

// Launches one fish per call and schedules the next call, with ringIndex_ and ringFishIndex_
// carrying the progress between calls.
void FISHFishesLayer::fishesShoal8CallBack() {
    const Ring& ring = kShoal8Rings[ringIndex_];
    if (ringFishIndex_ < ring.count) {
        const engine::Size win = windowSize();
        const Vec2 centre(0.5f * win.width, 0.5f * win.height);
        // Ten sweep centres lie 36 degrees apart on a circle of 400 about the window's centre, so
        // fish 10 uses the same one as fish 0. In a window of 1280 by 720 fish 0 gets (1040, 360).
        const float angle = float(ringFishIndex_) * 6.283185f / 10 + 1.5707963f;
        const Vec2 p(centre.x + 400 * std::sin(angle), centre.y + 400 * std::cos(angle));
        if (FISHFishes* f = fishCreater(ring.type)) {
            f->setPosition(centre);
            f->setVisible(false);
            // The angle from the sweep's centre p back to the window's centre, turned into
            // radians. As p is 400 away and the radius is 400 too, the sweep starts exactly in the
            // middle of the window; half a turn takes fish 0 to (1440, 360), outside it.
            const float start = fishworld::getFishAngle(p, centre) * fishworld::kPi / 180;
            f->runAction(engine::Sequence::create(engine::DelayTime::create(0.2f), engine::Show::create(),
                                                  whirlpoolAction::create(20, 0.5f, p, 400, start, true, 0), removeWhenDone()));
        }
        // Runs on the layer and outside the branch above, so a fish that could not be made does
        // not break the chain.
        runAction(engine::Sequence::create(engine::DelayTime::create(0.2f),
                                           engine::CallFunc::create([this] { fishesShoal8CallBack(); })));
        ++ringFishIndex_;
        return;
    }
    // After the last ring no further call is scheduled, and the chain ends here.
    if (ringIndex_ == 4) return;
    ++ringIndex_;
    ringFishIndex_ = 0;
    // Called directly, so the first fish of the next ring starts in this same step, 0.2 s after
    // the last one of the ring before.
    fishesShoal8CallBack();
}
