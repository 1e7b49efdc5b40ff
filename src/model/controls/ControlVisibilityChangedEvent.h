#pragma once

// A control was shown or hidden.

#include "foundation/events/EventBase.h"

#include <memory>

namespace PVA::Core::Models {
class ControlModel;
} // namespace PVA::Core::Models

namespace PVA::Control {

// The payload of ControlVisibilityChangedEvent.
struct ControlVisibilityChangedEventData {
    std::shared_ptr<PVA::Core::Models::ControlModel> Control;
    bool Visible = false;

    ControlVisibilityChangedEventData() = default;
    ControlVisibilityChangedEventData(std::shared_ptr<PVA::Core::Models::ControlModel> control, bool visible) : Control(std::move(control)), Visible(std::move(visible)) {}
};

// A control's visibility changed.
class ControlVisibilityChangedEvent : public MerrowinLab::Events::EventBase<ControlVisibilityChangedEvent, ControlVisibilityChangedEventData> {
public:
    using Data = ControlVisibilityChangedEventData;
};

} // namespace PVA::Control
