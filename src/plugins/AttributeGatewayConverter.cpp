#include "plugins/AttributeGatewayConverter.h"

#include "foundation/logging/AppLogger.h"
#include "model/controls/ControlModel.h"
#include "model/controls/extensions/ControlModelExtensions.h"
#include "plugins/ControlMacrotypeExtensions.h"
#include "plugins/ControlMacrotypeManager.h"

namespace PVA::Network {

std::optional<std::string> AttributeGatewayConverter::FindControlMacrotypeUidInCompoundChildren(
    const ControlMacrotypeManager& manager, const std::shared_ptr<PVA::Core::Models::ControlModel>& control)
{
    const auto base = control ? PVA::Core::Models::ControlModelExtensions::GetCompoundBaseControl(control) : nullptr;
    if (!base) {
        return std::string();
    }
    const auto macrotype = manager.FindMacrotype(base->GetControlType(), base->PresetUiVersion());
    if (!macrotype) {
        MerrowinLab::Utils::AppLogger::PrintError("Base compound macrotype is null");
        return std::string();
    }
    if (macrotype->children.empty()) {
        MerrowinLab::Utils::AppLogger::PrintError("Base compound macrotype children is null");
        return std::string();
    }
    if (!control->ParentControl()) {
        return std::nullopt;
    }
    const auto* slot = ControlMacrotypeExtensions::SelectChildrenMacrotype(manager, *macrotype, *control);
    return slot ? std::optional<std::string>(slot->Uid) : std::nullopt;
}

} // namespace PVA::Network
