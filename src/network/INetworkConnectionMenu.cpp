/*
 * Hands a connection state to the screen instance if one exists; a state requested earlier is not
 * kept for a screen that appears later.
 */
#include "network/INetworkConnectionMenu.h"

#include "foundation/logging/AppLogger.h"
#include "foundation/utils/EnumText.h"

#include <string>

namespace PVA::Network {

void INetworkConnectionMenu::Request(NetworkConnectionMenuStateType state)
{
    if (auto* menu = Instance()) {
        menu->SetState(state);
        return;
    }
    MerrowinLab::Utils::AppLogger::Print("Connection menu " + Core::Models::EnumText(state) + " (no connection screen yet)");
}

} // namespace PVA::Network
