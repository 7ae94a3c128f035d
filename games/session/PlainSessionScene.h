// The session screen of a game whose own screens are not there yet: the game's session as its row
// of GameSessionRules runs it (connect, login, heartbeat, boxes, notice, leaving), with the game's
// name as a title and the corner menu. The factory gives it for every game until the game's own
// scene takes the game's place there.
#pragma once

#include "games/session/GameSessionScene.h"

namespace engine {
class Label;
}

class PlainSessionScene : public GameSessionScene {
public:
    // The screen of a game (1 to 14); nullptr for any other value.
    static engine::Scene* createScene(int gameId);

    engine::Label* getTitle() const { return title_; }

protected:
    void initUI() override;

private:
    friend class GameSessionScene;
    PlainSessionScene() = default;

    engine::Label* title_ = nullptr;
};
