#include "plugins/GatewayLifeTimeController.h"

#include "foundation/app/AppModeStateController.h"
#include "network/events/NetworkEvents.h"
#include "plugins/GatewayParamItemWrapper.h"

namespace PVA::Network {

using PVA::Core::Signals::NetworkDisconnectedEvent;

GatewayLifeTimeController::GatewayLifeTimeController()
{
    disconnected_ = NetworkDisconnectedEvent::SubscribeToken([this](const auto& data) { OnNetworkDisconnect(data); });
}

GatewayLifeTimeController::~GatewayLifeTimeController()
{
    // The store is process-wide but belongs to the composed app: an app torn down must not hand
    // its enabled routes to the next one composed in this process.
    GatewayParamItemWrapperCollection::ClearGatewayParams();
    GatewayParamItemWrapperCollection::ClearGatewayParamsToRemove();
}

void GatewayLifeTimeController::OnNetworkDisconnect(const PVA::Core::Signals::NetworkDisconnectedEventSignalData&)
{
    const auto* modes = PVA::Core::Controllers::AppModeStateController::Instance();
    const auto* state = modes ? modes->CurrentState() : nullptr;
    if (state && state->GetAppModeType() == PVA::Core::States::AppModeType::View) {
        GatewayParamItemWrapperCollection::ClearGatewayParams();
        GatewayParamItemWrapperCollection::ClearGatewayParamsToRemove();
        return;
    }
    for (const auto& [widget, list] : GatewayParamItemWrapperCollection::GatewayParams()) {
        for (const auto& gateway : list) {
            gateway->Disable();
            gateway->IsInitialized = false;
        }
    }
}

} // namespace PVA::Network
