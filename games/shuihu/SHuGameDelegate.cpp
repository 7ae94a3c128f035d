/*
 * Translates between the server's text fields and the game's records. The handlers that change
 * records first read a message into local variables, then write the records and call the scene
 * last, so a dropped message leaves the records as they were and the scene finds them complete.
 * The login reply is checked in admits() and stored in onLoginReply(); the game's other replies go
 * through onGameMessage() to a handler of their own. Balance, held win and remaining draws live in
 * player_, which the spin, bonus and double-up handlers share.
 */
#include "games/shuihu/SHuGameDelegate.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <limits>

#include "core/config/ChineseConfig.h"
#include "engine/base/Log.h"
#include "games/shuihu/ShuihuRandom.h"
#include "lobby/PlatformInfo.h"

using namespace ShuihuMsg;
using namespace ShuihuSlotConfig;

namespace {

constexpr int kDice = 2;
constexpr int kDieFaces = 6;
constexpr int kResults = 3;

// A win: money (readMoney, in single precision) not below 0; false with a log line.
bool readWin(const NetMessage& m, int field, const char* what, float& value, const MessagePlace& where) {
    // Read into a local first, so value changes only when the field is accepted.
    float read = 0;
    if (!readMoney(m, field, what, read, where)) return false;
    if (read < 0) {
        engine::log("%s: %s %s below 0; dropped", where.c_str(), what, m.getObject(field));
        return false;
    }
    value = read;
    return true;
}

// A draw count; a negative one reads as 0.
int readDraws(const char* text, const MessagePlace& where) {
    const int draws = NetMessage::stringToInteger(text);
    if (draws >= 0) return draws;
    engine::log("%s: draw count %d read as 0", where.c_str(), draws);
    return 0;
}

// Exactly `count` "," values, each in low to high.
bool readValues(const char* text, int count, int low, int high, const char* what, int* values,
                const MessagePlace& where) {
    FieldList items(text, ',', where);
    if (items.size() != count) {
        engine::log("%s: %d %s where %d are read; dropped", where.c_str(), items.size(), what, count);
        return false;
    }
    // Values are stored as they pass, so a failure can leave the array partly filled: dice "4,7"
    // store the 4 and then fail on the 7. Callers therefore pass a local array and use it only
    // after true.
    for (int i = 0; i < count; ++i) {
        // Tested apart from the range because 0 is a valid symbol: an empty item that converted to
        // 0 would pass the range check.
        if (*items.text(i) == '\0') {
            engine::log("%s: %s %d is empty; dropped", where.c_str(), what, i);
            return false;
        }
        const int v = items.integer(i);
        if (v < low || v > high) {
            engine::log("%s: %s %d outside %d..%d; dropped", where.c_str(), what, v, low, high);
            return false;
        }
        values[i] = v;
    }
    return true;
}

}  // namespace

void SHuGameDelegate::SessionReports::onWarning(std::string& text, bool fatal) {
    if (fatal) {
        scene->onWarningAndExit(text);
    } else {
        scene->onWarning(text);
    }
}

void SHuGameDelegate::SessionReports::onGameMarquee(std::string& text, int passes) { scene->onGameMarquee(text, passes); }

// The base class is built before the members, so it receives the address of a relay_ that does not
// exist yet; it may keep the pointer but must not call through it while constructing. reports_ has
// to stay declared before relay_, as members are built in the order of their declaration.
SHuGameDelegate::SHuGameDelegate(IShuihuSceneCallback* scene, IGameSessionCallback* session)
    : GameSessionDelegate(&relay_, gameSessionRulesOrDefaults(GAME_SHUIHU, "shuihu delegate")),
      reports_{scene},
      relay_(&reports_, session),
      scene_(scene) {
    calculator_.InitSlotTables();
    // Seeding comes before the first grid, since a grid made earlier could not depend on the time.
    ShuihuRandom::seed(unsigned(std::time(nullptr)));
    calculator_.CreateNoWinResult();
}

// --- senders ----------------------------------------------------------------------------------

void SHuGameDelegate::sendChangeScene(const std::string& name) {
    NetMessage m;
    m.setMessageID(MsgSceneChange);
    m.addObject(name.c_str());
    sendMessage(m);
}

