#pragma once

#include "engine/log/LogEntry.h"
#include "engine/reactive/Disposable.h"

#include <mutex>
#include <vector>

namespace engine {

// Records every entry written to the platform log while it lives, from any thread. For tests.
class LogCapture {
public:
    LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogEntry> Entries() const;
    std::vector<std::string> Texts() const;
    void Clear();

private:
    mutable std::mutex mutex_;
    std::vector<LogEntry> entries_;
    Subscription subscription_;  // last: ends before the entries go
};

} // namespace engine
