// Small socket helpers of the fakes, all on 127.0.0.1 and all non-blocking. They return -1 on
// failure and never throw.
#pragma once

namespace gcfake {

// A listening TCP socket on 127.0.0.1:port (0 for a free port) with SO_REUSEADDR, so a fake can
// listen on its port again right after closing it.
int openLoopbackListener(int port, int backlog);
// The local port of a bound socket, in host order (0 on failure).
int localPort(int fd);
// The next pending connection, non-blocking with TCP_NODELAY, so every write goes out at once.
int acceptLoopback(int listenFd);
// A non-blocking socket whose connect to 127.0.0.1:port has been started (it may still be in
// progress when this returns).
int startLoopbackConnect(int port);
enum class ConnectState { Completed, Failed, Pending };
// Waits up to timeoutMs for a started connect to complete or fail.
ConnectState awaitConnect(int fd, int timeoutMs);

}  // namespace gcfake
