// The banker tables' delegate; included by the one source file of each game that instantiates it.
#pragma once

#include <algorithm>
#include <cmath>

#include "core/config/ChineseConfig.h"
#include "core/net/SocketServer.h"
#include "engine/base/Log.h"
#include "games/banker/BankerTableDelegate.h"
#include "resources/tostr.h"

template <class Game, class Room>
BankerTableDelegate<Game, Room>::BankerTableDelegate(IBankerSceneCallback* scene, IGameSessionCallback* session)
    : GameSessionDelegate(&relay_, gameSessionRulesOrDefaults(Game::kGameId, Game::kName)),
      scene_(scene),
      relay_(scene, session) {}

template <class Game, class Room>
void BankerTableDelegate<Game, Room>::resetGame() {
    player_.resetData();
    room_.resetData();
}

template <class Game, class Room>
void BankerTableDelegate<Game, Room>::resetData() {
    room_.resetData();
    player_.resetData();
}

template <class Game, class Room>
std::string BankerTableDelegate<Game, Room>::errorText(int code) {
    return ChineseConfig::getInstance()->getValueByName(Game::errorKey(code));
}

template <class Game, class Room>
bool BankerTableDelegate<Game, Room>::sendBuilt(NetMessage& message) {
    if (!SocketServer::sharedDelegate()->isConnected()) {
        engine::log("%s: message %u not sent: no connection", Game::kName, message.getMessageID());
        return false;
    }
    return sendMessage(message);
}

template <class Game, class Room>
bool BankerTableDelegate<Game, Room>::sendChipIn(int area, float amount) {
    NetMessage message;
    message.setMessageID(MsgChipIn);
    message.addObject(room_.getPaiJuHao().c_str());
    message.addObject(tostr(area).c_str());
    message.addObject(tostr(amount).c_str());
    return sendBuilt(message);
}

template <class Game, class Room>
bool BankerTableDelegate<Game, Room>::sendRequestBanker() {
    NetMessage message;
    message.setMessageID(MsgRequestBanker);
    return sendBuilt(message);
}

template <class Game, class Room>
bool BankerTableDelegate<Game, Room>::sendGetPlayerList() {
    NetMessage message;
    message.setMessageID(MsgPlayerList);
    return sendBuilt(message);
}

template <class Game, class Room>
std::string BankerTableDelegate<Game, Room>::reverseHistory(const std::string& wire) {
    constexpr size_t entry = size_t(Game::kHistoryEntry);
    const size_t entries = wire.size() / entry;
    std::string stored;
    stored.reserve(entries * entry);
    for (size_t i = entries; i-- > 0;) stored.append(wire, i * entry, entry);
    return stored;
}

template <class Game, class Room>
bool BankerTableDelegate<Game, Room>::admits(const NetMessage& m) {
    if (int(m.getMessageID()) != MsgBankerLogin) return true;
    const Place where(Game::kName, MsgBankerLogin);
    static const char* const kMoney[] = {"gold", "result total", "can-chip number"};
    static_assert(Game::kLoginFields - 3 <= 3, "a name for every money field of the login reply");
    if (!hasFields(m, unsigned(Game::kLoginFields), where)) return false;
    float amount = 0;
    for (int field = 3; field < Game::kLoginFields; ++field) {
        if (!readMoney(m, field, kMoney[field - 3], amount, where)) return false;
    }
    return true;
}

template <class Game, class Room>
void BankerTableDelegate<Game, Room>::onLoginReply(NetMessage& m) {
    resetGame();
    player_.setSerialNo(m.getObject(0));
    player_.setNickName(m.getObject(1));
    player_.setGold(banker::numberOf(m.getObject(3)));
    player_.setResultTotal(banker::numberOf(m.getObject(4)));
    onLoginExtra(m);
    scene_->onLogin();
}

template <class Game, class Room>
void BankerTableDelegate<Game, Room>::onGameMessage(NetMessage& message) {
    const int id = int(message.getMessageID());
    const Place where(Game::kName, id);
    switch (id) {
        case MsgBankerEnterRoom: onEnterRoom(message, where); break;
        case MsgRoundBegin: onRoundBegin(message, where); break;
        case MsgChipIn: onChipIn(message, where); break;
        case MsgBeginBet:
            room_.setSceneNow(BeginBet);
            room_.setRemainTimeNow(NetMessage::stringToInteger(message.getObject(0)));
            scene_->onBeginBet();
            break;
        case MsgChipAreaAdd: onChipCounts(message, where, 0); break;
        case MsgBetWillEnd: onChipCounts(message, where, BetWillEnd); break;
        case MsgRoundResult: onRoundResultMessage(message, where); break;
        case MsgRequestBanker: onRequestBanker(message); break;
        case MsgBankerList: onBankerList(message, where); break;
        case MsgLuziList:
            room_.setLuziStr(reverseHistory(message.getObject(0)));
            scene_->onUpdateLuziList();
            break;
        case MsgPlayerList: onPlayerList(message, true); break;
        case MsgPlayerListAdd: onPlayerList(message, false); break;
        default: break;  // 250 and every id of no meaning here
    }
}

