/*
 * Runs one reconnection attempt on enter and hands the link a callback for the case that the time
 * runs out.
 */
#include "network/states/NetworkReconnectionState.h"

#include "foundation/events/catalogue/PopupEvents.h"
#include "foundation/logging/AppLogger.h"
#include "network/INetworkConnectionMenu.h"
#include "network/NetworkConnectionController.h"
#include "network/NetworkController.h"

#include <exception>

namespace PVA::Network {

void NetworkReconnectionState::OnStateEnter(const std::any& /*args*/)
{
    Core::Signals::CreateToastEvent::Invoke(Core::Signals::CreateToastEventSignalData(Installers::ToastContextType::Reconnecting));
    if (auto* connection = NetworkConnectionController::Instance()) {
        // The callback is a static method, so it needs no state object and can still run after
        // this one has been replaced.
        connection->Reconnect(&NetworkReconnectionState::OnReconnectionTimeout, false);
    }
}

void NetworkReconnectionState::OnReconnectionTimeout()
{
    try {
        if (auto* controller = NetworkController::Instance()) {
            // The reason is passed on before Dispose tears the controller down, and the connection
            // screen is asked for last.
            controller->Disconnect(Core::Signals::NetworkDisconnectReason::ReconnectionTimeout);
            controller->Dispose();
        }
        INetworkConnectionMenu::Request(NetworkConnectionMenuStateType::Connections);
    } catch (const std::exception& e) {
        MerrowinLab::Utils::AppLogger::PrintException(e);
    }
}

} // namespace PVA::Network
