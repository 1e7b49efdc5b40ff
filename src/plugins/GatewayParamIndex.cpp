#include "plugins/GatewayParamIndex.h"

#include "link/info/GatewayParamItem.h"

namespace PVA::Network {

namespace {

// The record's control-param uid: its input side's, else its output side's.
std::string ControlSideUid(const NetworkCore::GatewayParamItem& record)
{
    const auto input = record.IControlParamUId().value_or("");
    return input.empty() ? record.OControlParamUId().value_or("") : input;
}

} // namespace

GatewayParamIndex::GatewayParamIndex(const std::vector<NetworkCore::GatewayParamItem>& records)
{
    for (const auto& record : records) {
        const std::string side = ControlSideUid(record);
        const std::string control = record.ControlUId().value_or("");
        // emplace keeps the first record of each key.
        byControl_[control].emplace(side, &record);
        if (control.empty()) {
            byWidget_[record.WidgetUId().value_or("")].emplace(side, &record);
        }
        if (record.GatewayUId()) {
            byGateway_.emplace(*record.GatewayUId(), &record);
        }
    }
}

const NetworkCore::GatewayParamItem* GatewayParamIndex::Get(const Map& map, const std::string& key)
{
    const auto found = map.find(key);
    return found == map.end() ? nullptr : found->second;
}

const NetworkCore::GatewayParamItem* GatewayParamIndex::Get(const OwnerMap& map, const std::string& owner, const std::string& controlParamUid)
{
    const auto found = map.find(owner);
    return found == map.end() ? nullptr : Get(found->second, controlParamUid);
}

const NetworkCore::GatewayParamItem* GatewayParamIndex::ForControl(const std::string& controlUid, const std::string& controlParamUid) const
{
    return Get(byControl_, controlUid, controlParamUid);
}

const NetworkCore::GatewayParamItem* GatewayParamIndex::ForWidget(const std::string& widgetUid, const std::string& controlParamUid) const
{
    return Get(byWidget_, widgetUid, controlParamUid);
}

const NetworkCore::GatewayParamItem* GatewayParamIndex::ByGatewayUid(const std::string& gatewayUid) const
{
    return Get(byGateway_, gatewayUid);
}

} // namespace PVA::Network