template <class Game, class Room>
void BankerTableDelegate<Game, Room>::onEnterRoom(const NetMessage& m, const Place& where) {
    constexpr int history = Game::kRoomHistoryField;
    const int phase = NetMessage::stringToInteger(m.getObject(1));
    // Up to the history in every phase; the totals and counts while betting and at the result;
    // the round result at the result.
    int needed = history + 1;
    if (phase == BeginBet || phase == BetWillEnd) needed = history + 3;
    if (phase == GameResult) needed = history + 4;
    if (!hasFields(m, unsigned(needed), where)) return;
    if (phase == GameResult && !hasResultParts(m, history + 3, where)) return;

    room_.setIsConnectBack(NetMessage::stringToBool(m.getObject(0)));
    room_.setSceneNow(phase);
    room_.setRemainTimeNow(banker::integerOfFloatText(m.getObject(2)));
    room_.setPaiJuHao(m.getObject(3));
    readRoomParameters(m.getObject(4), where);
    readBankerRecord(m.getObject(5), where);
    room_.setIsChangeBanker(false);
    readCanBet(m.getObject(6), where);
    readAreaAmounts<float>(m.getObject(7), "own bets", "own bet", where,
                           [this](int area, float bet) { player_.setChipinValue(area, bet); });
    readRoomExtras(m, where);
    const std::string wire = m.getObject(history);
    room_.setLuziStr(reverseHistory(wire));
    room_.setLuziMaxLength(int(wire.size()) / Game::kHistoryEntry);
    if (phase == BeginBet || phase == BetWillEnd || phase == GameResult) {
        readAreaAmounts<double>(m.getObject(history + 1), "area totals", "area total", where,
                                [this](int area, double total) { room_.setAreaHasChipIn(area, total); });
        readChipCounts(m.getObject(history + 2), false, where);
    }
    if (phase == GameResult) readRoundResult(m.getObject(history + 3), where);
    scene_->onEnterRoom();
}

template <class Game, class Room>
void BankerTableDelegate<Game, Room>::onRoundBegin(const NetMessage& m, const Place& where) {
    room_.setSceneNow(GameBegin);
    room_.setRemainTimeNow(NetMessage::stringToInteger(m.getObject(0)));
    room_.setPaiJuHao(m.getObject(1));
    readRoomParameters(m.getObject(2), where);
    readBankerRecord(m.getObject(3), where);
    readCanBet(m.getObject(4), where);
    scene_->onGameBegin();
}

template <class Game, class Room>
void BankerTableDelegate<Game, Room>::onChipIn(const NetMessage& m, const Place& where) {
    const int code = NetMessage::stringToInteger(m.getObject(0));
    if (code != 1) {
        std::string text = betRefusalText(code);
        scene_->onWarning(text, false);
        return;
    }
    int area = 0;
    if (!hasFields(m, 3, where) || !readTableIndex(m.getObject(1), kAreas, "area", area, where)) return;
    double amount = 0;
    if (!readMoney(m, 2, "amount", amount, where)) return;
    if (amount < 0 || amount > 3.0e38) {
        engine::log("%s: amount \"%s\" is no bet; dropped", where.c_str(), m.getObject(2));
        return;
    }
    const double bet = double(player_.getChipinValue(area)) + amount;
    if (bet > 3.0e38) {
        engine::log("%s: the own bet on area %d would pass the largest amount; dropped", where.c_str(), area);
        return;
    }
    player_.setChipinValue(area, float(bet));
    applyAcceptedBet(amount);
    const int kind = room_.chipIndexOf(amount);
    if (kind >= 0) scene_->onBetResult(area, kind);
}

