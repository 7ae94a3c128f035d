// The screen side of a game session, shared by all fourteen games: the layer that owns the game's
// delegate, hands it to the connection before the first connect (when its row says), connects,
// plays the music, answers the back key and the corner menu with the exit question, runs the
// heartbeat and leaves through the loading screen back to the hall.
//
// Entering the stage, in this order (the row decides the variant):
//   the game's own design size (fishing); the layer's own enter; the delegate is made (unless it
//   was made when the scene was built) and handed over when the row says "before the layout";
//   then either the wheel games' order (connect, back key, layout, music) or the others' (layout,
//   hand-over "after the layout", connect, music, back key). A connect that fails at once thus
//   already finds the new delegate and puts its box on this screen.
//
// Leaving (GameStop, the OK of the exit question or the button of a fatal box): the cursor and the
// design size where the row says, the leave messages, GameAudio::stopAll, SocketServer::close
// (whose report may add a box to this screen, which goes away with it) and the loading screen for
// the hall. It runs once; later calls do nothing.
//
// The destructor stops the heartbeat, takes the delegate back from the connection, runs the
// leave steps of a game whose row leaves on destruction, and deletes the delegate.
#pragma once

#include <string>

#include "engine/scene/Scene.h"
#include "games/session/GameSessionDelegate.h"
#include "games/session/GameSessionRules.h"

class UIMainMenu;
class UINotice;

class GameSessionScene : public engine::Layer, public IGameSessionCallback {
public:
    // A new engine scene holding a new layer of type T for the game; nullptr for an unknown game.
    template <class T>
    static engine::Scene* createSceneFor(int gameId) {
        return createSceneWith<T>(gameId, engine::Scene::create());
    }
    // The same in a scene with a physics world (see engine/physics/Physics.h).
    template <class T>
    static engine::Scene* createPhysicsSceneFor(int gameId) {
        return createSceneWith<T>(gameId, engine::Scene::createWithPhysics());
    }

    ~GameSessionScene() override;

    // The layer's own init with the game's row; a row that hands the delegate over when the scene
    // is built does it here.
    virtual bool initWithRules(const GameSessionRules& rules);

    void onEnter() override;
    // Removes the listeners of this layer and puts the lobby's design size back (a game with its own).
    void onExit() override;

    // The address from PlatformInfo, then the connect.
    virtual void initGameConfig();
    // The "WantToExitGame" question; its OK leaves the game.
    virtual void onExitGame();
    // The leave step (the box whose button called it, or nullptr).
    virtual void GameStop(engine::Node* box);
    // The scheduled heartbeat: one MsgHeartbeat.
    void heartBeat(float dt);

    void onSessionWarning(const std::string& text, bool fatal) override;
    void onSessionMarquee(const std::string& text, int passes) override;
    void startHeartBeat(int beatsAtOnce) override;
    void stopHeartBeat() override;

    bool isHeartBeatRunning() const;
    GameSessionDelegate* getDelegate() const { return delegate_; }
    const GameSessionRules& getRules() const { return *rules_; }
    UIMainMenu* getMainMenu() const { return mainMenu_; }
    UINotice* getNoticeLine() const { return notice_; }

protected:
    GameSessionScene() = default;

    template <class T>
    static engine::Scene* createSceneWith(int gameId, engine::Scene* scene) {
        const GameSessionRules* rules = gameSessionRules(gameId);
        if (!rules || !scene) return nullptr;
        T* layer = new T();
        if (!layer->initWithRules(*rules)) {
            delete layer;
            return nullptr;
        }
        layer->autorelease();
        scene->addChild(layer);
        return scene;
    }

    // The game's delegate; the base makes the plain one.
    virtual GameSessionDelegate* createDelegate();
    // Builds the nodes: the corner menu with its return action, and the notice line of a game that
    // shows the server's notice (none for a game that owns its corner controls). A game adds its
    // own before or after calling this.
    virtual void initUI();
    // True for a game whose own screens hold the corner menu, the notice line and the back key (on
    // the screens that have them, not on this layer): the session then builds neither, listens for
    // no back key, and the game shows the server's notice itself (onSessionMarquee). False by
    // default.
    virtual bool ownsCornerControls() const { return false; }
    // One of the row's music files, drawn at random, looping.
    void playGameMusic();
    // stage: the game's own design size (if it has one) with the cursor hidden; else the lobby's
    // 1136 x 640 with the cursor shown. Either is fitted to the screen's aspect.
    void changeDesignSize(bool stage);

    // The OK of the exit question of a game that leaves on destruction: the loading screen only.
    void replaceWithHall(engine::Node* box);

private:
    void handOverDelegate();
    void addBackKeyListener();
    void scaleBox(engine::Node* box) const;

    const GameSessionRules* rules_ = nullptr;
    GameSessionDelegate* delegate_ = nullptr;
    UIMainMenu* mainMenu_ = nullptr;
    UINotice* notice_ = nullptr;
    bool sessionStarted_ = false;
    bool leaving_ = false;
};
