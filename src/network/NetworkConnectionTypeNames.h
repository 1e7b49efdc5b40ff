#pragma once

#include "foundation/utils/EnumTraits.h"
#include "link/connection/NetworkConnectionType.h"

#include <array>

// The member names of the link's connection type, as the preferences and commands write them.
template <>
struct MerrowinLab::EnumTraits<NetworkCore::NetworkConnectionType> {
    static constexpr std::array<EnumMember<NetworkCore::NetworkConnectionType>, 4> Members{{
        {NetworkCore::NetworkConnectionType::Default, "Default"},
        {NetworkCore::NetworkConnectionType::WiFi, "WiFi"},
        {NetworkCore::NetworkConnectionType::Bluetooth, "Bluetooth"},
        {NetworkCore::NetworkConnectionType::Internet, "Internet"},
    }};
};
