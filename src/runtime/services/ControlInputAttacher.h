#pragma once

#include "engine/reactive/Disposable.h"
#include "runtime/services/ControlEventInputTrigger.h"

namespace PVA::GUI {
class ControlFacade;
} // namespace PVA::GUI

namespace PVA::GUI::Services {

// Gives each control facade its own input trigger, alive until the facade ends the subscription.
class ControlInputAttacher {
public:
    ControlInputAttacher(engine::Scheduler& scheduler, ControlEventInputTrigger::Settings settings)
        : scheduler_(scheduler), settings_(std::move(settings))
    {
    }

    engine::Subscription Attach(ControlFacade& facade) const;

private:
    engine::Scheduler& scheduler_;
    ControlEventInputTrigger::Settings settings_;
};

} // namespace PVA::GUI::Services
