#include "runtime/clipboard/ClipboardLayoutManager.h"

#include "runtime/events/ClipboardEvents.h"

namespace PVA::Clipboard {

void ClipboardLayoutManager::CacheClipboardData(const DynamicData& data,
                                                const std::shared_ptr<Network::LegacyNetworkControlPropertyModel>& networkData)
{
    for (const auto& [key, items] : data) {
        if (key != ClipboardClusterId) {
            continue;
        }
        if (items.empty()) {
            Core::Signals::ReceiveClearClipboardEvent::Invoke();
        } else {
            Core::Signals::ReceiveClipboardEvent::Invoke(Core::Signals::ReceiveClipboardEventSignalData(items, networkData));
        }
    }
}

} // namespace PVA::Clipboard
