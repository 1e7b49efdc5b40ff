#pragma once

#include "engine/container/Inject.h"
#include "plugins/ContextMenuItemModel.h"

#include <memory>
#include <vector>

namespace PVA::Network {

class ContextMenuGatewayParamWrapperFactory;
class ControlMacrotypeManager;
class GatewayParamContextMenuHelper;

// Turns the context-menu gateways already linked to a control into the entries of its menu.
class ExistingPluginDistributor {
public:
    using Inject = engine::Inject<GatewayParamContextMenuHelper&, ControlMacrotypeManager&, ContextMenuGatewayParamWrapperFactory*>;

    ExistingPluginDistributor(const GatewayParamContextMenuHelper& finder, const ControlMacrotypeManager& macrotypes,
                              const ContextMenuGatewayParamWrapperFactory* factory)
        : finder_(finder), macrotypes_(macrotypes), factory_(factory)
    {
    }

    // One entry per menu item that has gateways, ordered by the item's place in the menu of the
    // control's macrotype; an item the menu does not list has index -1 and comes first.
    std::vector<ContextMenuItemModel> GetExistingPluginModels(const ContextMenuItemModel::ControlPtr& model) const;

private:
    const GatewayParamContextMenuHelper& finder_;
    const ControlMacrotypeManager& macrotypes_;
    const ContextMenuGatewayParamWrapperFactory* factory_;
};

} // namespace PVA::Network
