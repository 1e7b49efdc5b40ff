#pragma once

#include "model/enums/AttributeType.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace PVA::Network {

// Constants shared by the gateway code.
class GatewayParamConstValues {
public:
    static constexpr std::string_view CloneableActionSelectorValue = "@id";
    static constexpr std::string_view ToggleActionSelectorValue = "@state.value";
    static constexpr std::string_view PREFIX = "cm";
    static constexpr std::string_view ACTION_POSTFIX = "_ac";
    static constexpr std::string_view ICON_POSTFIX = "_ic";
    static constexpr std::string_view CAPTION_POSTFIX = "_ca";
    // Widget-level gateways of these attributes carry the pseudo uid as their control uid.
    static constexpr std::array<std::pair<PVA::Core::Models::AttributeType, std::string_view>, 5> WidgetPropertyControlUid{{
        {PVA::Core::Models::AttributeType::Enabled, "a00e38ca"},
        {PVA::Core::Models::AttributeType::Focused, "a00e3ca8"},
        {PVA::Core::Models::AttributeType::Hidden, "a00e3802"},
        {PVA::Core::Models::AttributeType::ImageSource, "a00e367c"},
        {PVA::Core::Models::AttributeType::Color, "a00e3744"},
    }};

    static bool IsWidgetPropertyControlUid(std::string_view value);
    static std::optional<std::string> TryGetWidgetPropertyControlUid(PVA::Core::Models::AttributeType key);
};

} // namespace PVA::Network
