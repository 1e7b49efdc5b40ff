#pragma once

#include "engine/container/Inject.h"
#include "engine/loop/Task.h"
#include "engine/reactive/Disposable.h"
#include "engine/reactive/ReactiveCommand.h"
#include "foundation/controllers/Singleton.h"
#include "foundation/settings/PluginSettingsInstallerSettings.h"
#include "model/enums/AttributeEditType.h"
#include "network/NetworkDependencyType.h"
#include "network/PluginCatalogRequests.h"
#include "plugins/LayoutUidIndex.h"
#include "plugins/catalog/NetworkPluginParamsModel.h"
#include "plugins/routes/LinkedParamData.h"

#include <array>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace PVA::Core::Models {
class ControlModel;
class ILayout;
class IWidget;
} // namespace PVA::Core::Models

namespace PVA::Network {

class GatewayParamItemWrapper;
class INetworkPluginEntity;
class NetworkPluginCatalogModel;
class NetworkPluginEventModel;
class NetworkPluginModel;

// The app's holder of the desktop's plugin catalog: it asks for the catalog and for plugin
// parameters, keeps the built-in plugins' parameters, answers lookups, and keeps the link tables
// (which attribute of which control or widget a plugin parameter feeds or is fed by; they follow
// the gateway store's announcements and a widget's change of uid). Main thread.
class NetworkPluginCatalogService : public PVA::Core::Controllers::Singleton<NetworkPluginCatalogService>, public engine::IDisposable {
public:
    using LinkList = std::vector<PVA::Services::LinkedParamData>;
    using LinkTable = std::map<std::string, LinkList>;
    using LayoutSource = std::function<std::shared_ptr<PVA::Core::Models::ILayout>()>;
    using Param = std::shared_ptr<NetworkPluginParamsModel>;
    using PluginVector = std::vector<std::shared_ptr<NetworkPluginModel>>;
    using Inject = engine::Inject<Installers::PluginSettingsInstallerSettings*, PluginCatalogRequests*>;

    // The built-in plugins, in the order a parameter answer is tested for them.
    enum class BuiltIn { Hotkey, Keystroke, ApplicationOpen, DocumentOpen, ContextMenuButton, FolderOpen, UrlOpen, SelectWidget, MinimizeWidget };
    static constexpr std::size_t BuiltInCount = 9;

    // settings carry the built-in plugin uids; requests reach the desktop (nothing is asked
    // without them); activeLayout is where linked attributes are looked up to mark them, the
    // app's active layout when not given.
    explicit NetworkPluginCatalogService(const Installers::PluginSettingsInstallerSettings* settings = nullptr,
                                         PluginCatalogRequests* requests = nullptr, LayoutSource activeLayout = {});
    ~NetworkPluginCatalogService() override;
    void Dispose() override;

    // A catalog text arrived. False, with a log line and the previous catalog kept, for a text
    // that does not read or has no Plugin or Category list.
    bool Initialize(const std::string& json);
    // A parameter text arrived; false, with a log line, for a malformed text.
    bool SetPluginParamInfo(const std::string& json);
    // The user's rights arrived: the catalog is kept but asked for again before use.
    void Deprecate() { state_->catalogValid = false; }
    bool IsCatalogUpToDate() const { return state_->catalogValid; }

    // Runs the callback when the data of `type` is there, asking the desktop for it as needed.
    void RequestPluginParameter(Network::NetworkDependencyType type, std::function<void()> callback);
    void RequestPluginParameter(const NetworkPluginModel& plugin);
    void RequestPluginParameter(const std::string& pluginUid);
    // Asks for a fresh catalog; completes when one has arrived, at once when a refresh is already
    // pending or the request could not go out, and after the wait time-out at the latest.
    engine::Task<void> RefreshCatalog();
    // Asks for each plugin's parameters, one plugin per frame.
    engine::Task<void> UpdatePlugins(PluginVector plugins);

