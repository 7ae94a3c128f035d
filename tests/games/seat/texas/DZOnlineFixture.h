// Texas hold'em's delegate alone on the real connection, with a recording scene in place of the
// table, against the fake game server on 127.0.0.1.
#pragma once

#include <string>
#include <vector>

#include "tests/games/seat/SeatOnlineFixture.h"
#include "tests/games/seat/texas/DZTableFixture.h"

namespace dztest {

class DZOnlineTest : public seatonline::SeatOnlineTest<RecordingDZScene, DZGameDelegate> {
protected:
    // The scene's record of calls is cleared, the server sends the texts and then `last`, and
    // frames run until the scene has made `call` (so every text before it has been read).
    void deliver(const std::vector<std::string>& texts, const std::string& last, const std::string& call) {
        scene.calls.clear();
        for (const std::string& text : texts) ASSERT_TRUE(server.send(text)) << text.substr(0, 40);
        ASSERT_TRUE(server.send(last));
        ASSERT_TRUE(framesUntil([&] { return has(call); })) << last.substr(0, 40);
    }
    void deliver(const std::string& text, const std::string& call) { deliver({}, text, call); }
};

}  // namespace dztest
