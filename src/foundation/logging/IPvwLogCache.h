#pragma once

#include "foundation/logging/PvwLogErrorCode.h"

#include <string>

namespace PVA::Core {

// Where error records for the desktop go: sent while a link is up, else cached for the next one.
class IPvwLogCache {
public:
    virtual ~IPvwLogCache() = default;

    // Any thread.
    virtual void LogOrSaveToCache(PvwLogErrorCode errorCode, const std::string& message) = 0;
};

} // namespace PVA::Core
