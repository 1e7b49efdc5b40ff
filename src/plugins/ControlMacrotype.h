#pragma once

#include <string>

namespace PVA::Network {

// One control type of the macrotype catalogue: what the model reads of it.
class ControlMacrotype {
public:
    // The UI version of the app this macrotype belongs to.
    std::string UIVersionPVA;
};

} // namespace PVA::Network
