#pragma once

#include "plugins/ControlMacrotypeStructureObject.h"

#include <string>
#include <vector>

namespace PVA::Network {

// One control type of the macrotype catalogue: what the model reads of it.
class ControlMacrotype {
public:
    // The UI version of the app this macrotype belongs to.
    std::string UIVersionPVA;
    // The child controls of a compound control.
    std::vector<ControlMacrotypeStructureObject> children;
};

} // namespace PVA::Network
