#pragma once

#include "editor/services/ControlDropInterruptionType.h"

#include <memory>

namespace PVA::Core::Models {
class ControlModel;
} // namespace PVA::Core::Models

namespace PVA::Core::Services {

// The rules that refuse a drop of a dragged control onto the control under the finger.
class ControlDropInterruption {
public:
    using ControlPtr = std::shared_ptr<Models::ControlModel>;

    // True, with the reason, when the drop must be refused.
    bool IsNeedToInterrupt(const ControlPtr& control, const ControlPtr& gridUnder, ControlDropInterruptionType& type) const;
};

} // namespace PVA::Core::Services
