/*
 * Turns the seat games' leave steps and field lists into messages for the session base's
 * sendMessage; sendAmount formats its number and goes through sendFields.
 */
#include "games/seat/SeatGameDelegate.h"

#include <cstdio>

#include "engine/base/Log.h"

SeatGameDelegate::SeatGameDelegate(IGameSessionCallback* relay, int gameId)
    : GameSessionDelegate(relay, gameSessionRulesOrDefaults(gameId, "seat delegate")) {}

void SeatGameDelegate::sendCancelGroup() { sendMessage(SessionMsg::MsgCancelGroup); }

void SeatGameDelegate::sendExit() { sendMessage(getRules().leaveGameId); }

void SeatGameDelegate::sendFields(int id, std::initializer_list<const char*> fields) {
    NetMessage message;
    message.setMessageID(uint32_t(id));
    for (const char* field : fields) message.addObject(field);
    sendMessage(message);
}

void SeatGameDelegate::sendAmount(int id, float amount) {
    // The largest float needs 39 digits, with sign, point, two decimals and terminator 44
    // characters, so it fits.
    char text[64];
    std::snprintf(text, sizeof text, "%0.2f", double(amount));
    sendFields(id, {text});
}

bool SeatGameDelegate::hasFields(const NetMessage& m, unsigned count, const MessagePlace& where) {
    // The leading :: reaches the free function; without it this method would call itself
    // endlessly.
    return ::hasFields(m, count, where);
}
