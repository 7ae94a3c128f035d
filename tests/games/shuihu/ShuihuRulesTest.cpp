// The slot's pure rules: money (hundredths of a stake from the single-precision product, credits
// and gold, whole credits), the control panel's answer to each button, its pictures, and the bonus
// wheel's step lists, cues and endings.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "games/shuihu/ShuihuRecords.h"
#include "games/shuihu/ShuihuRules.h"

namespace {

// Checks the slot's arithmetic and decisions as tables of inputs and expected results, with no
// screen or connection behind them. The money tests go from a stake to whole hundredths, and from
// there to the gold and credit in the player record. The panel tests hand a state, a tag and the
// player's means to press and read back an action, odds and a bet. The wheel test builds a list of
// waits, then asks which cue falls on which index and how a run ends.
TEST(ShuihuMoneyTest, CreditsAndGold) {
    const struct {
        float dizhu;
        double hundredths;
        bool countable;
    } stakes[] = {
        {1.0f, 100, true},
        {0.5f, 50, true},
        {0.015f, 1, true},  // 1.5 hundredths count as one
        {0.01f, 1, true},
        {0.29f, 29, true},  // 28.99999... in double precision, 29 in single
        {0.009f, 0, false},
        {0.0f, 0, false},
        {-1.0f, -100, false},
        {std::numeric_limits<float>::infinity(), 0, false},
        {std::numeric_limits<float>::quiet_NaN(), 0, false},
    };
    for (const auto& s : stakes) {
        // The two non-finite stakes are checked through isCountable alone, so the 0 in their rows
        // is never compared.
        if (std::isfinite(s.dizhu)) {
            EXPECT_EQ(ShuihuMoney::hundredths(s.dizhu), s.hundredths) << s.dizhu;
        }
        // A stake counts from one whole hundredth up: 0.01 gives 1, while 0.009 gives 0.9, which
        // is cut to 0 and refused.
        EXPECT_EQ(ShuihuMoney::isCountable(s.dizhu), s.countable) << s.dizhu;
    }

    ShuihuPlayerInfo p;
    p.setDizhu(0.5f);
    p.setCreditWP(123.4);
    EXPECT_DOUBLE_EQ(p.getPlayerGold(), 123.4);
    // Credit is gold over stake, both in hundredths: 12340 / 50 = 246.8.
    EXPECT_NEAR(p.getCredit(), 246.8, 1e-9);
    // This setter takes credits and works back to gold: 237.8 credits at 0.5 are 118.9 gold.
    p.setPlayerGoldWC(246.8 - 9);
    EXPECT_NEAR(p.getPlayerGold(), 118.9, 1e-9);
    EXPECT_NEAR(p.getCredit(), 237.8, 1e-9);

    p.setDizhu(0.015f);
    p.setCreditWP(2.5);
    // The stake enters the division as 1 hundredth, not 1.5, so 2.5 gold gives 250 / 1 = 250
    // credits instead of about 166.7.
    EXPECT_NEAR(p.getCredit(), 250, 1e-9);
    // A stake without a whole hundredth leaves the credit as it was.
    p.setDizhu(0.001f);
    // Gold still takes the new value. Only the credit stays, because 0.001 comes to 0 hundredths
    // and cannot be a divisor.
    p.setCreditWP(7);
    EXPECT_DOUBLE_EQ(p.getPlayerGold(), 7);
    EXPECT_NEAR(p.getCredit(), 250, 1e-9);

    p.setBet(4);
    // The total is the bet times nine: 4 * 9 = 36.
    EXPECT_EQ(p.getZongyazhu(), 36);
    p.setLoginGold(10);
    p.setPlayerGold(12.5);
    EXPECT_FLOAT_EQ(p.getShuying(), 2.5f);
}

TEST(ShuihuMoneyTest, WholeCreditsRoundToFourDecimalsFirst) {
    const struct {
        double credits;
        int whole;
    } cases[] = {
        {2.99999, 3}, {2.99994, 2}, {2.5, 2}, {3.0, 3}, {0.0, 0}, {-1.5, -1}, {0.1 * 3 / 0.1, 3},
        {1e300, std::numeric_limits<int>::max()}, {std::nan(""), 0},
    };
    // Rounding first absorbs small division errors, then the fraction is cut towards zero: 2.99999
    // becomes 3.0000 and gives 3, 2.99994 becomes 2.9999 and gives 2, and -1.5 gives -1. A value
    // beyond int stops at its maximum and NaN gives 0, since a plain cast of either is undefined
    // in C++.
    for (const auto& c : cases) EXPECT_EQ(ShuihuMoney::wholeCredits(c.credits), c.whole) << c.credits;
}

TEST(ShuihuMoneyTest, ResetLeavesTheDrawsAndTheDoubleUpAlone) {
    ShuihuPlayerInfo p;
    EXPECT_EQ(p.getBet(), 1);
    EXPECT_FLOAT_EQ(p.getDizhu(), 1.0f);
    p.setMaliTimes(3);
    p.setBetOdds(2);
    p.setTotalBet(8);
    p.setThisRoundIncome(5);
    p.setBet(4);
    // Of the values set above, only the round's income and the bet go back to their defaults, 0
    // and 1.
    p.reset();
    EXPECT_EQ(p.getMaliTimes(), 3);
    EXPECT_FLOAT_EQ(p.getBetOdds(), 2);
    EXPECT_EQ(p.getTotalBet(), 8);
    EXPECT_FLOAT_EQ(p.getThisRoundIncome(), 0);
    EXPECT_EQ(p.getBet(), 1);
}

using ShuihuPanel::Action;

TEST(ShuihuPanelRulesTest, EachButtonByStates) {
    // Odds of -1 mean that the press chose none. A double-up refused for lack of gold still
    // reports its 2.0, while one refused because of granted draws reports -1.
    const struct {
        int gameState, panelState, tag, maliTimes;
        float held;
        double gold;
        int bet;
        Action action;
        float odds;
        int betAfter;
    } cases[] = {
        // Bet buttons outside the won state.
        {1, 0, 101, 0, 0, 100, 1, Action::BetUp, -1, 2},
        {1, 0, 101, 0, 0, 100, 4, Action::BetUp, -1, 5},
        {1, 0, 101, 0, 0, 100, 5, Action::BetUp, -1, 1},
        {2, 1, 101, 0, 0, 100, 2, Action::BetUp, -1, 3},
        {1, 0, 102, 0, 0, 100, 2, Action::BetMax, -1, 5},
        {1, 0, 103, 0, 0, 100, 2, Action::AutoPlayOn, -1, 2},
        // The won state: the double-up with its odds, none while draws are granted.
        {3, 2, 101, 0, 4, 100, 2, Action::DoubleUp, 0.5f, 2},
        {3, 2, 101, 1, 4, 100, 2, Action::None, -1, 2},
        {1, 2, 102, 0, 4, 100, 2, Action::DoubleUp, 2.0f, 2},
        {1, 2, 102, 0, 60, 100, 2, Action::None, 2.0f, 2},  // twice the win above the gold
        {1, 2, 102, 0, 50, 100, 2, Action::DoubleUp, 2.0f, 2},
        {1, 2, 102, 2, 4, 100, 2, Action::None, -1, 2},
        {1, 2, 103, 0, 4, 100, 2, Action::DoubleUp, 1.0f, 2},
        {1, 2, 103, 5, 4, 100, 2, Action::None, -1, 2},
        // The start button by game state.
        {1, 0, 104, 0, 0, 100, 1, Action::Spin, -1, 1},
        {1, 2, 104, 0, 4, 100, 1, Action::Take, -1, 1},
        {1, 1, 104, 0, 0, 100, 1, Action::Take, -1, 1},
        {2, 1, 104, 0, 0, 100, 1, Action::StopRoll, -1, 1},
        {3, 2, 104, 0, 4, 100, 1, Action::StopShowTake, -1, 1},
        {0, 2, 104, 0, 4, 100, 1, Action::None, -1, 1},
        {3, 2, 106, 0, 4, 100, 1, Action::Rank, -1, 1},
        {2, 1, 107, 0, 0, 100, 1, Action::Help, -1, 1},
        {1, 2, 108, 0, 4, 100, 1, Action::Replay, -1, 1},
        {3, 2, 108, 0, 4, 100, 1, Action::None, -1, 1},
        {1, 0, 105, 0, 0, 100, 1, Action::None, -1, 1},
        {1, 0, 99, 0, 0, 100, 1, Action::None, -1, 1},
    };
    for (const auto& c : cases) {
        // Panel state 2 turns tags 101 to 103 into double-up buttons whatever the game state.
        // Doubling needs gold for twice the held win, equality included: 50 held against 100
        // passes, 60 does not.
        const auto out = ShuihuPanel::press({c.gameState, c.panelState, c.tag, c.maliTimes, c.held, c.gold, c.bet});
        const std::string name = "game " + std::to_string(c.gameState) + " panel " + std::to_string(c.panelState) +
                                 " tag " + std::to_string(c.tag);
        EXPECT_EQ(out.action, c.action) << name;
        EXPECT_FLOAT_EQ(out.betOdds, c.odds) << name;
        EXPECT_EQ(out.bet, c.betAfter) << name;
    }
    // Five presses from 1 go 2, 3, 4, 5, 1.
    int bet = 1;
    std::string seen;
    for (int i = 0; i < 5; ++i) {
        // Each result is the next press's input. The gold is 0 here, so changing the bet does not
        // depend on what the player can pay.
        bet = ShuihuPanel::press({1, 0, 101, 0, 0, 0, bet}).bet;
        seen += std::to_string(bet);
    }
    EXPECT_EQ(seen, "23451");
}

TEST(ShuihuPanelRulesTest, PicturesAndTheCreditCheck) {
    using Stems = std::array<std::string, 4>;
    EXPECT_EQ(ShuihuPanel::pictureStems(0, false), (Stems{"BtPressScore", "BtMaxAll", "BtAutoPlay", "BtStart"}));
    EXPECT_EQ(ShuihuPanel::pictureStems(0, true), (Stems{"BtPressScore", "BtMaxAll", "BtAutoPlayh", "BtStart"}));
    // In state 1 the first two buttons have no picture, hence the empty stems. The auto play flag
    // changes the third stem in states 0 and 1, but not the one expected in state 2.
    EXPECT_EQ(ShuihuPanel::pictureStems(1, true), (Stems{"", "", "BtAutoPlayh", "BtPause"}));
    EXPECT_EQ(ShuihuPanel::pictureStems(2, true), (Stems{"Btbanbibei", "Btshuangbibei", "BtExChange", "BtMaxLine"}));
    EXPECT_EQ(ShuihuPanel::picture("BtStart", false), "Shuihu/Public/btn/BtStart_u.png");
    EXPECT_EQ(ShuihuPanel::picture("BtStart", true), "Shuihu/Public/btn/BtStart_d.png");
    // A spin costs nine times the bet and may use up the whole credit: 5 * 9 = 45 exceeds 40, 36
    // fits, and 9 against 9 is enough.
    EXPECT_FALSE(ShuihuPanel::canSpin(40, 5));
    EXPECT_TRUE(ShuihuPanel::canSpin(40, 4));
    EXPECT_TRUE(ShuihuPanel::canSpin(9, 1));
}

TEST(ShuihuMaliRunTest, StepListsCuesAndEndings) {
    using namespace ShuihuMaliRun;
    const struct {
        int current, stop, circles;
        size_t n;
    } runs[] = {{0, 9, 2, 57}, {0, 9, 3, 81}, {0, 9, 4, 105}, {20, 4, 2, 32}, {20, 4, 3, 56}, {20, 4, 4, 80}};
    for (const auto& r : runs) {
        // The length is circles * 24 + stop - current, without wrapping a negative difference: 0
        // to 9 in two circles is 48 + 9 = 57, and 20 to 4 is 48 - 16 = 32.
        const auto list = steps(r.current, r.stop, r.circles);
        ASSERT_EQ(list.size(), r.n) << r.current << "->" << r.stop;
        EXPECT_EQ(list.front(), 50);
        EXPECT_EQ(list[3], 15);
        EXPECT_EQ(list[4], kFastTicks);
        // Four slow waits stand at each end, the last four mirroring the first, so a list of 57
        // has 49 fast steps between them.
        EXPECT_EQ(list[r.n - 4], 15);
        EXPECT_EQ(list.back(), 50);
        // The light ends on the stop lamp.
        EXPECT_EQ((r.current + int(r.n)) % kLamps, r.stop);
    }
    EXPECT_EQ(cueAt(0, 57), Cue::Start);
    EXPECT_EQ(cueAt(4, 57), Cue::Loop);
    // The end cue falls on the last fast step, index n - 5, just before the slow waits begin at
    // 53.
    EXPECT_EQ(cueAt(52, 57), Cue::End);
    EXPECT_EQ(cueAt(56, 57), Cue::Labels);
    EXPECT_EQ(cueAt(5, 57), Cue::None);
    EXPECT_EQ(endingAt(9, 0), Ending::Exit);
    EXPECT_EQ(endingAt(9, 2), Ending::Next);
    // Lamp 8 is no exit lamp, so the run repeats even with no draws left. The draw count matters
    // on exit lamps only, where a negative count ends the bonus just as 0 does.
    EXPECT_EQ(endingAt(8, 0), Ending::Again);
    EXPECT_EQ(endingAt(3, -1), Ending::Exit);
    // Symbol 0 marks the exit lamps in the ring.
    for (int lamp : {3, 9, 15, 21}) EXPECT_EQ(MALI_RING_SYMBOLS[lamp], 0);
    EXPECT_FLOAT_EQ(endingDelay(Ending::Again), 3.5f);
    EXPECT_FLOAT_EQ(endingDelay(Ending::Exit), 3.0f);
    EXPECT_FLOAT_EQ(endingDelay(Ending::Next), 1.0f);
}

}  // namespace
