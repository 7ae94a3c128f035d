// A game session against the fake game server: the app's assets with the shared sheet, the session
// record pointing at the fake, and helpers to enter a game, speak for the server, see what the
// client sent, find the boxes on the game's screen and press their buttons.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ui/UIMessageBox.h"
#include "engine/scene/Node.h"
#include "games/session/GameSessionScene.h"
#include "tests/support/AssetsFixture.h"
#include "tests/support/FakeGameServer.h"

namespace sessiontest {

constexpr const char* kRoom = "7";
constexpr const char* kAccount = "alice";
constexpr const char* kLoginKey = "key-1";

class SessionTest : public gctest::AssetsFixture {
protected:
    static constexpr int kWaitMs = 10000;  // a bound for slow machines and emulators; waits end when their event comes

    void SetUp() override;
    void TearDown() override;

    // Replaces the running scene with the game's screen and runs the frame in which it enters.
    GameSessionScene* enter(int gameId);
    // enter() and the wait for the login on a new connection; the login is checked field by field.
    GameSessionScene* enterAndLogin(int gameId);

    // The game's leave step, the frame in which the loading screen takes over, and the wait for the
    // closed link.
    void leaveGame();
    // The server sends a message; the client reads it in the frame that follows.
    void serverSends(int id, const std::vector<std::string>& fields = {});
    // Sends a barrier message through the game's delegate and waits for it: everything the client
    // sent before it has then arrived. False when it did not come.
    bool sync();
    // The number of texts received once everything sent so far has arrived.
    size_t mark();
    // What the client sent from received index `from` on, barriers left out (after a sync).
    std::vector<std::string> sentSince(size_t from);
    int heartbeatsSince(size_t from);
    // Frames of 0 s (the manual clock stands still) until done() or kWaitMs of real time.
    bool framesUntil(const std::function<bool()>& done);
    gcfake::Pump pump() {
        return [this] { frame(0); };
    }

    // The boxes on the game's screen, topmost first, and their parts.
    template <class Box>
    std::vector<Box*> boxes() const {
        std::vector<Box*> found;
        if (!session) return found;
        for (engine::Node* child : session->getChildren()) {
            if (auto* box = dynamic_cast<Box*>(child)) found.push_back(box);
        }
        return found;
    }
    static std::string textOf(const coreui::MessageBox* box) { return box->getString(); }
    // A tap at the centre of the button.
    void press(const engine::Node* button);
    void pressBackKey();

    // The running scene holds no game screen: the loading screen has taken over.
    bool leftTheGame() const;

    static std::string text(const char* key);
    static std::string heartbeat() { return gcfake::clientText(250); }

    gcfake::FakeGameServer server;
    GameSessionScene* session = nullptr;

private:
    int barriers_ = 0;
};

}  // namespace sessiontest
