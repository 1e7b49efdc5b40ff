#pragma once

#include "engine/loop/Scheduler.h"
#include "engine/reactive/Disposable.h"
#include "foundation/controllers/Singleton.h"
#include "plugins/routes/GatewaySignals.h"
#include "plugins/routes/LinkedGatewayService.h"
#include "plugins/routes/WidgetPropertyPluginsGatewayService.h"
#include "plugins/routes/WidgetUidChangePluginUpdater.h"

#include <functional>
#include <memory>
#include <vector>

namespace PVA::Core::Models {
class ControlModel;
class ILayout;
class IWidget;
} // namespace PVA::Core::Models

namespace PVA::Core {
struct LayoutActiveWidgetChangedEventData;
} // namespace PVA::Core

namespace PVA::Network {
class GatewayParamItemWrapper;
class GatewayParamValidator;
} // namespace PVA::Network

namespace PVA::Services {

// Keeps the desktop's routes in step with what the user sees: the four route actions, the
// layout-load enables, ghost removal, the View-mode widget switch and the linked-gateway switches.
class PluginsGatewayService : public PVA::Core::Controllers::Singleton<PluginsGatewayService> {
public:
    static constexpr engine::Duration EnableDelay = std::chrono::milliseconds(500);
    static constexpr engine::Duration RecreateDelay = std::chrono::milliseconds(100);

    PluginsGatewayService(GatewaySignals signals, const PVA::Network::GatewayParamValidator& validator, std::function<bool()> isViewMode,
                          engine::Scheduler& scheduler);

    // A new link's route: Create now and, when asked, Enable 500 ms later.
    void LinkNewGateway(const std::shared_ptr<PVA::Network::GatewayParamItemWrapper>& gateway, bool enable);
    // A changed link's route: Delete now, Create 100 ms later, Enable 500 ms after that; a
    // relinked gateway is always enabled again, or its route would stay off on the desktop.
    void RelinkGateway(const std::shared_ptr<PVA::Network::GatewayParamItemWrapper>& gateway);

    bool SendCreateGateway(const PVA::Network::GatewayParamItemWrapper& gateway) const;
    bool SendEnableGateway(const std::string& gatewayUid) const;
    bool SendEnableGateway(const std::string& gatewayUid, const std::string& widgetUid, const std::string& layoutUid) const;
    bool SendDisableGateway(const std::string& gatewayUid) const;
    bool SendDisableGateway(const std::string& gatewayUid, const std::string& widgetUid, const std::string& layoutUid) const;
    bool SendDeleteGatewayRoute(const std::string& gatewayUid) const;

    // Enables the route-bearing widget-state gateways of the visible widgets (not those in
    // ignoreList) and marks every gateway of them initialised.
    void InitializeLayoutGateways(const PVA::Core::Models::ILayout& layout,
                                  const std::vector<std::shared_ptr<PVA::Core::Models::IWidget>>& ignoreList) const;
    // Removes gateways whose control is no longer in their widget.
    void RemoveGhostGateway(const PVA::Core::Models::ILayout& layout) const;
    void OnLayoutActiveWidgetChanged(const PVA::Core::LayoutActiveWidgetChangedEventData& data) const;

    void EnableGatewayForLink(const LinkedParamData* link, const std::string& widgetUid, const std::string& layoutUid) const;
    void DisableGatewayForLink(const LinkedParamData* link, const std::string& widgetUid, const std::string& layoutUid) const;
    static bool IsGatewayInitialized(const PVA::Core::Models::ControlModel* control);
    static bool IsGatewayInitialized(const PVA::Core::Models::IWidget* widget);

private:
    GatewaySignals signals_;
    const PVA::Network::GatewayParamValidator& validator_;
    std::function<bool()> isViewMode_;
    WidgetPropertyPluginsGatewayService widgetGateways_;
    LinkedGatewayService linkedGateways_;
    WidgetUidChangePluginUpdater uidUpdater_;
    engine::Subscription activeWidgetSubscription_;
    engine::Scheduler& scheduler_;
    // The delayed requests; cancelled with the service.
    std::vector<engine::Subscription> pending_;
};

} // namespace PVA::Services
