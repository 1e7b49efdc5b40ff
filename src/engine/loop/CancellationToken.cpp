/*
 * Implements the shared cancellation state and the token's view of it; a token without state
 * reports no cancellation and registers nothing.
 */
#include "engine/loop/CancellationToken.h"

#include "engine/loop/CancellationState.h"
#include "engine/loop/TaskCancelled.h"
#include "engine/reactive/UnhandledErrors.h"

#include <utility>

namespace engine {

void detail::CancellationState::Cancel(std::string why)
{
    if (cancelled) {
        return;
    }
    // Set before the callbacks run, so that a nested Cancel returns early and a callback
    // registered meanwhile runs at once instead of joining the list.
    cancelled = true;
    reason = std::move(why);
    const std::string current = reason;
    callbacks.ForEach([&](const auto& callback) {
        try {
            callback(current);
        } catch (...) {
            UnhandledErrors::Report(std::current_exception(), "a cancellation callback");
        }
    });
    callbacks.Clear();
}

bool CancellationToken::IsCancellationRequested() const { return state_ && state_->cancelled; }

const std::string& CancellationToken::Reason() const
{
    // Static, because the returned reference must stay valid after the call.
    static const std::string none;
    return state_ ? state_->reason : none;
}

void CancellationToken::ThrowIfCancellationRequested() const
{
    if (IsCancellationRequested()) {
        throw TaskCancelled(state_->reason);
    }
}

Subscription CancellationToken::Register(Callback callback) const
{
    if (!state_) {
        return {};
    }
    if (state_->cancelled) {
        // An exception thrown here reaches the caller of Register; during Cancel it is reported
        // instead.
        callback(state_->reason);
        return {};
    }
    return state_->callbacks.Add(std::move(callback));
}

} // namespace engine
