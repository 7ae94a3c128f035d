/*
 * Turns stakes into message text and a chip list back into numbers, tests a chip against the
 * betting limits and moves the window of a paged history. The free functions keep no state.
 * PagedHistory does: insert jumps to the newest window, and the two turns move from wherever the
 * window stands.
 */
#include "games/wheel/WheelRules.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace wheel {

std::string stakeText(float stake) {
    char text[64];
    std::snprintf(text, sizeof text, "%g", double(stake));
    // Nine significant digits always read back as the same float.
    for (int digits = 7; digits <= 9 && std::strtof(text, nullptr) != stake; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, double(stake));
    }
    return text;
}

std::string stakesText(const float* stakes, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        if (i > 0) text += ',';
        text += stakeText(stakes[i]);
    }
    return text;
}

ChipValues parseChipList(const char* text) {
    ChipValues chips{};
    if (!text) return chips;
    const char* item = text;
    for (int i = 0; i < kChipCount; ++i) {
        // atoi stops at the comma, so an empty item gives 0: "10,,50" fills 10, 0, 50 and leaves
        // the other values 0.
        chips[size_t(i)] = float(std::atoi(item));
        const char* comma = std::strchr(item, ',');
        if (!comma) break;
        item = comma + 1;
    }
    return chips;
}

BetRefusal checkBet(const BetValues& v, std::initializer_list<BetRefusal> order) {
    for (BetRefusal test : order) {
        switch (test) {
            case BetRefusal::Money:
                if (v.available < v.chip) return test;
                break;
            case BetRefusal::Area:
                if (v.areaStake + v.chip > v.areaLimit) return test;
                break;
            case BetRefusal::Total:
                if (v.roundTotal + v.chip > v.totalLimit) return test;
                break;
            case BetRefusal::None: break;
        }
    }
    return BetRefusal::None;
}

int refusalCode(BetRefusal refusal) {
    switch (refusal) {
        case BetRefusal::Money: return 1;
        case BetRefusal::Area: return 2;
        case BetRefusal::Total: return 3;
        case BetRefusal::None: break;
    }
    return 0;
}

void PagedHistory::insert(int result) {
    results_.push_back(result);
    while (int(results_.size()) > capacity_) results_.pop_front();
    showNewest();
}

void PagedHistory::showNewest() {
    last_ = size() - 1;
    first_ = size() >= page_ ? size() - page_ : 0;
}

void PagedHistory::turnLeft() {
    // With 25 results and pages of 10, the newest window 15-24 goes to 5-14 and then to 0-9: the
    // first page is kept full, so it may repeat entries.
    if (first_ < page_) {
        first_ = 0;
        last_ = size() < page_ ? size() - 1 : page_ - 1;
    } else {
        last_ = first_ - 1;
        first_ -= page_;
    }
}

void PagedHistory::turnRight() {
    // From 0-9 of 25 results this gives 10-19, then the newest window 15-24, since 19 + 10 passes
    // the end.
    if (last_ + page_ < size()) {
        first_ += page_;
        last_ += page_;
    } else {
        showNewest();
    }
}

}  // namespace wheel
