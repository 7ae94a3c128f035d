// The session's reports routed to a game's own scene-callback interface: warnings and lost links to
// its onWarning, the server's notice to its onGameMarquee, the heartbeat to the session scene that
// runs it. A game's delegate owns one and hands it to GameSessionDelegate as the session callback;
// SceneCallback is any interface with
//   void onWarning(std::string& text, bool fatal);
//   void onGameMarquee(std::string& text, int passes);
#pragma once

#include <string>

#include "games/session/GameSessionDelegate.h"

template <class SceneCallback>
class SessionRelay final : public IGameSessionCallback {
public:
    // Both are borrowed.
    SessionRelay(SceneCallback* scene, IGameSessionCallback* session) : scene_(scene), session_(session) {}
    SessionRelay(const SessionRelay&) = delete;
    SessionRelay& operator=(const SessionRelay&) = delete;

    void onSessionWarning(const std::string& text, bool fatal) override {
        std::string copy = text;
        scene_->onWarning(copy, fatal);
    }
    void onSessionMarquee(const std::string& text, int passes) override {
        std::string copy = text;
        scene_->onGameMarquee(copy, passes);
    }
    void startHeartBeat(int beatsAtOnce) override { session_->startHeartBeat(beatsAtOnce); }
    void stopHeartBeat() override { session_->stopHeartBeat(); }

private:
    SceneCallback* scene_;
    IGameSessionCallback* session_;
};
