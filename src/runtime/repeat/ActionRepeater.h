#pragma once

#include <functional>
#include <map>
#include <memory>

namespace engine {
class Scheduler;
} // namespace engine

namespace PVA::Core::Models {
class ControlModel;
} // namespace PVA::Core::Models

namespace PVA::Network::Services {

struct ActionRepeatData;

// At most one running repeat per control: each ticks on the main loop's timer at its interval until
// its time or cycle limit, the control's disposal, or a stop.
class ActionRepeater {
public:
    using RepeatAction = std::function<void(ActionRepeatData& record)>;

    ActionRepeater(engine::Scheduler& scheduler, RepeatAction action) : scheduler_(scheduler), action_(std::move(action)) {}

    std::shared_ptr<ActionRepeatData> StartRepeating(const std::shared_ptr<Core::Models::ControlModel>& control);
    void StopRepeating(const std::shared_ptr<Core::Models::ControlModel>& control);
    bool IsRepeatRunning(const std::shared_ptr<Core::Models::ControlModel>& control) const { return repeats_.contains(control); }
    void StopAll() { repeats_.clear(); }

private:
    void Tick(const std::shared_ptr<Core::Models::ControlModel>& control);

    engine::Scheduler& scheduler_;
    RepeatAction action_;
    std::map<std::shared_ptr<Core::Models::ControlModel>, std::shared_ptr<ActionRepeatData>> repeats_;
};

} // namespace PVA::Network::Services
