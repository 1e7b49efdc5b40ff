/*
 * Appends a copy of each log entry under a mutex, because callbacks run on the writing threads.
 * Readers get copies made under the same lock, which stay valid while logging goes on.
 */
#include "engine/log/LogCapture.h"

#include "engine/log/PlatformLog.h"

namespace engine {

// An entry may arrive before the constructor returns; the mutex and the vector are declared
// earlier, so they already exist.
LogCapture::LogCapture()
    : subscription_(PlatformLog::SubscribeThreaded([this](const LogEntry& entry) {
          std::lock_guard lock(mutex_);
          entries_.push_back(entry);
      }))
{
}

std::vector<LogEntry> LogCapture::Entries() const
{
    std::lock_guard lock(mutex_);
    return entries_;
}

std::vector<std::string> LogCapture::Texts() const
{
    std::lock_guard lock(mutex_);
    std::vector<std::string> texts;
    texts.reserve(entries_.size());
    for (const auto& entry : entries_) {
        texts.push_back(entry.Text());
    }
    return texts;
}

void LogCapture::Clear()
{
    std::lock_guard lock(mutex_);
    entries_.clear();
}

} // namespace engine
