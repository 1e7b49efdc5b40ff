#pragma once

#include "foundation/utils/EnumTraits.h"

#include <array>
#include <cstdint>

namespace PVA::Network {

// What a catalog object is; the catalog menu has one level per Plugin, PluginCategory,
// PluginSubCategory and PluginParams.
enum class NetworkPluginEntityType : std::int32_t {
    None = 0,
    Plugin = 1,
    PluginCategory = 2,
    PluginSubCategory = 3,
    PluginEvent = 4,
    PluginParams = 5,
    Service = 6,
    OsParam = 7,
};

} // namespace PVA::Network

template <>
struct MerrowinLab::EnumTraits<PVA::Network::NetworkPluginEntityType> {
    using T = PVA::Network::NetworkPluginEntityType;
    static constexpr std::array<EnumMember<T>, 8> Members{{
        {T::None, "None"},
        {T::Plugin, "Plugin"},
        {T::PluginCategory, "PluginCategory"},
        {T::PluginSubCategory, "PluginSubCategory"},
        {T::PluginEvent, "PluginEvent"},
        {T::PluginParams, "PluginParams"},
        {T::Service, "Service"},
        {T::OsParam, "OsParam"},
    }};
};
