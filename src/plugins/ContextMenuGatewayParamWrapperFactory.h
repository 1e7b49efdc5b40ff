#pragma once

#include "engine/container/Inject.h"
#include "foundation/controllers/Singleton.h"

#include <memory>
#include <string>

namespace PVA::Core::Models {
class ControlModel;
class IAttribute;
class IWidget;
} // namespace PVA::Core::Models

namespace PVA::Network {

class ControlMacrotypeManager;
class GatewayParamItemWrapper;
class NetworkPluginCatalogService;
class NetworkPluginParamsModel;

// Builds the up to three gateways of a bound context-menu item: the action route to the plugin
// parameter ("_ac"), and the local caption ("_ca") and icon ("_ic") gateways.
class ContextMenuGatewayParamWrapperFactory : public Core::Controllers::Singleton<ContextMenuGatewayParamWrapperFactory> {
public:
    using Inject = engine::Inject<ControlMacrotypeManager*, NetworkPluginCatalogService*>;
    using Gateway = std::shared_ptr<GatewayParamItemWrapper>;
    using ControlPtr = std::shared_ptr<Core::Models::ControlModel>;

    ContextMenuGatewayParamWrapperFactory(const ControlMacrotypeManager* macrotypes, const NetworkPluginCatalogService* catalog)
        : macrotypes_(macrotypes), catalog_(catalog)
    {
    }

    // Each throws GatewayException without a base control (and, for the action, without the
    // attribute's macrotype entry).
    Gateway GenerateGatewayForRemoteActionContextMenu(const std::string& contextMenuUid, const Core::Models::IWidget& widget, const ControlPtr& control,
                                                      const Core::Models::IAttribute& attribute, const NetworkPluginParamsModel& pluginParam) const;
    Gateway GenerateGatewayForRemoteCaptionContextMenu(const std::string& contextMenuUid, const std::string& caption, const Core::Models::IWidget& widget,
                                                       const ControlPtr& control, const Core::Models::IAttribute& attribute,
                                                       const NetworkPluginParamsModel* pluginParam) const;
    Gateway GenerateGatewayForRemoteIconContextMenu(const std::string& contextMenuUid, const std::string& iconName, const Core::Models::IWidget& widget,
                                                    const ControlPtr& control, const Core::Models::IAttribute& attribute,
                                                    const NetworkPluginParamsModel* pluginParam) const;
    // The re-keyed copy of a renumbered item's gateway: same gateway uid, both control-parameter
    // uids set to contextMenuUid.
    static Gateway GenerateGatewayForRemoteContextMenu(const std::string& contextMenuUid, const GatewayParamItemWrapper& oldGateway);
    // "ContextMenu." and the control type's name.
    static std::string GenerateIParamNameForContextMenu(const Core::Models::ControlModel& control);

private:
    Gateway LocalItemGateway(const std::string& postfix, const std::string& iParamValue, const std::string& oParamValue, const std::string& iParamType,
                             const std::string& iParamName, const std::string& oParamName, const std::string& contextMenuUid,
                             const Core::Models::IWidget& widget, const ControlPtr& control, const NetworkPluginParamsModel* pluginParam) const;
    // The nearest compound control, else the parent control; throws without either.
    static ControlPtr BaseControl(const ControlPtr& control);

    const ControlMacrotypeManager* macrotypes_;
    const NetworkPluginCatalogService* catalog_;
};

} // namespace PVA::Network
