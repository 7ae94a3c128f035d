/*
 * Shows what surrounds the play: coins, dying fish, the sliding background and the water. Coins,
 * count labels and dying fish are started and then forgotten, since their action sequences end by
 * removing them. The background holds two nodes during a change, current_ sliding out and next_
 * sliding in; next_ doubles as the sign that a slide is running, and EndchangeBackGround makes it
 * the current one. Missing pictures are skipped, so a layer can stay empty while the game goes on.
 */
#include "games/fishing/FISHEffects.h"

#include <cstdio>
#include <string>
#include <vector>

#include "core/audio/GameAudio.h"
#include "engine/actions/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/cache/TextureCache.h"
#include "engine/loader/LayoutLoader.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/Sprite.h"
#include "games/fishing/FISHTypes.h"
#include "games/fishing/FISHWorld.h"

using engine::Vec2;

namespace {

constexpr float kCoinSpeed = 200;
constexpr int kWaveFrames = 36;
constexpr float kWaveDelay = 0.15f;

engine::Size windowSize() { return engine::Director::getInstance()->getWinSize(); }

}  // namespace

// --- coins ------------------------------------------------------------------------------------

FISHCoin* FISHCoin::create() { return engine::createWithInit<FISHCoin>(); }

// The flight time comes from the distance between the two points, 600 units giving 3 s. The coins
// of a row share that time and the target, so they arrive together although they start at
// different places.
void FISHCoin::create_coin_to_role(const Vec2& from, const Vec2& to, int count) {
    const float flight = from.distance(to) / kCoinSpeed;
    // A negative count is shown as 0 and makes the same row as 0.
    if (count < 0) count = 0;
    // The strip's first cell is '-', which puts '0' in the fourth cell, after '.' and '/'.
    if (engine::LabelAtlas* label = engine::LabelAtlas::create(std::to_string(count), "fishing/tools/COIN_COUNT.png", 25, 34, '-')) {
        label->setPosition(from.x - 60, from.y);
        label->setName("coin_count");
        addChild(label, 1);
        label->runAction(engine::Sequence::create(engine::ScaleTo::create(0.7f, 1.2f), engine::RemoveSelf::create()));
    }
    const fishworld::CoinRow row = fishworld::coinRow(count);
    for (int k = 0; k < row.size(); ++k) {
        engine::Armature* coin = engine::Armature::create(row.isTen(k) ? "coin10" : "coin1");
        // A coin that cannot be made leaves a gap, because the places of the others depend on k
        // alone.
        if (!coin) continue;
        coin->setPosition(row.xOf(k, from.x, coin->getContentSize().width), from.y);
        addChild(coin);
        coin->getAnimation()->playWithIndex(0, -1);
        coin->runAction(engine::Sequence::create(engine::MoveTo::create(flight, to), engine::RemoveSelf::create()));
    }
}

// --- dying fish -------------------------------------------------------------------------------

FISHDieFishLayer* FISHDieFishLayer::create() { return engine::createWithInit<FISHDieFishLayer>(); }

// A type that is not a fish type gets neither picture nor sounds.
void FISHDieFishLayer::showDieFish(int type, const Vec2& position, float rotation) {
    if (!FishingGame::isFishType(type)) return;
    char name[32];
    std::snprintf(name, sizeof name, "FISH_%d_01.png", type);
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(name);
    if (sprite) {
        sprite->setName("dying");
        sprite->setPosition(position);
        sprite->setRotation(rotation);
        addChild(sprite);
        auto* cache = engine::SpriteFrameCache::getInstance();
        std::vector<engine::Ref*> frames;
        // Frames missing from the cache are left out; the sprite goes after a single pass over the
        // rest.
        for (const std::string& frame : fishworld::dieFrameNames(type)) {
            if (engine::SpriteFrame* f = cache->getSpriteFrameByName(frame)) frames.push_back(f);
        }
        auto* animation = engine::Animation::createWithSpriteFrames(frames, FishingGame::kDieFrameDelay, 1);
        sprite->runAction(engine::Sequence::create(engine::Animate::create(animation), engine::RemoveSelf::create()));
    }
    // Outside the picture's branch, so a fish without a picture is still heard.
    playDyingEffect(type);
}

