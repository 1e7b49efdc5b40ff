/*
 * On entry, takes the cached host, issues a command that selects its connection type, connects to
 * it and then requests the default connection menu. Without a connection controller none of this
 * happens, the menu request included.
 */
#include "network/states/NetworkAutoConnectState.h"

#include "network/events/NetworkEvents.h"
#include "foundation/utils/EnumText.h"
#include "network/INetworkConnectionMenu.h"
#include "network/NetworkConnectionController.h"
#include "network/NetworkConnectionTypeNames.h"

namespace PVA::Network {

void NetworkAutoConnectState::OnStateEnter(const std::any& /*args*/)
{
    auto* connection = NetworkConnectionController::Instance();
    if (!connection) {
        return;
    }
    const ConnectionHostData host = connection->GetCachedConnectionHost();
    // Sent before ConnectCached so that the type selection is issued ahead of the connection
    // attempt.
    Core::Signals::ActionCommandEvent::Invoke(Core::Signals::ActionCommandEventSignalData(
        ActionCommandParser::CreateLocalCommandFromType(ActionCommandParser::CommandType::SetConnectionType,
            Core::Models::EnumText(host.ConnectionType)),
        nullptr, std::string()));
    connection->ConnectCached(host);
    INetworkConnectionMenu::Request(NetworkConnectionMenuStateType::Default);
}

} // namespace PVA::Network
