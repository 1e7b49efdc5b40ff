#pragma once

#include "runtime/dynamic/IClipboardControlsSorter.h"
#include "runtime/dynamic/IDynamicClusterLayout.h"

namespace PVA::Control::Dynamic {

// Lays a cluster's parent out on its own cell grid: rows of its inner width, from (1, 1). Also
// lays the parent out after one of its cluster's controls went away.
class DynamicClusterGridLayout final : public IDynamicClusterLayout, public IClipboardControlsSorter {
public:
    void SortClipboardControls(const std::shared_ptr<PVA::Core::Models::ControlModel>& parent,
                               const std::shared_ptr<PVA::Core::Models::ControlModel>& control,
                               const std::shared_ptr<DynamicControlCluster>& cluster) override;
    void AlignChildren(const std::shared_ptr<PVA::Core::Models::ControlModel>& parent) override;
    void RefreshScrollPanel(const std::shared_ptr<PVA::Core::Models::ControlModel>& parent) override;
};

} // namespace PVA::Control::Dynamic
