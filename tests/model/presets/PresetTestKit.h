/*
 * Builds the input of the preset tests: network records, widgets, gateway items and a macrotype
 * catalogue loaded from JSON. The builder functions return new objects and keep no state between
 * calls. Catalogue is different: it fills static data, which it clears when it is created and
 * again when it is destroyed, so two of them alive at once would disturb each other.
 */
#pragma once

#include "link/info/WidgetInfo.h"
#include "model/presets/ControlPreset.h"
#include "network/models/NetworkEntityModel.h"
#include "plugins/ControlMacrotypeDataDistributor.h"
#include "plugins/ControlMacrotypeDataFinder.h"
#include "plugins/ControlMacrotypeManager.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace PresetTest {

using namespace PVA::Core::Models;
using PVA::Core::Services::ControlPropertyMacrotypeData;
using PVA::Network::NetworkEntityModel;

// The real catalogue, filled from JSON text; the shared list and lookup caches are reset around it.
class Catalogue final {
public:
    Catalogue() { Reset(); }
    ~Catalogue() { Reset(); }
    // A copy would clear the shared data when it is destroyed, while the first object is still in
    // use.
    Catalogue(const Catalogue&) = delete;
    Catalogue& operator=(const Catalogue&) = delete;

    void Load(const std::string& json) { manager.Parser().ParseAndStore(json); }

    // Must stay above manager, whose initializer takes it.
    PVA::Network::ControlMacrotypeDataDistributor distributor;
    PVA::Network::ControlMacrotypeManager manager{distributor, "macrotypes.json"};

private:
    static void Reset()
    {
        PVA::Network::ControlMacrotypeDataDistributor::ResetMacrotypes();
        PVA::Network::ControlMacrotypeDataFinder::ClearCaches();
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

// Takes the record by value and returns it, so calls can be nested and the caller's record gains
// no property. Each call appends a new property, even when one of the same type is there already.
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
    // Metadata is added only for a named widget; the name "Lamp" also gives the text "about Lamp".
    if (!name.empty()) {
        info->AddMetadata(NetworkCore::WidgetMetadataInfo(uid, name, true, "", "", "about " + name));
    }
    return info;
}

// A gateway from the control parameter to a plugin, holding value on the control side.
inline NetworkCore::GatewayParamItem Gateway(const std::string& controlUid, const std::string& controlParamUid,
                                             const std::string& name, const std::string& value)
{
    NetworkCore::GatewayParamItem::Values values;
    // Derived from the parameter uid: "p1" gives "g-p1", so two gateways for one parameter share a
    // uid.
    values.GatewayUId = "g-" + controlParamUid;
    values.GatewayServiceInCode = "PVA";
    values.ControlUId = controlUid;
    values.IControlParamUId = controlParamUid;
    values.IParamName = name;
    values.IParamValue = value;
    return NetworkCore::GatewayParamItem(values);
}

} // namespace PresetTest
