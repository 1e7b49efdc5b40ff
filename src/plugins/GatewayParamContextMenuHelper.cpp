#include "plugins/GatewayParamContextMenuHelper.h"

#include "model/controls/ControlModel.h"
#include "model/controls/extensions/ControlModelExtensions.h"
#include "plugins/ControlMacrotypeManager.h"
#include "plugins/GatewayParamConstValues.h"
#include "plugins/GatewayParamItemWrapper.h"
#include "plugins/GatewayParamValidator.h"

#include <algorithm>

namespace PVA::Network {

namespace {

std::string WithoutSuffix(std::string text, std::string_view suffix)
{
    if (text.ends_with(suffix)) {
        text.erase(text.size() - suffix.size());
    }
    return text;
}

} // namespace

GatewayParamContextMenuHelper::ItemGateways GatewayParamContextMenuHelper::GetGatewayParamsForContextMenu(
    const PVA::Core::Models::ControlModel& control) const
{
    const auto selected = validator_.ContextMenuGateways(control);
    ItemGateways items;
    for (const auto& gateway : selected) {
        const auto value = gateway->ControlParamUid();
        const auto key = WithoutSuffix(WithoutSuffix(WithoutSuffix(value, GatewayParamConstValues::CAPTION_POSTFIX),
                                                     GatewayParamConstValues::ACTION_POSTFIX),
                                       GatewayParamConstValues::ICON_POSTFIX);
        if (std::any_of(items.begin(), items.end(), [&](const auto& item) { return item.first == key; })) {
            continue;
        }
        GatewayList list;
        std::copy_if(selected.begin(), selected.end(), std::back_inserter(list), [&](const auto& each) {
            const auto uid = each->ControlParamUid();
            return uid == key + std::string(GatewayParamConstValues::CAPTION_POSTFIX) ||
                   uid == key + std::string(GatewayParamConstValues::ACTION_POSTFIX) ||
                   uid == key + std::string(GatewayParamConstValues::ICON_POSTFIX) || uid == value;
        });
        items.emplace_back(key, std::move(list));
    }
    return items;
}

std::int32_t GatewayParamContextMenuHelper::GetGatewayContextMenuItemsCount(const PVA::Core::Models::ControlModel& control) const
{
    return static_cast<std::int32_t>(GetGatewayParamsForContextMenu(control).size());
}

std::int32_t GatewayParamContextMenuHelper::GetNextMenuItemIndex(const PVA::Core::Models::ControlModel& control) const
{
    if (!validator_.HasContextMenuGateways(control)) {
        return 0;
    }
    std::int32_t furthest = -1;
    for (const auto& [key, gateways] : GetGatewayParamsForContextMenu(control)) {
        furthest = std::max(furthest, manager_.GetContextMenuIndex(control.GetControlType(), key));
    }
    return furthest + 1;
}

std::string GatewayParamContextMenuHelper::ParseContextGatewayValueForPvw(const std::shared_ptr<PVA::Core::Models::ControlModel>& dataTarget,
                                                                       const GatewayParamItemWrapper& dataAction)
{
    auto value = dataAction.Value();
    if (value == GatewayParamConstValues::CloneableActionSelectorValue) {
        return PVA::Core::Models::ControlModelExtensions::GetDynamicControlNetworkId(dataTarget);
    }
    return value;
}

} // namespace PVA::Network
