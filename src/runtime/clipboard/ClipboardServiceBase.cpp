#include "runtime/clipboard/ClipboardServiceBase.h"

#include "model/controls/DynamicControlData.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <set>

namespace PVA::Clipboard {

namespace {

// The number after the prefix; none for another id or one without a whole number after it.
std::optional<int> ItemNumber(const std::string& id)
{
    const std::string_view prefix = ClipboardServiceBase::ItemPrefix;
    if (!id.starts_with(prefix)) {
        return std::nullopt;
    }
    int number = 0;
    const char* begin = id.data() + prefix.size();
    const char* end = id.data() + id.size();
    const auto [ptr, ec] = std::from_chars(begin, end, number);
    return ec == std::errc() && ptr == end && begin != end ? std::optional(number) : std::nullopt;
}

bool Blank(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

} // namespace

void ClipboardServiceBase::Initialize()
{
    received_ = Core::Signals::ReceiveClipboardEvent::SubscribeToken([this](const Core::Signals::ReceiveClipboardEventSignalData& data) {
        if (!IsDataInvalid(data)) {
            UpdateMemory(data);
            AfterUpdate();
        }
    });
    cleared_ = Core::Signals::ReceiveClearClipboardEvent::SubscribeToken([this] { clipboardDataList_.clear(); });
}

void ClipboardServiceBase::Dispose()
{
    received_.Dispose();
    cleared_.Dispose();
}

void ClipboardServiceBase::UpdateMemory(const Core::Signals::ReceiveClipboardEventSignalData& data)
{
    clipboardDataList_.clear();
    for (const auto& item : data.Data) {
        const auto number = item ? ItemNumber(item->Id()) : std::nullopt;
        if (number && !Blank(item->Value())) {
            clipboardDataList_[*number] = item->Value();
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
    std::reverse(values.begin(), values.end());
    return values;
}

} // namespace PVA::Clipboard
