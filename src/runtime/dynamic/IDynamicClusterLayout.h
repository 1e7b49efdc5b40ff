#pragma once

#include <functional>
#include <memory>

namespace PVA::Core::Models {
class ControlModel;
} // namespace PVA::Core::Models

namespace PVA::Control::Dynamic {

// How a master's parent is laid out again after its cluster's copies changed.
class IDynamicClusterLayout {
public:
    virtual ~IDynamicClusterLayout() = default;
    using ChildFilter = std::function<bool(const PVA::Core::Models::ControlModel&)>;

    // Places the parent's visible children that pass the filter (all when none) cell after cell
    // from the first cell, ordered by item number in the direction of the parent's
    // DynamicOrderChildByIdAscending.
    virtual void AlignChildren(const std::shared_ptr<PVA::Core::Models::ControlModel>& parent, const ChildFilter& filter = {}) = 0;
};

} // namespace PVA::Control::Dynamic
