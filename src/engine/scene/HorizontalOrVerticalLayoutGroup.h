#pragma once

#include "engine/scene/LayoutGroup.h"

namespace engine {

// Children in a row or a column: spacing between them; along the main axis each gets its
// min size, grows towards its preferred size as room allows, then shares the rest by its
// flexible size; across, each fills the inner size within its min and preferred (or all of it
// when flexible). Without control of a child's size its own size delta is kept and it is only placed.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return spacing_; }
    void SetSpacing(float v) { SetProperty(spacing_, v); }
    bool ChildForceExpandWidth() const { return forceExpand_[0]; }
    bool ChildForceExpandHeight() const { return forceExpand_[1]; }
    void SetChildForceExpandWidth(bool v) { SetProperty(forceExpand_[0], v); }
    void SetChildForceExpandHeight(bool v) { SetProperty(forceExpand_[1], v); }
    bool ChildControlWidth() const { return controlSize_[0]; }
    bool ChildControlHeight() const { return controlSize_[1]; }
    void SetChildControlWidth(bool v) { SetProperty(controlSize_[0], v); }
    void SetChildControlHeight(bool v) { SetProperty(controlSize_[1], v); }
    bool ChildScaleWidth() const { return useScale_[0]; }
    bool ChildScaleHeight() const { return useScale_[1]; }
    void SetChildScaleWidth(bool v) { SetProperty(useScale_[0], v); }
    void SetChildScaleHeight(bool v) { SetProperty(useScale_[1], v); }

protected:
    HorizontalOrVerticalLayoutGroup() = default;
    HorizontalOrVerticalLayoutGroup(const HorizontalOrVerticalLayoutGroup&) = default;

    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    struct ChildSizes {
        float min;
        float preferred;
        float flexible;
    };
    ChildSizes GetChildSizes(const RectTransform& child, int axis) const;

    float spacing_ = 0;
    bool forceExpand_[2] = {true, true};
    bool controlSize_[2] = {true, true};
    bool useScale_[2] = {false, false};
};

} // namespace engine
