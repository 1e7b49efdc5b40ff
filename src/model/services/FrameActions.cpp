#include "model/services/FrameActions.h"

#include "engine/loop/Scheduler.h"

#include <algorithm>

namespace PVA::Core::Models {

void FrameActions::NextFrame(std::function<void()> action)
{
    auto* scheduler = engine::Scheduler::Current();
    if (scheduler == nullptr) {
        action();
        return;
    }
    std::erase_if(pending_, [](const Pending& pending) { return *pending.Done; });
    auto done = std::make_shared<bool>(false);
    auto subscription = scheduler->NextFrame([done, action = std::move(action)] {
        *done = true;
        action();
    });
    pending_.push_back({std::move(subscription), std::move(done)});
}

void FrameActions::Cancel()
{
    auto pending = std::move(pending_);
    pending_.clear();
    for (auto& item : pending) {
        item.Subscription.Dispose();
    }
}

} // namespace PVA::Core::Models
