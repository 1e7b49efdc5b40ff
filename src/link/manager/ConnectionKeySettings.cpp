#include "link/manager/ConnectionKeySettings.h"

#include "engine/storage/JsonReader.h"

#include <algorithm>
#include <stdexcept>

namespace NetworkCore {

namespace {

std::string ReadSalt(const nlohmann::json& json, const char* name, std::size_t length, bool upperCase)
{
    if (!json.contains(name) || !json[name].is_string()) {
        throw std::invalid_argument(std::string("Connection key settings: \"") + name + "\" is missing");
    }
    const std::string salt = json[name].get<std::string>();
    const bool hex = std::all_of(salt.begin(), salt.end(), [&](char c) {
        return (c >= '0' && c <= '9') || (upperCase ? (c >= 'A' && c <= 'F') : (c >= 'a' && c <= 'f'));
    });
    if (salt.size() != length || !hex) {
        throw std::invalid_argument(std::string("Connection key settings: \"") + name + "\" must be " + std::to_string(length)
            + (upperCase ? " upper-case" : " lower-case") + " hexadecimal characters");
    }
    return salt;
}

} // namespace

ConnectionKeySettings ConnectionKeySettings::FromJson(const std::string& text)
{
    std::string problem;
    const auto json = engine::JsonReader::Parse(text, &problem);
    if (json.is_discarded()) {
        throw std::invalid_argument("Connection key settings: " + problem);
    }
    if (!json.is_object()) {
        throw std::invalid_argument("Connection key settings: not a JSON object");
    }
    return {ReadSalt(json, "HardwareKeySalt", 30, true), ReadSalt(json, "ConnectionKeySalt1", 32, false),
        ReadSalt(json, "ConnectionKeySalt2", 32, false)};
}

} // namespace NetworkCore