void FISHDieFishLayer::playDyingEffect(int type) {
    for (const std::string& sound : fishworld::dyingSounds(type)) GameAudio::getInstance()->playEffect(sound, false, 1);
}

// --- background -------------------------------------------------------------------------------

FISHBackGround* FISHBackGround::create() { return engine::createWithInit<FISHBackGround>(); }

// The node comes back without a parent, and the caller has to add it; null means that the layout
// did not load.
engine::Node* FISHBackGround::loadBackground(int index) const {
    char file[48];
    std::snprintf(file, sizeof file, "FISHBackGround%dNode.csb", index);
    return engine::LayoutLoader::createNode(file);
}

bool FISHBackGround::init() {
    if (!Layer::init()) return false;
    bgIndex_ = fishRandom().integer(1, 6);
    current_ = loadBackground(bgIndex_);
    // Without a first background the layer is still valid: current_ stays null, and the slide code
    // checks for that.
    if (current_) {
        current_->setPosition(0, 0);
        addChild(current_);
    }
    return true;
}

void FISHBackGround::changeBackGround() {
    if (next_) return;  // a slide is running
    // Counts 5, 6, 1. The index moves on before the load, so after a failure the next change tries
    // the following background.
    bgIndex_ = bgIndex_ >= 6 ? 1 : bgIndex_ + 1;
    engine::Node* next = loadBackground(bgIndex_);
    if (!next) {
        // Nothing to slide in: the change ends at once so that play goes on.
        if (endCallback) endCallback();
        return;
    }
    float c = 0;
    if (engine::Node* edge = next->findDescendantByName("Sprite_connect")) {
        c = edge->getContentSize().width;
    } else {
        engine::log("background %d has no Sprite_connect; it slides in without its edge", bgIndex_);
    }
    // With a window 1280 wide and an edge of 80, the new node starts at x 1360 and ends at 0,
    // while the old one goes from 0 to -1360. Equal distance and time keep the seam closed.
    const float w = windowSize().width;
    next->setPosition(w + c, 0);
    addChild(next);
    next_ = next;
    if (current_) current_->runAction(engine::MoveBy::create(kSlideTime, Vec2(-(w + c), 0)));
    next->runAction(engine::Sequence::create(engine::MoveBy::create(kSlideTime, Vec2(-(w + c), 0)),
                                             engine::CallFuncN::create([this](engine::Node* n) { EndchangeBackGround(n); })));
    GameAudio::getInstance()->playEffect("Sound/fishing/FISHWaveEnter.mp3");
}

// Clears next_ before the callback runs, so the callback finds the new background in place and may
// start another change at once.
void FISHBackGround::EndchangeBackGround(engine::Node*) {
    if (current_) current_->removeFromParent();
    current_ = next_;
    next_ = nullptr;
    if (endCallback) endCallback();
}

// --- water ------------------------------------------------------------------------------------

FISHWave* FISHWave::create() { return engine::createWithInit<FISHWave>(); }

bool FISHWave::init() {
    if (!Layer::init()) return false;
    engine::Sprite* water = engine::Sprite::create("fishing/wave/water_01.png");
    // A missing first picture leaves an empty layer instead of making the creation fail.
    if (!water) return true;
    water->setName("water");
    const engine::Size win = windowSize();
    water->setPosition(0.5f * win.width, 0.5f * win.height);
    std::vector<engine::Ref*> frames;
    auto* textures = engine::TextureCache::getInstance();
    for (int i = 1; i <= kWaveFrames; ++i) {
        char file[48];
        // The zero is a fixed part of the name and no padding: 1 gives water_01.png and 10 gives
        // water_010.png, so the files must be named that way.
        std::snprintf(file, sizeof file, "fishing/wave/water_0%d.png", i);
        engine::Texture2D* texture = textures->addImage(file);
        if (!texture) continue;
        const engine::Size size = texture->getContentSize();
        frames.push_back(engine::SpriteFrame::createWithTexture(texture, engine::Rect(0, 0, size.width, size.height)));
    }
    // With all 36 pictures one pass takes 5.4 s. With none loaded the still picture remains.
    if (!frames.empty()) water->runAction(engine::Animate::create(engine::Animation::createWithSpriteFrames(frames, kWaveDelay, -1)));
    addChild(water);
    return true;
}
