#pragma once

#include <string>

namespace PVA::Core::Services {

// Short uids for layouts, widgets, controls and plugin links.
class LegacyNetworkHelper {
public:
    // 8 lower-case hexadecimal characters of a new random GUID; no uniqueness check. Any thread.
    static std::string GetUId();
    // "tmp" followed by GetUId(): a temporary uid. Any thread.
    static std::string GetTmpUId();
};

} // namespace PVA::Core::Services