// 16 (phase 0: unchanged) and 17: the can-bet values in field 0, the increments in field 2.
template <class Game, class Room>
void BankerTableDelegate<Game, Room>::onChipCounts(const NetMessage& m, const Place& where, int phase) {
    if (!hasFields(m, 3, where)) return;
    if (phase != 0) room_.setSceneNow(phase);
    readCanBet(m.getObject(0), where);
    readChipCounts(m.getObject(2), true, where);
    if (phase == 0) {
        scene_->onUpdateChipAreaAdd();
    } else {
        scene_->onBetWillEnd();
    }
}

template <class Game, class Room>
void BankerTableDelegate<Game, Room>::onRoundResultMessage(const NetMessage& m, const Place& where) {
    if (!hasFields(m, unsigned(Game::kResultFields), where)) return;
    if (!hasResultParts(m, Game::kResultFields - 1, where)) return;
    room_.setSceneNow(GameResult);
    room_.setRemainTimeNow(NetMessage::stringToInteger(m.getObject(0)));
    room_.setBenjuLuziStr(m.getObject(1));
    onRoundResult(m, where);
    scene_->onGameResult();
}

template <class Game, class Room>
void BankerTableDelegate<Game, Room>::onRequestBanker(const NetMessage& m) {
    const int code = NetMessage::stringToInteger(m.getObject(0));
    if (code != 1) {
        std::string text = errorText(code);
        scene_->onWarning(text, false);
        return;
    }
    room_.setBankerList_NickName(player_.getNickName());
    room_.setBankerList_Coin(player_.getGold());
    scene_->onApplyBankerResult();
}

// A record of mode 1 is name,coins; of any other mode name,address (a missing address reads as
// empty, missing coins skip the record).
template <class Game, class Room>
void BankerTableDelegate<Game, Room>::onBankerList(const NetMessage& m, const Place& where) {
    const int mode = NetMessage::stringToInteger(m.getObject(0));
    room_.EmptyBankerList();
    const std::vector<std::string> records = splitWhole(m.getObject(1), ';');
    for (size_t i = 0; i < records.size(); ++i) {
        const std::vector<std::string> values = splitWhole(records[i], ',');
        if (values[0].empty()) continue;
        const std::string second = values.size() > 1 ? values[1] : std::string();
        if (mode == 1) {
            const Place place(where, "queue record", int(i));
            double coins = 0;
            if (!readMoney(FieldList(records[i].c_str(), ',', place), 1, "coins", coins, place)) continue;
            room_.setBankerList_NickName(values[0]);
            room_.setBankerList_Coin(coins);
        } else {
            room_.setBankerList_NickName(values[0]);
            room_.setBankerList_Address(second);
        }
    }
    scene_->onUpdateBankList(mode);
}

template <class Game, class Room>
void BankerTableDelegate<Game, Room>::onPlayerList(const NetMessage& m, bool replace) {
    const int code = NetMessage::stringToInteger(m.getObject(0));
    if (code != 1) {
        if (!replace) return;
        std::string text = errorText(NetMessage::stringToInteger(m.getObject(1)));  // the code stands in field 1
        scene_->onWarning(text, false);
        return;
    }
    if (replace) room_.EmptyPlayerList();
    appendPlayers(m.getObject(1));
    if (replace) {
        scene_->onUpDataPlayerList();
    } else {
        scene_->onUpDataPlayerListAdd();
    }
}

template <class Game, class Room>
void BankerTableDelegate<Game, Room>::appendPlayers(const char* text) {
    for (const std::string& record : splitWhole(text, ';')) {
        const std::vector<std::string> values = splitWhole(record, ',');
        if (values[0].empty()) continue;
        room_.setPlayerList_NickName(values[0]);
        room_.setPlayerList_Address(values.size() > 1 ? values[1] : std::string());
    }
}

// A record without the money parts at its end is no result: its message goes with it (the log
// line names the record).
template <class Game, class Room>
bool BankerTableDelegate<Game, Room>::hasResultParts(const NetMessage& m, int field, const Place& where) {
    const Place place(where, "round result in field", field);
    const FieldList parts(m.getObject(field), ';', place);
    constexpr int money = Game::kResultParts - 6;
    return hasParts(parts, Game::kResultParts, place) &&
           hasMoney(parts,
                    {{money, "banker win"}, {money + 1, "banker commission"}, {money + 2, "own win"},
                     {money + 3, "own commission"}, {money + 4, "gold"}, {money + 5, "result total"}},
                    place);
}

template <class Game, class Room>
template <class Number, class Store>
void BankerTableDelegate<Game, Room>::readAreaAmounts(const char* text, const char* list, const char* what,
                                                      const Place& where, Store store) {
    FieldList amounts(text, ',', where);
    const int n = boundedCount(amounts.size(), kAreas, list, where);
    Number amount = 0;
    for (int area = 0; area < n; ++area) {
        if (readMoney(amounts, area, what, amount, where)) store(area, amount);
    }
}

