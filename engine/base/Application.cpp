#include "engine/base/Application.h"

#include "engine/base/Log.h"

namespace engine {
namespace {
Application* g_app = nullptr;
GLContextAttrs g_attrs;
std::vector<std::string>& urls() {
    static std::vector<std::string> list;
    return list;
}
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

bool Application::openURL(const std::string& url) {
    urls().push_back(url);
    return true;
}

const std::vector<std::string>& Application::openedURLs() { return urls(); }
void Application::clearOpenedURLs() { urls().clear(); }

}  // namespace engine
