#pragma once

#include <memory>

namespace PVA::Core::Models {
class ControlModel;
class IAttribute;
class IWidget;
} // namespace PVA::Core::Models

namespace PVA::Network {

class GatewayParamItemWrapper;
class NetworkPluginModel;
class NetworkPluginParamsModel;

// One link edit: the attribute, its control (none for a widget attribute), the chosen plugin and
// parameter, and the gateway the attribute had before.
struct PluginManagerPopupData {
    std::shared_ptr<Core::Models::IAttribute> Attribute;
    std::shared_ptr<Core::Models::ControlModel> Control;
    std::shared_ptr<NetworkPluginModel> Plugin;
    std::shared_ptr<NetworkPluginParamsModel> PluginParam;
    std::shared_ptr<GatewayParamItemWrapper> ExistingGateway;
    bool RevertGatewayChanges = false;

    // The control's parent widget when it has one, else the attribute's.
    std::shared_ptr<Core::Models::IWidget> Widget() const;
};

} // namespace PVA::Network
