#pragma once

#include "engine/reactive/Disposable.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

class CancellationSource;

namespace detail {
struct CancellationState;
}

// The observing side of a CancellationSource. A default token is never cancelled. Main thread only.
class CancellationToken {
public:
    using Callback = std::function<void(const std::string& reason)>;

    CancellationToken() = default;

    bool IsCancellationRequested() const;
    bool CanBeCancelled() const { return static_cast<bool>(state_); }
    // The reason given to Cancel(); empty while not cancelled.
    const std::string& Reason() const;
    // Throws TaskCancelled when cancellation was requested.
    void ThrowIfCancellationRequested() const;
    // The callback runs once at cancellation, in registration order, or at once if cancellation
    // was already requested. Disposing the Subscription unregisters it.
    Subscription Register(Callback callback) const;

private:
    friend class CancellationSource;
    explicit CancellationToken(std::shared_ptr<detail::CancellationState> state) : state_(std::move(state)) {}

    std::shared_ptr<detail::CancellationState> state_;
};

} // namespace engine
