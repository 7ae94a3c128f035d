// Scene, layer and colour layer: the roots and full-screen containers of a screen.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

// The root of a screen. Its size is the design size; its position is its bottom-left corner.
class PhysicsWorld;

class Scene : public Node {
public:
    static Scene* create();
    // A scene with a physics world (see engine/physics/Physics.h), stepped once a frame while the
    // scene is running.
    static Scene* createWithPhysics();
    ~Scene() override;
    bool init() override;
    bool initWithPhysics();
    // nullptr for a scene without physics.
    PhysicsWorld* getPhysicsWorld() const { return physicsWorld_; }
    const char* getDescriptionType() const override { return "Scene"; }

    Scene() = default;

protected:
    Node* createCloneInstance() const override { return Scene::create(); }

private:
    PhysicsWorld* physicsWorld_ = nullptr;
};

// A full-screen container; a screen's main class is usually a layer inside its scene.
class Layer : public Node {
public:
    static Layer* create();
    bool init() override;
    const char* getDescriptionType() const override { return "Layer"; }

    Layer() = default;

protected:
    Node* createCloneInstance() const override { return Layer::create(); }
};

// A layer filled with one colour (its opacity is the colour's alpha).
class LayerColor : public Layer {
public:
    static LayerColor* create();
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);
    bool init() override;
    bool initWithColor(const Color4B& color);
    bool initWithColor(const Color4B& color, float width, float height);
    void changeWidthAndHeight(float w, float h) { setContentSize(Size(w, h)); }
    const char* getDescriptionType() const override { return "LayerColor"; }
    void describeExtra(std::ostream& out) const override;

    LayerColor() = default;

protected:
    Node* createCloneInstance() const override { return LayerColor::create(); }
};

}  // namespace engine
