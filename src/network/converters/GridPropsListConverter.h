#pragma once

#include "model/controls/ControlPositionData.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <vector>

namespace PVA::Network {

// The "GridProps" array: one placement per orientation, landscape then portrait; an absent or
// default entry is the integer 0.
class GridPropsListConverter {
public:
    using List = std::vector<std::shared_ptr<PVA::Core::Models::ControlPositionData>>;

    // Always two elements; entries past the portrait one are not written.
    static nlohmann::ordered_json Write(const List* list);
    // 0 and null give an absent entry, an object a placement; other elements are logged and
    // skipped. A value that is no array is logged and gives two fresh entries. A placement whose
    // members have the wrong form throws JsonSerializationException.
    static List Read(const nlohmann::json& json);
};

} // namespace PVA::Network
