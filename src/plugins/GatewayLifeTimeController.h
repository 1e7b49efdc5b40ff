#pragma once

#include "engine/reactive/Disposable.h"
#include "plugins/GatewayParamItemWrapperCollection.h"

namespace PVA::Core::Signals {
struct NetworkDisconnectedEventSignalData;
} // namespace PVA::Core::Signals

namespace PVA::Network {

// What the gateway store keeps when the desktop link is lost: nothing in View mode; in Editor
// mode every gateway, disabled and no longer initialised. Nothing once the app is torn down.
class GatewayLifeTimeController {
public:
    GatewayLifeTimeController();
    ~GatewayLifeTimeController();
    GatewayLifeTimeController(const GatewayLifeTimeController&) = delete;
    GatewayLifeTimeController& operator=(const GatewayLifeTimeController&) = delete;

    GatewayMap& GatewayParamsToRemove() const { return GatewayParamItemWrapperCollection::GatewayParamsToRemove(); }

    void OnNetworkDisconnect(const PVA::Core::Signals::NetworkDisconnectedEventSignalData& data);

private:
    engine::Subscription disconnected_;
};

} // namespace PVA::Network
