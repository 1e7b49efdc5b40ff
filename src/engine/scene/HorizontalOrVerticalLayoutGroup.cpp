/*
 * Lays out children in a line, with one code path for rows and columns. CalcAlongAxis adds up what
 * the children ask for and stores the totals; SetChildrenAlongAxis compares those totals with the
 * real size and hands out the room, so it relies on the calculation having run for the same axis.
 * Both read each child through GetChildSizes, which keeps measuring and placing in agreement.
 */
#include "engine/scene/HorizontalOrVerticalLayoutGroup.h"

#include "engine/scene/LayoutUtility.h"
#include "engine/scene/RectTransform.h"

#include <algorithm>

namespace engine {

namespace {

// Lower bound first, then upper bound, so an upper bound below the lower one wins.
float ClampLowThenHigh(float value, float low, float high)
{
    // With crossed bounds the result depends on the value: low 80 and high 60 turn 50 into 80, but
    // 90 into 60.
    if (value < low) {
        return low;
    }
    return value > high ? high : value;
}

} // namespace

HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform& child,
                                                                                           int axis) const
{
    ChildSizes s{};
    // An uncontrolled child's min and preferred are both its current size, so interpolating
    // between them cannot change it.
    if (!controlSize_[axis]) {
        s.min = child.SizeDelta()[axis];
        s.preferred = s.min;
        s.flexible = 0;
    } else {
        s.min = LayoutUtility::GetMinSize(child, axis);
        s.preferred = LayoutUtility::GetPreferredSize(child, axis);
        s.flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    if (forceExpand_[axis]) {
        // Raises a flexible size of 0 to 1 and leaves 3 at 3. It applies to uncontrolled children
        // too: their cell grows, and they are aligned inside it.
        s.flexible = std::max(s.flexible, 1.0f);
    }
    return s;
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical)
{
    const float combinedPadding = axis == 0 ? Padding().Horizontal() : Padding().Vertical();
    float totalMin = combinedPadding;
    float totalPreferred = combinedPadding;
    float totalFlexible = 0;
    // True when the axis runs across the line: the height of a row or the width of a column.
    const bool alongOtherAxis = isVertical ^ (axis == 1);
    const auto& children = RectChildren();
    for (const RectTransform* child : children) {
        ChildSizes s = GetChildSizes(*child, axis);
        if (useScale_[axis]) {
            const float scale = axis == 0 ? child->LocalScale().x : child->LocalScale().y;
            s.min *= scale;
            s.preferred *= scale;
            s.flexible *= scale;
        }
        if (alongOtherAxis) {
            // Across the line the children lie side by side, so the largest one decides instead of
            // the sum.
            totalMin = std::max(s.min + combinedPadding, totalMin);
            totalPreferred = std::max(s.preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(s.flexible, totalFlexible);
        } else {
            totalMin += s.min + spacing_;
            totalPreferred += s.preferred + spacing_;
            totalFlexible += s.flexible;
        }
    }
    // Drops the spacing counted after the last child: three of 50 with spacing 10 make 180 - 10 =
    // 170. With no children only the padding remains.
    if (!alongOtherAxis && !children.empty()) {
        totalMin -= spacing_;
        totalPreferred -= spacing_;
    }
    // Children may prefer less than their min; SetChildrenAlongAxis interpolates from min to
    // preferred and needs them in this order.
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical)
{
    const float size = Transform().GetRect().Size()[axis];
    const float alignmentOnAxis = GetAlignmentOnAxis(axis);
    const bool alongOtherAxis = isVertical ^ (axis == 1);
    const float innerSize = size - (axis == 0 ? Padding().Horizontal() : Padding().Vertical());
    const auto& children = RectChildren();

    auto scaleOf = [&](const RectTransform& child) {
        if (!useScale_[axis]) {
            return 1.0f;
        }
        return axis == 0 ? child.LocalScale().x : child.LocalScale().y;
    };

    if (alongOtherAxis) {
        for (RectTransform* child : children) {
            const ChildSizes s = GetChildSizes(*child, axis);
            const float scaleFactor = scaleOf(*child);
            // In an inner size of 200, a child with min 50 and preferred 120 gets 120, or the full
            // 200 if it is flexible.
            const float requiredSpace = ClampLowThenHigh(innerSize, s.min, s.flexible > 0 ? size : s.preferred);
            const float startOffset = GetStartOffset(axis, requiredSpace * scaleFactor);
            if (controlSize_[axis]) {
                SetChildAlongAxis(*child, axis, startOffset, requiredSpace, scaleFactor);
            } else {
                // The child keeps its size and moves within its cell: a child of 80 in a cell of
                // 120, aligned at 0.5, shifts by 20.
                const float offsetInCell = (requiredSpace - child->SizeDelta()[axis]) * alignmentOnAxis;
                SetChildAlongAxis(*child, axis, startOffset + offsetInCell, scaleFactor);
            }
        }
        return;
    }

    float pos = axis == 0 ? Padding().left : Padding().top;
    float itemFlexibleMultiplier = 0;
    const float surplusSpace = size - TotalPreferredSize(axis);
    if (surplusSpace > 0) {
        if (TotalFlexibleSize(axis) == 0) {
            // Nobody takes the surplus, so the whole line is aligned in it. The padding comes off
            // because GetStartOffset is given the content's size alone.
            pos = GetStartOffset(axis, TotalPreferredSize(axis) - (axis == 0 ? Padding().Horizontal() : Padding().Vertical()));
        } else if (TotalFlexibleSize(axis) > 0) {
            // The surplus per unit of flexible size: 90 left over for children of 1 and 2 gives
            // 30, so they grow by 30 and 60.
            itemFlexibleMultiplier = surplusSpace / TotalFlexibleSize(axis);
        }
    }
    float minMaxLerp = 0;
    // Equal totals would divide by zero. Otherwise a size of 200 between 100 and 300 gives 0.5, so
    // a child with min 40 and preferred 100 gets 70. Below the total min the factor stays 0 and
    // the children overflow.
    if (TotalMinSize(axis) != TotalPreferredSize(axis)) {
        minMaxLerp = std::clamp((size - TotalMinSize(axis)) / (TotalPreferredSize(axis) - TotalMinSize(axis)), 0.0f, 1.0f);
    }
    for (RectTransform* child : children) {
        const ChildSizes s = GetChildSizes(*child, axis);
        const float scaleFactor = scaleOf(*child);
        float childSize = s.min + (s.preferred - s.min) * minMaxLerp;
        childSize += s.flexible * itemFlexibleMultiplier;
        if (controlSize_[axis]) {
            SetChildAlongAxis(*child, axis, pos, childSize, scaleFactor);
        } else {
            const float offsetInCell = (childSize - child->SizeDelta()[axis]) * alignmentOnAxis;
            SetChildAlongAxis(*child, axis, pos + offsetInCell, scaleFactor);
        }
        // Advances by the cell, not by the child's own size, so an uncontrolled child still takes
        // up its whole share.
        pos += childSize * scaleFactor + spacing_;
    }
}

} // namespace engine
