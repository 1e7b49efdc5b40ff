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
        byControl_.emplace(Key(control, side), &record);
        if (control.empty()) {
            byWidget_.emplace(Key(record.WidgetUId().value_or(""), side), &record);
        }
        if (record.GatewayUId()) {
            byGateway_.emplace(*record.GatewayUId(), &record);
        }
    }
}

std::string GatewayParamIndex::Key(const std::string& owner, const std::string& controlParamUid)
{
    // A unit separator: no uid holds one.
    return owner + '\x1f' + controlParamUid;
}

const NetworkCore::GatewayParamItem* GatewayParamIndex::Get(const Map& map, const std::string& key)
{
    const auto found = map.find(key);
    return found == map.end() ? nullptr : found->second;
}

const NetworkCore::GatewayParamItem* GatewayParamIndex::ForControl(const std::string& controlUid, const std::string& controlParamUid) const
{
    return Get(byControl_, Key(controlUid, controlParamUid));
}

const NetworkCore::GatewayParamItem* GatewayParamIndex::ForWidget(const std::string& widgetUid, const std::string& controlParamUid) const
{
    return Get(byWidget_, Key(widgetUid, controlParamUid));
}

const NetworkCore::GatewayParamItem* GatewayParamIndex::ByGatewayUid(const std::string& gatewayUid) const
{
    return Get(byGateway_, gatewayUid);
}

} // namespace PVA::Network
