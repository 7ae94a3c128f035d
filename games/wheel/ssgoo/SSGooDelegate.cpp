/*
 * Turns the server's replies into the shared SSGooData and then tells the scene, and sends stakes
 * and guesses as text in money. A reply reaches the handlers here after the base has held it to
 * fruitRules; a handler checks what is left, stores the values and calls the scene last, so that
 * the scene reads a finished record. The login leaves a balance in money, and entering a room
 * brings the rate that turns it into units, so the login has to come first. Later wins and double
 * limits are converted with that same exact rate.
 */
#include "games/wheel/ssgoo/SSGooDelegate.h"

#include <cmath>
#include <vector>

#include "core/config/ChineseConfig.h"
#include "engine/base/Log.h"
#include "games/session/SessionFields.h"
#include "games/wheel/WheelRules.h"
#include "lobby/PlatformInfo.h"

namespace SSGoo {

namespace {

// Each rule gives the message, the least number of fields, the fields that must hold finite
// numbers, and the money fields with the name they go by. The indexes count from 0 and must stay
// in step with the handlers below.
std::vector<wheel::WheelMessageRule> fruitRules() {
    return {
        {wheel::MsgLogin, 6, {5}, {{1, "balance"}}},
        {wheel::MsgEnterRoom, 11, {2, 3, 5, 6, 9}, {{10, "jackpot"}}},
        // and a win for every lit lamp (onBetReply)
        {wheel::MsgBet, 9, {}, {{4, "stake total"}, {5, "result"}, {6, "balance"}, {8, "largest double"}}},
        {SSGooDelegate::MsgGuess, 8, {},
         {{3, "stake"}, {4, "result"}, {5, "balance"}, {6, "win"}, {7, "largest double"}}},
        {SSGooDelegate::MsgJackpot, 1, {}, {{0, "jackpot"}}},
    };
}

// Both ends are allowed. The table hands the stored draw straight to guessRun, so onGuessReply has
// to stop other values.
constexpr int kMinDraw = 1;
constexpr int kMaxDraw = 13;

}  // namespace

SSGooDelegate::SSGooDelegate(ISSGooSceneCallback* scene, IGameSessionCallback* session)
    : WheelDelegate(scene, session, GAME_SSGOO, kName, fruitRules()), fruit_(scene) {}

bool SSGooDelegate::sendBet() {
    float stakes[kAreaCount];
    for (int a = 0; a < kAreaCount; ++a) stakes[a] = data_.getBetGold(a) * float(data_.getBetBeiShu()) * data_.getRate();
    return WheelDelegate::sendBet(stakes, kAreaCount);
}

// The stake is money, not units, and is narrowed to float before it becomes text. The caller moves
// on to the guess state only when this returns true.
bool SSGooDelegate::sendCaiDaXiao(double stake, int side) {
    NetMessage message;
    message.setMessageID(MsgGuess);
    message.addObject(wheel::stakeText(float(stake)));
    message.addObject(std::to_string(side));
    return sendMessage(message);
}

// Codes -1 to -6 have their own text; any other code, 0 included, gets the general one.
std::string SSGooDelegate::wrongText(int code) {
    const char* key = "SSGoo_Wrong_9";
    switch (code) {
        case -1: key = "SSGoo_Wrong_1"; break;
        case -2: key = "SSGoo_Wrong_2"; break;
        case -3: key = "SSGoo_Wrong_3"; break;
        case -4: key = "SSGoo_Wrong_4"; break;
        case -5: key = "SSGoo_Wrong_5"; break;
        case -6: key = "SSGoo_Wrong_6"; break;
        default: break;
    }
    return ChineseConfig::getInstance()->getValueByName(key);
}

void SSGooDelegate::wrongBetALert(int code) {
    std::string text = wrongText(code);
    fruit_->onSystemMessage(text);
}

// Checked by the frame: 6 fields; field 3 is not read; nothing is reset.
void SSGooDelegate::onLoginReply(NetMessage& m) {
    data_.setUserId(m.getObject(0));
    // Stays in money here, since the rate is not known before onEnterRoom.
    data_.setUserGold(doubleOf(m, 1));
    data_.setUserName(m.getObject(2));
    data_.setRoomName(m.getObject(4));
    data_.setCommision(floatOf(m, 5));
    fruit_->onLoginSuccess();
}

void SSGooDelegate::onGameMessage(NetMessage& m) {
    switch (int(m.getMessageID())) {
        case wheel::MsgEnterRoom: onEnterRoom(m); break;
        case wheel::MsgBet: onBetReply(m); break;
        case MsgGuess: onGuessReply(m); break;
        case MsgJackpot:
            // The jackpot is kept in money as received; it is not divided by the rate.
            data_.setCaiChi(float(doubleOf(m, 0)));
            fruit_->onGetCaichi();
            break;
        default: break;
    }
}

// Checked by the frame: 11 fields; fields 4 and 8 are not read. A rate that is not above 0
// divides nothing: the room is dropped.
void SSGooDelegate::onEnterRoom(const NetMessage& m) {
    const double rate = doubleOf(m, 2);
    // Written as "not above 0" so that NaN is caught too. The second test catches a rate such as
    // 1e-50, which is positive as a double but 0 as a float, and the float rate divides the limits
    // in SSGooData.
    if (!(rate > 0) || !(float(rate) > 0)) {
        engine::log("%s message 5: rate %g is not above 0; dropped", kName, rate);
        return;
    }
    data_.setRoomId(m.getObject(0));
    data_.setRoomName(m.getObject(1));
    data_.setExactRate(rate);
    data_.setBetLimitTime(floatOf(m, 3));
    data_.setMaxTotalBet(floatOf(m, 5));
    data_.setMaxSimpleBet(floatOf(m, 6));
    data_.setShowLuziNum(float(integerOf(m, 7)));
    data_.setGetCaichiSpace(floatOf(m, 9));
    data_.setCaiChi(floatOf(m, 10));
    // Takes the balance left by the login: 25.5 at a rate of 0.1 gives 255 units.
    data_.setUseAbleUserGold(unitsOfBalance(data_.getUserGold(), rate));
    data_.setGameState(STATE_BET);
    fruit_->onEnterRoom();
}

// Expects the new balance to be stored already, since the units are worked out from it. The state
// is set after the reset, so it is the betting state whatever the reset leaves.
void SSGooDelegate::settleWithoutRun() {
    data_.setUseAbleUserGold(unitsOfBalance(data_.getUserGold(), data_.getExactRate()));
    data_.reset();
    data_.setGameState(STATE_BET);
    fruit_->onRoundSettled();
}

// An accepted reply is checked by the frame: 9 fields. A round that runs pays a win on every lamp
// it lights: a lit lamp without its win drops the reply, since a missing win is not 0.
void SSGooDelegate::onBetReply(const NetMessage& m) {
    const MessagePlace where(kName, wheel::MsgBet);
    // A refused reply is not held to the nine fields, so it is dealt with before any outcome field
    // is read.
    if (!isAccepted(m)) {
        wrongBetALert(integerOf(m, 1));
        data_.setGameState(STATE_BET);  // the presses are kept
        fruit_->onBetRefused();
        return;
    }
    // All checks that can drop the reply come before the first store, so a dropped reply leaves
    // the earlier record whole.
    const FieldList wins(m.getObject(7), ',', where);
    for (int i = 0; i < wins.size(); ++i) {
        if (!std::isfinite(NetMessage::stringToDouble(wins.text(i)))) {
            engine::log("%s: win %d is not a finite number; dropped", where.c_str(), i);
            return;
        }
    }
    const int bonusType = integerOf(m, 2);
    const FieldList lamps(m.getObject(3), ',', where);
    std::vector<int> lit;
    bool runnable = lamps.size() <= kLampCount;
    for (int i = 0; runnable && i < lamps.size(); ++i) {
        const int lamp = clampedInt(NetMessage::stringToDouble(lamps.text(i)));
        // The value 99 passes as a lamp only together with bonus type 99. One bad lamp ends the
        // loop and rules out the run, but does not drop the reply.
        const bool allowed = (lamp >= 0 && lamp < kLampCount) || (lamp == kAllLamps && bonusType == kAllLamps);
        if (!allowed) runnable = false;
        lit.push_back(lamp);
    }
    const int stop = integerOf(m, 1);
    // A stop of -1 means a plain round, whose stop lamp is then field 3. Stop -1 with field 3 "7"
    // stops at 7 without a bonus; stop 9 with field 3 "3,15" stops at 9 and has a bonus with lamps
    // 3 and 15.
    const int at = stop == -1 ? integerOf(m, 3) : stop;
    runnable = runnable && at >= 0 && at < kLampCount;
    // Skipped when the round cannot run, because its wins are not paid out lamp by lamp. Lamps
    // "3,15" with the single win "40" end here at index 1.
    for (int i = 0; runnable && i < int(lit.size()); ++i) {
        if (i < wins.size() && *wins.text(i) != '\0') continue;
        engine::log("%s: the win of lit lamp %d is missing; dropped", where.c_str(), i);
        return;
    }
    const double rate = data_.getExactRate();
    // From here on the reply is stored even when it cannot run, because settleWithoutRun needs its
    // balance.
    data_.litPositions().clear();
    data_.winUnits().clear();
    data_.setBonusType(bonusType);
    data_.setCurrentBetGold(floatOf(m, 4));
    data_.setShuying(floatOf(m, 5));
    data_.setUserGold(double(floatOf(m, 6)));
    data_.setCaiDaxiaoMaxNum(float(roundedUnits(doubleOf(m, 8), rate)));
    data_.setIconPositon(at);
    data_.setIsBonusTime(stop != -1);
    if (!runnable) {
        engine::log("%s: a stop lamp %d or a lit lamp outside 0..23; the round is settled without a run", where.c_str(), at);
        settleWithoutRun();
        return;
    }
    for (size_t i = 0; i < lit.size(); ++i) {
        data_.litPositions().push_back(lit[i]);
        // Win i belongs to lit lamp i, and walkTo relies on the shared index. Wins beyond the last
        // lit lamp are ignored.
        data_.winUnits().push_back(roundedUnits(double(NetMessage::stringToFloat(wins.text(int(i)))), rate));
    }
    fruit_->onResult();
}

// An accepted reply is checked by the frame: 8 fields.
void SSGooDelegate::onGuessReply(const NetMessage& m) {
    if (!isAccepted(m)) {
        wrongBetALert(integerOf(m, 1));
        data_.setGameState(STATE_WIN);  // the win is kept
        fruit_->onBetRefused();
        return;
    }
    const int draw = integerOf(m, 2);
    // Nothing of the reply is stored yet, so the win from before the guess still stands. The state
    // must go back as well, since no button of the table acts in the guess state.
    if (draw < kMinDraw || draw > kMaxDraw) {
        engine::log("%s message 11: drawn number %d outside %d..%d; dropped", kName, draw, kMinDraw, kMaxDraw);
        data_.setGameState(STATE_WIN);
        fruit_->onBetRefused();
        return;
    }
    const double rate = data_.getExactRate();
    data_.setCaiDaxiaoDXH(integerOf(m, 1));
    data_.setCaiDaxiaoDianShu(draw);
    data_.setCurrentBetGold(floatOf(m, 3));
    data_.setShuying(floatOf(m, 4));
    data_.setUserGold(double(floatOf(m, 5)));
    // The win after the guess replaces the pending one, in units. The result below is derived from
    // it and from the field stored above: a win of 0 is lost, 80 with field 1 equal to 3 is the
    // three result, 80 with 1 is a plain win.
    data_.setTouzhu(float(roundedUnits(doubleOf(m, 6), rate)));
    data_.setCaiDaxiaoResult(data_.getTouzhu() <= 0 ? GUESS_LOST : (data_.getCaiDaxiaoDXH() == 3 ? GUESS_WON_THREE : GUESS_WON));
    data_.setCaiDaxiaoMaxNum(float(roundedUnits(doubleOf(m, 7), rate)));
    fruit_->onCaiDaxiaoResult();
}

}  // namespace SSGoo
