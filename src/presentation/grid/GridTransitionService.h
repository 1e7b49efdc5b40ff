#pragma once

#include "presentation/grid/TweenJobData.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

namespace engine {
class Scheduler;
} // namespace engine

namespace PVA::GUI {

// The transitions of each control (by uid) one at a time: a request while one runs waits, and
// only the newest waits; a waiting job it replaces is completed at once, so its requester still
// hears of it. Main thread only.
class GridTransitionService {
public:
    GridTransitionService(const GridTransitionService&) = delete;
    GridTransitionService& operator=(const GridTransitionService&) = delete;

    // Called by a finishing job: completes it and starts the control's waiting job, if any.
    void OnJobComplete(const std::string& gUid);
    bool IsRunning(const std::string& gUid) const;

protected:
    // `animate`: whether requests are animated now; otherwise they apply at once.
    GridTransitionService(engine::Scheduler& scheduler, std::function<bool()> animate);
    ~GridTransitionService() = default;

    bool Animate() const { return animate_ && animate_(); }
    engine::Scheduler& Scheduler() const { return scheduler_; }
    void Enqueue(const std::string& gUid, std::unique_ptr<TweenJobData> job);

private:
    struct Entry {
        std::unique_ptr<TweenJobData> running;
        std::deque<std::unique_ptr<TweenJobData>> waiting;
    };

    void Run(const std::string& gUid, Entry& entry, std::unique_ptr<TweenJobData> job);

    engine::Scheduler& scheduler_;
    std::function<bool()> animate_;
    std::unordered_map<std::string, Entry> jobs_;
};

} // namespace PVA::GUI