    PluginVector GetPlugins() const;
    PluginVector GetPluginsByNameFilter(const std::string& filter) const;
    std::shared_ptr<NetworkPluginModel> GetPluginById(const std::string& uid) const;
    // The catalog menu's top level; none without a catalog.
    std::optional<std::vector<std::shared_ptr<INetworkPluginEntity>>> GetCategories() const;
    std::vector<std::shared_ptr<NetworkPluginEventModel>> GetEvents() const;
    // Calls waitCallback with the parameter: at once when it is known, else when an answer holding
    // it is merged (it is asked for), or with none once the wait time-out has passed.
    void GetPluginParamById(const std::string& pluginUid, const std::string& linkPluginParamUid, std::function<void(Param)> waitCallback);
    std::optional<std::string> GetServiceCode(const std::string& pluginUid) const;
    static std::string GetOsParam(const NetworkPluginModel* plugin);
    // Which editing panel an action gateway belongs to.
    Core::Models::AttributeEditType TryGetActionGatewayEditType(const GatewayParamItemWrapper& gateway) const;

    const Param& BuiltInModel(BuiltIn kind) const { return builtIns_[static_cast<std::size_t>(kind)]; }
    const Param& HotkeyModel() const { return BuiltInModel(BuiltIn::Hotkey); }
    const Param& KeystrokeModel() const { return BuiltInModel(BuiltIn::Keystroke); }
    const Param& AppOpenModel() const { return BuiltInModel(BuiltIn::ApplicationOpen); }
    const Param& DocumentOpenModel() const { return BuiltInModel(BuiltIn::DocumentOpen); }
    const Param& FolderOpenModel() const { return BuiltInModel(BuiltIn::FolderOpen); }
    const Param& UrlOpenModel() const { return BuiltInModel(BuiltIn::UrlOpen); }
    const Param& ContextMenuButtonModel() const { return BuiltInModel(BuiltIn::ContextMenuButton); }
    const Param& SelectWidgetModel() const { return BuiltInModel(BuiltIn::SelectWidget); }
    const Param& MinimizeWidgetModel() const { return BuiltInModel(BuiltIn::MinimizeWidget); }
    const std::shared_ptr<NetworkPluginCatalogModel>& Catalog() const { return catalog_; }
    const Installers::PluginSettingsInstallerSettings& PluginSettings() const { return settings_; }

    // Each parameter answer merged into the catalog.
    engine::ReactiveCommand<NetworkPluginParamsModelWrapper> PluginParamsUpdated;

    void AddControlLinkedParam(const std::string& widgetUid, const std::string& controlUid, const std::string& pluginUid,
                               const std::string& pluginParamUid, const std::string& pluginParamName, const std::string& pluginParamValueType,
                               PVA::Core::Models::PropertyType propertyType, PVA::Core::Models::AttributeType attributeType,
                               PVA::Core::Models::ActionType actionType);
    void AddControlLinkedParam(const GatewayParamItemWrapper& item);
    void AddWidgetLinkedParam(const std::string& widgetUid, const std::string& pluginUid, const std::string& pluginParamUid,
                              const std::string& pluginParamName, const std::string& pluginParamValueType,
                              PVA::Core::Models::PropertyType propertyType, PVA::Core::Models::AttributeType attributeType,
                              PVA::Core::Models::ActionType actionType);
    void AddWidgetLinkedParam(const GatewayParamItemWrapper& item);
    bool RemoveControlLinkedParam(const std::string& controlUid, const std::string& pluginParamUid, PVA::Core::Models::PropertyType propertyType,
                                  PVA::Core::Models::AttributeType attributeType, PVA::Core::Models::ActionType actionType);
    bool RemoveControlLinkedParam(const GatewayParamItemWrapper& gateway);
    bool RemoveWidgetLinkedParam(const std::string& widgetUid, const std::string& pluginParamUid, PVA::Core::Models::PropertyType propertyType,
                                 PVA::Core::Models::AttributeType attributeType, PVA::Core::Models::ActionType actionType);
    bool RemoveWidgetLinkedParam(const GatewayParamItemWrapper& gateway);

