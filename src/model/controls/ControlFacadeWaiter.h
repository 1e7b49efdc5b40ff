#pragma once

#include "engine/reactive/Disposable.h"

#include <functional>
#include <memory>

namespace PVA::Core::Models {
class ControlModel;
} // namespace PVA::Core::Models

namespace PVA::GUI {

// Calls back once a control has a live facade with a view, or ends silently after a time-out of
// scaled frame time. Checked at the end of each frame; calls back at most once. Main thread only.
class ControlFacadeWaiter {
public:
    ControlFacadeWaiter(const std::shared_ptr<Core::Models::ControlModel>& control, std::function<void()> callback, float timeoutSec);
    ~ControlFacadeWaiter() { Dispose(); }
    ControlFacadeWaiter(const ControlFacadeWaiter&) = delete;
    ControlFacadeWaiter& operator=(const ControlFacadeWaiter&) = delete;

    // The first call ends the wait; a wait ended before the facade exists never calls back.
    void Dispose();
    bool IsDisposed() const { return disposed_; }
    int Id() const { return id_; }

    static bool IsFacadeReady(const Core::Models::ControlModel& control);

private:
    static int NextId();
    void UpdateJob();

    // Weak: a control that goes away ends the wait.
    std::weak_ptr<Core::Models::ControlModel> control_;
    std::function<void()> callback_;
    float timeout_;
    int id_;
    float timer_ = 0;
    bool disposed_ = false;
    engine::Subscription updateJob_;
};

} // namespace PVA::GUI
