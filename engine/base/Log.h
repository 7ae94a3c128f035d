// The engine's log: plain formatted lines without levels. Lines go to standard error unless a test
// has installed a sink that captures them.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

// Writes one line (printf-style format). A trailing newline is not needed.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

using LogSink = std::function<void(const std::string& line)>;

// Replaces the sink; an empty function restores standard error. Returns the sink it replaced.
LogSink setLogSink(LogSink sink);

// Captures every log line for as long as it lives (tests use it to look for or rule out lines).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(const std::string& fragment) const;
    std::string joined() const;
    void clear() { lines_.clear(); }

private:
    std::vector<std::string> lines_;
    LogSink previous_;
};

}  // namespace engine
