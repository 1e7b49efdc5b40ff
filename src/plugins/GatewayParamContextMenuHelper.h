#pragma once

#include "engine/container/Inject.h"

#include "plugins/GatewayParamItemWrapperCollection.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace PVA::Core::Models {
class ControlModel;
} // namespace PVA::Core::Models

namespace PVA::Network {

class ControlMacrotypeManager;
class GatewayParamItemWrapper;
class GatewayParamValidator;

// Groups a control's context-menu gateways by menu item and finds the next free item.
class GatewayParamContextMenuHelper {
public:
    // Item uid and its gateways, in order of the items' first gateway.
    using ItemGateways = std::vector<std::pair<std::string, GatewayList>>;

    using Inject = engine::Inject<GatewayParamValidator&, ControlMacrotypeManager&>;

    GatewayParamContextMenuHelper(const GatewayParamValidator& validator, const ControlMacrotypeManager& manager)
        : validator_(validator), manager_(manager)
    {
    }

    ItemGateways GetGatewayParamsForContextMenu(const PVA::Core::Models::ControlModel& control) const;
    std::int32_t GetGatewayContextMenuItemsCount(const PVA::Core::Models::ControlModel& control) const;
    // One past the furthest listed item that has gateways; 0 without menu gateways.
    std::int32_t GetNextMenuItemIndex(const PVA::Core::Models::ControlModel& control) const;
    // The value the desktop gets for a chosen item: "@id" stands for the id of the data item the
    // target shows; any other value goes as it is.
    static std::string ParseContextGatewayValueForPvw(const std::shared_ptr<PVA::Core::Models::ControlModel>& dataTarget,
                                                      const GatewayParamItemWrapper& dataAction);

private:
    const GatewayParamValidator& validator_;
    const ControlMacrotypeManager& manager_;
};

} // namespace PVA::Network
