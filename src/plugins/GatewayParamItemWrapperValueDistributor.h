#pragma once

#include "engine/container/Inject.h"
#include "model/enums/ActionType.h"
#include "model/enums/PluginParamDirection.h"

#include <optional>

#include <string>

namespace PVA::Core::Models {
class ControlModel;
class IAttribute;
} // namespace PVA::Core::Models

namespace PVA::Core::Services {
class ControlPropertyMacrotypeData;
} // namespace PVA::Core::Services

namespace PVA::Network {

class ControlMacrotypeManager;
class GatewayParamItemWrapper;
class NetworkPluginParamsModel;

// Single field values of gateways.
class GatewayParamItemWrapperValueDistributor {
public:
    using Inject = engine::Inject<ControlMacrotypeManager&>;

    explicit GatewayParamItemWrapperValueDistributor(const ControlMacrotypeManager& manager) : manager_(manager) {}

    // A local gateway's own value; "[]" for an array parameter; else the macrotype default of
    // the control's attribute, empty without one.
    std::string GetExternalGatewayDefaultValue(const GatewayParamItemWrapper& gway, const PVA::Core::Models::ControlModel* control) const;
    // "Property.Action" for an action entry, else "Property.Attribute".
    static std::string GetAttributeParamName(const PVA::Core::Services::ControlPropertyMacrotypeData& data);

    // The attribute's value as text; none when it has no value.
    static std::optional<std::string> AttributeValueText(const PVA::Core::Models::IAttribute& attribute);
    // The control-side value of a new control gateway: "@id" for an action of a cloneable
    // control, "@state.value" for a check box's or radio button's tap, else the attribute's value
    // for a link that does not feed the control, else the parameter's value.
    static std::string GetGatewayParamValue(const std::string& pluginParamValue, PluginParamDirection direction,
                                            const PVA::Core::Models::ControlModel& control, PVA::Core::Models::ActionType actionType,
                                            const std::string& attributeValue);
    // The parameter names of a new gateway's two sides: the control's side carries the
    // attribute's parameter name, the plugin's side the parameter's variable name.
    static std::string GetInputPluginParamName(const NetworkPluginParamsModel& param, const PVA::Core::Models::IAttribute& attribute);
    static std::string GetOutputPluginParamName(const NetworkPluginParamsModel& param, const PVA::Core::Models::IAttribute& attribute);

private:
    const ControlMacrotypeManager& manager_;
};

} // namespace PVA::Network
