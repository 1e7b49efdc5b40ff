#pragma once

#include "foundation/utils/EnumTraits.h"

#include <array>
#include <cstdint>

namespace PVA::Core::Models {

// Category of a control preset.
enum class ControlPresetCategory : std::int32_t {
    None = 0,
    UserControl = 1,
    Desktop = 2,
    Clipboard = 3,
};

} // namespace PVA::Core::Models

template <>
struct MerrowinLab::EnumTraits<PVA::Core::Models::ControlPresetCategory> {
    static constexpr std::array<EnumMember<PVA::Core::Models::ControlPresetCategory>, 4> Members{{
        {PVA::Core::Models::ControlPresetCategory::None, "None"},
        {PVA::Core::Models::ControlPresetCategory::UserControl, "UserControl"},
        {PVA::Core::Models::ControlPresetCategory::Desktop, "Desktop"},
        {PVA::Core::Models::ControlPresetCategory::Clipboard, "Clipboard"},
    }};
};