void SHuGameDelegate::sendBetShuihu(int betPerLine) {
    NetMessage m;
    m.setMessageID(MsgBet);
    m.addObject(std::to_string(betPerLine).c_str());
    m.addObject("9");
    sendMessage(m);
}

void SHuGameDelegate::sendBetMali() { sendMessage(MsgBonusDraw); }

void SHuGameDelegate::sendBetBibei(float stake, int choice) {
    char text[512];
    // "%f" writes six decimals, so a stake of 2.5 goes out as "2.500000". Even the largest float
    // needs fewer than 50 characters, so the buffer holds any stake whole.
    std::snprintf(text, sizeof text, "%f", double(stake));
    NetMessage m;
    m.setMessageID(MsgDoubleUp);
    m.addObject(text);
    m.addObject(std::to_string(choice).c_str());
    sendMessage(m);
}

void SHuGameDelegate::sendRank() { sendMessage(MsgSlotRank); }

void SHuGameDelegate::sendExit() { sendMessage(MsgLeaveGame); }

// --- received ---------------------------------------------------------------------------------

bool SHuGameDelegate::admits(const NetMessage& m) {
    // Other messages pass unchecked here, because their own handlers test their fields.
    if (m.getMessageID() != MsgLogin) return true;
    const Place where(kName, int(m.getMessageID()));
    double gold = 0;
    // The balance is read only to learn whether it is valid; the value is thrown away and
    // onLoginReply() converts the field again.
    return hasFields(m, 6, where) && readMoney(m, 1, "balance", gold, where);
}

// Relies on admits() for the six fields, so the highest index read here, 5, is present.
void SHuGameDelegate::onLoginReply(NetMessage& m) {
    const double gold = NetMessage::stringToDouble(m.getObject(1));  // checked by admits
    player_.setPlayerID(NetMessage::stringToInteger(m.getObject(0)));
    player_.setPlayerGold(gold);
    player_.setLoginGold(gold);
    room_.setRoomName(m.getObject(4));
    room_.setCommision(NetMessage::stringToFloat(m.getObject(5)));
    scene_->onLoginSuccess();
}

void SHuGameDelegate::onGameMessage(NetMessage& message) {
    const int id = int(message.getMessageID());
    const Place where(kName, id);
    switch (id) {
        case MsgEnterRoom: onEnterRoom(message, where); break;
        case MsgSceneChange: onSceneChange(message, where); break;
        case MsgBet: onSpin(message, where); break;
        case MsgBonusDraw: onBonusDraw(message, where); break;
        case MsgBonusTimes: onBonusTimes(message, where); break;
        case MsgDoubleUp: onDoubleUp(message, where); break;
        case MsgSlotRank: onRank(message, where); break;
        case MsgPrizeNotice: onPrizeNotice(message, where); break;
        // An id without a case is ignored without a log line.
        default: break;
    }
}

void SHuGameDelegate::onEnterRoom(const NetMessage& m, const Place& where) {
    if (!hasFields(m, 3, where)) return;
    const float dizhu = NetMessage::stringToFloat(m.getObject(2));
    // Checked before anything is stored, because the credit below is divided by the stake's
    // hundredths and a stake under one hundredth would make that divisor 0.
    if (!ShuihuMoney::isCountable(dizhu)) {
        engine::log("%s: base stake \"%s\" is not finite or holds no whole hundredth; dropped", where.c_str(),
                    m.getObject(2));
        return;
    }
    room_.setRoomID(NetMessage::stringToInteger(m.getObject(0)));
    room_.setRoomName(m.getObject(1));
    room_.setRoomDizhu(dizhu);
    player_.setDizhu(dizhu);
    // This message brings no balance, so the credit is counted from the gold already in the
    // player's record, which the login reply sets. Gold 250 at a stake of 0.5 gives 25000 / 50 =
    // 500 credits.
    player_.setCredit(player_.getPlayerGold() * 100 / ShuihuMoney::hundredths(dizhu));
    scene_->onEnterRoom();
}

void SHuGameDelegate::onSceneChange(const NetMessage& m, const Place& where) {
    double gold = 0;
    if (!hasFields(m, 2, where) || !readMoney(m, 1, "balance", gold, where)) return;
    room_.setSceneName(m.getObject(0));
    player_.setCreditWP(gold);
    scene_->onChangeScene();
}

