#pragma once

namespace PVA::Core::Models {

// Marker: the control's children get no view facades of their own and are not sent to the
// desktop as children.
class IHasDynamicChildren {
public:
    virtual ~IHasDynamicChildren() = default;
};

} // namespace PVA::Core::Models
