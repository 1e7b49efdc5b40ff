/*
 * Checks the kind of a JSON value before taking it out, so that a mismatch is reported with the
 * member's key and the token found instead of as a library error.
 */
#include "network/converters/JsonScalarForms.h"

#include "network/converters/JsonSerializationException.h"
#include "network/converters/JsonTokenKind.h"

namespace PVA::Network {

namespace {

// For a text under "IsEnabled" the message reads "Unexpected token for IsEnabled: String".
[[noreturn]] void Unexpected(const nlohmann::json& json, std::string_view key)
{
    throw JsonSerializationException("Unexpected token for " + std::string(key) + ": " + std::string(JsonTokenKind::Name(json)));
}

} // namespace

bool JsonScalarForms::ReadBool(const nlohmann::json& json, std::string_view key)
{
    if (!json.is_boolean()) {
        Unexpected(json, key);
    }
    return json.get<bool>();
}

std::string JsonScalarForms::ReadText(const nlohmann::json& json, std::string_view key)
{
    // Null and "" become the same here; call ReadOptionalText where they must stay apart.
    return ReadOptionalText(json, key).value_or(std::string());
}

std::optional<std::string> JsonScalarForms::ReadOptionalText(const nlohmann::json& json, std::string_view key)
{
    if (json.is_null()) {
        return std::nullopt;
    }
    if (!json.is_string()) {
        Unexpected(json, key);
    }
    return json.get<std::string>();
}

// Null throws as well, so a caller that accepts null must test for it first, as
// NetworkEntityModelFilterConverter::Read does.
void JsonScalarForms::RequireObject(const nlohmann::json& json, std::string_view key)
{
    if (!json.is_object()) {
        Unexpected(json, key);
    }
}

} // namespace PVA::Network
