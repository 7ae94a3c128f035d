/*
 * Builds the window-sized nodes that hold a screen's content: a scene, which may own a physics
 * world, and plain or coloured layers. The factories allocate, run an init method and hand back an
 * autoreleased object, or delete it and return null when init fails. The LayerColor variants all
 * end in the three-argument initWithColor.
 */
#include "engine/scene/Scene.h"

#include "engine/base/Director.h"
#include "engine/physics/Physics.h"

namespace engine {

Scene* Scene::create() { return createWithInit<Scene>(); }

Scene* Scene::createWithPhysics() {
    auto* scene = new Scene();
    if (scene->initWithPhysics()) return static_cast<Scene*>(scene->autorelease());
    delete scene;
    return nullptr;
}

// The scene owns the world, which is gone before Node's destructor runs. Without physics the
// pointer is null and the delete does nothing.
Scene::~Scene() { delete physicsWorld_; }

bool Scene::initWithPhysics() {
    if (!init()) return false;
    // A repeated call keeps the existing world instead of replacing it.
    if (!physicsWorld_) physicsWorld_ = new PhysicsWorld(this);
    return true;
}

bool Scene::init() {
    ignoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

Layer* Layer::create() { return createWithInit<Layer>(); }

bool Layer::init() {
    ignoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

LayerColor* LayerColor::create() { return createWithInit<LayerColor>(); }

LayerColor* LayerColor::create(const Color4B& color) {
    auto* l = new LayerColor();
    if (l->initWithColor(color)) return static_cast<LayerColor*>(l->autorelease());
    delete l;
    return nullptr;
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    auto* l = new LayerColor();
    if (l->initWithColor(color, width, height)) return static_cast<LayerColor*>(l->autorelease());
    delete l;
    return nullptr;
}

bool LayerColor::init() { return initWithColor(Color4B(0, 0, 0, 0)); }

bool LayerColor::initWithColor(const Color4B& color) {
    Size s = Director::getInstance()->getWinSize();
    return initWithColor(color, s.width, s.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    // The qualified call matters: a virtual init() would come back here through LayerColor::init
    // and never end. It also sets the window size, so the requested size has to be set after it.
    Layer::init();
    setColor(Color3B(color.r, color.g, color.b));
    setOpacity(color.a);
    setContentSize(Size(width, height));
    return true;
}

void LayerColor::describeExtra(std::ostream& out) const {
    // The casts make the components print as numbers; byte-sized values would be written as
    // characters.
    out << " color=(" << int(color_.r) << "," << int(color_.g) << "," << int(color_.b) << ")";
}

}  // namespace engine
