// The demo game server's wheel tables: the login reply and room the wheels' delegates read, and
// the fixed outcomes paid at the area's multiple against the stakes sent, with the balance kept.
#include <gtest/gtest.h>

#include "lobby/PlatformInfo.h"
#include "runner/DemoTables.h"

namespace {

using runner::demo::GameServerReplies;

TEST(DemoWheel, TheCarLogoTableGivesTheBalanceAndPaysItsFixedOutcomes) {
    GameServerReplies replies;
    const auto login = replies.answer("!^^!1@91&demo01&KEY$$");
    ASSERT_EQ(login.size(), 2u);
    EXPECT_EQ(login[0], "1@demo01&10000&demo01&0&Demo room 91&0.05");
    EXPECT_EQ(login[1], "5@91&Demo room 91&1&20&10,50,100,500,1000,5000&5000&1000&20&3");
    // Logo 3 wins first (x5), then logo 6 (x30), then logo 1.
    EXPECT_EQ(replies.answer("!^^!10@0,0,100,0,0,0,0,0$$"), (std::vector<std::string>{"10@1&3&100&400&10400"}));
    EXPECT_EQ(replies.answer("!^^!10@10,0,0,0,0,10,0,0$$"), (std::vector<std::string>{"10@1&6&20&280&10680"}));
    EXPECT_EQ(replies.answer("!^^!10@0,0,0,0,0,0,0,0$$"), (std::vector<std::string>{"10@0"})) << "nothing staked";
    EXPECT_DOUBLE_EQ(replies.car().balance(), 10680);
}

TEST(DemoWheel, TheRingPaysAGroupBetWithItsAnimal) {
    GameServerReplies replies;
    ASSERT_EQ(replies.answer("!^^!1@101&demo01&KEY$$").size(), 2u);
    // The rabbit wins first: 100 on it pays 600, 10 on all beasts 20.
    EXPECT_EQ(replies.answer("!^^!10@0,0,0,0,100,0,0,0,0,0,10$$"), (std::vector<std::string>{"10@1&5&110&510&10510"}));
    // Then the shark: 10 on it pays 240, 10 on the lion is lost.
    EXPECT_EQ(replies.answer("!^^!10@0,0,0,0,0,0,0,10,10,0,0$$"), (std::vector<std::string>{"10@1&9&20&220&10730"}));
}

}  // namespace

namespace {

TEST(DemoWheel, TheRoulettePaysNumbersEvenMoneyDozensAndColumns) {
    GameServerReplies replies;
    const auto login = replies.answer("!^^!1@141&demo01&KEY$$");
    ASSERT_EQ(login.size(), 2u);
    EXPECT_EQ(login[0], "1@demo01&10000&demo01&0&Demo room 141&0.05");
    std::string stakes(49 * 2 - 1, '0');
    for (size_t i = 1; i < stakes.size(); i += 2) stakes[i] = ',';
    auto with = [&](std::initializer_list<std::pair<int, int>> at) {
        std::vector<std::string> v(49, "0");
        for (auto [area, value] : at) v[size_t(area)] = std::to_string(value);
        std::string text;
        for (size_t i = 0; i < v.size(); ++i) text += (i ? "," : "") + v[i];
        return "!^^!10@" + text + "$$";
    };
    // 19 first: 10 on 19 pays 360, 10 on red 20; 10 on black is lost.
    EXPECT_EQ(replies.answer(with({{19, 10}, {41, 10}, {42, 10}})), (std::vector<std::string>{"10@1&19&30&350&10350"}));
    // Then 7: 10 on the first dozen pays 30.
    EXPECT_EQ(replies.answer(with({{43, 10}})), (std::vector<std::string>{"10@1&7&10&20&10370"}));
    EXPECT_EQ(replies.answer("!^^!10@" + stakes + "$$"), (std::vector<std::string>{"10@-9"})) << "nothing staked";
}

}  // namespace
