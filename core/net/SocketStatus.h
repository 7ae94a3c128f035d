// State of the game-server connection. The values are fixed: the games compare them as numbers.
#pragma once

enum SocketStatus {
    SocketStatusClosed = 0,         // at start, after close() and after the server dropped the link
    SocketStatusConnected = 1,      // the pending connect completed
    SocketStatusConnecting = 2,     // connect() started a connect
    SocketStatusTimedOut = 3,       // the connect was still pending after the time-out
    SocketStatusConnectFailed = 4,  // the connect failed, at once or later
};
