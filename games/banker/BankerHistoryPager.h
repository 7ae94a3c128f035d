// The ten-a-page window over a table's history that baccarat's strip and banker niuniu's grid
// share: the newest entry on show, paged by ten toward the oldest and back. Indexes are signed;
// an empty history has no entry on show (-1).
#pragma once

#include <algorithm>

class BankerHistoryPager {
public:
    static constexpr int kPage = 10;

    // The history's length; the window goes to its newest entry.
    void reset(int length) {
        length_ = std::max(0, length);
        end_ = length_ - 1;
    }
    int length() const { return length_; }
    // The newest entry on show, -1 for an empty history.
    int end() const { return end_; }
    // The oldest entry on show, and how many are shown (slot i shows entry first() + i).
    int first() const { return end_ >= kPage ? end_ - (kPage - 1) : 0; }
    int shown() const { return end_ < 0 ? 0 : end_ - first() + 1; }

    // Ten older; false when nothing is to be redrawn (a history of one page goes to its newest
    // entry without a redraw, and the oldest page stays).
    bool older() {
        const int last = length_ - 1;
        if (last < kPage) {
            end_ = last;
            return false;
        }
        if (end_ == kPage - 1) return false;
        end_ = std::max(end_ - kPage, kPage - 1);
        return true;
    }
    // Ten newer; false at the newest page.
    bool newer() {
        const int last = length_ - 1;
        if (end_ == last) return false;
        end_ = std::min(end_ + kPage, last);
        return true;
    }

private:
    int length_ = 0;
    int end_ = -1;
};
