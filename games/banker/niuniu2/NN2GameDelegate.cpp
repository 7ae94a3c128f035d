#include "games/banker/niuniu2/NN2GameDelegate.h"

#include "games/banker/BankerTableDelegate.inl"
#include "resources/ResourceTables.h"

template class BankerTableDelegate<BankerNiuniuGame, NN2RoomInfo>;

const char* BankerNiuniuGame::errorKey(int code) {
    switch (code) {
        case 52: return "niuniu2_nomoney";
        case 55: return "niuniu2_up_can_chip";
        default: return banker::errorKey(code);  // baccarat's keys
    }
}

NN2GameDelegate::NN2GameDelegate(IBankerSceneCallback* scene, IGameSessionCallback* session)
    : BankerTableDelegate(scene, session) {}

// Field 5: the server's own can-chip number, in place of half the gold.
void NN2GameDelegate::onLoginExtra(const NetMessage& m) { player_.setCanChipNum(banker::numberOf(m.getObject(5))); }

// After the own bets (field 7): they are the round's out chip. Bets the room restores count
// against the can-chip number and code 52's amount; a room that restores none leaves the number
// as the login reply or the last clearing of the table set it.
void NN2GameDelegate::readRoomExtras(const NetMessage&, const Place&) {
    double out = 0;
    bool restored = false;
    for (int area = 0; area < kAreas; ++area) {
        const float bet = player_.getChipinValue(area);
        out += double(bet);
        restored = restored || bet != 0;
    }
    player_.setOutChip(out);
    if (restored) player_.setCanChipNum((player_.getGold() - 2 * out) / 2);
}

// Five cards, the type, a value not read, the win flag.
void NN2GameDelegate::readHand(int hand, const char* text, const Place& where) {
    constexpr int kValues = 8;
    const Place place(where, "hand", hand);
    room_.setHasHand(hand, false);
    FieldList values(text, ',', place);
    if (values.size() < kValues) {
        engine::log("%s: %d values where %d are read; the hand is skipped", place.c_str(), values.size(), kValues);
        return;
    }
    int type = 0;
    if (!readTableIndex(values.text(5), NN2_CardTypeCount, "hand type", type, place)) return;
    for (int i = 0; i < NN2RoomInfo::kHandCards; ++i) {
        if (!isValidCardCode(values.integer(i))) {
            engine::log("%s: card code %d outside 0..%d; the hand is skipped", place.c_str(), values.integer(i),
                        kCardCodeCount - 1);
            return;
        }
    }
    for (int i = 0; i < NN2RoomInfo::kHandCards; ++i) room_.setCardInfo(hand, i, values.integer(i));
    room_.setCardTypeInfo(hand, type);
    room_.setAreaResult(hand, values.flag(7));
    room_.setHasHand(hand, true);
}

// Five hands; banker win; banker commission; own win; own commission; gold; result total.
void NN2GameDelegate::readRoundResult(const char* text, const Place& where) {
    FieldList parts(text, ';', where);
    for (int hand = 0; hand < NN2RoomInfo::kHands; ++hand) readHand(hand, parts.text(hand), where);
    room_.setResultBankWin(banker::numberOf(parts.text(5)));
    room_.setResultBankCom(banker::numberOf(parts.text(6)));
    room_.setResultPlayerWin(banker::numberOf(parts.text(7)));
    room_.setResultPlayerCom(banker::numberOf(parts.text(8)));
    player_.setGold(banker::numberOf(parts.text(9)));
    player_.setCanChipNum(player_.getGold() / 2);
    player_.setResultTotal(banker::numberOf(parts.text(10)));
}

// The history stays: the grid appends the round's code itself.
void NN2GameDelegate::onRoundResult(const NetMessage& m, const Place& where) { readRoundResult(m.getObject(2), where); }

void NN2GameDelegate::applyAcceptedBet(double amount) {
    player_.setOutChip(player_.getOutChip() + amount);
    player_.setCanChipNum((player_.getGold() - 2 * player_.getOutChip()) / 2);
}

std::string NN2GameDelegate::betRefusalText(int code) {
    std::string text = errorText(code);
    if (code == 52) text += tostr(player_.getCanChipNum());
    return text;
}
