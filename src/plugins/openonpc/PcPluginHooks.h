#pragma once

#include "foundation/utils/EnumTraits.h"

#include <array>
#include <cstdint>

namespace PVA::Network {

// What an open-on-PC action opens on the desktop.
enum class PcPluginHooks : std::int32_t { App = 0, File = 1, Folder = 2, Url = 3 };

} // namespace PVA::Network

template <>
struct MerrowinLab::EnumTraits<PVA::Network::PcPluginHooks> {
    using H = PVA::Network::PcPluginHooks;
    static constexpr std::array<EnumMember<H>, 4> Members{{{H::App, "App"}, {H::File, "File"}, {H::Folder, "Folder"}, {H::Url, "Url"}}};
};
