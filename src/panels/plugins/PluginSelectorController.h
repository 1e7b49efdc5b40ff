#pragma once

#include "engine/reactive/Disposable.h"
#include "foundation/controllers/Singleton.h"
#include "panels/plugins/PluginSelectorMode.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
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

namespace PVA::Core::Signals {
struct NetworkEventSignalData;
} // namespace PVA::Core::Signals

namespace PVA::Services {
class PluginsGatewayService;
} // namespace PVA::Services

namespace PVA::Network {
class ControlMacrotypeManager;
class GatewayParamItemWrapper;
class GatewayParamItemWrapperFactory;
class INetworkPluginEntity;
class NetworkPluginCatalogService;
class NetworkPluginModel;
class NetworkPluginParamsModel;
class PluginCatalogRequests;
class PluginLinkEditing;
struct PluginManagerPopupData;
} // namespace PVA::Network

namespace PVA::GUI {

class IDialogMenuStateController;
class IDropdownMenuStateController;
class PluginSelectorPanelView;

// What a host hands the selector: the attribute to link and, after a pick in the catalog, the
// parameter chosen.
struct PluginSelectorModel {
    std::shared_ptr<Core::Models::IAttribute> TargetAttribute;
    std::shared_ptr<Network::INetworkPluginEntity> SelectedParameter;
};

// An entry of a control's context menu as the selector shows and links it: the entry's action
// route, and the host's handling of a pick and of the reset button.
struct PluginSelectorContextMenuTarget {
    std::shared_ptr<Network::GatewayParamItemWrapper> ActionGateway;
    std::function<void(std::shared_ptr<Network::NetworkPluginParamsModel>)> OnParamPicked;
    std::function<void()> OnReset;
};

// Links one attribute to one desktop plugin parameter: shows the current link, opens the plugin
// catalog, and turns a pick into one undoable link command. One selector serves every host; each
// binding replaces the last. Main thread only.
class PluginSelectorController : public Core::Controllers::Singleton<PluginSelectorController> {
public:
    struct Services {
        Network::NetworkPluginCatalogService* Catalog = nullptr;
        const Network::GatewayParamItemWrapperFactory* Gateways = nullptr;
        Network::PluginLinkEditing* Links = nullptr;
        const PVA::Services::PluginsGatewayService* Routes = nullptr;
        IDropdownMenuStateController* Dropdowns = nullptr;
        IDialogMenuStateController* Dialogs = nullptr;
        engine::Scheduler* Scheduler = nullptr;
        Network::PluginCatalogRequests* Requests = nullptr;
    };
    using EntityCallback = std::function<void(std::shared_ptr<Network::INetworkPluginEntity>)>;

    explicit PluginSelectorController(Services services);
    ~PluginSelectorController();

    void InitializePluginSelectorPanel(PluginSelectorPanelView& view, PluginSelectorModel model, bool clearSubscription);
    // Shows the entry's link (no play/stop, no typed value); a parameter picked in the catalog
    // goes to the host, which links the entry and binds the selector again.
    void InitializePluginSelectorPanelForContextMenu(PluginSelectorPanelView& view, PluginSelectorModel model, PluginSelectorContextMenuTarget target);
    // Binds again to the same attribute without a chosen parameter, dropping the host callbacks.
    void StopValueUpdating();
    void SubscribeToPluginParamSelected(EntityCallback callback) { onPluginParamSelected_ = std::move(callback); }
    void SubscribeToPluginCatalogExited(std::function<void()> callback) { onPluginCatalogExited_ = std::move(callback); }
    void SubscribeToPluginParamReset(std::function<void()> callback);
    bool IsPluginLinkActive() const;

    const std::shared_ptr<Network::NetworkPluginModel>& GetDisplayedPlugin() const;
    const std::shared_ptr<Network::NetworkPluginParamsModel>& GetDisplayedParameter() const;
    const std::shared_ptr<Network::GatewayParamItemWrapper>& GetDisplayedGateway() const;
    PluginSelectorMode Mode() const { return mode_; }

    // The panel's handlers, public for the panel and the catalog.
    void OnPluginFieldClick();
    void OnPluginParamFieldClick();
    void OnPluginCatalogSelectedParameterCallback(std::shared_ptr<Network::INetworkPluginEntity> entity);
    void OnPlayStopClick();
    void OnPluginParamValueChanged(const std::string& text);
    void OnPluginInfoClick() const;
    void OnPluginParamInfoClick() const;
    void OnNetworkDataReceived(const Core::Signals::NetworkEventSignalData& data);

private:
    void ClearContext();
    void ResolveContext();
    void LoadCurrentLink();
    // Runs now when the catalog is up to date, else once the plugin data has come (asked for here).
    void WhenCatalogReady(std::function<void()> action);
    void LoadMenuLink(std::uint64_t binding);
    void FindAndLoadLink(std::uint64_t binding);
    void GenerateSelectedGatewayData();
    void UpdateView(const std::shared_ptr<Network::NetworkPluginModel>& plugin, const std::shared_ptr<Network::NetworkPluginParamsModel>& param,
                    const std::shared_ptr<Network::GatewayParamItemWrapper>& gateway);
    void SubscribePanel();
    bool PointsAt(const std::shared_ptr<Network::GatewayParamItemWrapper>& gateway, const std::shared_ptr<Network::NetworkPluginParamsModel>& param) const;
    void LinkPluginParam(std::shared_ptr<Network::NetworkPluginParamsModel> previous, bool revert, std::optional<std::string> typed = std::nullopt);
    void OpenCatalog(bool parameterLevel);
    void ShowInfo(const std::string& title, const std::string& message) const;

    Services services_;
    std::shared_ptr<Core::Models::IWidget> widget_;
    std::shared_ptr<Core::Models::ControlModel> control_;
    std::shared_ptr<Core::Models::IAttribute> attribute_;
    std::shared_ptr<Core::Models::IProperty> property_;
    std::shared_ptr<Network::NetworkPluginModel> selectedPlugin_;
    std::shared_ptr<Network::NetworkPluginParamsModel> selectedPluginParam_;
    std::shared_ptr<Network::GatewayParamItemWrapper> selectedGateway_;
    std::shared_ptr<Network::NetworkPluginModel> currentPlugin_;
    std::shared_ptr<Network::NetworkPluginParamsModel> currentPluginParam_;
    std::shared_ptr<Network::GatewayParamItemWrapper> currentGateway_;
    PluginSelectorModel model_;
    PluginSelectorPanelView* view_ = nullptr;
    PluginSelectorMode mode_ = PluginSelectorMode::None;
    PluginSelectorContextMenuTarget menuTarget_;
    EntityCallback onPluginParamSelected_;
    std::function<void()> onPluginCatalogExited_;
    std::function<void()> onPluginReset_;
    // Each binding has its number: a load that finishes after the next binding changes nothing.
    std::uint64_t binding_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    engine::Subscription networkEvents_;
    engine::Subscription rebind_;
};

} // namespace PVA::GUI
