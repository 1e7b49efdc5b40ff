/*
 * Names the system bars an event payload can address and pairs each value with its text.
 */
#pragma once

#include "foundation/utils/EnumTraits.h"

#include <array>
#include <cstdint>

namespace PVA::Core {

// A system bar of the device.
enum class AndroidNativeUiElement : std::int32_t {
    None = 0,
    Status = 1,
    Navigation = 2,
};

} // namespace PVA::Core

template <>
struct MerrowinLab::EnumTraits<PVA::Core::AndroidNativeUiElement> {
    // The length is written by hand: a new enumerator needs a row and a higher count.
    static constexpr std::array<EnumMember<PVA::Core::AndroidNativeUiElement>, 3> Members{{
        {PVA::Core::AndroidNativeUiElement::None, "None"},
        {PVA::Core::AndroidNativeUiElement::Status, "Status"},
        {PVA::Core::AndroidNativeUiElement::Navigation, "Navigation"},
    }};
};
