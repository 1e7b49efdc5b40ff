#pragma once

#include "foundation/utils/EnumTraits.h"

#include <array>
#include <cstdint>

namespace PVA::GUI {

// Bookkeeping of a stored image across a save: Dirty when new or picked again, Deleted when
// nothing uses it any more, Default once its archive has been written.
enum class AssetFileDataState : std::int32_t {
    Default = 0,
    Dirty = 1,
    Deleted = 2,
};

} // namespace PVA::GUI

template <>
struct MerrowinLab::EnumTraits<PVA::GUI::AssetFileDataState> {
    static constexpr std::array<EnumMember<PVA::GUI::AssetFileDataState>, 3> Members{{
        {PVA::GUI::AssetFileDataState::Default, "Default"},
        {PVA::GUI::AssetFileDataState::Dirty, "Dirty"},
        {PVA::GUI::AssetFileDataState::Deleted, "Deleted"},
    }};
};
