#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace PVA::Network {

// Reads of plain members; each throws JsonSerializationException naming the key for a value of
// another kind.
class JsonScalarForms {
public:
    static bool ReadBool(const nlohmann::json& json, std::string_view key);
    // Null gives the empty text.
    static std::string ReadText(const nlohmann::json& json, std::string_view key);
    // Null gives none.
    static std::optional<std::string> ReadOptionalText(const nlohmann::json& json, std::string_view key);
    // Throws for anything but an object or null.
    static void RequireObject(const nlohmann::json& json, std::string_view key);
};

} // namespace PVA::Network
