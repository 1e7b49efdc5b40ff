#pragma once

// A control was copied from another one (nothing raises it).

#include "foundation/events/EventBase.h"

#include <memory>

namespace PVA::Core::Models {
class ControlModel;
} // namespace PVA::Core::Models

namespace PVA::Control::Dynamic {

// The payload of ControlCopiedFromAnotherControl.
struct ControlCopiedFromAnotherControlData {
    std::shared_ptr<PVA::Core::Models::ControlModel> Copy;
    std::shared_ptr<PVA::Core::Models::ControlModel> Original;
};

// A control was copied from another one.
class ControlCopiedFromAnotherControl : public MerrowinLab::Events::EventBase<ControlCopiedFromAnotherControl, ControlCopiedFromAnotherControlData> {
public:
    using Data = ControlCopiedFromAnotherControlData;
};

} // namespace PVA::Control::Dynamic
