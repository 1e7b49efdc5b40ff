#pragma once

#include "model/enums/ControlType.h"
#include "plugins/ControlPropertyMacrotypeData.h"
#include "plugins/IMacrotypeParent.h"

#include <string>
#include <vector>

namespace PVA::Network {

class ControlMacrotype;

// One child slot of a compound macrotype: which macrotype fills it and what it overrides.
class ControlMacrotypeStructureObject : public IMacrotypeParent {
public:
    std::string Uid;
    std::string macrotypeUid;
    std::string controlTypePva;
    std::vector<PVA::Core::Services::ControlPropertyMacrotypeData> overrideProperties;
    std::vector<PVA::Core::Services::ControlPropertyMacrotypeData> additionalProperties;
    std::vector<ControlMacrotypeStructureObject> children;

    // Derived when parsed. The parent links point into the parsed catalogue.
    PVA::Core::Models::ControlType ControlType = PVA::Core::Models::ControlType::None;
    const ControlMacrotypeStructureObject* parent = nullptr;
    const ControlMacrotype* parent2 = nullptr;

    const std::vector<ControlMacrotypeStructureObject>& Children() const override { return children; }
    // ControlType from controlTypePva; None when it names no type.
    void Initialize();
};

} // namespace PVA::Network
