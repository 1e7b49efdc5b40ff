#pragma once

#include "network/models/NetworkEntityModelFilter.h"

#include <nlohmann/json.hpp>

#include <optional>

namespace PVA::Network {

// The "Parameters" object of a control: null for no filter or a default one.
class NetworkEntityModelFilterConverter {
public:
    static nlohmann::ordered_json Write(const NetworkEntityModelFilter* filter);
    // Members in any letter case, others skipped; null gives none. Throws
    // JsonSerializationException for any other form.
    static std::optional<NetworkEntityModelFilter> Read(const nlohmann::json& json);
};

} // namespace PVA::Network
