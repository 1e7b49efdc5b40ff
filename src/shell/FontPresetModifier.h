#pragma once

#include "foundation/utils/EnumTraits.h"

#include <array>
#include <cstdint>

namespace PVA::GUI {

// A transformation of the text a font preset applies.
enum class FontPresetModifier : std::int32_t {
    None = 0,
    Uppercase = 1,
};

} // namespace PVA::GUI

template <>
struct MerrowinLab::EnumTraits<PVA::GUI::FontPresetModifier> {
    static constexpr std::array<EnumMember<PVA::GUI::FontPresetModifier>, 2> Members{{
        {PVA::GUI::FontPresetModifier::None, "None"},
        {PVA::GUI::FontPresetModifier::Uppercase, "Uppercase"},
    }};
};
