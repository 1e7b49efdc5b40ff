/*
 * Stores the latest accepted clipboard list by item number and derives the distinct values from
 * it. Subclasses decide which lists count and what to announce afterwards.
 */
#include "runtime/clipboard/ClipboardServiceBase.h"

#include "model/controls/DynamicControlData.h"
#include "runtime/clipboard/ClipboardInputText.h"

#include <algorithm>
#include <set>

namespace PVA::Clipboard {

void ClipboardServiceBase::Initialize()
{
    received_ = Core::Signals::ReceiveClipboardEvent::SubscribeToken([this](const Core::Signals::ReceiveClipboardEventSignalData& data) {
        if (!IsDataInvalid(data)) {
            // The memory is replaced before AfterUpdate, so whoever reacts to its announcement
            // reads the new list.
            UpdateMemory(data);
            AfterUpdate();
        }
    });
    cleared_ = Core::Signals::ReceiveClearClipboardEvent::SubscribeToken([this] { clipboardDataList_.clear(); });
}

// The callbacks capture this, so the subscriptions must end before the object does.
void ClipboardServiceBase::Dispose()
{
    received_.Dispose();
    cleared_.Dispose();
}

void ClipboardServiceBase::UpdateMemory(const Core::Signals::ReceiveClipboardEventSignalData& data)
{
    clipboardDataList_.clear();
    for (const auto& item : data.Data) {
        if (const auto entry = item ? ClipboardInputText::FromItem(item->Id(), item->Value()) : std::nullopt) {
            // Null or refused items are skipped, and of two items with the same number the later
            // one wins.
            clipboardDataList_[entry->KeyID] = entry->Value;
        }
    }
}

std::vector<std::string> ClipboardServiceBase::Distinct() const
{
    std::vector<std::string> values;
    std::set<std::string> seen;
    for (const auto& [number, value] : clipboardDataList_) {
        if (seen.insert(value).second) {
            values.push_back(value);
        }
    }
    // With {1: x, 2: y, 3: x} the walk keeps x and y, and reversing gives y, x.
    std::reverse(values.begin(), values.end());
    return values;
}

} // namespace PVA::Clipboard
