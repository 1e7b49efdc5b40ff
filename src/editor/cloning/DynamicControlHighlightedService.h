#pragma once

#include "editor/controllers/IDynamicControlHighlightedService.h"
#include "engine/reactive/Disposable.h"
#include "model/events/ControlEvents.h"

#include <memory>
#include <vector>

namespace PVA::Core::Controllers {

class ControlsStateController;

// Turns highlight requests into the control-level machine's switches between Default and the
// dynamic highlight, and keeps which controls are highlighted. Hiding a control clears the
// highlight of its cloneable controls only; showing it highlights them again. Main thread only.
class DynamicControlHighlightedService final : public IDynamicControlHighlightedService {
public:
    using Args = Signals::DynamicControlHighlightEventSignalData;

    explicit DynamicControlHighlightedService(ControlsStateController& states);

    void OnControlHighlighted(const Args& args);
    void OnControlVisibilityChanged(const std::shared_ptr<Models::ControlModel>& control, bool visible);
    bool IsControlHighlighted(const std::shared_ptr<Models::ControlModel>& control) const override;

private:
    ControlsStateController& states_;
    std::vector<std::shared_ptr<Models::ControlModel>> controls_;
    std::vector<engine::Subscription> subscriptions_;
};

} // namespace PVA::Core::Controllers