// Reads grid, win, balance and draw count in the order of their fields. After false some outputs
// may already be written, so onSpin() passes locals and copies them only after true.
bool SHuGameDelegate::readSpin(const NetMessage& m, const Place& where, int* grid, float& win, double& gold,
                               int& draws) {
    if (!hasFields(m, 4, where)) return false;
    if (!readValues(m.getObject(0), kCells, 0, kSymbolCount - 1, "symbols", grid, where)) return false;
    if (!readWin(m, 1, "win", win, where)) return false;
    if (!readMoney(m, 2, "balance", gold, where)) return false;
    draws = readDraws(m.getObject(3), where);
    return true;
}

void SHuGameDelegate::onSpin(const NetMessage& m, const Place& where) {
    int grid[kCells] = {};
    float win = 0;
    double gold = 0;
    int draws = 0;
    if (!readSpin(m, where, grid, win, gold, draws)) {
        scene_->onShuihuResultDropped();
        return;
    }
    for (int i = 0; i < kCells; ++i) calculator_.setSpinResult(i, grid[i]);
    // A spin starts a new held win by replacing the old amount; bonus draws then add to it.
    player_.setThisRoundIncome(win);
    player_.setCreditWP(gold);
    player_.setMaliTimes(draws);
    // Needs the whole grid, so it runs after the loop has stored every cell, and before the scene
    // is told, so that the result is ready when the scene asks for it.
    calculator_.CalculatorSlotResult();
    scene_->onShuihuResult();
}

void SHuGameDelegate::onBonusDraw(const NetMessage& m, const Place& where) {
    int icons[kBonusIcons] = {};
    int stop = 0;
    float win = 0;
    float total = 0;
    double gold = 0;
    // The tests run left to right and stop at the first failure, so the field count has to come
    // first: the later readers take fields 0 to 5 for granted.
    if (!hasFields(m, 7, where) || !readValues(m.getObject(0), kBonusIcons, 0, kSymbolCount - 1, "icons", icons, where) ||
        !readTableIndex(m.getObject(2), kLamps, "stop lamp", stop, where) ||
        !readWin(m, 3, "draw win", win, where) || !readMoney(m, 4, "bonus total", total, where) ||
        !readMoney(m, 5, "balance", gold, where)) {
        return;
    }
    // Two finite amounts can still add up to more than a float holds: 3e38 + 1e38 becomes
    // infinite. The sum is therefore tested before any record changes. In the normal case a held
    // 20 and a draw win of 5 give 25.
    const float held = player_.getThisRoundIncome() + win;
    if (!std::isfinite(held)) {
        engine::log("%s: the held win with the draw's %s is out of range; dropped", where.c_str(), m.getObject(3));
        return;
    }
    for (int i = 0; i < kBonusIcons; ++i) mali_.setDataIcon(i, icons[i]);
    mali_.setMaliStopCode(NetMessage::stringToInteger(m.getObject(1)));
    mali_.setMaliStopPosition(stop);
    mali_.setWinGold(win);
    mali_.setTotalwinGold(total);
    player_.setThisRoundIncome(held);
    player_.setCreditWP(gold);
    // Reading the count cannot fail, since a negative one becomes 0, so it needs no place among
    // the tests above. It must be stored before the scene is called:
    // MaliLayer::afterGetDataFromServer() takes the number of draws left from this record.
    player_.setMaliTimes(readDraws(m.getObject(6), where));
    scene_->onMaliResult();
}

void SHuGameDelegate::onBonusTimes(const NetMessage& m, const Place& where) {
    if (!hasFields(m, 1, where)) return;
    player_.setMaliTimes(readDraws(m.getObject(0), where));
    scene_->onMaliTimes();
}

void SHuGameDelegate::onDoubleUp(const NetMessage& m, const Place& where) {
    int dice[kDice] = {};
    int result = 0;
    float held = 0;
    double gold = 0;
    if (!hasFields(m, 4, where) || !readValues(m.getObject(0), kDice, 1, kDieFaces, "dice", dice, where) ||
        !readTableIndex(m.getObject(1), kResults, "result", result, where) ||
        !readWin(m, 2, "held win", held, where) || !readMoney(m, 3, "balance", gold, where)) {
        return;
    }
    bibei_.setDiceValue(0, dice[0]);
    bibei_.setDiceValue(1, dice[1]);
    bibei_.setResult(result);
    // The reply carries the held win itself, so it replaces the stored amount instead of being
    // added as in onBonusDraw().
    player_.setThisRoundIncome(held);
    player_.setCreditWP(gold);
    player_.setBetOdds(1.0f);
    scene_->onBibeiResult();
}

