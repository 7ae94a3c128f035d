// The niuniu table on the real connection against the fake game server on 127.0.0.1: the grab
// table's fixture (tests/games/seat/GrabTableFixture.h) with niuniu's sheets, sounds and names.
#pragma once

#include <string>
#include <vector>

#include "games/seat/niuniu/NNGameScene.h"
#include "games/seat/niuniu/NNHandCardNode.h"
#include "tests/games/seat/GrabTableFixture.h"

namespace nntest {

using namespace grabtest;

struct NNTraits {
    using Scene = NNGameScene;
    using Game = NiuniuGame;
    static constexpr const char* kKey = "niuniu";
    static constexpr int kGameId = GAME_NIUNIU;
    static constexpr int kCards = 5;
    static constexpr const char* kTipGrab = "Niuniu/niuniu_ts_qiangzhuang.png";
    static constexpr const char* kTipNoGrab = "Niuniu/niuniu_ts_buqiang.png";
    static constexpr const char* kTipDisconnected = "Niuniu/niuniu_ts_diaoxian.png";
    static constexpr const char* kSheets[] = {"CardRes", "NiuniuRes"};
    static std::string sound(const std::string& stem) { return "Sound/niuniu/nn_" + stem + ".mp3"; }
    static std::vector<std::string> handTypeSounds() {
        std::vector<std::string> stems = {"wuniu_femal", "niuniu_femal", "jinniu_femal"};
        for (int n = 1; n <= 9; ++n) stems.push_back("niu" + std::to_string(n) + "_femal");
        return stems;
    }
    // The view's hand shows the type: a niu on the arranged hand, no niu on the plain hand with its
    // animation.
    static bool showsType(const NNGameScene& table, int view, int type) {
        if (type == NN_CardType_None)
            return table.getHandNode(view)->isVisible() && table.getHandNode(view)->getResultNode()->isVisible() &&
                   !table.getHandNode2(view)->isVisible();
        return table.getHandNode2(view)->isVisible() && !table.getHandNode(view)->isVisible();
    }
};

inline std::string sound(const char* name) { return std::string("Sound/niuniu/") + name + ".mp3"; }

class NNTableTest : public GrabTableTest<NNTraits> {};

}  // namespace nntest
