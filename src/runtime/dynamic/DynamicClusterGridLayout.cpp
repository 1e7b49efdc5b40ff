/*
 * Places a parent's children left to right in rows, ordered by item number, and wraps when the
 * next one would pass the parent's inner width. Children that are hidden, disposed or filtered out
 * are left where they are and take up no room. Any size below one cell counts as one.
 */
#include "runtime/dynamic/DynamicClusterGridLayout.h"

#include "model/controls/ControlModel.h"
#include "model/controls/DynamicControlData.h"
#include "runtime/dynamic/DynamicControlDataModelParser.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace PVA::Control::Dynamic {

using PVA::Core::Models::ControlModel;

namespace {

// Children without an item come first, in their order; items follow by number.
std::int64_t OrderKey(const ControlModel& control, bool ascending)
{
    if (!control.DynamicData()) {
        return std::numeric_limits<std::int64_t>::min();
    }
    const std::int64_t number = DynamicControlDataModelParser::ParseNetworkId(control.DynamicData()->Id());
    // Descending turns 3 and 7 into -3 and -7, so 7 comes before 3, and children without an item
    // still lead.
    return ascending ? number : -number;
}

} // namespace

void DynamicClusterGridLayout::AlignChildren(const std::shared_ptr<ControlModel>& parent, const ChildFilter& filter)
{
    if (!parent) {
        return;
    }
    std::vector<std::shared_ptr<ControlModel>> children;
    for (const auto& child : parent->Children()) {
        if (child && !child->IsDisposed() && child->IsVisible().Value() && (!filter || filter(*child))) {
            children.push_back(child);
        }
    }
    const bool ascending = parent->DynamicOrderChildByIdAscending;
    std::stable_sort(children.begin(), children.end(), [&](const auto& a, const auto& b) { return OrderKey(*a, ascending) < OrderKey(*b, ascending); });
    const float columns = std::max(1.0F, parent->InnerSize().Value().width);
    float x = 1;
    float y = 1;
    float rowHeight = 1;
    for (const auto& child : children) {
        const auto size = child->OuterSize().Value();
        const float width = std::max(1.0F, size.width);
        // With 10 columns and children 4 wide, the first two start at 1 and 5; the third would
        // span 9 to 12 and wraps. The test for x > 1 keeps a child wider than the grid from
        // leaving an empty row.
        if (x > 1 && x + width - 1 > columns) {
            x = 1;
            y += rowHeight;
            rowHeight = 1;
        }
        // An unchanged cell is notified anyway, so a view the filter moved away comes back.
        if (child->Position().Value() == engine::Vector2{x, y}) {
            child->Position().SetValueAndForceNotify({x, y});
        } else {
            child->Move({x, y});
        }
        x += width;
        rowHeight = std::max(rowHeight, std::max(1.0F, size.height));
    }
}

} // namespace PVA::Control::Dynamic
