#pragma once

#include "model/enums/ControlType.h"

#include <nlohmann/json.hpp>

namespace PVA::Network {

// The "ControlType" key: written as the member name; read from a number, from the older names
// "Text" (Label) and "TouchPadInputEmulator", from a member name or number text, or from a name
// in any letter case.
class ControlTypeConverter {
public:
    static nlohmann::ordered_json Write(PVA::Core::Models::ControlType value);
    // Throws JsonSerializationException for a name that matches no member and for other tokens.
    static PVA::Core::Models::ControlType Read(const nlohmann::json& json);
};

} // namespace PVA::Network
