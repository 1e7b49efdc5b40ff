#pragma once

#include "engine/container/Hooks.h"
#include "engine/reactive/Disposable.h"
#include "model/events/ControlEvents.h"
#include "runtime/repeat/ActionRepeater.h"
#include "runtime/repeat/ButtonAnimationService.h"

#include <memory>

namespace PVA::Network::Services {

// A user's tap on a control with repeat data starts repeating its tap at the control's interval,
// with the countdown overlay; the user's next tap on it stops the repeat. Repeats are not the
// user's: they are sent and never toggle the repeat. Main thread.
class ActionRepeatService final : public engine::IInitializable, public engine::IDisposable {
public:
    explicit ActionRepeatService(engine::Scheduler& scheduler);
    ~ActionRepeatService() override { Dispose(); }

    // Subscribes after the action road, so the road sees a stopping tap while its repeat still runs.
    void Initialize() override;
    void Dispose() override;

    bool IsRepeatRunning(const std::shared_ptr<Core::Models::ControlModel>& control) const { return repeater_.IsRepeatRunning(control); }
    std::shared_ptr<ActionRepeatData> StartRepeating(const std::shared_ptr<Core::Models::ControlModel>& control);
    void StopRepeating(const std::shared_ptr<Core::Models::ControlModel>& control);

private:
    void OnControlAction(const Core::Signals::ControlActionEventSignalData& data);
    void Repeat(ActionRepeatData& record);

    ButtonAnimationService animation_;
    ActionRepeater repeater_;
    engine::Subscription actions_;
};

} // namespace PVA::Network::Services
