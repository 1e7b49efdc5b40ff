#pragma once

#include <memory>

namespace PVA::Core::Models {

class DynamicControlData;

// A control that may be filled from an item of desktop data.
class IDynamicControl {
public:
    virtual ~IDynamicControl() = default;
    virtual const std::shared_ptr<DynamicControlData>& DynamicData() const = 0;
};

} // namespace PVA::Core::Models
