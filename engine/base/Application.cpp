/*
 * Keeps the process-wide application pointer and the context attributes. launch() calls
 * initGLContextAttrs() first, so attributes set by an override are stored before
 * applicationDidFinishLaunching() runs and decides launch()'s result.
 */
#include "engine/base/Application.h"

#include "engine/base/Log.h"

namespace engine {
namespace {
Application* g_app = nullptr;
GLContextAttrs g_attrs;
}  // namespace

Application::Application() { g_app = this; }

Application::~Application() {
    if (g_app == this) g_app = nullptr;
}

Application* Application::getInstance() { return g_app; }

void Application::setGLContextAttrs(const GLContextAttrs& attrs) { g_attrs = attrs; }
GLContextAttrs Application::getGLContextAttrs() { return g_attrs; }

bool Application::launch() {
    initGLContextAttrs();
    return applicationDidFinishLaunching();
}


}  // namespace engine
