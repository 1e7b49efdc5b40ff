#pragma once

#include "engine/loop/CancellationToken.h"
#include "engine/loop/Clock.h"
#include "engine/loop/Scheduler.h"
#include "engine/reactive/Disposable.h"

#include <memory>
#include <string>

namespace engine {

// Requests cancellation of the work that holds its tokens. Destroying the source does not cancel.
// Main thread only.
class CancellationSource {
public:
    CancellationSource();
    CancellationSource(const CancellationSource&) = delete;
    CancellationSource& operator=(const CancellationSource&) = delete;

    CancellationToken Token() const { return CancellationToken(state_); }
    bool IsCancellationRequested() const;

    // The first call wins; the registered callbacks run at once, in registration order. An
    // exception from one is reported through UnhandledErrors and the others still run.
    void Cancel(std::string reason = "cancelled");
    // Cancels after the delay on the current scheduler; a later call replaces the earlier one.
    void CancelAfter(Duration delay, TimeKind kind = TimeKind::Unscaled);

private:
    std::shared_ptr<detail::CancellationState> state_;
    Subscription timer_;
};

} // namespace engine
