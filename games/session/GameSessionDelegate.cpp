/*
 * Handles the part of a game connection that the tables share, steered by a row of rules. An
 * incoming message passes admits(), updates the round-over flag, goes to the session callback or
 * to a hook for the derived class, and last may start, feed or stop the heartbeat. Outgoing
 * messages are packed in one place, sendMessage(). A lost link becomes a fatal warning, except
 * after a settlement when the rules keep the round-over flag.
 */
#include "games/session/GameSessionDelegate.h"

#include <algorithm>

#include "core/config/ChineseConfig.h"
#include "core/net/SocketServer.h"
#include "engine/base/Log.h"
#include "lobby/PlatformInfo.h"

using namespace SessionMsg;

// The scene pointer is used without a null check, so it must be valid whenever a message or a
// socket event arrives.
GameSessionDelegate::GameSessionDelegate(IGameSessionCallback* scene, const GameSessionRules& rules)
    : session_(scene), rules_(rules) {}

GameSessionDelegate::~GameSessionDelegate() = default;

void GameSessionDelegate::onMessageReceived(NetMessage& message) {
    if (!admits(message)) return;
    const int id = int(message.getMessageID());
    // Set before the dispatch, so handlers already see the new state.
    if (rules_.hasRoundOverFlag) {
        if (id == MsgLogin || id == MsgTableReset) roundOver_ = false;
        if (id == rules_.settlementId) roundOver_ = true;
    }
    switch (id) {
        case MsgWarning:
            session_->onSessionWarning(message.getObject(0), false);
            // Warnings and the marquee return here and skip the heartbeat rules; login and game
            // messages break and reach them.
            return;
        case MsgWarningAndExit:
            session_->onSessionWarning(message.getObject(0), true);
            return;
        case MsgMarquee:
            // With the rule off the message is dropped, not handed to onGameMessage().
            if (rules_.showsMarquee) {
                std::string text;
                int passes = 0;
                parseMarquee(message.getObject(0), text, passes);
                session_->onSessionMarquee(text, passes);
            }
            return;
        case MsgLogin:
            onLoginReply(message);
            if (rules_.requestsMarquee) sendGameMarquee();
            break;
        default:
            onGameMessage(message);
            break;
    }
    applyHeartbeatRules(id);
}

// One id may match several rules. The stop comes last, so a settlement that also starts the
// heartbeat leaves it stopped.
void GameSessionDelegate::applyHeartbeatRules(int id) {
    for (const HeartbeatStart& start : rules_.heartbeatStarts) {
        if (start.messageId == id) session_->startHeartBeat(start.beatsAtOnce);
    }
    const auto& singles = rules_.heartbeatSingles;
    if (std::find(singles.begin(), singles.end(), id) != singles.end()) sendHeartPackage();
    if (rules_.heartbeatStopsAtSettlement && id == rules_.settlementId) session_->stopHeartBeat();
}

bool GameSessionDelegate::admits(const NetMessage&) { return true; }

void GameSessionDelegate::onLoginReply(NetMessage&) {}

void GameSessionDelegate::onGameMessage(NetMessage&) {}

void GameSessionDelegate::onConnected() { sendLogin(); }

void GameSessionDelegate::onConnectTimeout() { lostLink("Connect_Timeout"); }

void GameSessionDelegate::onDisconnected() {
    if (rules_.hasRoundOverFlag && roundOver_) return;  // the continue step reconnects
    lostLink("Disconnect");
}

void GameSessionDelegate::onExceptionCaught(SocketStatus) { lostLink("Connect_Error"); }

void GameSessionDelegate::lostLink(const char* key) {
    session_->onSessionWarning(ChineseConfig::getInstance()->getValueByName(key), true);
}

void GameSessionDelegate::sendLogin() {
    auto* info = PlatformInfo::getInstance();
    NetMessage message;
    message.setMessageID(MsgLogin);
    message.addObject(info->getRoomID());
    message.addObject(info->getAccount());
    message.addObject(info->getSerialID());
    sendMessage(message);
}

void GameSessionDelegate::sendHeartPackage() { sendMessage(MsgHeartbeat); }

void GameSessionDelegate::sendGameMarquee() { sendMessage(MsgMarquee); }

// After a settlement the link may have dropped silently. Then this only reconnects: onConnected()
// sends the login, not the continue message, and the login reply clears roundOver_. A continueId
// of 0 means the game has no such message.
void GameSessionDelegate::sendContinue() {
    if (rules_.continueId == 0) return;
    auto* socket = SocketServer::sharedDelegate();
    if (socket->getSocketStatus() == SocketStatusConnected) {
        sendMessage(rules_.continueId);
    } else {
        socket->connect();
    }
}

void GameSessionDelegate::sendLeaveMessages() {
    for (int id : rules_.leaveMessages) sendMessage(id);
}

void GameSessionDelegate::sendMessage(int id) {
    NetMessage message;
    message.setMessageID(uint32_t(id));
    sendMessage(message);
}

// The package must be built before its data and length are read. True means it was handed to the
// socket, not that it arrived.
bool GameSessionDelegate::sendMessage(NetMessage& message) {
    if (!message.createPackage()) {
        engine::log("message %u not sent: it cannot be built", message.getMessageID());
        return false;
    }
    SocketServer::sharedDelegate()->sendSocketData(message.getMessageData(), message.getLength());
    return true;
}

// The last '#' separates the text from the count, so the text may hold others: "a#b#3" gives "a#b"
// and 3. Without a '#' the whole field is text and passes is 0.
void GameSessionDelegate::parseMarquee(const std::string& field, std::string& text, int& passes) {
    const size_t hash = field.rfind('#');
    if (hash == std::string::npos) {
        text = field;
        passes = 0;
        return;
    }
    text = field.substr(0, hash);
    passes = NetMessage::stringToInteger(field.c_str() + hash + 1);
}
