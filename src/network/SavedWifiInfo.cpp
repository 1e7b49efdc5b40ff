#include "network/SavedWifiInfo.h"

#include "engine/storage/JsonReader.h"
#include "engine/storage/PreferenceStore.h"

#include <nlohmann/json.hpp>

namespace PVA::Network {

void SavedWifiInfo::SetSavedWifiServerInfo(engine::PreferenceStore& preferences, const ServerInfo& host)
{
    nlohmann::ordered_json json;
    json["Name"] = host.name();
    json["Address"] = host.address();
    preferences.SetString(LastwifiserverinfoPrefsKey, json.dump());
}

std::optional<SavedWifiInfo::ServerInfo> SavedWifiInfo::GetSavedWifiInfo(const engine::PreferenceStore& preferences)
{
    if (!preferences.HasKey(LastwifiserverinfoPrefsKey)) {
        return std::nullopt;
    }
    const auto json = engine::JsonReader::Parse(preferences.GetString(LastwifiserverinfoPrefsKey));
    if (json.is_discarded() || !json.is_object()) {
        return std::nullopt;
    }
    try {
        ServerInfo host;
        host.set_name(json.value("Name", std::string()));
        host.set_address(json.value("Address", std::string()));
        return host;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

} // namespace PVA::Network
