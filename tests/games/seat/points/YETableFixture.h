// The three-card points table on the real connection against the fake game server on 127.0.0.1:
// the grab table's fixture (tests/games/seat/GrabTableFixture.h) with the game's sheets (those its
// loading screen loads), sounds and names, and a reader of the hands' badges.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "games/seat/points/YEGameScene.h"
#include "games/seat/points/YEHandCardNode.h"
#include "tests/games/seat/GrabTableFixture.h"

namespace yetest {

using namespace grabtest;

struct YETraits {
    using Scene = YEGameScene;
    using Game = PointsGame;
    static constexpr const char* kKey = "yeyeye";
    static constexpr int kGameId = GAME_YEYEYE;
    static constexpr int kCards = 3;
    static constexpr const char* kTipGrab = "Yeyeye/sangong_ts_qiangzhuang.png";
    static constexpr const char* kTipNoGrab = "Yeyeye/sangong_ts_buqiang.png";
    static constexpr const char* kTipDisconnected = "Yeyeye/sangong_ts_diaoxian.png.png";
    static constexpr const char* kSheets[] = {"CardRes", "PublicRes", "YeyeyeRes"};
    static std::string sound(const std::string& stem) { return "Sound/yeyeye/ye_" + stem + ".mp3"; }
    static std::vector<std::string> handTypeSounds() {
        std::vector<std::string> stems = {"sangong", "zhadan"};
        for (int n = 1; n <= 10; ++n) stems.push_back(std::to_string(n) + "dian");
        return stems;
    }
    // The view's hand shows the badge of the type, and only that one (none for no points).
    static bool showsType(const YEGameScene& table, int view, int type) {
        const YEHandCardNode* hand = table.getHandNode(view);
        const bool points = type >= 1 && type <= 10;
        return hand->getPointsNode()->isVisible() == points &&
               hand->getFacesNode()->isVisible() == (type == YE_CardType_ThreeFaces) &&
               hand->getBombNode()->isVisible() == (type == YE_CardType_Bomb);
    }
};

inline std::string sound(const std::string& name) { return "Sound/yeyeye/" + name + ".mp3"; }

class YETableTest : public GrabTableTest<YETraits> {
protected:
    // Which of the view's three badges show: points, three faces, bomb.
    std::array<bool, 3> badges(int view) const {
        YEHandCardNode* hand = table->getHandNode(view);
        return {visible(hand->getPointsNode()), visible(hand->getFacesNode()), visible(hand->getBombNode())};
    }
};

}  // namespace yetest
