#pragma once

#include "engine/container/Inject.h"

#include "plugins/GatewayParamItemWrapper.h"

#include <memory>
#include <string>

namespace PVA::Core::Models {
class ControlModel;
class IAttribute;
class IWidget;
} // namespace PVA::Core::Models

namespace PVA::Network {

class ControlMacrotypeManager;
class EmptyGatewayParamItemWrapperValuesFixer;
class NetworkPluginCatalogService;
class NetworkPluginParamsModel;
struct PluginManagerPopupData;

// Wraps wire gateway records and copies gateways for other controls and menu items.
class GatewayParamItemWrapperFactory {
public:
    using Inject = engine::Inject<EmptyGatewayParamItemWrapperValuesFixer&, ControlMacrotypeManager*, NetworkPluginCatalogService*>;

    // New links need the macrotypes (the control's entry) and the catalog (service codes).
    explicit GatewayParamItemWrapperFactory(const EmptyGatewayParamItemWrapperValuesFixer& valuesFixer,
                                            const ControlMacrotypeManager* macrotypes = nullptr,
                                            const NetworkPluginCatalogService* catalog = nullptr)
        : valuesFixer_(valuesFixer), macrotypes_(macrotypes), catalog_(catalog)
    {
    }

    // A new gateway linking a control's attribute or action to a catalog parameter; with
    // deleteOld the control's gateway of the same entry leaves the store. Throws GatewayException
    // when the attribute has no macrotype entry.
    std::shared_ptr<GatewayParamItemWrapper> GenerateNewParam(const PVA::Core::Models::IWidget& widget,
                                                              const std::shared_ptr<PVA::Core::Models::ControlModel>& control,
                                                              const PVA::Core::Models::IAttribute& attribute,
                                                              const NetworkPluginParamsModel& pluginParam, bool tmp, bool deleteOld) const;
    // A new gateway linking a widget's own attribute to a catalog parameter.
    std::shared_ptr<GatewayParamItemWrapper> GenerateNewParamForWidget(const PVA::Core::Models::IWidget& widget,
                                                                       const PVA::Core::Models::IAttribute& attribute,
                                                                       const NetworkPluginParamsModel& pluginParam, bool isTmp) const;

    // A new wrapper over a copy of the record.
    static std::shared_ptr<GatewayParamItemWrapper> Create(const NetworkCore::GatewayParamItem& gatewayItem);
    // A copy for another widget and control: new temporary gateway uid and control-side
    // parameter uid; the plugin side, values and control-param uids carried over.
    static std::shared_ptr<GatewayParamItemWrapper> GenerateNewParam(const std::string& widgetUid, const std::string& controlUid,
                                                                     const GatewayParamItemWrapper& gway);
    // The same gateway re-keyed to another control-param uid (a renumbered menu item): the
    // gateway uid stays, so adding it replaces the old one.
    static std::shared_ptr<GatewayParamItemWrapper> GenerateNewParam(const std::string& controlParamUid, const GatewayParamItemWrapper& gway);
    // A template's copy for a control, replacing (and queuing the deletion of) the control's
    // gateway of the same control-param uid; empty values filled from the control.
    std::shared_ptr<GatewayParamItemWrapper> GenerateNewParam(const PVA::Core::Models::IWidget& widget,
                                                              const PVA::Core::Models::ControlModel& control,
                                                              const GatewayParamItemWrapper& gway) const;

    // The record of an existing gateway relinked to the context's parameter; it keeps its gateway
    // uid, widget, control and control-side uids. None without a parameter or a gateway.
    std::shared_ptr<NetworkCore::GatewayParamItem> GenerateNewGatewayFrom(const PluginManagerPopupData& context) const;

private:
    std::string ServiceCode(const NetworkPluginParamsModel& pluginParam) const;

    const EmptyGatewayParamItemWrapperValuesFixer& valuesFixer_;
    const ControlMacrotypeManager* macrotypes_;
    const NetworkPluginCatalogService* catalog_;
};

} // namespace PVA::Network
