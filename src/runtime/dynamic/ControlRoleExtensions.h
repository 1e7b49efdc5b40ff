/*
 * Two compile-time tests of a control's role, each true for exactly one value of the enum.
 */
#pragma once

#include "model/enums/ControlRole.h"

namespace PVA::Control::Dynamic {

class ControlRoleExtensions {
public:
    static constexpr bool IsMaster(ControlRole role) { return role == ControlRole::Master; }
    static constexpr bool IsSlave(ControlRole role) { return role == ControlRole::Slave; }
};

} // namespace PVA::Control::Dynamic
