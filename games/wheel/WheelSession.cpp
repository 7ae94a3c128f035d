/*
 * Checks incoming messages against rules kept per message id and sends the stakes as one text
 * field. Admission tests the field count first, then the money, then the other numbers, and the
 * first failure drops the message.
 */
#include "games/wheel/WheelSession.h"

#include <cmath>
#include <utility>

#include "engine/base/Log.h"
#include "games/wheel/WheelRules.h"

namespace wheel {

namespace {
constexpr float kDefaultResultTime = 3.0f;
}  // namespace

// relay_ is built after the base, so the base constructor may keep its address but not use it.
// gameId must have session rules, since the result is dereferenced.
WheelDelegate::WheelDelegate(IWheelSceneCallback* scene, IGameSessionCallback* session, int gameId, const char* name,
                             std::vector<WheelMessageRule> rules)
    : GameSessionDelegate(&relay_, *gameSessionRules(gameId)),
      scene_(scene),
      relay_(scene, session),
      name_(name),
      rules_(std::move(rules)) {}

bool WheelDelegate::admits(const NetMessage& m) {
    const int id = int(m.getMessageID());
    if (!carriesOutcome(m)) return true;
    const MessagePlace where(name_, id);
    for (const WheelMessageRule& rule : rules_) {
        // The loop does not stop at a match, so two rows for one id must both pass; an id without
        // a row is admitted.
        if (rule.id != id) continue;
        if (m.getObjcetCount() < rule.fields) {
            engine::log("%s: %u fields where %u are read; dropped", where.c_str(), m.getObjcetCount(), rule.fields);
            return false;
        }
        // Money in single precision, so also finite as a double.
        float amount = 0;
        for (const MoneyAt& money : rule.money) {
            if (!readMoney(m, money.index, money.what, amount, where)) return false;
        }
        if (!hasFiniteNumbers(m, rule.numbers, where)) return false;
    }
    return true;
}

bool WheelDelegate::sendBet(const float* stakes, int count) {
    const std::string text = stakesText(stakes, count);
    NetMessage message;
    message.setMessageID(MsgBet);
    if (!message.addObject(text) || !message.createPackage()) {
        engine::log("%s: the stakes text of %zu bytes does not fit a message; not sent", name_, text.size());
        return false;
    }
    return sendMessage(message);
}

std::vector<WheelMessageRule> carAndRingMessageRules() {
    return {
        {MsgLogin, 6, {5}, {{1, "balance"}}},
        {MsgEnterRoom, 9, {2, 3, 5, 6, 8}, {}},
        {MsgBet, 5, {}, {{2, "stake total"}, {3, "result"}, {4, "balance"}}},
    };
}

// NaN fails both tests; infinity is above 0, so only isfinite sends it to the default.
float resultTimeOf(float seconds) { return std::isfinite(seconds) && seconds > 0 ? seconds : kDefaultResultTime; }

}  // namespace wheel
