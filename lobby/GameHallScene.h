// The hall screen: owns the hall layer (HALLMainSceneLayer) and talks to the operator's HTTP
// service for it: the balances, the rolling notice, the player's own notice and the room lists.
#pragma once

#include <string>

#include "core/http/QVHttpDelegate.h"
#include "engine/scene/Scene.h"

class HALLMainSceneLayer;

class GameHallScene : public engine::Layer, public QVHttpDelegate {
public:
    // A new scene holding a new hall screen.
    static engine::Scene* createScene();
    static GameHallScene* create();

    GameHallScene();
    ~GameHallScene() override;
    void onEnter() override;
    void onExit() override;
    bool init() override;
    void onHttpResponse(const std::string& tag, bool succeeded, const std::string& body) override;

    void initUI();
    void sendGetCoinsInfo();
    void sendGetGonggao();
    void sendGetUserNotice();
    // Asks for a game's room list.
    void sendGetRoom(int game);
    void sendGetActivity();

    HALLMainSceneLayer* getHallLayer() const { return hall_; }

private:
    void showRooms(const std::string& body);
    void send(int tagKind, const std::string& body);

    HALLMainSceneLayer* hall_ = nullptr;
    // Room-list requests sent and not yet answered: replies come in the order of the requests,
    // and only the answer to the latest one is shown.
    int roomListsOut_ = 0;
};
