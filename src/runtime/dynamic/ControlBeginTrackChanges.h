#pragma once

// A control began tracking changes (nothing raises it).

#include "foundation/events/EventBase.h"

#include <memory>

namespace PVA::Core::Models {
class ControlModel;
} // namespace PVA::Core::Models

namespace PVA::Control::Dynamic {

// A control began tracking changes.
class ControlBeginTrackChanges : public MerrowinLab::Events::EventBase<ControlBeginTrackChanges, std::shared_ptr<PVA::Core::Models::ControlModel>> {};

} // namespace PVA::Control::Dynamic
