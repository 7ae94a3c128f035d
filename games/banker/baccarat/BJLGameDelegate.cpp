/*
 * Turns the baccarat-specific fields of the table messages into room and player records, while the
 * shared base template does the dispatching and checking. A room message fills the points history
 * through readRoomExtras, and message 20 enters at onRoundResult, which extends the road, records
 * the points and the winner, then reads cards and money. Both messages share readRoundResult. The
 * histories are kept oldest first, so the newest entry sits at the back.
 */
#include "games/banker/baccarat/BJLGameDelegate.h"

#include <cctype>

#include "games/banker/BankerTableDelegate.inl"

// Emits the template's member code for this game here, since the .inl with the bodies is included
// in this source and the header only declares them.
template class BankerTableDelegate<BaccaratGame, BJLRoomInfo>;

namespace {

// The cast matters: std::isdigit is undefined for a negative char, which a byte from the server
// can be.
bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

}  // namespace

const char* BaccaratGame::errorKey(int code) { return banker::errorKey(code); }

// A type of 1 or more asks for the player's latest points, any other for the banker's; 0 comes
// back when there is no entry to read.
int BJLRoomInfo::getHistoryPos(int type) const {
    int value = 0;
    if (type >= 1 && !playerPoints_.empty()) {
        value = playerPoints_.back();
    } else if (!bankerPoints_.empty()) {
        value = bankerPoints_.back();
    }
    if (value == 0) engine::log("BJLRoomInfo::getHistoryPos(int type) get a null value");
    return value;
}

BJLGameDelegate::BJLGameDelegate(IBankerSceneCallback* scene, IGameSessionCallback* session)
    : BankerTableDelegate(scene, session) {}

Point_Result BJLGameDelegate::winnerOf(int playerPoints, int bankerPoints) {
    if (playerPoints > bankerPoints) return ResultXian;
    if (playerPoints < bankerPoints) return ResultZhuang;
    return ResultPing;
}

// Field 8: two-digit entries, player's then banker's, newest first. The history is the room's
// whole history, so it replaces what an earlier room message gave. In the result phase its
// newest entry is this round's points, which the cards shown at once carry.
void BJLGameDelegate::readRoomExtras(const NetMessage& m, const Place& where) {
    const std::string points = m.getObject(8);
    room_.clearHistoryPos();
    // Walks backwards so the oldest entry is stored first: "7612" stores 1 and 2, then 7 and 6.
    // The division ignores an odd last character.
    for (size_t i = points.size() / 2; i-- > 0;) {
        const char p = points[2 * i];
        const char b = points[2 * i + 1];
        if (!isDigit(p) || !isDigit(b)) {
            engine::log("%s: points entry %zu is not two digits; skipped", where.c_str(), i);
            continue;
        }
        room_.setHistoryPos(p - '0', b - '0');
    }
    room_.setBenjuHasPoints(room_.getSceneNow() == GameResult && !room_.getPlayerPoints().empty());
}

// Clearing first means a failed read leaves the side empty rather than showing the previous
// round's cards.
void BJLGameDelegate::readSide(const char* text, std::vector<int>& cards, const Place& where) {
    cards.clear();
    int codes[BaccaratGame::kSideCards] = {};
    int read = 0;
    if (!readCards(text, BaccaratGame::kSideCards, codes, read, where)) return;
    for (int i = 0; i < read; ++i) {
        // A code of 0 takes no place in the list: 5 and 0 leave just 5.
        if (codes[i] != 0) cards.push_back(codes[i]);
    }
}

// player cards;banker cards;banker win;banker commission;own win;own commission;gold;result total
void BJLGameDelegate::readRoundResult(const char* text, const Place& where) {
    FieldList parts(text, ';', where);
    readSide(parts.text(0), room_.playerCards(), Place(where, "side", 0));
    readSide(parts.text(1), room_.bankerCards(), Place(where, "side", 1));
    room_.setResultBankWin(banker::numberOf(parts.text(2)));
    room_.setResultBankCom(banker::numberOf(parts.text(3)));
    room_.setResultPlayerWin(banker::numberOf(parts.text(4)));
    room_.setResultPlayerCom(banker::numberOf(parts.text(5)));
    // Replaces the gold outright, so the server's figure supersedes the deductions made by
    // applyAcceptedBet.
    player_.setGold(banker::numberOf(parts.text(6)));
    player_.setResultTotal(banker::numberOf(parts.text(7)));
}

void BJLGameDelegate::extendRoad(const std::string& code, const Place& where) {
    if (code.size() < 2) {
        engine::log("%s: round code \"%s\" under two characters; the road is unchanged", where.c_str(), code.c_str());
        return;
    }
    std::string road = room_.getLuziStr();
    // A road that was empty on entering grows; one read on entering keeps its length.
    const int max = room_.getLuziMaxLength();
    // Drops one two-character entry to make room: with a maximum of 3, "aabbcc" and the code "dd"
    // become "bbccdd". A maximum of 0 sets no limit.
    if (!road.empty() && max > 0 && int(road.size() / 2) >= max) road.erase(0, 2);
    road.append(code, 0, 2);
    room_.setLuziStr(road);
}

void BJLGameDelegate::onRoundResult(const NetMessage& m, const Place& where) {
    extendRoad(m.getObject(1), where);
    const std::string points = m.getObject(2);
    const bool twoDigits = points.size() == 2 && isDigit(points[0]) && isDigit(points[1]);
    // The flag is set on both paths; the winner is set only when it is true. "73" gives player 7,
    // banker 3 and ResultXian.
    room_.setBenjuHasPoints(twoDigits);
    if (twoDigits) {
        const int playerPoints = points[0] - '0';
        const int bankerPoints = points[1] - '0';
        room_.setHistoryPos(playerPoints, bankerPoints);
        room_.setBenjuResult(winnerOf(playerPoints, bankerPoints));
    } else {
        engine::log("%s: points \"%s\" are not two digits; no points and no winner", where.c_str(), points.c_str());
    }
    // Runs even when the points were unreadable, so cards and money are still updated.
    readRoundResult(m.getObject(3), where);
}

void BJLGameDelegate::applyAcceptedBet(double amount) { player_.setGold(player_.getGold() - amount); }
