#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace PVA::Core::Models {
class DynamicControlData;
} // namespace PVA::Core::Models

namespace PVA::Network {
class LegacyNetworkControlPropertyModel;
} // namespace PVA::Network

namespace PVA::Clipboard {

// Picks the clipboard history out of the desktop's dynamic data pushes and announces it.
class ClipboardLayoutManager {
public:
    static constexpr const char* ClipboardClusterId = "278c8e3b";
    using DynamicData = std::map<std::string, std::vector<std::shared_ptr<Core::Models::DynamicControlData>>>;

    // A non-empty list under the clipboard key is received, an empty one clears; other keys are not
    // the clipboard's.
    static void CacheClipboardData(const DynamicData& data, const std::shared_ptr<Network::LegacyNetworkControlPropertyModel>& networkData);
};

} // namespace PVA::Clipboard
