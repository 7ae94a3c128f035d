// The login screen.
#pragma once

#include "engine/scene/Scene.h"

class LoginScene {
public:
    static engine::Scene* createScene();
};
