#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ILayoutController.h"
#include "engine/scene/ILayoutElement.h"
#include "engine/scene/RectOffset.h"
#include "engine/scene/TextAnchor.h"

#include <vector>

namespace engine {

// Base of the layout groups: places the active children that do not ignore layout ("rect
// children") inside this rect minus the padding, and reports the size it needs as a layout element.
// Children it places are anchored top-left, their anchored position and size delta set per axis.
class LayoutGroup : public Component, public ILayoutElement, public ILayoutController {
public:
    RectOffset Padding() const { return padding_; }
    void SetPadding(RectOffset padding);
    TextAnchor ChildAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor alignment);

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override {}
    float MinWidth() const override { return totalMin_[0]; }
    float PreferredWidth() const override { return totalPreferred_[0]; }
    float FlexibleWidth() const override { return totalFlexible_[0]; }
    float MinHeight() const override { return totalMin_[1]; }
    float PreferredHeight() const override { return totalPreferred_[1]; }
    float FlexibleHeight() const override { return totalFlexible_[1]; }
    int LayoutPriority() const override { return 0; }

protected:
    LayoutGroup() = default;
    LayoutGroup(const LayoutGroup& other);

    const std::vector<RectTransform*>& RectChildren() const { return rectChildren_; }
    float TotalMinSize(int axis) const { return totalMin_[axis]; }
    float TotalPreferredSize(int axis) const { return totalPreferred_[axis]; }
    float TotalFlexibleSize(int axis) const { return totalFlexible_[axis]; }
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float GetAlignmentOnAxis(int axis) const;
    static void SetChildAlongAxis(RectTransform& rect, int axis, float pos, float scaleFactor = 1);
    static void SetChildAlongAxis(RectTransform& rect, int axis, float pos, float size, float scaleFactor);

    template <class T>
    void SetProperty(T& field, T value)
    {
        if (field != value) {
            field = value;
            MarkLayoutDirty();
        }
    }

private:
    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
    std::vector<RectTransform*> rectChildren_;
    float totalMin_[2] = {0, 0};
    float totalPreferred_[2] = {0, 0};
    float totalFlexible_[2] = {0, 0};
};

} // namespace engine
