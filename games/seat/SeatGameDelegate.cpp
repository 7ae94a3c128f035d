#include "games/seat/SeatGameDelegate.h"

#include "lobby/PlatformInfo.h"

SeatGameDelegate::SeatGameDelegate(IGameSessionCallback* relay, int gameId)
    : GameSessionDelegate(relay, *gameSessionRules(gameId)) {}

void SeatGameDelegate::sendCancelGroup() { sendMessage(SessionMsg::MsgCancelGroup); }

void SeatGameDelegate::sendExit() {
    sendMessage(getRules().gameId == GAME_TEXAS ? SessionMsg::MsgTexasLeaveGame : SessionMsg::MsgLeaveGame);
}

void SeatGameDelegate::sendFields(int id, std::initializer_list<const char*> fields) {
    NetMessage message;
    message.setMessageID(uint32_t(id));
    for (const char* field : fields) message.addObject(field);
    sendMessage(message);
}
