#pragma once

// A dynamic-control cluster was updated, cloned, emptied or disposed.

#include "foundation/events/EventBase.h"
#include "foundation/utils/EnumTraits.h"

#include <array>
#include <cstdint>
#include <memory>

namespace PVA::Control::Dynamic {
class DynamicControlCluster;
} // namespace PVA::Control::Dynamic

namespace PVA::Control::Dynamic {

// How a cluster changed.
enum class UpdateDynamicControlEventUpdateMode : std::int32_t {
    None = 0,
    Update = 1,
    Delete = 2,
};

// The payload of UpdateDynamicControlEvent.
struct UpdateDynamicControlEventSignalData {
    UpdateDynamicControlEventUpdateMode Mode{};
    std::shared_ptr<DynamicControlCluster> Cluster;

};

// A dynamic-control cluster changed.
class UpdateDynamicControlEvent : public MerrowinLab::Events::EventBase<UpdateDynamicControlEvent, UpdateDynamicControlEventSignalData> {
public:
    using SignalData = UpdateDynamicControlEventSignalData;
    using UpdateMode = UpdateDynamicControlEventUpdateMode;
};

} // namespace PVA::Control::Dynamic

template <>
struct MerrowinLab::EnumTraits<PVA::Control::Dynamic::UpdateDynamicControlEventUpdateMode> {
    static constexpr std::array<EnumMember<PVA::Control::Dynamic::UpdateDynamicControlEventUpdateMode>, 3> Members{{
        {PVA::Control::Dynamic::UpdateDynamicControlEventUpdateMode::None, "None"},
        {PVA::Control::Dynamic::UpdateDynamicControlEventUpdateMode::Update, "Update"},
        {PVA::Control::Dynamic::UpdateDynamicControlEventUpdateMode::Delete, "Delete"},
    }};
};
