#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace PVA::Core::Models {
class ControlModel;
class IWidget;
} // namespace PVA::Core::Models

namespace PVA::Services {

// Copies the route-bearing gateways when the editor duplicates a widget or pastes controls;
// local gateways are not copied (the copy's attributes make their own).
class GatewayCloner {
public:
    // A pasted control and the control it was copied from.
    using Pasted = std::pair<std::shared_ptr<PVA::Core::Models::ControlModel>, std::shared_ptr<PVA::Core::Models::ControlModel>>;

    // Each route-bearing gateway of widgetToCopy, copied under copy's uid; control uids kept.
    void CloneWidgetRemoteGateways(const PVA::Core::Models::IWidget& widgetToCopy, const PVA::Core::Models::IWidget& copy) const;
    // For each (target, result): the target's route-bearing gateways copied onto the result,
    // marked TemporaryCloned when temporarily is set (the saver then forgets them), else New.
    void CloneAllGatewaysFromJob(const std::vector<Pasted>& pasted, bool temporarily) const;
};

} // namespace PVA::Services
