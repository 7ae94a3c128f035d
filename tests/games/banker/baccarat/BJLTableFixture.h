// The baccarat table on the real connection against the fake game server on 127.0.0.1: the game's
// sheets in the frame cache, stand-in files of the table's sounds (the audio engine records only
// plays of files it finds), and helpers to bring the table to a point of the round with the
// server's own wire texts (BJLWireTexts.h).
#pragma once

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "games/banker/baccarat/BJLGameScene.h"
#include "tests/games/banker/baccarat/BJLWireTexts.h"
#include "tests/games/seat/SeatTableFixture.h"

namespace bjltable {

using gcfake::clientText;
using seattable::Texts;
using namespace bjlwire;

inline std::string sound(const char* name) { return std::string("Sound/baccarat/BJL_") + name + ".mp3"; }

class BJLTableTest : public seattable::SeatTableTest {
protected:
    void SetUp() override {
        SeatTableTest::SetUp();
        loadTableSheets();
        for (const char* name : {"Chear", "Clock", "Game_Start", "Game_Over", "Chip", "Deal_Card", "Banker_Win",
                                 "Xian_Win", "HeJu"}) {
            provide(sound(name));
        }
    }
    void TearDown() override {
        table = nullptr;
        SeatTableTest::TearDown();
    }
    static void loadTableSheets() { loadSheets({"BaccaratRes", "CardRes"}); }

    BJLGameScene* enterTable() {
        table = dynamic_cast<BJLGameScene*>(enterAndLogin(7));
        EXPECT_NE(table, nullptr) << "game 7 opens the baccarat table";
        return table;
    }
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

    // A press of the button that ends on it.
    void tap(engine::Node* button) {
        ASSERT_NE(button, nullptr);
        press(button);
        frame(0);
    }
    // A touch that begins (and ends) at the design point.
    void touchAt(const engine::Vec2& point) {
        view()->tapAtDesignPoint(point);
        frame(0);
    }
    // The centre of an area's rectangle.
    engine::Vec2 areaCentre(int area) const {
        const engine::Rect& r = table->getAreaRect(area);
        return {r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2};
    }
    // What the table sent since `from`, after everything has arrived, heartbeats left out.
    Texts sentNow(size_t from) {
        EXPECT_TRUE(sync());
        Texts texts = sentSince(from);
        texts.erase(std::remove(texts.begin(), texts.end(), heartbeat()), texts.end());
        return texts;
    }
    // The drawn chips' pictures, in drawing order.
    std::vector<std::string> chipPictures() const {
        std::vector<std::string> frames;
        for (engine::Node* chip : table->getChipLayer()->getChildren()) frames.push_back(frameOf(chip));
        return frames;
    }
    size_t chipCount() const { return table->getChipLayer()->getChildrenCount(); }

    BJLGameScene* table = nullptr;
};

}  // namespace bjltable
