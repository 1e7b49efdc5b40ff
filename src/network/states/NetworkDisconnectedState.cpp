/*
 * Acts once on enter and leaves the rest to the state machine.
 */
#include "network/states/NetworkDisconnectedState.h"

#include "network/NetworkConnectionController.h"
#include "network/states/NetworkStateController.h"

namespace PVA::Network {

void NetworkDisconnectedState::OnStateEnter(const std::any& /*args*/)
{
    const auto* connection = NetworkConnectionController::Instance();
    auto* machine = NetworkStateController::Instance();
    // A type of Default keeps the machine in Disconnected; a missing controller does the same.
    if (connection && machine && connection->ActiveConnectionType() != NetworkCore::NetworkConnectionType::Default) {
        machine->SetState(NetworkStateType::Reconnection);
    }
}

} // namespace PVA::Network
