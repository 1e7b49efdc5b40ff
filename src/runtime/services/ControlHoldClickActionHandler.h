#pragma once

#include "engine/reactive/Disposable.h"

#include <functional>
#include <memory>

namespace engine {
class Scheduler;
} // namespace engine

namespace PVA::Core::Models {
class ControlModel;
} // namespace PVA::Core::Models

namespace PVA::GUI::Services {

// Hold-to-repeat: while a finger stays on a control with a Hold action, Hold is raised again and
// again, faster and faster. The timer is the main loop's, so at most one Hold is raised per frame.
class ControlHoldClickActionHandler {
public:
    // target: the control that is held, asked at each press (a part of a compound control is held as it).
    ControlHoldClickActionHandler(std::function<std::shared_ptr<Core::Models::ControlModel>()> target, engine::Scheduler& scheduler,
                                  std::function<bool()> isViewMode);

    bool IsNeedStartHold() const;
    void StartHold();
    void EndHold();
    int InvocationCount() const { return invocationCount_; }
    int CurrentDelay() const { return currentDelay_; }

private:
    void InvokeHoldClickAction();
    void UpdateDelay();
    void Schedule();

    std::function<std::shared_ptr<Core::Models::ControlModel>()> target_;
    // The control of the hold under way, fixed when it starts.
    std::shared_ptr<Core::Models::ControlModel> held_;
    engine::Scheduler& scheduler_;
    std::function<bool()> isViewMode_;
    engine::Subscription timer_;
    int invocationCount_ = 0;
    int currentDelay_ = 50;
    bool isDisposed_ = true;
};

} // namespace PVA::GUI::Services
