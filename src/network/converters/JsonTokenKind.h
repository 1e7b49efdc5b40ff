#pragma once

#include <nlohmann/json.hpp>

#include <string_view>

namespace PVA::Network {

// The token kind names the desktop's JSON reader logs ("Integer", "String", "StartArray", ...).
class JsonTokenKind {
public:
    static std::string_view Name(const nlohmann::json& json);
};

} // namespace PVA::Network
