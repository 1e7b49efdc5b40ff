#pragma once

#include "link/info/ControlParamInfo.h"
#include "link/info/ControlParamItem.h"
#include "link/info/EventInfo.h"
#include "link/info/InfoText.h"

#include <optional>
#include <string>

namespace PVA::Network {

// Received records as diagnostic text; every line ends with a blank and a line break.
class DebugExtensions {
public:
    // "null" for no text, "empty" for an empty or blank one, else the text.
    static std::string ToDebugData(const NetworkCore::InfoText& text);
    static std::string ToDebugData(const NetworkCore::EventInfo& event);
    // "null" for no item.
    static std::string ToDebugData(const std::optional<NetworkCore::ControlParamItem>& item);
    static std::string ToDebugData(const NetworkCore::ControlParamInfo& info);
};

} // namespace PVA::Network