    // The first link of the uid with these types; none when there is none.
    const PVA::Services::LinkedParamData* GetExistingControlLink(const std::string& controlUid, PVA::Core::Models::PropertyType propertyType,
                                                                 PVA::Core::Models::AttributeType attributeType,
                                                                 PVA::Core::Models::ActionType actionType) const;
    const PVA::Services::LinkedParamData* GetExistingWidgetLink(const std::string& widgetUid, PVA::Core::Models::PropertyType propertyType,
                                                                PVA::Core::Models::AttributeType attributeType,
                                                                PVA::Core::Models::ActionType actionType) const;
    // The link of the gateway's control (or widget) with the gateway's three types.
    const PVA::Services::LinkedParamData* GetExistingControlLink(const GatewayParamItemWrapper& gateway) const;
    const PVA::Services::LinkedParamData* GetExistingWidgetLink(const GatewayParamItemWrapper& gateway) const;
    // The link behind the gateway: in the widget table for a gateway of the widget's own
    // properties, the store's own split, else in the control table.
    const PVA::Services::LinkedParamData* GetExistingLink(const GatewayParamItemWrapper& gateway) const;
    // A link of the uid with these types (and, when given, this parameter uid).
    bool IsControlLinkedParamExist(const std::string& controlUid, PVA::Core::Models::PropertyType propertyType,
                                   PVA::Core::Models::AttributeType attributeType, PVA::Core::Models::ActionType actionType,
                                   const std::optional<std::string>& pluginParamUid = std::nullopt) const;
    bool IsWidgetLinkedParamExist(const std::string& widgetUid, PVA::Core::Models::PropertyType propertyType,
                                  PVA::Core::Models::AttributeType attributeType, PVA::Core::Models::ActionType actionType,
                                  const std::optional<std::string>& pluginParamUid = std::nullopt) const;
    // The live list of the uid; a new empty list when it has no entry.
    LinkList GetExistingControlLinks(const std::string& controlUid) const;
    LinkList GetExistingWidgetLinks(const std::string& widgetUid) const;
    // The uid has an entry, even an emptied one.
    bool IsControlLinkedParamExist(const std::string& controlUid) const { return controlLinkedParams_.count(controlUid) != 0; }
    bool IsWidgetLinkedParamExist(const std::string& widgetUid) const { return widgetLinkedParams_.count(widgetUid) != 0; }

    // A paste was undone: `pasted` holds every control it placed, descendants included. Each
    // one's links are unlinked through the app's link requests once their parameter is known (or
    // its wait has timed out). A failure ends the walk with a log line; links not reached stay.
    void RemoveAllClonedLinksFrom(const std::vector<std::shared_ptr<PVA::Core::Models::ControlModel>>& pasted);

    const LinkTable& ControlLinkedParams() const { return controlLinkedParams_; }
    const LinkTable& WidgetLinkedParams() const { return widgetLinkedParams_; }

    // A layout's gateways stored together: until the returned token is disposed, the attributes
    // new links feed are found through an index of the active layout made once, not by a walk of
    // its tree per link. Its widgets and controls must stay as they are meanwhile.
    engine::Subscription BeginMarkingBatch();

private:
    // Marks the attribute a new link feeds as coming from a plugin.
    void MarkFromPlugin(const std::string& widgetUid, const std::string& controlUid, PVA::Core::Models::PropertyType propertyType,
                        PVA::Core::Models::AttributeType attributeType, PVA::Core::Models::ActionType actionType);
    // Links recorded under a widget's temporary uid follow it to the uid the desktop gave it.
    void MoveWidgetLinks(const std::string& oldUid, const std::string& newUid);

    // Shared with the refresh wait, which may outlive a call but not the flags it reads.
    struct RefreshState {
        bool refreshPending = false;
        bool catalogValid = false;
    };
    // A caller waiting for one parameter.
    struct ParamWait {
        std::string pluginParamUid;
        std::function<void(Param)> callback;
        engine::Subscription updates;
        engine::Subscription timeout;
    };
    void FinishWait(std::size_t id, Param param);
    void SendParameterRequest(const std::string& pluginUid);

    Installers::PluginSettingsInstallerSettings settings_;
    PluginCatalogRequests* requests_ = nullptr;
    std::shared_ptr<RefreshState> state_ = std::make_shared<RefreshState>();
    std::shared_ptr<NetworkPluginCatalogModel> catalog_;
    std::array<Param, BuiltInCount> builtIns_;
    std::map<std::size_t, ParamWait> waits_;
    std::size_t nextWait_ = 0;
    LayoutSource activeLayout_;
    LinkTable controlLinkedParams_;
    LinkTable widgetLinkedParams_;
    std::size_t markingBatches_ = 0;
    std::optional<LayoutUidIndex> markingIndex_;
    std::vector<engine::Subscription> subscriptions_;
};

} // namespace PVA::Network
