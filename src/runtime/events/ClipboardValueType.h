#pragma once

#include "foundation/utils/EnumTraits.h"

#include <array>
#include <cstdint>

namespace PVA::Core::Signals {

// Which clipboard cache changed.
enum class ClipboardValueType : std::int32_t {
    None = 0,
    Text = 1,
    Image = 2,
};

} // namespace PVA::Core::Signals

template <>
struct MerrowinLab::EnumTraits<PVA::Core::Signals::ClipboardValueType> {
    static constexpr std::array<EnumMember<PVA::Core::Signals::ClipboardValueType>, 3> Members{{
        {PVA::Core::Signals::ClipboardValueType::None, "None"},
        {PVA::Core::Signals::ClipboardValueType::Text, "Text"},
        {PVA::Core::Signals::ClipboardValueType::Image, "Image"},
    }};
};
