#pragma once

#include <vector>

namespace PVA::Network {

class ControlMacrotypeStructureObject;

// A macrotype or a child slot: something that holds child slots.
class IMacrotypeParent {
public:
    virtual ~IMacrotypeParent() = default;
    virtual const std::vector<ControlMacrotypeStructureObject>& Children() const = 0;
};

} // namespace PVA::Network
