#pragma once

#include "plugins/ControlPropertyMacrotypeData.h"

#include <string>
#include <vector>

namespace PVA::Network {

// One child slot of a compound macrotype: which macrotype fills it and what it overrides.
class ControlMacrotypeStructureObject {
public:
    std::string macrotypeUid;
    std::vector<PVA::Core::Services::ControlPropertyMacrotypeData> overrideProperties;
    std::vector<ControlMacrotypeStructureObject> children;
};

} // namespace PVA::Network
