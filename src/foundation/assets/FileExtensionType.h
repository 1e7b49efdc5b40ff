/*
 * Defines the kinds of picked file and the table that gives each its name.
 */
#pragma once

#include "foundation/utils/EnumTraits.h"

#include <array>
#include <cstdint>

namespace PVA::Core::Models {

// What kind of file the user picked.
enum class FileExtensionType : std::int32_t {
    // Zero, so a value-initialised kind is None.
    None = 0,
    Texture = 1,
    Sound = 2,
};

} // namespace PVA::Core::Models

template <>
struct MerrowinLab::EnumTraits<PVA::Core::Models::FileExtensionType> {
    // A new kind needs an entry here and a higher array count.
    static constexpr std::array<EnumMember<PVA::Core::Models::FileExtensionType>, 3> Members{{
        {PVA::Core::Models::FileExtensionType::None, "None"},
        {PVA::Core::Models::FileExtensionType::Texture, "Texture"},
        {PVA::Core::Models::FileExtensionType::Sound, "Sound"},
    }};
};
