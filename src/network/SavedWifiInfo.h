#pragma once

#include "UdpMessage.pb.h"

#include <optional>
#include <string>

namespace engine {
class PreferenceStore;
} // namespace engine

namespace PVA::Network {

// The last Wi-Fi host connected to, as {"Name", "Address"} under "LastWifiServerInfo".
class SavedWifiInfo {
public:
    using ServerInfo = Pavox::Network::Proto::UdpMessage::ServerInfo;
    static constexpr const char* LastwifiserverinfoPrefsKey = "LastWifiServerInfo";

    static void SetSavedWifiServerInfo(engine::PreferenceStore& preferences, const ServerInfo& host);
    // Nothing when the key is absent or unreadable.
    static std::optional<ServerInfo> GetSavedWifiInfo(const engine::PreferenceStore& preferences);
};

} // namespace PVA::Network
