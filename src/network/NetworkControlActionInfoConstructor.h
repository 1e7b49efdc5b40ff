#pragma once

#include "engine/reactive/SubscriberList.h"
#include "model/enums/ActionType.h"
#include "model/events/ControlEvents.h"
#include "network/INetworkControlActionInfoConstructor.h"

#include <memory>
#include <optional>
#include <string>

namespace PVA::Core::Models {
class ControlModel;
class IAttribute;
} // namespace PVA::Core::Models

namespace PVA::Network {

// Builds the desktop's EventInfo of every ControlActionEvent. The catalogue, the gateways, the
// repeats and the toggles live in layers above the network client; the composition root binds them
// through Lookups (each may be empty: no gateway, no catalogue data, no repeat, no toggle).
class NetworkControlActionInfoConstructor final : public INetworkControlActionInfoConstructor {
public:
    struct ActionGateway {
        std::string ControlParamUId;
        // The gateway's control-side value; nothing when it has none.
        std::optional<std::string> ControlValue;
    };
    struct PropertyData {
        std::string ControlParamUID;
        std::string ControlParamName;
    };
    using ControlPtr = std::shared_ptr<Core::Models::ControlModel>;
    struct Lookups {
        // The action gateway of a control (uid already resolved to the master's for a slave).
        std::function<std::optional<ActionGateway>(const ControlPtr& control, const std::string& controlUid, Core::Models::ActionType action)> FindGateway;
        // The macrotype's property data for the clicked control's action attribute.
        std::function<std::optional<PropertyData>(const ControlPtr& control, const Core::Models::IAttribute& action)> GetPropertyData;
        std::function<bool(const ControlPtr& control)> IsRepeatRunning;
        // May flip a toggle's state or replace the target; yields the toggle value or nothing.
        std::function<std::optional<std::string>(ControlPtr& target, const ControlPtr& clicked, const ActionGateway* gateway)> ResolveToggle;
        // The id of the dynamic data of a master's cluster master model; nothing when there is none.
        std::function<std::optional<std::string>(const ControlPtr& master)> ClusterDynamicDataId;
    };

    explicit NetworkControlActionInfoConstructor(Lookups lookups);
    ~NetworkControlActionInfoConstructor() override;

    engine::Subscription AddOnEventInfoConstructed(Callback callback) override;
    void Dispose() override;

    // The record of one action; nothing when nothing is to be sent.
    std::optional<NetworkCore::EventInfo> Construct(const Core::Signals::ControlActionEventSignalData& data) const;

private:
    void OnControlAction(const Core::Signals::ControlActionEventSignalData& data);

    Lookups lookups_;
    engine::SubscriberList<const NetworkCore::EventInfo&> onEventInfoConstructed_;
    engine::Subscription actionSubscription_;
};

} // namespace PVA::Network
