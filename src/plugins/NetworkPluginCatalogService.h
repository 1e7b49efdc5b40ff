#pragma once

#include "engine/reactive/Disposable.h"
#include "foundation/controllers/Singleton.h"
#include "plugins/routes/LinkedParamData.h"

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

// The link tables: which attribute of which control or widget a plugin parameter feeds or is fed
// by. They follow the gateway store's announcements and a widget's change of uid. Main thread.
class NetworkPluginCatalogService : public PVA::Core::Controllers::Singleton<NetworkPluginCatalogService>, public engine::IDisposable {
public:
    using LinkList = std::vector<PVA::Services::LinkedParamData>;
    using LinkTable = std::map<std::string, LinkList>;
    using LayoutSource = std::function<std::shared_ptr<PVA::Core::Models::ILayout>()>;

    // activeLayout is where linked attributes are looked up to mark them; the app's active
    // layout when not given.
    explicit NetworkPluginCatalogService(LayoutSource activeLayout = {});
    void Dispose() override;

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

    const LinkTable& ControlLinkedParams() const { return controlLinkedParams_; }
    const LinkTable& WidgetLinkedParams() const { return widgetLinkedParams_; }

private:
    // Marks the attribute a new link feeds as coming from a plugin.
    void MarkFromPlugin(const std::string& widgetUid, const std::string& controlUid, PVA::Core::Models::PropertyType propertyType,
                        PVA::Core::Models::AttributeType attributeType, PVA::Core::Models::ActionType actionType) const;
    // Links recorded under a widget's temporary uid follow it to the uid the desktop gave it.
    void MoveWidgetLinks(const std::string& oldUid, const std::string& newUid);

    LayoutSource activeLayout_;
    LinkTable controlLinkedParams_;
    LinkTable widgetLinkedParams_;
    std::vector<engine::Subscription> subscriptions_;
};

} // namespace PVA::Network
