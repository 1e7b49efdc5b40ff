#pragma once

#include "foundation/utils/EnumTraits.h"

#include <array>
#include <cstdint>

namespace PVA::Core::Models {

// Kind of clipboard content a filter lets through.
enum class ContentType : std::int32_t {
    None = 0,
    Text = 1,
    Bitmap = 2,
};

} // namespace PVA::Core::Models

template <>
struct MerrowinLab::EnumTraits<PVA::Core::Models::ContentType> {
    static constexpr std::array<EnumMember<PVA::Core::Models::ContentType>, 3> Members{{
        {PVA::Core::Models::ContentType::None, "None"},
        {PVA::Core::Models::ContentType::Text, "Text"},
        {PVA::Core::Models::ContentType::Bitmap, "Bitmap"},
    }};
};
