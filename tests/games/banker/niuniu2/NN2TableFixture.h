// The banker niuniu table on the real connection against the fake game server on 127.0.0.1: the
// game's sheets in the frame cache, stand-in files of the table's sounds, and helpers to bring the
// table to a point of the round with the server's own wire texts (NN2WireTexts.h).
#pragma once

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "games/banker/niuniu2/NN2GameScene.h"
#include "tests/games/banker/niuniu2/NN2WireTexts.h"
#include "tests/games/banker/BankerTableFixture.h"

namespace nn2table {

using gcfake::clientText;
using seattable::Texts;
using namespace nn2wire;

inline std::string sound(const char* name) { return std::string("Sound/Niuniu2/NN2_") + name + ".mp3"; }

class NN2TableTest : public bankertable::BankerTableTest<NN2GameScene> {
protected:
    void SetUp() override {
        BankerTableTest::SetUp();
        loadTableSheets();
        for (const char* name : {"Chear", "Clock", "Chip", "Game_Start", "Game_Over", "outCard"}) provide(sound(name));
    }
    static void loadTableSheets() { loadSheets({"Niuniu2Res", "CardRes"}); }

    NN2GameScene* enterTable() { return BankerTableTest::enterTable(GAME_NIUNIU2); }
    // Logged in as "me" with 800 coins, in a room of the phase.
    void inRoom(int phase) {
        ASSERT_NE(enterTable(), nullptr);
        send(kLogin);
        send(roomMessage(phase));
    }
    // The visible cells of the grid as rows of ten: "W" won, "L" lost, "-" hidden.
    std::vector<std::string> grid() const {
        std::vector<std::string> rows;
        for (int r = 0; r < 4; ++r) {
            std::string row;
            for (int c = 0; c < 10; ++c) {
                engine::Node* cell = table->getHistoryNode()->cell(r, c);
                row += !visible(cell) ? '-' : frameOf(cell) == "Niuniu2/baibian_xs_luzidui.png" ? 'W' : 'L';
            }
            rows.push_back(row);
        }
        return rows;
    }
};

}  // namespace nn2table
