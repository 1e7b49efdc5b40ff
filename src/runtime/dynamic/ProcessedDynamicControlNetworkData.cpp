#include "runtime/dynamic/ProcessedDynamicControlNetworkData.h"

#include "model/controls/DynamicControlData.h"
#include "runtime/dynamic/DynamicControlNetworkData.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <limits>
#include <optional>

namespace PVA::Control::Dynamic {

namespace {

bool Contains(const std::vector<std::string>& list, const std::string& id) { return std::find(list.begin(), list.end(), id) != list.end(); }

std::optional<std::int64_t> ReadWhole(std::string text)
{
    std::erase_if(text, [](unsigned char c) { return std::isspace(c) != 0 || c == ','; });
    bool negative = false;
    if (text.size() >= 2 && text.front() == '(' && text.back() == ')') {
        negative = true;
        text = text.substr(1, text.size() - 2);
    }
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = negative != (text.front() == '-');
        text.erase(0, 1);
    } else if (!text.empty() && (text.back() == '+' || text.back() == '-')) {
        negative = negative != (text.back() == '-');
        text.pop_back();
    }
    if (!text.empty() && text.front() == '$') {
        text.erase(0, 1);
    }
    std::int64_t exponent = 0;
    if (const auto e = text.find_first_of("eE"); e != std::string::npos) {
        const auto digits = text.substr(e + 1);
        if (digits.empty() || digits.size() > 2 || !std::all_of(digits.begin(), digits.end(), ::isdigit)) {
            return std::nullopt;
        }
        exponent = std::stoll(digits);
        text.erase(e);
    }
    if (const auto point = text.find('.'); point != std::string::npos) {
        if (!std::all_of(text.begin() + static_cast<std::ptrdiff_t>(point) + 1, text.end(), [](char c) { return c == '0'; })) {
            return std::nullopt;
        }
        text.erase(point);
    }
    if (text.empty() || text.size() > 10 || !std::all_of(text.begin(), text.end(), ::isdigit)) {
        return std::nullopt;
    }
    std::int64_t value = std::stoll(text);
    for (std::int64_t i = 0; i < exponent && value != 0; ++i) {
        value *= 10;
        if (value > std::numeric_limits<std::int32_t>::max() + 1LL) {
            return std::nullopt;
        }
    }
    value = negative ? -value : value;
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::int32_t ProcessedDynamicControlNetworkData::ParseWholeNumber(const std::string& id)
{
    return static_cast<std::int32_t>(ReadWhole(id).value_or(0));
}

ProcessedDynamicControlNetworkData::ProcessedDynamicControlNetworkData(std::shared_ptr<DynamicControlNetworkData> record)
    : RawNetworkData(std::move(record))
{
    if (!RawNetworkData) {
        CloneCount = -1;
        return;
    }
    sortByIdAsc_ = RawNetworkData->SortByIdAsc();
    UniqDynamicIds = RawNetworkData->GetDynamicIds();
    std::stable_sort(UniqDynamicIds.begin(), UniqDynamicIds.end(),
                     [](const std::string& a, const std::string& b) { return ParseWholeNumber(a) < ParseWholeNumber(b); });
    UniqDynamicIdsToDelete = RawNetworkData->GetDynamicIdsToDelete();
    for (const auto& id : UniqDynamicIds) {
        if (!Contains(UniqDynamicIdsToDelete, id)) {
            UniqDynamicIdsExcludingDeleted.push_back(id);
        }
    }
    uniqDynamicIdsToCreate_ = UniqDynamicIdsExcludingDeleted;
    UniqDataCount = static_cast<int>(UniqDynamicIds.size());
    CloneCount = static_cast<int>(uniqDynamicIdsToCreate_.size()) - 1;
    for (const auto& id : UniqDynamicIdsExcludingDeleted) {
        ProcessedDynamicControlData[id];
    }
    for (const auto& uid : RawNetworkData->DynamicControlUids) {
        const auto list = RawNetworkData->DynamicData.find(uid);
        if (list == RawNetworkData->DynamicData.end()) {
            continue;
        }
        for (const auto& item : list->second) {
            const auto entry = item ? ProcessedDynamicControlData.find(item->Id()) : ProcessedDynamicControlData.end();
            if (entry != ProcessedDynamicControlData.end()) {
                entry->second.push_back({uid, std::make_shared<Core::Models::DynamicControlData>(*item)});
            }
        }
    }
}

ProcessedDynamicControlNetworkData::ProcessedDynamicControlNetworkData(int cloneCount) : CloneCount(cloneCount), IsDummyHighlightedData(true)
{
}

void ProcessedDynamicControlNetworkData::SetDynamicIdsToCreate(const std::vector<std::string>& ids)
{
    uniqDynamicIdsToCreate_.clear();
    for (const auto& id : ids) {
        if (!Contains(UniqDynamicIdsToDelete, id)) {
            uniqDynamicIdsToCreate_.push_back(id);
        }
    }
    CloneCount = static_cast<int>(uniqDynamicIdsToCreate_.size());
}

} // namespace PVA::Control::Dynamic
