#pragma once

#include "link/info/WidgetInfo.h"
#include "model/presets/ControlPreset.h"
#include "network/models/NetworkEntityModel.h"
#include "plugins/ControlMacrotypeDataDistributor.h"
#include "plugins/ControlMacrotypeManager.h"
#include "plugins/GatewayParamItemWrapper.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace PresetTest {

using namespace PVA::Core::Models;
using PVA::Core::Services::ControlPropertyMacrotypeData;
using PVA::Network::NetworkEntityModel;

// A catalogue whose answers the test sets.
class FakeMacrotypes final : public PVA::Network::ControlMacrotypeManager, public PVA::Network::ControlMacrotypeDataDistributor {
public:
    // Parameters by control-param uid.
    std::map<std::string, ControlPropertyMacrotypeData> parameters;
    std::map<std::string, ControlType> macrotypeTypes;
    std::map<ControlType, std::shared_ptr<PVA::Network::ControlMacrotype>> macrotypes;
    // The override lists each preset was completed with (by preset uid).
    mutable std::vector<std::pair<std::string, std::vector<std::string>>> completions;

    ControlType GetControlTypeByMacrotypeUid(const std::string& uid) const override
    {
        const auto it = macrotypeTypes.find(uid);
        return it == macrotypeTypes.end() ? ControlType::None : it->second;
    }
    ControlGroup GetPresetControlGroup(const NetworkCore::WidgetInfo*, ControlType type) const override
    {
        return type == ControlType::Button ? ControlGroup::Button : ControlGroup::None;
    }
    std::optional<ControlPropertyMacrotypeData> GetPropertyData(const ControlPreset&,
                                                                const PVA::Network::GatewayParamItemWrapper& gateway) const override
    {
        const auto it = parameters.find(gateway.ControlParamUid());
        return it == parameters.end() ? std::nullopt : std::optional(it->second);
    }
    void InitializePresetPropsFromMacrotype(ControlPreset& preset,
                                            const std::vector<ControlPropertyMacrotypeData>* overrides) const override
    {
        std::vector<std::string> uids;
        if (overrides) {
            for (const auto& each : *overrides) {
                uids.push_back(each.ControlParamUID);
            }
        }
        completions.emplace_back(preset.PresetUid(), std::move(uids));
    }
    std::shared_ptr<const PVA::Network::ControlMacrotype> GetControlMacrotype(ControlType type, std::uint32_t) const override
    {
        const auto it = macrotypes.find(type);
        return it == macrotypes.end() ? nullptr : it->second;
    }
};

inline NetworkEntityModel Record(const std::string& uid, ControlType type, std::uint32_t version = 0)
{
    NetworkEntityModel record;
    record.ControlUid = uid;
    record.ControlType = type;
    record.PresetUidVersion = version;
    return record;
}

inline NetworkEntityModel WithAttribute(NetworkEntityModel record, PropertyType propertyType, AttributeType attributeType,
                                        DynamicValue value)
{
    if (!record.Properties) {
        record.Properties.emplace();
    }
    PVA::Network::NetworkEntityModelProperty property;
    property.PropertyType = propertyType;
    PVA::Network::NetworkEntityModelAttribute attribute;
    attribute.AttributeType = attributeType;
    attribute.AttributeValue = std::make_shared<AttributeValue>(std::move(value));
    property.Attributes.push_back(attribute);
    record.Properties->push_back(property);
    return record;
}

inline std::shared_ptr<NetworkCore::WidgetInfo> PresetWidget(const std::string& uid, float sortingOrder = 0,
                                                              const std::string& name = "")
{
    auto info = std::make_shared<NetworkCore::WidgetInfo>(0, uid, name, "3", "", "", "", sortingOrder, "",
                                                          std::vector<std::string>{}, "");
    if (!name.empty()) {
        info->AddMetadata(NetworkCore::WidgetMetadataInfo(uid, name, true, "", "", "about " + name));
    }
    return info;
}

// A gateway from the control parameter to a plugin, holding value on the control side.
inline NetworkCore::GatewayParamItem Gateway(const std::string& controlUid, const std::string& controlParamUid,
                                             const std::string& name, const std::string& value,
                                             const std::string& eventCode = "")
{
    NetworkCore::GatewayParamItem::Values values;
    values.GatewayUId = "g-" + controlParamUid;
    values.ControlUId = controlUid;
    values.IControlParamUId = controlParamUid;
    values.IParamName = name;
    values.IParamValue = value;
    values.GatewayEventCode = eventCode;
    return NetworkCore::GatewayParamItem(values);
}

} // namespace PresetTest
