/*
 * Writes each entry to its stream and then hands it to the subscribers, both on the calling
 * thread. One process-wide state holds the enabled flag, the subscriber list, and separate mutexes
 * for the output and the list. Callbacks run with neither of those mutexes held by the notifying
 * code, only under their own subscriber's gate, and disposing takes that same gate to wait for a
 * running call.
 */
#include "engine/log/PlatformLog.h"

#include "engine/log/ColorTagRenderer.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <exception>
#include <memory>
#include <mutex>
#include <vector>

#include <unistd.h>

namespace engine {
namespace {

// The active flag is read and written only under the gate. Shared ownership keeps a subscriber
// alive while a snapshot in Notify still refers to it after its removal from the list.
struct Subscriber {
    explicit Subscriber(PlatformLog::Callback fn) : callback(std::move(fn)) {}
    PlatformLog::Callback callback;
    // Held while the callback runs; recursive so that a callback may log on its own thread.
    std::recursive_mutex gate;
    bool active = true;
};

struct State {
    std::atomic<bool> enabled{true};
    std::mutex outputMutex;
    std::mutex subscribersMutex;
    std::vector<std::shared_ptr<Subscriber>> subscribers;
    const bool stdoutIsTerminal = ::isatty(::fileno(stdout)) == 1;
    const bool stderrIsTerminal = ::isatty(::fileno(stderr)) == 1;
};

// Never destroyed: threads and static objects may still log while the process exits.
State& GetState()
{
    // A function-local static is initialised once even if several threads make their first log
    // call together.
    static State* state = new State();
    return *state;
}

void WriteLine(State& state, const LogEntry& entry)
{
    const bool toStderr = entry.level != LogLevel::Log;
    std::FILE* stream = toStderr ? stderr : stdout;
    const bool terminal = toStderr ? state.stderrIsTerminal : state.stdoutIsTerminal;
    std::string line = entry.Text();
    if (entry.level == LogLevel::Exception && !entry.stackTrace.empty()) {
        line += '\n';
        line += entry.stackTrace;
    }
    if (terminal) {
        line = ColorTagRenderer::ToAnsi(line);
    }
    line += '\n';
    // The line is complete before the lock is taken, with any stack trace and the newline in one
    // buffer, so the lock covers just the write and the flush.
    std::lock_guard lock(state.outputMutex);
    std::fwrite(line.data(), 1, line.size(), stream);
    std::fflush(stream);
}

void Notify(State& state, const LogEntry& entry)
{
    // Looping over a copy lets a callback subscribe, dispose or log without deadlocking on the
    // list mutex or invalidating the loop. A subscriber added meanwhile misses this entry.
    std::vector<std::shared_ptr<Subscriber>> snapshot;
    {
        std::lock_guard lock(state.subscribersMutex);
        snapshot = state.subscribers;
    }
    for (const auto& subscriber : snapshot) {
        std::lock_guard gate(subscriber->gate);
        // A subscriber disposed after the snapshot was taken is still in it and must be skipped
        // here.
        if (!subscriber->active) {
            continue;
        }
        try {
            subscriber->callback(entry);
        } catch (const std::exception& e) {
            // Not through the log: a failing callback must not feed itself.
            std::fprintf(stderr, "log callback failed: %s\n", e.what());
        } catch (...) {
            std::fprintf(stderr, "log callback failed\n");
        }
    }
}

} // namespace

void PlatformLog::Write(LogLevel level, std::string message)
{
    LogEntry entry;
    entry.level = level;
    entry.message = std::move(message);
    Write(entry);
}

void PlatformLog::Write(LogLevel level, std::string tag, std::string message)
{
    LogEntry entry;
    entry.level = level;
    // Assigning makes the tag present even when it is empty, so the text then starts with ": ".
    entry.tag = std::move(tag);
    entry.message = std::move(message);
    Write(entry);
}

void PlatformLog::WriteException(std::string type, std::string message, std::string stackTrace)
{
    LogEntry entry;
    entry.level = LogLevel::Exception;
    entry.exceptionType = std::move(type);
    entry.message = std::move(message);
    entry.stackTrace = std::move(stackTrace);
    Write(entry);
}

void PlatformLog::Write(const LogEntry& entry)
{
    State& state = GetState();
    // Read once per entry: an entry that gets past this point still reaches the subscribers if
    // logging is disabled meanwhile.
    if (!state.enabled.load()) {
        return;
    }
    WriteLine(state, entry);
    Notify(state, entry);
}

void PlatformLog::SetEnabled(bool enabled)
{
    GetState().enabled.store(enabled);
}

bool PlatformLog::IsEnabled()
{
    return GetState().enabled.load();
}

Subscription PlatformLog::SubscribeThreaded(Callback callback)
{
    auto subscriber = std::make_shared<Subscriber>(std::move(callback));
    State& state = GetState();
    {
        std::lock_guard lock(state.subscribersMutex);
        state.subscribers.push_back(subscriber);
    }
    // The weak reference means that a Subscription kept past a Reset does not keep the callback
    // alive.
    return Subscription([weak = std::weak_ptr<Subscriber>(subscriber)] {
        auto subscriber = weak.lock();
        if (!subscriber) {
            return;
        }
        {
            // Taking the gate waits for a call running on another thread. Since the gate is
            // recursive, a callback can also dispose its own subscription.
            std::lock_guard gate(subscriber->gate);
            subscriber->active = false;
        }
        State& state = GetState();
        std::lock_guard lock(state.subscribersMutex);
        std::erase(state.subscribers, subscriber);
    });
}

void PlatformLog::Reset()
{
    State& state = GetState();
    std::vector<std::shared_ptr<Subscriber>> dropped;
    {
        std::lock_guard lock(state.subscribersMutex);
        dropped.swap(state.subscribers);
    }
    // The gates are taken only after the list mutex is released. A callback holding its gate may
    // be waiting for that mutex in order to subscribe, and waiting for the gate with the mutex
    // held would deadlock.
    for (const auto& subscriber : dropped) {
        std::lock_guard gate(subscriber->gate);
        subscriber->active = false;
    }
    state.enabled.store(true);
}

} // namespace engine
