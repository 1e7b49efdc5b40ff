#pragma once

#include "link/info/LayoutInfo.h"

#include <optional>
#include <string>

namespace PVA::Network {

// Placeholder data for an offline mode: empty records and a one-widget test layout. The network
// client holds it; nothing in the app reads it.
class OfflineDataProvider final {
public:
    std::string GetMacrotypeData() const { return {}; }
    std::string GetPresetsData() const { return {}; }
    std::string GetTestWidget() const { return {}; }
    // An application layout of the app's UI version, uids "1", with one widget (uids "2") whose
    // one metadata record holds "3" in every text.
    NetworkCore::LayoutInfo GetTestLayout() const;
    std::optional<std::string> GetTestDynamicPropsData() const { return std::nullopt; }
};

} // namespace PVA::Network
