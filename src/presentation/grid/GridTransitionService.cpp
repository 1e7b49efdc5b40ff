#include "presentation/grid/GridTransitionService.h"

#include <utility>

namespace PVA::GUI {

GridTransitionService::GridTransitionService(engine::Scheduler& scheduler, std::function<bool()> animate)
    : scheduler_(scheduler), animate_(std::move(animate))
{
    jobs_.reserve(20);
}

bool GridTransitionService::IsRunning(const std::string& gUid) const
{
    const auto it = jobs_.find(gUid);
    return it != jobs_.end() && it->second.running != nullptr;
}

void GridTransitionService::Enqueue(const std::string& gUid, std::unique_ptr<TweenJobData> job)
{
    Entry& entry = jobs_[gUid];
    if (!entry.running) {
        Run(gUid, entry, std::move(job));
        return;
    }
    // Taken out before their completions run: one may ask for another transition of this control
    // (which is replaced in turn), and the table may grow under them.
    while (!jobs_[gUid].waiting.empty()) {
        auto replaced = std::move(jobs_[gUid].waiting);
        jobs_[gUid].waiting.clear();
        for (const auto& waiting : replaced) {
            waiting->Complete();
        }
    }
    jobs_[gUid].waiting.push_back(std::move(job));
}

void GridTransitionService::Run(const std::string& gUid, Entry& entry, std::unique_ptr<TweenJobData> job)
{
    entry.running = std::move(job);
    entry.running->Start([this, gUid] { OnJobComplete(gUid); });
}

void GridTransitionService::OnJobComplete(const std::string& gUid)
{
    const auto it = jobs_.find(gUid);
    if (it == jobs_.end() || !it->second.running) {
        return;
    }
    // Still the running one while its completion runs, so a request from there waits its turn.
    it->second.running->Complete();
    Entry& entry = jobs_[gUid];
    // The job that called here goes at the end of this scope; it touches nothing after the call.
    const std::unique_ptr<TweenJobData> done = std::move(entry.running);
    if (entry.waiting.empty()) {
        return;
    }
    auto next = std::move(entry.waiting.front());
    entry.waiting.pop_front();
    Run(gUid, entry, std::move(next));
}

} // namespace PVA::GUI
