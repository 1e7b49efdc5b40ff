#pragma once

#include <functional>

namespace PVA::GUI {

// The handle of one running animation. Callbacks chain on the handle the factory returns.
class ITweenRemoteControl {
public:
    virtual ~ITweenRemoteControl() = default;
    // Unique during a run, counting up from 0 in creation order.
    virtual long Id() const = 0;
    // Runs when the animation reaches its end; at once when it has already ended, so that a
    // tween that ends inside the call that starts it still runs what its caller attaches.
    virtual ITweenRemoteControl& OnComplete(std::function<void()> callback) = 0;
    // Runs when the animation is killed; at once when it has been killed already.
    virtual ITweenRemoteControl& OnKill(std::function<void()> callback) = 0;
    // Stops the animation; with reset the value goes back to where it started (also after the
    // end), otherwise it stays where the animation left it. A second kill does nothing.
    virtual void Kill(bool reset) = 0;
    virtual bool Completed() const = 0;
};

} // namespace PVA::GUI
