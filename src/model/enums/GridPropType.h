#pragma once

#include "foundation/utils/EnumTraits.h"

#include <array>
#include <cstdint>

namespace PVA::Core::Models {

// Which grid aspect of a control changed.
enum class GridPropType : std::int32_t {
    None = 0,
    All = 1,
    Position = 2,
    InnerSize = 3,
    OuterSize = 4,
    Cells = 5,
    CellSize = 6,
    ScrollOrientation = 7,
};

} // namespace PVA::Core::Models

template <>
struct MerrowinLab::EnumTraits<PVA::Core::Models::GridPropType> {
    static constexpr std::array<EnumMember<PVA::Core::Models::GridPropType>, 8> Members{{
        {PVA::Core::Models::GridPropType::None, "None"},
        {PVA::Core::Models::GridPropType::All, "All"},
        {PVA::Core::Models::GridPropType::Position, "Position"},
        {PVA::Core::Models::GridPropType::InnerSize, "InnerSize"},
        {PVA::Core::Models::GridPropType::OuterSize, "OuterSize"},
        {PVA::Core::Models::GridPropType::Cells, "Cells"},
        {PVA::Core::Models::GridPropType::CellSize, "CellSize"},
        {PVA::Core::Models::GridPropType::ScrollOrientation, "ScrollOrientation"},
    }};
};
