#pragma once

#include "foundation/utils/EnumTraits.h"

#include <array>
#include <cstdint>

namespace PVA::GUI {

// The menus of the full-screen menu layer; None leaves the layer empty.
enum class FullScreenMenuType : std::int32_t {
    None = 0,
    PluginCatalog = 1,
};

} // namespace PVA::GUI

template <>
struct MerrowinLab::EnumTraits<PVA::GUI::FullScreenMenuType> {
    using T = PVA::GUI::FullScreenMenuType;
    static constexpr std::array<EnumMember<T>, 2> Members{{
        {T::None, "None"},
        {T::PluginCatalog, "PluginCatalog"},
    }};
};
