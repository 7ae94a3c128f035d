#include "games/seat/SeatGameDelegate.h"

#include "engine/base/Log.h"

namespace {
// The game's row; the defaults of a row (no leave messages, no heartbeat starts), with a log line,
// for a game without one.
const GameSessionRules& rulesOf(int gameId) {
    static const GameSessionRules none;
    if (const GameSessionRules* rules = gameSessionRules(gameId)) return *rules;
    engine::log("seat delegate: game %d has no session rules", gameId);
    return none;
}
}  // namespace

SeatGameDelegate::SeatGameDelegate(IGameSessionCallback* relay, int gameId)
    : GameSessionDelegate(relay, rulesOf(gameId)) {}

void SeatGameDelegate::sendCancelGroup() { sendMessage(SessionMsg::MsgCancelGroup); }

void SeatGameDelegate::sendExit() { sendMessage(getRules().leaveGameId); }

void SeatGameDelegate::sendFields(int id, std::initializer_list<const char*> fields) {
    NetMessage message;
    message.setMessageID(uint32_t(id));
    for (const char* field : fields) message.addObject(field);
    sendMessage(message);
}

bool SeatGameDelegate::hasFields(const NetMessage& m, unsigned count, const MessagePlace& where) {
    return hasFieldCount(m, count, where);
}