template <class Game, class Room>
void BankerTableDelegate<Game, Room>::readCanBet(const char* text, const Place& where) {
    FieldList values(text, ',', where);
    const int n = boundedCount(values.size(), Room::kCanBet, "can-bet values", where);
    for (int i = 0; i < n; ++i) room_.setCanChipValue(i, banker::numberOf(values.text(i)));
}

template <class Game, class Room>
void BankerTableDelegate<Game, Room>::readRoomParameters(const char* text, const Place& where) {
    constexpr int kParts = 14;
    FieldList parts(text, '#', where);
    if (parts.size() < kParts) {
        engine::log("%s: room parameters of %d parts where %d are read; kept as before", where.c_str(), parts.size(), kParts);
        return;
    }
    room_.setRoomName(parts.text(0));
    room_.setCommision(banker::floatOf(parts.text(1)));
    room_.setBetBottomPrice(banker::floatOf(parts.text(2)));
    room_.setEnterRoomBottomGold(banker::numberOf(parts.text(3)));
    room_.setKongxianTime(parts.integer(4));
    room_.setXiazhuTime(parts.integer(5));
    room_.setKaipaiTime(parts.integer(6));
    FieldList chips(parts.text(7), ',', where);
    const int n = boundedCount(chips.size(), kBankerChipKinds, "chip values", where);
    for (int kind = 0; kind < n; ++kind) room_.setChipsValue(kind, banker::floatOf(chips.text(kind)));
    room_.setJoinBankNeed(banker::numberOf(parts.text(8)));
    room_.setMaxCanBetTotal(banker::numberOf(parts.text(9)));
    room_.setMaxCanBetArea(banker::numberOf(parts.text(10)));
    room_.setMaxBankerTimes(parts.integer(11));
    room_.setApplyBankerTimeLimit(banker::floatOf(parts.text(12)));
    room_.setApplyPlayerListTimeLimit(banker::floatOf(parts.text(13)));
}

template <class Game, class Room>
void BankerTableDelegate<Game, Room>::readBankerRecord(const char* text, const Place& where) {
    constexpr int kParts = 4;
    FieldList parts(text, '#', where);
    if (parts.size() < kParts) {
        engine::log("%s: banker record of %d parts where %d are read; kept as before", where.c_str(), parts.size(), kParts);
        return;
    }
    double coins = 0, results = 0;
    if (!readMoney(parts, 1, "banker coins", coins, where) || !readMoney(parts, 3, "banker result", results, where)) {
        return;
    }
    std::string name = parts.text(0);
    if (name == kSystemBanker) name = ChineseConfig::getInstance()->getValueByName("bjl_system_is_banker");
    room_.setIsChangeBanker(name != room_.getBankerNickName());
    room_.setBankerNickName(name);
    room_.setBankerCoins(coins);
    room_.setBankerGameTimes(banker::integerOfFloatText(parts.text(2)));
    room_.setBankerResults(results);
}

template <class Game, class Room>
void BankerTableDelegate<Game, Room>::readChipCounts(const char* text, bool add, const Place& where) {
    FieldList records(text, ';', where);
    if (!add) {  // the counts replace the table's: what a record leaves out is 0
        for (int area = 0; area < kAreas; ++area) {
            for (int kind = 0; kind < kBankerChipKinds; ++kind) room_.setAreaChipNum(area, kind, 0);
        }
    }
    const int n = boundedCount(records.size(), kAreas, "chip count records", where);
    for (int area = 0; area < n; ++area) {
        const Place place(where, "chip count record", area);
        FieldList counts(records.text(area), ',', place);
        const int kinds = boundedCount(counts.size(), kBankerChipKinds, "counts", place);
        bool inRange = true;
        for (int kind = 0; kind < kinds; ++kind) {
            const int count = counts.integer(kind);
            if (count < 0 || count > kMaxAreaChipCount) inRange = false;
        }
        if (!inRange) {
            engine::log("%s: a count outside 0..%d; skipped", place.c_str(), kMaxAreaChipCount);
            continue;
        }
        for (int kind = 0; kind < kinds; ++kind) {
            const int count = counts.integer(kind);
            const int value = add ? std::min(kMaxAreaChipCount, room_.getAreaChipNum(area, kind) + count) : count;
            room_.setAreaChipNum(area, kind, value);
        }
    }
}
