// The application object: told by the engine when launching has finished and when the app goes
// to the background and back. Its destructor tears the process-wide services down.
#pragma once

#include "engine/base/Application.h"

class GameApplication : public engine::Application {
public:
    GameApplication();
    ~GameApplication() override;

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    void initGLContextAttrs() override;

    // Launch constants.
    static constexpr const char* kViewName = "OvrelGame";
    static constexpr float kDesignWidth = 1136;
    static constexpr float kDesignHeight = 640;
};
