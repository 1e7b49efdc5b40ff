#pragma once

#include <memory>

namespace PVA::Core::Models {
class ControlModel;
} // namespace PVA::Core::Models

namespace PVA::Control::Dynamic {

class DynamicControlCluster;

// Lays a master's parent out again after one of the cluster's controls went away (the
// clipboard manager does this).
class IClipboardControlsSorter {
public:
    virtual ~IClipboardControlsSorter() = default;
    virtual void SortClipboardControls(const std::shared_ptr<PVA::Core::Models::ControlModel>& parent,
                                       const std::shared_ptr<PVA::Core::Models::ControlModel>& control,
                                       const std::shared_ptr<DynamicControlCluster>& cluster) = 0;
};

} // namespace PVA::Control::Dynamic
