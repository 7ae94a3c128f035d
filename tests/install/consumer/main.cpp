/*
 * Creates and launches the app, steps one 1/60-second frame, then destroys the Director before the
 * app.
 */
#include "app/Entry.h"
#include "app/GameApplication.h"
#include "engine/base/Director.h"
int main() {
    GameApplication* app = gameclient_app_init();
    app->launch();
    engine::Director::getInstance()->step(1.0f / 60);
    engine::Director::destroyInstance();
    delete app;
    return 0;
}
