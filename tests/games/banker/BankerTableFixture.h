// What the banker tables' scene fixtures share on top of the seat tables' (the fake game server,
// sends, sounds, readers): the table as `table`, taps and touches on the manual clock, the centre
// of a betting area and the drawn chips.
#pragma once

#include <string>
#include <vector>

#include "tests/games/seat/SeatTableFixture.h"

namespace bankertable {

using seattable::Texts;

template <class Scene>
class BankerTableTest : public seattable::SeatTableTest {
protected:
    void TearDown() override {
        table = nullptr;
        SeatTableTest::TearDown();
    }
    // Enters the game and waits for the login on the new connection.
    Scene* enterTable(int gameId) {
        table = dynamic_cast<Scene*>(enterAndLogin(gameId));
        EXPECT_NE(table, nullptr) << "game " << gameId << " opens its banker table";
        return table;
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
    // The drawn chips.
    size_t chipCount() const { return table->getChipLayer()->getChildrenCount(); }
    std::vector<std::string> chipPictures() const {
        std::vector<std::string> frames;
        for (engine::Node* chip : table->getChipLayer()->getChildren()) frames.push_back(frameOf(chip));
        return frames;
    }

    Scene* table = nullptr;
};

}  // namespace bankertable
