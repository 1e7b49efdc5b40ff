#pragma once

#include "engine/loop/Clock.h"
#include "engine/loop/Task.h"
#include "engine/reactive/Disposable.h"
#include "network/NetworkDependencyType.h"

#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace PVA::Network {

// Lets the app wait for data the desktop sends later. A callback scheduled under a dependency
// runs at once when the data is there, else when the receiving side marks it complete. Main
// thread only: time-outs run on the engine's scheduler.
class NetworkDependencyManager {
public:
    // The time-out of the waits, a setting.
    static constexpr engine::Duration DefaultWaitTimeout = std::chrono::seconds(30);

    static bool IsDependencyLoaded(NetworkDependencyType dependency);
    // Runs the callback at once and gives false when loaded; else queues it and gives true.
    static bool ScheduleDependency(NetworkDependencyType dependency, std::function<void()> callback);
    // As above; a callback left waiting also starts a time-out that only logs when the dependency
    // is still not loaded by then. A new time-out of the same dependency replaces the earlier one.
    static bool ScheduleDependency(NetworkDependencyType dependency, int timeoutMilliseconds, std::function<void()> callback);
    // Marks it loaded and runs its waiting callbacks in the order they were scheduled.
    static void AddCompletedDependency(NetworkDependencyType dependency);

    // Finish on the first frame at which the dependencies are loaded (at once when they are), or
    // once WaitTimeout has passed, with an error log line. True when loaded.
    static engine::Task<bool> WaitForDependency(NetworkDependencyType dependency);
    static engine::Task<bool> WaitForDependencies(std::vector<NetworkDependencyType> dependencies);

    // Data loaded from one desktop does not hold for another: connecting to a desktop other than
    // the last one forgets what was loaded. Waiting callbacks stay queued for the new desktop.
    static void OnConnectingToDesktop(const std::string& desktopId);

    static engine::Duration WaitTimeout() { return waitTimeout_; }
    static void SetWaitTimeout(engine::Duration timeout) { waitTimeout_ = timeout; }

    // Forgets everything, queued callbacks too; when the app is torn down, and for tests.
    static void Reset();

private:
    static bool AllLoaded(const std::vector<NetworkDependencyType>& dependencies);

    static inline std::map<NetworkDependencyType, bool> _dependencies;
    static inline std::map<NetworkDependencyType, std::deque<std::function<void()>>> _observers;
    static inline std::map<NetworkDependencyType, engine::Subscription> _responseTimers;
    static inline std::string lastDesktopId_;
    static inline engine::Duration waitTimeout_ = DefaultWaitTimeout;
};

} // namespace PVA::Network
