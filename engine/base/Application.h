// The application object the platform glue drives: it is told when launching has finished and
// when the app goes to the background and comes back. There is one per process.
#pragma once

#include <string>
#include <vector>

namespace engine {

struct GLContextAttrs {
    int redBits = 8, greenBits = 8, blueBits = 8, alphaBits = 8, depthBits = 24, stencilBits = 8;
    int multisamplingCount = 0;
};

class Application {
public:
    Application();
    virtual ~Application();
    // The live application, or nullptr.
    static Application* getInstance();

    virtual void initGLContextAttrs() {}
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

    static void setGLContextAttrs(const GLContextAttrs& attrs);
    static GLContextAttrs getGLContextAttrs();

    // Platform side: the launch (context attributes, then launching finished). The frames are run
    // by whoever drives the director afterwards.
    bool launch();
    void enterBackground() { applicationDidEnterBackground(); }
    void enterForeground() { applicationWillEnterForeground(); }

    // Opens a page in the system browser. The stand-in opens nothing: it records the URL in
    // UrlRecorder::browserURLs() and returns true. Static, so it works with or without an
    // application object.
    static bool openURL(const std::string& url);
};

}  // namespace engine
