// Entry of the desktop runner.
#include <iostream>

#include "engine/base/Application.h"
#include "engine/base/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "runner/Runner.h"

namespace {
// Until the system's own start-up is wired in, the runner shows an empty first scene.
class EmptyApplication : public engine::Application {
public:
    bool applicationDidFinishLaunching() override {
        auto* director = engine::Director::getInstance();
        if (!director->getOpenGLView()) director->setOpenGLView(engine::GLView::create("desktop"));
        director->getOpenGLView()->setDesignResolutionSize(1136, 640, engine::ResolutionPolicy::SHOW_ALL);
        auto* scene = engine::Scene::create();
        auto* label = engine::Label::createWithTTF("empty first scene", "", 24);
        label->setPosition(568, 320);
        scene->addChild(label);
        director->runWithScene(scene);
        return true;
    }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
};
}  // namespace

int main(int argc, char** argv) {
    runner::Options options;
    if (!runner::parseOptions(argc, argv, options, std::cerr)) return 2;
    return runner::run(options, [] { return new EmptyApplication(); }, std::cout);
}
