/*
 * Ties the saving of the Wi-Fi host to the lifetime of one object, which holds the status
 * subscription and borrows all else it works with.
 */
#pragma once

#include "engine/reactive/Disposable.h"
#include "network/NetworkConnectionStatus.h"

#include <optional>
#include <string>

namespace engine {
class PreferenceStore;
} // namespace engine

namespace PVA::Network {

class NetworkConnectionStateController;
class NetworkController;

// Saves the Wi-Fi host on every change of the app status to Connected over Wi-Fi.
class SuccessConnectionInfoSaver : public engine::IDisposable {
public:
    // Keeps references to all three arguments, so they must outlive this object.
    SuccessConnectionInfoSaver(NetworkController& controller, NetworkConnectionStateController& connectionState,
        engine::PreferenceStore& preferences);
    ~SuccessConnectionInfoSaver() override;

    void OnNetworkStatusChanged(NetworkConnectionStatus status);
    // Combines the status passed in with the connection type read at the time of the call.
    bool IsConnectedByWifi(NetworkConnectionStatus status) const;
    static std::optional<std::string> GetSavedWifiHostName(const engine::PreferenceStore& preferences);
    void Dispose() override { subscription_.Dispose(); }

private:
    NetworkController& controller_;
    NetworkConnectionStateController& connectionState_;
    engine::PreferenceStore& preferences_;
    // Declared last, so it is destroyed before the other members.
    engine::Subscription subscription_;
};

} // namespace PVA::Network
