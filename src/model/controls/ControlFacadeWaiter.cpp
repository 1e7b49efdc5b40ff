/*
 * Tests a control at the end of each frame until its facade has a view, then calls back. The
 * constructor either settles the matter at once or starts the job; UpdateJob adds up frame time
 * and ends the wait on success, on loss of the control or on time-out. The disposed flag marks all
 * these ends, so it alone does not tell whether the callback ran.
 */
#include "model/controls/ControlFacadeWaiter.h"

#include "engine/loop/Scheduler.h"
#include "model/contracts/IControlFacade.h"
#include "model/controls/ControlModel.h"

#include <chrono>

namespace PVA::GUI {

bool ControlFacadeWaiter::IsFacadeReady(const Core::Models::ControlModel& control)
{
    const auto& facade = control.Facade();
    return !control.IsDisposed() && facade && !facade->IsDisposed() && facade->HasView();
}

int ControlFacadeWaiter::NextId()
{
    static int next = 0;
    return next++;
}

ControlFacadeWaiter::ControlFacadeWaiter(const std::shared_ptr<Core::Models::ControlModel>& control, std::function<void()> callback,
                                         float timeoutSec)
    : control_(control), callback_(std::move(callback)), timeout_(timeoutSec), id_(NextId())
{
    // A control that is ready now needs no job. The flag is set first, so the waiter already
    // counts as ended while the callback runs.
    if (control && IsFacadeReady(*control)) {
        disposed_ = true;
        if (callback_) {
            std::exchange(callback_, nullptr)();
        }
        return;
    }
    auto* scheduler = engine::Scheduler::Current();
    // Without a control or a scheduler nothing could drive the wait, so it ends here and the
    // callback never runs.
    if (!control || scheduler == nullptr) {
        disposed_ = true;
        return;
    }
    // The job holds a plain pointer to this waiter, which is why the destructor must end the
    // subscription.
    updateJob_ = scheduler->EveryEndOfFrame([this] { UpdateJob(); });
}

void ControlFacadeWaiter::UpdateJob()
{
    const auto* scheduler = engine::Scheduler::Current();
    timer_ += scheduler ? std::chrono::duration<float>(scheduler->DeltaTime()).count() : 0;
    const auto control = control_.lock();
    if (!control || control->IsDisposed()) {
        Dispose();
        return;
    }
    // Tested before the time-out: with a limit of 10 s, a control found ready when the timer reads
    // 10.01 still gets its callback.
    if (IsFacadeReady(*control)) {
        // Ended before the call: the callback may drop the last owner of this waiter.
        auto callback = std::move(callback_);
        Dispose();
        if (callback) {
            callback();
        }
        return;
    }
    if (timer_ >= timeout_) {
        Dispose();
    }
}

void ControlFacadeWaiter::Dispose()
{
    if (disposed_) {
        return;
    }
    // Set before the callback is released, since destroying what it captured may lead back into
    // Dispose.
    disposed_ = true;
    callback_ = nullptr;
    updateJob_.Dispose();
}

} // namespace PVA::GUI
