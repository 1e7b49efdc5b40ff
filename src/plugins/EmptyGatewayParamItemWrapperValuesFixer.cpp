#include "plugins/EmptyGatewayParamItemWrapperValuesFixer.h"

#include "foundation/logging/AppLogger.h"
#include "model/controls/ControlModel.h"
#include "foundation/utils/EnumText.h"
#include "plugins/ControlMacrotypeManager.h"
#include "plugins/GatewayParamItemExtensions.h"
#include "plugins/GatewayParamItemWrapper.h"

namespace PVA::Network {

using MerrowinLab::Utils::AppLogger;

void EmptyGatewayParamItemWrapperValuesFixer::FixEmptyValues(const PVA::Core::Models::ControlModel* control,
                                                             GatewayParamItemWrapper& gateway) const
{
    auto& record = gateway.GatewayItem();
    if (record.MacrotypeUId().value_or("").empty()) {
        std::shared_ptr<ControlMacrotype> macrotype;
        if (control) {
            macrotype = manager_.FindMacrotype(control->GetControlType(), control->PresetUiVersion());
            if (!macrotype) {
                AppLogger::PrintError("ControlMacrotype not found for control " + control->Uid() + " with preset UI version " +
                                      control->PresetUiVersion());
            }
        } else {
            macrotype = manager_.GetWidgetMacrotype();
        }
        if (macrotype) {
            GatewayParamItemExtensions::SetNewMacrotypeUid(record, macrotype->Uid);
        }
        if (record.MacrotypeUId().value_or("").empty()) {
            AppLogger::PrintError("Control Macrotype UID is empty, fail to fix " + gateway.ToString());
        }
    }
    if (!control) {
        return;
    }
    const bool output = gateway.IsOutputDirection();
    const bool input = gateway.IsInputDirection();
    if ((input && record.IControlParamUId().value_or("").empty()) || (output && record.OControlParamUId().value_or("").empty())) {
        if (const auto entry = manager_.GetPropertyData(control, gateway)) {
            // New control gateways carry the uid on the control side only; the plugin side gets it too.
            if (output) {
                GatewayParamItemExtensions::SetNewOControlParamUid(record, entry->ControlParamUID);
            } else {
                GatewayParamItemExtensions::SetMewIControlParamUid(record, entry->ControlParamUID);
            }
        } else {
            const auto name = gateway.ControlParamName();
            AppLogger::PrintError("ControlPropertyMacrotypeData not found for control " + control->Uid() + " with attribute " +
                                  PVA::Core::Models::EnumText(ControlMacrotypeManager::ParseAttributeType(name)) + " and action " +
                                  PVA::Core::Models::EnumText(ControlMacrotypeManager::ParseActionType(name)));
        }
    }
    if (!record.ParentControlUId()) {
        const auto parent = control->ParentControl();
        GatewayParamItemExtensions::SetNewParentControlUid(record, parent ? parent->Uid() : std::string("No parent"));
    }
}

} // namespace PVA::Network
