// The engine's application object. For now it holds only the hand-over of a URL to the system
// browser; the application's life callbacks join it with the director.
#pragma once

#include <string>

#include "engine/platform/UrlRecorder.h"

namespace engine {

class Application {
public:
    // Opens the URL in the system browser. The stand-in opens nothing: it records the URL in
    // UrlRecorder::browserURLs() and returns true. Static, so it works with or without an
    // application object (Application::openURL(url) and app->openURL(url) both do).
    static bool openURL(const std::string& url);
};

}  // namespace engine
