/*
 * Drops the current connection on entry by disposing the network controller, if there is one.
 */
#include "network/states/NetworkConnectionDefaultState.h"

#include "foundation/logging/AppLogger.h"
#include "network/NetworkController.h"

#include <exception>

namespace PVA::Network {

void NetworkConnectionDefaultState::OnStateEnter(const std::any& /*args*/)
{
    auto* controller = NetworkController::Instance();
    if (!controller) {
        return;
    }
    // The switch completes whatever the disposal does.
    try {
        controller->Dispose();
    } catch (const std::exception& e) {
        // Logged and swallowed so that the state switch goes on; only exceptions derived from
        // std::exception are caught.
        MerrowinLab::Utils::AppLogger::PrintException(e);
    }
}

} // namespace PVA::Network
