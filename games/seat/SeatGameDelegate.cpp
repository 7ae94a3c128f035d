#include "games/seat/SeatGameDelegate.h"

#include "core/net/SocketServer.h"

void SeatGameDelegate::sendMessage(NetMessage& message) {
    SocketServer::sharedDelegate()->sendSocketData(message.getMessageData(), message.getLength());
}

void SeatGameDelegate::sendFields(int id, const char* const* fields, int count) {
    NetMessage message;
    message.setMessageID(uint32_t(id));
    for (int i = 0; i < count; ++i) message.addObject(fields[i]);
    if (message.createPackage()) sendMessage(message);
}

void SeatGameDelegate::sendContinue() {
    SocketServer* net = SocketServer::sharedDelegate();
    if (net->getSocketStatus() == SocketStatusConnected) {
        sendFields(ids_.continueGame);
    } else {
        net->connect();
    }
}

void SeatGameDelegate::sendCancelGroup() { sendFields(MsgCancelGroup); }
void SeatGameDelegate::sendExit() { sendFields(ids_.leave); }
void SeatGameDelegate::sendGameMarquee() { sendFields(MsgMarquee); }
void SeatGameDelegate::sendHeartPackage() { sendFields(MsgHeartbeat); }
