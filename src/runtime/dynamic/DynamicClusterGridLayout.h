#pragma once

#include "runtime/dynamic/IDynamicClusterLayout.h"

namespace PVA::Control::Dynamic {

// Lays a cluster's parent out on its own cell grid: rows of its inner width, from (1, 1).
class DynamicClusterGridLayout final : public IDynamicClusterLayout {
public:
    void AlignChildren(const std::shared_ptr<PVA::Core::Models::ControlModel>& parent, const ChildFilter& filter = {}) override;
};

} // namespace PVA::Control::Dynamic
