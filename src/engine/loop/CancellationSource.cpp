/*
 * Owns the state its tokens share and cancels it directly or through a scheduler timer.
 */
#include "engine/loop/CancellationSource.h"

#include "engine/loop/CancellationState.h"

#include <stdexcept>
#include <utility>

namespace engine {

CancellationSource::CancellationSource() : state_(std::make_shared<detail::CancellationState>()) {}

bool CancellationSource::IsCancellationRequested() const { return state_->cancelled; }

void CancellationSource::Cancel(std::string reason)
{
    // A pending timeout has nothing left to do after this.
    timer_.Dispose();
    state_->Cancel(std::move(reason));
}

void CancellationSource::CancelAfter(Duration delay, TimeKind kind)
{
    Scheduler* scheduler = Scheduler::Current();
    if (!scheduler) {
        throw std::logic_error("CancellationSource::CancelAfter needs a current Scheduler");
    }
    timer_ = scheduler->After(
        delay,
        [weak = std::weak_ptr<detail::CancellationState>(state_)] {
            // The weak reference keeps a pending timer from extending the state's life. If Cancel
            // already ran, the state ignores this call and keeps the first reason.
            if (auto state = weak.lock()) {
                state->Cancel("timed out");
            }
        },
        kind);
}

} // namespace engine
