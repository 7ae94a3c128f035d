// A random source that gives the draws a case chooses: integers as queued (each checked against
// its range) and reals as a fraction of their range (0 the low end, 1 the high end). An empty queue
// gives the low end, or with `fallBack` the engine's draws; a recording of every range asked for
// shows the order of the draws.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "games/fishing/FISHRandom.h"

class ScriptedFishRandom final : public FishRandom {
public:
    ScriptedFishRandom() = default;
    ScriptedFishRandom(std::initializer_list<double> draws) : draws_(draws) {}

    void push(double draw) { draws_.push_back(draw); }
    int integer(int min, int max) override {
        asked.push_back("i" + std::to_string(min) + ".." + std::to_string(max));
        if (draws_.empty()) return fallBack ? engineFishRandom().integer(min, max) : min;
        const int v = int(draws_.front());
        draws_.pop_front();
        EXPECT_GE(v, min);
        EXPECT_LE(v, max);
        return v;
    }
    float real(float min, float max) override {
        char text[64];
        std::snprintf(text, sizeof text, "r%g..%g", double(min), double(max));
        asked.push_back(text);
        if (draws_.empty()) return fallBack ? engineFishRandom().real(min, max) : min;
        const double u = draws_.front();
        draws_.pop_front();
        return float(min + (max - min) * u);
    }
    bool exhausted() const { return draws_.empty(); }

    std::vector<std::string> asked;
    bool fallBack = false;

private:
    std::deque<double> draws_;
};
