#pragma once

#include "model/enums/ActionType.h"
#include "model/enums/ControlType.h"

#include <array>
#include <utility>

namespace PVA::Core::Models {
class ControlModel;
} // namespace PVA::Core::Models

namespace PVA::Network {

class GatewayParamItemWrapper;

// Whether the plugin selector shows a link's value field locked.
class PluginParamValidator {
public:
    // The (control type, action type) pairs whose linked value is fixed by the control kind.
    static constexpr std::array<std::pair<PVA::Core::Models::ControlType, PVA::Core::Models::ActionType>, 8> DisabledPluginParamValue{{
        {PVA::Core::Models::ControlType::Checkbox, PVA::Core::Models::ActionType::None},
        {PVA::Core::Models::ControlType::Checkbox, PVA::Core::Models::ActionType::Tap},
        {PVA::Core::Models::ControlType::Checkbox, PVA::Core::Models::ActionType::LongTap},
        {PVA::Core::Models::ControlType::Radiobutton, PVA::Core::Models::ActionType::None},
        {PVA::Core::Models::ControlType::Radiobutton, PVA::Core::Models::ActionType::Tap},
        {PVA::Core::Models::ControlType::Radiobutton, PVA::Core::Models::ActionType::LongTap},
        {PVA::Core::Models::ControlType::TouchpadInputEmulator, PVA::Core::Models::ActionType::Drag},
        {PVA::Core::Models::ControlType::TouchpadInputEmulator, PVA::Core::Models::ActionType::VerticalScroll},
    }};

    static bool CanDisablePluginParamValueUi(const GatewayParamItemWrapper* gatewayModel, const PVA::Core::Models::ControlModel* control);
};

} // namespace PVA::Network
