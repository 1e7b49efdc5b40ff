#pragma once

#include "runtime/dynamic/ProcessedDynamicControlData.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace PVA::Control::Dynamic {

class DynamicControlNetworkData;

// The id sets of one cluster update, worked out from a merged raw record.
class ProcessedDynamicControlNetworkData {
public:
    explicit ProcessedDynamicControlNetworkData(std::shared_ptr<DynamicControlNetworkData> record);
    // Made-up data for preview copies: only the clone count.
    explicit ProcessedDynamicControlNetworkData(int cloneCount);

    int CloneCount = 0;
    int UniqDataCount = 0;
    std::vector<std::string> UniqDynamicIds;
    std::vector<std::string> UniqDynamicIdsToDelete;
    std::vector<std::string> UniqDynamicIdsExcludingDeleted;
    // Per kept id, the items aimed at each target, in kept-id order.
    std::map<std::string, std::vector<::PVA::Control::Dynamic::ProcessedDynamicControlData>> ProcessedDynamicControlData;
    bool IsDummyHighlightedData = false;
    std::shared_ptr<DynamicControlNetworkData> RawNetworkData;

    bool SortByIdAsc() const { return sortByIdAsc_; }
    const std::vector<std::string>& UniqDynamicIdsToCreate() const { return uniqDynamicIdsToCreate_; }
    // The ids that need a new copy (deleted ones left out); each is one copy.
    void SetDynamicIdsToCreate(const std::vector<std::string>& ids);

    // The id read as a whole number the way the desktop writes numbers (white space, a sign,
    // parentheses, group separators, zero decimals, an exponent); 0 when it is none.
    static std::int32_t ParseWholeNumber(const std::string& id);

private:
    std::vector<std::string> uniqDynamicIdsToCreate_;
    bool sortByIdAsc_ = false;
};

} // namespace PVA::Control::Dynamic
