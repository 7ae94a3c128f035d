// The receiver of the game-server connection's events; each game's delegate implements it.
// Every call comes on the main thread, from inside SocketServer::connect(), SocketServer::close()
// or the connection's per-frame poll, and the delegate may call connect(), close() and
// sendSocketData() from inside any of them.
#pragma once

#include "core/net/NetMessage.h"
#include "core/net/SocketStatus.h"

class INetDelegate {
public:
    // One received message; it lives only during the call.
    virtual void onMessageReceived(NetMessage& message) = 0;
    // The pending connect completed (status 1).
    virtual void onConnected() = 0;
    // The connect was still pending after the time-out (status 3).
    virtual void onConnectTimeout() = 0;
    // The connection ended: the peer closed it, a read failed, or close() was called (status 0).
    virtual void onDisconnected() = 0;
    // The connect failed; the status passed is always 4.
    virtual void onExceptionCaught(SocketStatus status) = 0;

protected:
    // The connection only borrows its delegate and never deletes it; the game deletes its own
    // delegate through its own type, so the interface adds no virtual destructor.
    ~INetDelegate() = default;
};
