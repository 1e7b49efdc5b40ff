/*
 * Converts the cached host record to and from JSON, falling back to the empty record when the text
 * can't be used.
 */
#include "network/ConnectionHostData.h"

#include "engine/storage/JsonReader.h"

#include <nlohmann/json.hpp>

#include <functional>

namespace PVA::Network {

ConnectionHostData ConnectionHostData::Empty()
{
    return ConnectionHostData{"none", "none", false, NetworkCore::NetworkConnectionType::Default};
}

// Only address and name count, so "none", "none" with AutoConnect set is still empty.
bool ConnectionHostData::IsEmpty() const { return *this == Empty(); }

std::int32_t ConnectionHostData::GetHashCode() const
{
    const auto hash = [](const std::string& text) { return static_cast<std::uint32_t>(std::hash<std::string>{}(text)); };
    // Hashes the same two fields that equality compares, so equal records get equal hashes;
    // unsigned arithmetic lets the product wrap.
    return static_cast<std::int32_t>((hash(Address) * 397u) ^ hash(HostName));
}

std::string ConnectionHostData::ToJson() const
{
    nlohmann::ordered_json json;
    json["Address"] = Address;
    json["HostName"] = HostName;
    json["AutoConnect"] = AutoConnect;
    json["ConnectionType"] = static_cast<int>(ConnectionType);
    // Written for readers of the text only; FromJson ignores it.
    json["IsEmpty"] = IsEmpty();
    return json.dump();
}

ConnectionHostData ConnectionHostData::FromJson(const std::string& text)
{
    const auto json = engine::JsonReader::Parse(text);
    if (text.empty() || json.is_discarded() || !json.is_object()) {
        return Empty();
    }
    ConnectionHostData record;
    try {
        // An absent member gives an empty string, not "none", so "{}" yields a record that is not
        // IsEmpty.
        record.Address = json.value("Address", std::string());
        record.HostName = json.value("HostName", std::string());
        record.AutoConnect = json.value("AutoConnect", false);
        record.ConnectionType = static_cast<NetworkCore::NetworkConnectionType>(json.value("ConnectionType", 0));
    } catch (const nlohmann::json::exception&) {
        // A member of the wrong type, such as a text for AutoConnect, discards the whole record.
        return Empty();
    }
    return record;
}

} // namespace PVA::Network
