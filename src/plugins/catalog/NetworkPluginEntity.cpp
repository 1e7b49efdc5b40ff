/*
 * Translates between direction codes and the direction enum. The two ways are not inverses:
 * several codes share a direction, so "I" reads as Input but is written back as "ICL", while
 * "ICL", "OM" and "B" survive the round trip.
 */
#include "plugins/catalog/NetworkPluginEntity.h"

#include <array>
#include <utility>

namespace PVA::Network {

PluginParamDirection NetworkPluginEntity::GetDirection(std::string_view code)
{
    static constexpr std::array<std::pair<std::string_view, PluginParamDirection>, 10> Codes{{
        {"I", PluginParamDirection::Input},
        {"M", PluginParamDirection::Input},
        {"R", PluginParamDirection::Input},
        {"IM", PluginParamDirection::Input},
        {"IGV", PluginParamDirection::Input},
        {"ICL", PluginParamDirection::Input},
        {"O", PluginParamDirection::Output},
        {"OM", PluginParamDirection::Output},
        {"OGV", PluginParamDirection::Output},
        {"B", PluginParamDirection::Both},
    }};
    for (const auto& [text, direction] : Codes) {
        if (text == code) {
            return direction;
        }
    }
    return PluginParamDirection::None;
}

std::string NetworkPluginEntity::GetDirectionCode(PluginParamDirection direction)
{
    switch (direction) {
    case PluginParamDirection::Input: return "ICL";
    case PluginParamDirection::Output: return "OM";
    case PluginParamDirection::Both: return "B";
    // "N" is not in the table above, so reading it back gives None again.
    default: return "N";
    }
}

} // namespace PVA::Network