void SHuGameDelegate::onRank(const NetMessage& m, const Place& where) {
    if (!hasFields(m, 1, where)) return;
    // Three parallel lists: entry i of each belongs to the same record, so every record that is
    // kept must push exactly one text to each.
    std::vector<std::string> nicks, golds, times;
    const std::string list = m.getObject(0);
    // An empty list is a valid answer; the ranking then opens with no entries.
    if (!list.empty()) {
        const std::vector<std::string> records = splitWhole(list, ';');
        for (size_t i = 0; i < records.size(); ++i) {
            if (records[i].empty()) continue;  // the list's closing ";"
            // Taken as received: a part past the end reads as empty.
            std::vector<std::string> parts = splitWhole(records[i], '#');
            // The record is padded before parts[1] and parts[2] are read: "a#500" has two parts
            // and gets an empty time. The entry is kept, so the lists stay equally long.
            if (parts.size() < 3) {
                engine::log("%s, record %zu: %zu parts where 3 are read; the rest shown empty", where.c_str(), i,
                            parts.size());
                parts.resize(3);
            }
            nicks.push_back(parts[0]);
            golds.push_back(parts[1]);
            std::string time = rankTime(parts[2].c_str());
            // Logged only when there was a text to convert; a missing time was already reported
            // above or was sent empty.
            if (time.empty() && !parts[2].empty()) {
                engine::log("%s, record %zu: time \"%s\" does not convert", where.c_str(), i, parts[2].c_str());
            }
            times.push_back(std::move(time));
        }
    }
    scene_->openRank(nicks, golds, times);
}

void SHuGameDelegate::onPrizeNotice(const NetMessage& m, const Place& where) {
    if (!hasFields(m, 4, where)) return;
    // Field 1 is the winner's id; a notice about this player's own prize is not shown.
    if (NetMessage::stringToInteger(m.getObject(1)) == player_.getPlayerID()) return;
    const std::string format = ChineseConfig::getInstance()->getValueByName("Shuihu_prize");
    // The placeholders take field 2, then field 0, then field 3, which is not the order in the
    // message.
    scene_->onWarning(fillPrize(format, m.getObject(2), m.getObject(0), m.getObject(3)));
}

std::string SHuGameDelegate::fillPrize(const std::string& format, const std::string& a, const std::string& b,
                                       const std::string& c) {
    const std::string* texts[] = {&a, &b, &c};
    std::string out;
    size_t used = 0;
    size_t start = 0;
    for (;;) {
        // Only the format is searched, never the text put in, so a "%s" inside a received name
        // stays as it is. With "%s won %s" and the texts x, 5 and y the result is "x won 5", and y
        // is dropped.
        const size_t at = used < 3 ? format.find("%s", start) : std::string::npos;
        if (at == std::string::npos) {
            // start is at most the format's length, where append adds nothing, so a format that
            // ends in a placeholder works too.
            out.append(format, start, std::string::npos);
            return out;
        }
        out.append(format, start, at - start);
        out += *texts[used++];
        start = at + 2;
    }
}

std::string SHuGameDelegate::rankTime(const char* text) {
    char* end = nullptr;
    // strtod stops at the first character that does not fit, so "1700abc" reads as 1700; only a
    // text with no number at its start leaves end at text.
    const double seconds = std::strtod(text, &end);
    using Limits = std::numeric_limits<std::time_t>;
    // Converting a double outside time_t's range is undefined, so the range is tested first. The
    // upper test is >= because a 64-bit maximum rounds up to 2^63 as a double, a value time_t
    // itself cannot hold.
    if (end == text || !std::isfinite(seconds) || seconds < double(Limits::min()) || seconds >= double(Limits::max())) {
        return "";
    }
    const std::time_t when = std::time_t(seconds);
    std::tm local{};
    if (!localtime_r(&when, &local)) return "";
    char out[64];
    // tm_year counts from 1900 and tm_mon from 0, so 124 and 0 print as 2024-1. Month and day are
    // not padded, hour and minute are: "2024-1-5 09:03".
    std::snprintf(out, sizeof out, "%d-%d-%d %02d:%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                  local.tm_hour, local.tm_min);
    return out;
}
