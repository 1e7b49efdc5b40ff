#pragma once

#include "foundation/controllers/Singleton.h"
#include "model/enums/ControlType.h"
#include "plugins/ControlMacrotype.h"

#include <cstdint>
#include <memory>

namespace PVA::Network {

// Hands out the catalogue's macrotypes. The newest implementation is Instance().
class ControlMacrotypeDataDistributor : public PVA::Core::Controllers::Singleton<ControlMacrotypeDataDistributor> {
public:
    virtual ~ControlMacrotypeDataDistributor() = default;
    // Null when the catalogue has none for that type and version.
    virtual std::shared_ptr<const ControlMacrotype> GetControlMacrotype(PVA::Core::Models::ControlType controlType,
                                                                        std::uint32_t uiVersion) const = 0;
};

} // namespace PVA::Network
