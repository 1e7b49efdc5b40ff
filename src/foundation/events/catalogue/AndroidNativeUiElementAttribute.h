/*
 * Names the property of a system bar that a change request addresses, with a text for each value.
 */
#pragma once

#include "foundation/utils/EnumTraits.h"

#include <array>
#include <cstdint>

namespace PVA::Core {

// What to change on a system bar.
enum class AndroidNativeUiElementAttribute : std::int32_t {
    // Zero, so a ChangeNativeAndroidUiEvent payload with Attribute left unset holds None.
    None = 0,
    Visibility = 1,
    Color = 2,
};

} // namespace PVA::Core

template <>
struct MerrowinLab::EnumTraits<PVA::Core::AndroidNativeUiElementAttribute> {
    static constexpr std::array<EnumMember<PVA::Core::AndroidNativeUiElementAttribute>, 3> Members{{
        {PVA::Core::AndroidNativeUiElementAttribute::None, "None"},
        {PVA::Core::AndroidNativeUiElementAttribute::Visibility, "Visibility"},
        {PVA::Core::AndroidNativeUiElementAttribute::Color, "Color"},
    }};
};
