// Banker niuniu's enumerations, its description for the banker-table base and its room record:
// the base's four areas, plus the five hands of a result (the four areas' and the banker's).
#pragma once

#include <array>

#include "games/banker/BankerRecords.h"
#include "lobby/PlatformInfo.h"

enum NN2_ChipArea : int {
    Tian = 0,
    Di = 1,
    Xuan = 2,
    Huang = 3,
    BankerHand = 4,  // the banker's hand and its flash, never a bet
};

// A hand's niu type, as the server judges it: 0 no niu, 1 to 9 niu one to nine, 10 niuniu.
enum NN2_CardType : int {
    NiuNone = 0,
    NiuNiu = 10,
    NN2_CardTypeCount = 11,
};

struct BankerNiuniuGame {
    static constexpr int kGameId = GAME_NIUNIU2;
    static constexpr const char* kName = "niuniu2";
    static constexpr int kAreaCount = 4;
    static constexpr int kCanBetCount = 1;
    static constexpr bool kBetLimit = true;
    static constexpr int kRoomHistoryField = 8;
    static constexpr int kHistoryEntry = 1;
    static constexpr int kResultFields = 3;
    static constexpr int kResultParts = 11;
    static constexpr int kLoginFields = 6;  // ... gold (3), result total (4), can-chip number (5)
    static constexpr int kHands = 5;
    static constexpr int kHandCards = 5;
    static const char* errorKey(int code);
};

using NN2PlayerInfo = BankerPlayerInfo<BankerNiuniuGame>;

class NN2RoomInfo : public BankerRoomInfo<BankerNiuniuGame> {
public:
    static constexpr int kHands = BankerNiuniuGame::kHands;
    static constexpr int kHandCards = BankerNiuniuGame::kHandCards;

    int getCardInfo(int hand, int i) const { return isCard(hand, i) ? cards_[size_t(hand)][size_t(i)] : 0; }
    void setCardInfo(int hand, int i, int code) {
        if (isCard(hand, i)) cards_[size_t(hand)][size_t(i)] = code;
    }
    int getCardTypeInfo(int hand) const { return isHand(hand) ? types_[size_t(hand)] : NiuNone; }
    void setCardTypeInfo(int hand, int type) {
        if (isHand(hand)) types_[size_t(hand)] = type;
    }
    bool getAreaResult(int hand) const { return isHand(hand) && wins_[size_t(hand)]; }
    void setAreaResult(int hand, bool won) {
        if (isHand(hand)) wins_[size_t(hand)] = won;
    }
    // The hand was read whole; a skipped one shows empty.
    bool hasHand(int hand) const { return isHand(hand) && read_[size_t(hand)]; }
    void setHasHand(int hand, bool read) {
        if (isHand(hand)) read_[size_t(hand)] = read;
    }

    // The base's counts and totals, and every hand card, type and flag 0.
    void resetData() {
        BankerRoomInfo::resetData();
        for (auto& hand : cards_) hand.fill(0);
        types_.fill(0);
        wins_.fill(false);
        read_.fill(false);
    }

    static bool isHand(int hand) { return hand >= 0 && hand < kHands; }
    static bool isCard(int hand, int i) { return isHand(hand) && i >= 0 && i < kHandCards; }

private:
    std::array<std::array<int, kHandCards>, kHands> cards_{};
    std::array<int, kHands> types_{};
    std::array<bool, kHands> wins_{};
    std::array<bool, kHands> read_{};
};
