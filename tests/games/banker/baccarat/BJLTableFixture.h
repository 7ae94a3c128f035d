// The baccarat table on the real connection against the fake game server on 127.0.0.1: the game's
// sheets in the frame cache, stand-in files of the table's sounds (the audio engine records only
// plays of files it finds), and helpers to bring the table to a point of the round with the
// server's own wire texts (BJLWireTexts.h).
#pragma once

#include <string>

#include "engine/ui/Button.h"
#include "games/banker/baccarat/BJLGameScene.h"
#include "tests/games/banker/baccarat/BJLWireTexts.h"
#include "tests/games/banker/BankerTableFixture.h"

namespace bjltable {

using gcfake::clientText;
using seattable::Texts;
using namespace bjlwire;

inline std::string sound(const char* name) { return std::string("Sound/baccarat/BJL_") + name + ".mp3"; }

class BJLTableTest : public bankertable::BankerTableTest<BJLGameScene> {
protected:
    void SetUp() override {
        BankerTableTest::SetUp();
        loadTableSheets();
        for (const char* name : {"Chear", "Clock", "Game_Start", "Game_Over", "Chip", "Deal_Card", "Banker_Win",
                                 "Xian_Win", "HeJu"}) {
            provide(sound(name));
        }
    }
    static void loadTableSheets() { loadSheets({"BaccaratRes", "CardRes"}); }

    BJLGameScene* enterTable() { return BankerTableTest::enterTable(GAME_BACCARAT); }
    // Logged in as "me" with 1000 coins, in a room of the phase.
    void inRoom(int phase) {
        ASSERT_NE(enterTable(), nullptr);
        send(kLogin);
        send(roomMessage(phase));
    }
    // A room in free time, then betting open with 15 s.
    void betting() {
        inRoom(GameBegin);
        send("15@15");
    }
};

}  // namespace bjltable
