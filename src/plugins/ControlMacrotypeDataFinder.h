#pragma once

#include "plugins/ControlMacrotype.h"
#include "plugins/ControlMacrotypeFindData.h"
#include "plugins/ControlPropertyMacrotypeData.h"
#include "plugins/PropertyMacrotypeFindData.h"

#include <memory>

namespace PVA::Network {

// Searches the distributor's catalogue list. Found results are cached for the whole run (the
// cached records stay alive with them); misses are searched again next time.
class ControlMacrotypeDataFinder {
public:
    // The highest version of the key's type not above the key's version.
    static std::shared_ptr<ControlMacrotype> Find(const ControlMacrotypeFindData& key);
    static std::shared_ptr<PVA::Core::Services::ControlPropertyMacrotypeData> Find(const PropertyMacrotypeFindData& key);
    static std::shared_ptr<PVA::Core::Services::ControlPropertyMacrotypeData> FindMacroDataInChildren(
        const std::shared_ptr<ControlMacrotype>& compoundMacrotype, const PropertyMacrotypeFindData& key);
    // Tests: forget every cached result.
    static void ClearCaches();
};

} // namespace PVA::Network
