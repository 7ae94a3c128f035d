// The runner of a game's hostile tables: wire texts a server may send that the delegate cannot use,
// fed to the delegate alone (a fixture on seatdelegate::SeatDelegateTest: `callsOf`, `delegate`,
// `scene.calls`). A game's test gives its rows and what is its own: the step that brings the table
// to where each row starts, what must stay as it was, the bounds its records keep, and the round
// it plays after a flood.
//
//   dropped(t, start, records, rows)  each row on a table brought there by `start`: no scene call,
//                                     `records` as they were, the round not over, one log line
//                                     that says the row's `logged`
//   skipped(t, start, rows)           each row on a table brought there by `start`: the calls the
//                                     rest of the text still makes, the row's log lines, its check
//   flood(t, texts, bounds)           every text after the other on the table as it is (a text
//                                     that is no message is not handed over): `bounds` after each,
//                                     and no box
//   flood(t, rows, bounds, records)   the same for rows that also name the calls each makes and
//                                     whether `records` stay as they were
//
// `start`, `records` and `bounds` are anything std::invoke takes with the fixture (a member
// function or a lambda); `records` gives anything == compares and gtest prints. A flood stops at
// the first fatal failure of `bounds`: run it under ASSERT_NO_FATAL_FAILURE.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/net/NetMessage.h"
#include "engine/base/Log.h"

namespace hostile {

using Calls = std::vector<std::string>;

// `piece` `times` over, for the texts that are too long.
inline std::string repeated(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

// A text that is dropped whole.
struct Dropped {
    std::string wire;
    std::string logged;  // what its one log line says
};

// A text of which only the bad entries are skipped (or a value brought into its range).
template <class Test>
struct Skipped {
    std::string wire;
    Calls calls;                             // the calls the rest of the text makes
    std::string logged;                      // what its log lines say, "\n" between two
    std::function<void(const Test&)> check;  // what else holds after it (or nullptr)
};

// A text of a flood with the calls it makes.
struct Flooded {
    std::string wire;
    Calls calls;
    bool unchanged = false;  // the records stay as they were
};

template <class Test, class Start, class Records, class Rows>
void dropped(Test& t, Start start, Records records, const Rows& rows) {
    for (const Dropped& row : rows) {
        std::invoke(start, t);
        const auto before = std::invoke(records, t);
        engine::LogCapture log;
        EXPECT_EQ(t.callsOf(row.wire), Calls{}) << row.wire;
        EXPECT_EQ(std::invoke(records, t), before) << row.wire;
        EXPECT_FALSE(t.delegate.isRoundOver()) << row.wire;
        EXPECT_TRUE(log.contains(row.logged)) << row.wire << " logged: " << log.joined();
        EXPECT_EQ(log.lines().size(), 1u) << row.wire << " logged: " << log.joined();
    }
}

template <class Test, class Start, class Rows>
void skipped(Test& t, Start start, const Rows& rows) {
    for (const auto& row : rows) {
        std::invoke(start, t);
        engine::LogCapture log;
        EXPECT_EQ(t.callsOf(row.wire), row.calls) << row.wire;
        EXPECT_NE(log.joined().find(row.logged), std::string::npos) << row.wire << " logged: " << log.joined();
        EXPECT_EQ(log.lines().size(), size_t(std::count(row.logged.begin(), row.logged.end(), '\n') + 1))
            << row.wire << " logged: " << log.joined();
        if (row.check) row.check(t);
    }
}

namespace detail {

// After a text of a flood: the game's bounds, then no report that asked for a box.
template <class Test, class Bounds>
void afterText(const Test& t, const Bounds& bounds) {
    std::invoke(bounds, t);
    if (::testing::Test::HasFatalFailure()) return;
    for (const std::string& call : t.scene.calls) ASSERT_EQ(call.rfind("onWarning", 0), std::string::npos) << call;
}

}  // namespace detail

template <class Test, class Bounds>
void flood(Test& t, const std::vector<std::string>& texts, Bounds bounds) {
    engine::LogCapture log;  // the flood's log lines are expected; kept out of the test's output
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.substr(0, 40));
        NetMessage m;
        if (m.parseMessage(text.c_str(), '@', '&')) t.delegate.onMessageReceived(m);
        detail::afterText(t, bounds);
        if (::testing::Test::HasFatalFailure()) return;
    }
}

template <class Test, class Bounds, class Records>
void flood(Test& t, const std::vector<Flooded>& rows, Bounds bounds, Records records) {
    engine::LogCapture log;
    for (const Flooded& row : rows) {
        SCOPED_TRACE(row.wire.substr(0, 40));
        const auto before = std::invoke(records, t);
        EXPECT_EQ(t.callsOf(row.wire), row.calls) << row.wire;
        detail::afterText(t, bounds);
        if (::testing::Test::HasFatalFailure()) return;
        if (row.unchanged) {
            EXPECT_EQ(std::invoke(records, t), before) << row.wire;
        }
    }
}

}  // namespace hostile
