#include "plugins/PluginParamValidator.h"

#include "model/controls/ControlModel.h"
#include "plugins/GatewayParamConstValues.h"
#include "plugins/GatewayParamItemWrapper.h"
#include "plugins/GatewayParamItemWrapperExtensions.h"

#include <algorithm>

namespace PVA::Network {

bool PluginParamValidator::CanDisablePluginParamValueUi(const GatewayParamItemWrapper* gatewayModel,
                                                        const PVA::Core::Models::ControlModel* control)
{
    if (!gatewayModel) {
        return true;
    }
    if (!control) {
        return GatewayParamConstValues::IsWidgetPropertyControlUid(gatewayModel->GatewayItem().ControlUId().value_or(""));
    }
    const std::pair key{control->GetControlType(), gatewayModel->ActionType};
    if (std::find(DisabledPluginParamValue.begin(), DisabledPluginParamValue.end(), key) != DisabledPluginParamValue.end()) {
        return true;
    }
    if (gatewayModel->IsOutputDirection()) {
        return true;
    }
    if (control->IsCloneable() && gatewayModel->ActionType != PVA::Core::Models::ActionType::None) {
        return !GatewayParamItemWrapperExtensions::IsGatewayForContextMenu(gatewayModel);
    }
    return false;
}

} // namespace PVA::Network
