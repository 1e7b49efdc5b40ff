#pragma once

#include "engine/container/Inject.h"
#include "engine/loop/Task.h"
#include "engine/reactive/Disposable.h"
#include "foundation/controllers/Singleton.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {
class Scheduler;
} // namespace engine

namespace PVA::Core::Models {
class ControlModel;
class IAttribute;
class IProperty;
class IWidget;
} // namespace PVA::Core::Models

namespace PVA::Services {
class PluginsGatewayService;
} // namespace PVA::Services

namespace PVA::Network {

class ControlMacrotypeManager;
class GatewayParamItemWrapper;
class GatewayParamItemWrapperFactory;
class NetworkPluginCatalogService;
class NetworkPluginParamsModel;

// Links attributes to plugin parameters and unlinks them: records the link, changes the gateway
// store and sends the route requests in order (create, then enable 500 ms later; a relink sends
// delete, create 100 ms later and enable 500 ms after that). An unlink cancels the delayed
// requests still waiting for its gateway. Every operation ends quietly at its first failure;
// steps already taken stay done. Main thread.
class PluginLinkRequests : public Core::Controllers::Singleton<PluginLinkRequests> {
public:
    using Inject = engine::Inject<NetworkPluginCatalogService&, GatewayParamItemWrapperFactory&, ControlMacrotypeManager*,
                                  PVA::Services::PluginsGatewayService*>;
    using Gateway = std::shared_ptr<GatewayParamItemWrapper>;
    using ControlPtr = std::shared_ptr<Core::Models::ControlModel>;

    PluginLinkRequests(NetworkPluginCatalogService& catalog, const GatewayParamItemWrapperFactory& factory,
                       const ControlMacrotypeManager* macrotypes, const PVA::Services::PluginsGatewayService* routes);

    // A copy of a preset's gateway for the control; none when the control's macrotype has no entry for it.
    Gateway TryToLinkPluginParamToPropertyAttribute(Core::Models::IWidget& widget, const ControlPtr& control, const GatewayParamItemWrapper& gway);
    void TryToLinkPluginParamToPropertyAttribute(Core::Models::IWidget& widget, const ControlPtr& control, const Core::Models::IProperty& property,
                                                 const Core::Models::IAttribute& attribute, const NetworkPluginParamsModel* pluginParam,
                                                 bool enableGateway);
    // Relinks an existing control gateway; done after the last step.
    engine::Task<void> TryToLinkPluginParamToPropertyAttribute(Gateway gateway, const NetworkPluginParamsModel& pluginParam, bool enableGateway);
    void TryToLinkPluginParamToWidget(Core::Models::IWidget& widget, const Core::Models::IAttribute& attribute,
                                      const NetworkPluginParamsModel* pluginParam, bool isTmp);
    engine::Task<void> TryToLinkPluginParamToWidget(Gateway gateway, const NetworkPluginParamsModel& pluginParam);
    void TryToUnlinkPluginParamFromPropertyAttribute(Core::Models::IWidget& widget, const ControlPtr& control,
                                                     const Core::Models::IProperty& property, const Core::Models::IAttribute& attribute);

    // The tool bar's attribute-edit tab, refreshed after every change; bound by the composition root.
    void SetEditTabRefresh(std::function<void()> refresh) { refreshTab_ = std::move(refresh); }

private:
    // Enables the gateway locally and its route `delay` from now, unless an unlink comes first.
    void EnableLater(const Gateway& gateway);
    engine::Task<void> Relink(Gateway gateway, std::function<void()> record, bool enableGateway);
    void RefreshTab() const;
    // Forgets the delayed requests that have run; never from inside one of them.
    void Prune();

    NetworkPluginCatalogService& catalog_;
    const GatewayParamItemWrapperFactory& factory_;
    const ControlMacrotypeManager* macrotypes_;
    const PVA::Services::PluginsGatewayService* routes_;
    std::function<void()> refreshTab_;
    // The delayed requests of one gateway; dropping them cancels them.
    struct Pending {
        engine::Subscription first;
        engine::Subscription second;
        std::shared_ptr<bool> done = std::make_shared<bool>(false);
    };
    std::map<std::string, Pending> pending_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace PVA::Network
