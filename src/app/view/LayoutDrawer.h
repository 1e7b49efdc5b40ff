#pragma once

#include "engine/loop/FrameBudget.h"
#include "engine/loop/Task.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class SceneObject;
} // namespace engine

namespace NetworkCore {
class LayoutInfo;
} // namespace NetworkCore

namespace PVA::Core::Models {
class ILayout;
class IWidget;
} // namespace PVA::Core::Models

namespace PVA::Core::Controllers {
class GridController;
} // namespace PVA::Core::Controllers

namespace PVA::Core::Services {
class FromNetworkPropertyChanger;
} // namespace PVA::Core::Services

namespace PVA::GUI {
class LayoutRenderingService;
} // namespace PVA::GUI

namespace PVA::Network {
class ControlPropertyDataReceiver;
class LegacyNetworkControlPropertyModel;
class NetworkControlParametersSystem;
class NetworkPluginCatalogService;
} // namespace PVA::Network

namespace PVA::Services {
class PluginsGatewayService;
} // namespace PVA::Services

namespace PVA::Core::Controllers {

// Puts a decoded layout from the desktop on screen: the widgets' rights, gateways and control
// parameters first, then cells, the draw, and the widget to show. Main thread only; it keeps
// nothing of a layout after the call.
class LayoutDrawer {
public:
    struct Services {
        GUI::LayoutRenderingService& renderer;
        engine::SceneObject* base;  // where the layout is drawn
        GridController& grid;
        Network::ControlPropertyDataReceiver& parameterModels;
        Core::Services::FromNetworkPropertyChanger& parameterChanger;
        Network::NetworkControlParametersSystem& parameters;
        PVA::Services::PluginsGatewayService* gateways;  // none: gateways are stored, not initialised
        Network::NetworkPluginCatalogService* links;      // none: the stored gateways' links mark one by one
    };
    explicit LayoutDrawer(Services services);

    // Throws when a step fails; what ran before stays done. The cells are computed a control a
    // step, spread over frames by the budget; the record must outlive the task.
    engine::Task<> DrawLayout(const NetworkCore::LayoutInfo& info, std::shared_ptr<Models::ILayout> layout, engine::FrameBudget& budget) const;

    // The widgets on screen that the new layout brings again at the same version.
    static std::vector<std::shared_ptr<Models::IWidget>> GetWidgetsWhichDoesNotNeedToReload(const std::shared_ptr<Models::ILayout>& shown,
                                                                                          const std::shared_ptr<Models::ILayout>& layout);

private:
    using ParameterModels = std::vector<std::shared_ptr<Network::LegacyNetworkControlPropertyModel>>;

    static void SetWidgetPrivileges(const Models::ILayout& layout);
    ParameterModels ProcessLegacyWidgets(const NetworkCore::LayoutInfo& info) const;
    // Applies the items of one pass, those the filter keeps, leaving out the protected widget's.
    template <typename Keep>
    void ApplyParameters(const ParameterModels& models, const std::shared_ptr<Models::ILayout>& layout, const std::string& protectedUid,
                         Keep keep) const;

    Services services_;
};

} // namespace PVA::Core::Controllers
