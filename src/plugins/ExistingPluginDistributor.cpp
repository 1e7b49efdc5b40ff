#include "plugins/ExistingPluginDistributor.h"

#include "model/controls/ControlModel.h"
#include "plugins/ControlMacrotypeManager.h"
#include "plugins/GatewayParamContextMenuHelper.h"

#include <algorithm>

namespace PVA::Network {

namespace {

using Gateway = ContextMenuItemModel::Gateway;

Gateway FirstWhere(const GatewayList& gateways, bool (GatewayParamItemWrapper::*test)() const)
{
    const auto found = std::find_if(gateways.begin(), gateways.end(), [&](const auto& each) { return each && ((*each).*test)(); });
    return found == gateways.end() ? nullptr : *found;
}

} // namespace

std::vector<ContextMenuItemModel> ExistingPluginDistributor::GetExistingPluginModels(const ContextMenuItemModel::ControlPtr& model) const
{
    std::vector<ContextMenuItemModel> items;
    if (!model) {
        return items;
    }
    for (const auto& [uid, gateways] : finder_.GetGatewayParamsForContextMenu(*model)) {
        items.emplace_back(uid, macrotypes_.GetContextMenuIndex(model->GetControlType(), uid),
                           FirstWhere(gateways, &GatewayParamItemWrapper::IsActionContextMenu),
                           FirstWhere(gateways, &GatewayParamItemWrapper::IsCaptionContextMenu),
                           FirstWhere(gateways, &GatewayParamItemWrapper::IsIconContextMenu), model,
                           PVA::GUI::InteractableComponentStateType::Enabled, factory_);
    }
    // Stable: items at one index keep the finder's order.
    std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return a.Index() < b.Index(); });
    return items;
}

} // namespace PVA::Network
