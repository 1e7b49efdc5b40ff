/*
 * Listens for transport status changes and, when one reports Connected while the current type is
 * WiFi, writes the current host to the preferences. The constructor subscribes and the destructor
 * disposes of the subscription, whose callback holds this object. Reading the saved name back is
 * static and needs just the preference store.
 */
#include "network/SuccessConnectionInfoSaver.h"

#include "network/NetworkConnectionUtils.h"
#include "network/NetworkController.h"
#include "network/ReflectionHelper.h"
#include "network/SavedWifiInfo.h"
#include "network/states/NetworkConnectionStateController.h"

namespace PVA::Network {

SuccessConnectionInfoSaver::SuccessConnectionInfoSaver(NetworkController& controller,
    NetworkConnectionStateController& connectionState, engine::PreferenceStore& preferences)
    : controller_(controller), connectionState_(connectionState), preferences_(preferences)
{
    // Subscribing comes after the references are bound, so the handler finds them set whenever it
    // is called.
    subscription_ = NetworkConnectionUtils::SubscribeToNetTransportStatusChanged(
        [this](NetworkConnectionStatus status) { OnNetworkStatusChanged(status); });
}

SuccessConnectionInfoSaver::~SuccessConnectionInfoSaver() { Dispose(); }

bool SuccessConnectionInfoSaver::IsConnectedByWifi(NetworkConnectionStatus status) const
{
    return status == NetworkConnectionStatus::Connected && connectionState_.CurrentType() == NetworkCore::NetworkConnectionType::WiFi;
}

void SuccessConnectionInfoSaver::OnNetworkStatusChanged(NetworkConnectionStatus status)
{
    // The manager can be null and is dereferenced below, so it is checked here.
    if (!IsConnectedByWifi(status) || !controller_.Manager()) {
        return;
    }
    // With no current host, nothing is written and the host saved earlier stays.
    if (const auto host = ReflectionHelper::GetCurrentWifiHost(*controller_.Manager())) {
        SavedWifiInfo::SetSavedWifiServerInfo(preferences_, *host);
    }
}

std::optional<std::string> SuccessConnectionInfoSaver::GetSavedWifiHostName(const engine::PreferenceStore& preferences)
{
    if (const auto host = SavedWifiInfo::GetSavedWifiInfo(preferences)) {
        return host->name();
    }
    return std::nullopt;
}

} // namespace PVA::Network
