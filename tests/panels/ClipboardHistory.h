/*
 * Turns plain strings into a clipboard history and caches it through the layout manager, so a
 * panel test can stage one in a single call.
 */
#pragma once

// The desktop's clipboard history as the app receives it: entries numbered from 1 in order.
#include "foundation/utils/Constants.h"
#include "model/controls/DynamicControlData.h"
#include "model/enums/AttributeType.h"
#include "network/models/LegacyNetworkControlPropertyModel.h"
#include "runtime/clipboard/ClipboardLayoutManager.h"

#include <memory>
#include <string>
#include <vector>

namespace pva_test {

// The type says what the values are: texts for Text, storage hashes for ImageSource.
inline void ReceiveClipboardHistory(PVA::Core::Models::AttributeType type, const std::vector<std::string>& values)
{
    std::vector<std::shared_ptr<PVA::Core::Models::DynamicControlData>> items;
    for (std::size_t i = 0; i < values.size(); ++i) {
        // The loop index starts at 0, so {"A", "B"} becomes cm_item_1 with "A" and cm_item_2 with
        // "B".
        items.push_back(std::make_shared<PVA::Core::Models::DynamicControlData>("cm_item_" + std::to_string(i + 1), values[i], "", false));
    }
    auto target = std::make_shared<PVA::Network::LegacyNetworkControlPropertyModel>();
    target->AttributeType = type;
    PVA::Clipboard::ClipboardLayoutManager::CacheClipboardData({{std::string(PVA::Constants::ClipboardClusterId), items}}, target);
}

} // namespace pva_test
