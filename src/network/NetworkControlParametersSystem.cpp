/*
 * Keeps each widget's items in a vector, in the order their keys first arrived, with a hash index
 * from key to position beside it. Stores go through the index, reads use the vector alone, and
 * removal by control rebuilds the index, because both must agree after each change.
 */
#include "network/NetworkControlParametersSystem.h"

#include <algorithm>

namespace PVA::Network {

std::string NetworkControlParametersSystem::KeyOf(const NetworkCore::ControlParamItem& item)
{
    // Absent and empty differ; the length keeps the two parts apart.
    const auto part = [](const NetworkCore::InfoText& text) { return text ? std::to_string(text->size()) + ":" + *text : std::string("-"); };
    // Control "ab" with parameter "c" gives "2:ab1:c", while "a" with "bc" gives "1:a2:bc"; an
    // absent control uid gives "-1:c".
    return part(item.ControlUId()) + part(item.ControlParamUId());
}

void NetworkControlParametersSystem::SwapWithSameOrAdd(const NetworkCore::ControlParamItem& item)
{
    WidgetItems& widget = controlParams_[item.WidgetUId().value_or("")];
    // The size is taken before the push: with three items stored, a new key gets position 3, which
    // push_back then fills. A known key keeps its old position.
    const auto [slot, added] = widget.Index.try_emplace(KeyOf(item), widget.Stored.size());
    if (added) {
        widget.Stored.push_back(item);
    } else {
        widget.Stored[slot->second] = item;
    }
}

// The pointer leads to the live vector, so a later store or removal shows through it and may
// invalidate its iterators.
const NetworkControlParametersSystem::Items* NetworkControlParametersSystem::TryGetControlParamItemsForThisWidget(
    const std::string& widgetUid) const
{
    const auto found = controlParams_.find(widgetUid);
    return found == controlParams_.end() ? nullptr : &found->second.Stored;
}

NetworkControlParametersSystem::Items NetworkControlParametersSystem::GetWidgetPropertyParamItems(const std::string& widgetUid) const
{
    Items result;
    if (const Items* items = TryGetControlParamItemsForThisWidget(widgetUid)) {
        std::ranges::copy_if(*items, std::back_inserter(result),
                             [](const NetworkCore::ControlParamItem& item) { return item.ControlUId().value_or("").empty(); });
    }
    return result;
}

void NetworkControlParametersSystem::RemoveParametersByControlUid(const std::string& widgetUid, const std::string& controlUid)
{
    const auto found = controlParams_.find(widgetUid);
    if (found == controlParams_.end()) {
        return;
    }
    WidgetItems& widget = found->second;
    // All of them: a deleted control's items left behind would be saved to the desktop with the
    // widget, for a control it no longer has.
    const auto removed = std::erase_if(widget.Stored, [&](const NetworkCore::ControlParamItem& item) { return item.ControlUId() == controlUid; });
    if (removed == 0) {
        return;
    }
    // Positions after them moved down.
    widget.Index.clear();
    // If slot 1 of three went, the item of slot 2 now sits at 1.
    for (std::size_t i = 0; i < widget.Stored.size(); ++i) {
        widget.Index.emplace(KeyOf(widget.Stored[i]), i);
    }
}

} // namespace PVA::Network
