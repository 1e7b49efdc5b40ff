#pragma once

#include "engine/container/Inject.h"
#include "engine/loop/Task.h"
#include "foundation/controllers/Singleton.h"

#include <memory>

namespace PVA::Core::Models {
class ControlModel;
class ControlPreset;
} // namespace PVA::Core::Models

namespace PVA::Services {
class PluginsGatewayService;
} // namespace PVA::Services

namespace PVA::Network {

class GatewayParamItemWrapperFactory;
class NetworkPluginCatalogService;
class PluginLinkRequests;
struct PluginManagerPopupData;

// What the editor's link command does and undoes: a new link, a relink of an existing gateway
// to another parameter, and the undo of both; and the copy of a preset's links onto the controls
// made from it. Main thread.
class PluginLinkEditing : public Core::Controllers::Singleton<PluginLinkEditing> {
public:
    using Inject = engine::Inject<NetworkPluginCatalogService&, GatewayParamItemWrapperFactory&, PluginLinkRequests&, PVA::Services::PluginsGatewayService&>;

    PluginLinkEditing(NetworkPluginCatalogService& catalog, const GatewayParamItemWrapperFactory& factory, PluginLinkRequests& links,
                      const PVA::Services::PluginsGatewayService& routes);

    // A relink runs on after this returns.
    void CreateOrUpdatePluginParamLink(const PluginManagerPopupData& context);
    engine::Task<void> ReLinkPluginGateway(PluginManagerPopupData context);
    engine::Task<void> UndoChangesToPluginParamLink(PluginManagerPopupData context);
    // Drops the attribute's link record and sends Disable and Delete for its gateway.
    void RemoveExistingLink(const PluginManagerPopupData& context, bool removeGateway);
    // Throws GatewayException "No gateway was created!" when a preset gateway cannot be copied.
    void CopyPluginsFromPresetToControl(const std::shared_ptr<Core::Models::ControlModel>& control, const std::string& presetWidgetUid);

private:
    NetworkPluginCatalogService& catalog_;
    const GatewayParamItemWrapperFactory& factory_;
    PluginLinkRequests& links_;
    const PVA::Services::PluginsGatewayService& routes_;
};

} // namespace PVA::Network
