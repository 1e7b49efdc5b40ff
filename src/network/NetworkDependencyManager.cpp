#include "network/NetworkDependencyManager.h"

#include "engine/loop/Awaitables.h"
#include "engine/loop/Scheduler.h"
#include "foundation/logging/AppLogger.h"
#include "foundation/utils/EnumText.h"

#include <algorithm>

namespace PVA::Network {

using MerrowinLab::Utils::AppLogger;
using PVA::Core::Models::EnumText;

namespace {

std::string Names(const std::vector<NetworkDependencyType>& dependencies)
{
    std::string names;
    for (const auto dependency : dependencies) {
        names += (names.empty() ? "" : ", ") + EnumText(dependency);
    }
    return names;
}

} // namespace

bool NetworkDependencyManager::IsDependencyLoaded(NetworkDependencyType dependency)
{
    const auto it = _dependencies.find(dependency);
    return it != _dependencies.end() && it->second;
}

bool NetworkDependencyManager::ScheduleDependency(NetworkDependencyType dependency, std::function<void()> callback)
{
    if (IsDependencyLoaded(dependency)) {
        if (callback) {
            callback();
        }
        return false;
    }
    _dependencies[dependency] = false;
    auto& queue = _observers[dependency];
    if (callback) {
        queue.push_back(std::move(callback));
    }
    return true;
}

bool NetworkDependencyManager::ScheduleDependency(NetworkDependencyType dependency, int timeoutMilliseconds,
                                                  std::function<void()> callback)
{
    if (!ScheduleDependency(dependency, std::move(callback))) {
        return false;
    }
    auto* scheduler = engine::Scheduler::Current();
    if (scheduler == nullptr) {
        return true;
    }
    _responseTimers[dependency] = scheduler->After(
        std::chrono::milliseconds(timeoutMilliseconds),
        [dependency, timeoutMilliseconds] {
            if (!IsDependencyLoaded(dependency)) {
                AppLogger::PrintError("Error: Dependency " + EnumText(dependency) + " did not load within " +
                                      std::to_string(timeoutMilliseconds) + " milliseconds.");
            }
        },
        engine::TimeKind::Unscaled);
    return true;
}

void NetworkDependencyManager::AddCompletedDependency(NetworkDependencyType dependency)
{
    _dependencies[dependency] = true;
    _responseTimers.erase(dependency);
    const auto it = _observers.find(dependency);
    if (it == _observers.end()) {
        return;
    }
    // Taken one by one from the front: a callback may schedule more on this dependency (those run
    // at once) or on others, which can add map entries, so the queue is looked up again each time.
    while (true) {
        auto& queue = _observers[dependency];
        if (queue.empty()) {
            break;
        }
        auto callback = std::move(queue.front());
        queue.pop_front();
        if (callback) {
            callback();
        }
    }
}

engine::Task<bool> NetworkDependencyManager::WaitForDependency(NetworkDependencyType dependency)
{
    return WaitForDependencies({dependency});
}

engine::Task<bool> NetworkDependencyManager::WaitForDependencies(std::vector<NetworkDependencyType> dependencies)
{
    auto& scheduler = *engine::Scheduler::Current();
    const engine::Duration deadline = scheduler.Clock().Now() + waitTimeout_;
    co_await engine::WaitUntil([&scheduler, &dependencies, deadline] {
        return AllLoaded(dependencies) || scheduler.Clock().Now() >= deadline;
    });
    if (AllLoaded(dependencies)) {
        co_return true;
    }
    AppLogger::PrintError("Error: Dependencies " + Names(dependencies) + " did not load within " +
                          std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(waitTimeout_).count()) +
                          " milliseconds.");
    co_return false;
}

void NetworkDependencyManager::OnConnectingToDesktop(const std::string& desktopId)
{
    if (!lastDesktopId_.empty() && desktopId != lastDesktopId_) {
        _dependencies.clear();
        _responseTimers.clear();
    }
    lastDesktopId_ = desktopId;
}

void NetworkDependencyManager::Reset()
{
    _dependencies.clear();
    _observers.clear();
    _responseTimers.clear();
    lastDesktopId_.clear();
    waitTimeout_ = DefaultWaitTimeout;
}

bool NetworkDependencyManager::AllLoaded(const std::vector<NetworkDependencyType>& dependencies)
{
    return std::all_of(dependencies.begin(), dependencies.end(), IsDependencyLoaded);
}

} // namespace PVA::Network
