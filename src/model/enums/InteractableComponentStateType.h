/*
 * Defines four exclusive interaction states and pairs them with their names in an EnumTraits
 * table, which is kept next to the enum so that both change together.
 */
#pragma once

#include "foundation/utils/EnumTraits.h"

#include <array>
#include <cstdint>

namespace PVA::GUI {

// The interaction state of a themed element.
enum class InteractableComponentStateType : std::int32_t {
    Enabled = 0,
    Active = 1,
    Disabled = 2,
    Selected = 3,
};

} // namespace PVA::GUI

template <>
struct MerrowinLab::EnumTraits<PVA::GUI::InteractableComponentStateType> {
    // The size is spelled out, so a fifth state needs it raised as well; an extra row alone does
    // not compile.
    static constexpr std::array<EnumMember<PVA::GUI::InteractableComponentStateType>, 4> Members{{
        {PVA::GUI::InteractableComponentStateType::Enabled, "Enabled"},
        {PVA::GUI::InteractableComponentStateType::Active, "Active"},
        {PVA::GUI::InteractableComponentStateType::Disabled, "Disabled"},
        {PVA::GUI::InteractableComponentStateType::Selected, "Selected"},
    }};
};
