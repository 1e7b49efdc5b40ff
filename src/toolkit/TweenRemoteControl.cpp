/*
 * Turns the end of one engine tween into callbacks on its handle. The tween's own end leads
 * through the callback set in Attach to Complete, a caller's Kill to the kill list. A kill shuts
 * out any later completion, while a completed handle can still be killed and then runs its kill
 * callbacks too.
 */
#include "toolkit/TweenRemoteControl.h"

#include "engine/scene/tween/Tween.h"

#include <utility>

namespace PVA::GUI {

TweenRemoteControl::TweenRemoteControl(std::function<void()> reset) : _id(_cachedId++), _reset(std::move(reset)) {}

void TweenRemoteControl::Attach(const std::shared_ptr<engine::Tween>& tween)
{
    _tween = tween;
    tween->OnComplete([self = shared_from_this()] { self->Complete(); });
}

ITweenRemoteControl& TweenRemoteControl::OnComplete(std::function<void()> callback)
{
    if (_completed && !_isKilled) {
        callback();
    } else {
        _onComplete.push_back(std::move(callback));
    }
    return *this;
}

ITweenRemoteControl& TweenRemoteControl::OnKill(std::function<void()> callback)
{
    if (_isKilled) {
        callback();
    } else {
        _onKill.push_back(std::move(callback));
    }
    return *this;
}

void TweenRemoteControl::Kill(bool reset)
{
    if (_isKilled) {
        return;
    }
    // Killing the tween drops its reference to this handle.
    const auto keep = shared_from_this();
    // Set before the tween or a callback is touched, so a nested Kill returns at once and a
    // completion from here on is ignored.
    _isKilled = true;
    if (auto tween = _tween.lock()) {
        tween->Kill(false);
    }
    if (reset) {
        _reset();
    }
    // The list is emptied before it runs, so no callback can change the vector being walked.
    Run(std::exchange(_onKill, {}));
}

void TweenRemoteControl::Complete()
{
    if (_isKilled || _completed) {
        return;
    }
    _completed = true;
    Run(std::exchange(_onComplete, {}));
}

void TweenRemoteControl::Run(const std::vector<std::function<void()>>& callbacks)
{
    for (const auto& callback : callbacks) {
        callback();
    }
}

} // namespace PVA::GUI
