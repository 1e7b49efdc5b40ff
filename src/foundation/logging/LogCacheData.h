#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace PVA::Core {

// One error record waiting for the desktop. A null text is stored as no element.
struct LogCacheData {
    std::int32_t lineNumber = 0;
    std::optional<std::string> errorCode;
    std::optional<std::string> fileName;
    std::optional<std::string> timeStamp;
    std::optional<std::string> message;

    bool operator==(const LogCacheData&) const = default;
};

} // namespace PVA::Core
