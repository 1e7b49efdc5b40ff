#pragma once

#include "model/contracts/IAttribute.h"
#include "plugins/catalog/NetworkPluginEntityType.h"

#include <optional>
#include <string>
#include <vector>

namespace PVA::Core::Services {
class ControlPropertyMacrotypeData;
} // namespace PVA::Core::Services

namespace PVA::Network {

class ControlMacrotypeManager;
class INetworkPluginEntity;
class NetworkPluginParamsModel;

// The catalog menu's rules: which level an entity leads to, and whether a catalog entry may be
// linked to the attribute being edited (its value type, array form, direction and value fit).
class PluginCatalogUtils {
public:
    using Names = std::vector<std::string>;

    // The level that lists the entity's children.
    static NetworkPluginEntityType GetPluginEntityForwardHierarchyType(const INetworkPluginEntity* entity);
    // The level of the list the entity itself is in.
    static NetworkPluginEntityType GetPluginEntityBackwardHierarchyType(const INetworkPluginEntity& entity);

    // The macrotype data come from `macrotypes`; without them no parameter is enabled.
    static bool IsPluginEntityEnabled(const INetworkPluginEntity& entity, bool isArray, const Core::Models::IAttribute& attribute,
                                      const ControlMacrotypeManager* macrotypes);
    static bool DefinePluginEntityType(const INetworkPluginEntity& entity, bool isArray, const Core::Models::IAttribute& attribute,
                                       const Names& names, PluginParamDirection direction, const ControlMacrotypeManager* macrotypes);
    static bool IsEntityPluginParamEnabled(const NetworkPluginParamsModel& param, bool isArray, const Core::Models::IAttribute& attribute,
                                           const Names& names, PluginParamDirection direction, const ControlMacrotypeManager* macrotypes);

    static bool IsEditingCaptionAndSelectedControlIsNotLabel(const Core::Models::IAttribute& attribute);
    static bool IsEditingSlideActionAttribute(const Core::Models::IAttribute& attribute);
    static bool IsSelectedCloneableIdAttribte(const Core::Models::IAttribute& attribute);
    // The value a link would start from: the attribute's for an input, the parameter's otherwise,
    // each falling back on the other.
    static std::string DefinePluginParamDirectionAndGetValue(const NetworkPluginParamsModel& param, const Core::Models::IAttribute& attribute);
    // The validated text, or none when the value cannot be made valid.
    static std::optional<std::string> ValidateOutput(const Core::Models::IAttribute& attribute, const Core::Models::AttributeValue& value,
                                                     const Core::Services::ControlPropertyMacrotypeData& data);
    static bool IsPluginParamValueEmpty(const NetworkPluginParamsModel& param);
};

} // namespace PVA::Network
