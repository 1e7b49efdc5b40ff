/*
 * Holds hand-set layout sizes and marks the layout dirty when one of them changes. LayoutUtility
 * reads the sizes through ILayoutElement, while a parent LayoutGroup reads the ignore flag through
 * ILayoutIgnorer as it gathers its children. The setters share one helper, so there is a single
 * place that decides whether a change needs a new layout.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ILayoutController.h"
#include "engine/scene/ILayoutElement.h"

namespace engine {

// Authored layout sizes for one object (-1: no opinion), priority 1 so it beats graphics and
// groups; ignoreLayout takes the object out of its parent's layout group.
class LayoutElement : public Component, public ILayoutElement, public ILayoutIgnorer {
public:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<LayoutElement>(*this); }

    bool IgnoreLayout() const override { return ignoreLayout_; }
    void SetIgnoreLayout(bool value) { Set(ignoreLayout_, value); }
    float MinWidth() const override { return minWidth_; }
    float PreferredWidth() const override { return preferredWidth_; }
    float FlexibleWidth() const override { return flexibleWidth_; }
    float MinHeight() const override { return minHeight_; }
    float PreferredHeight() const override { return preferredHeight_; }
    float FlexibleHeight() const override { return flexibleHeight_; }
    int LayoutPriority() const override { return layoutPriority_; }
    void SetMinWidth(float v) { Set(minWidth_, v); }
    void SetPreferredWidth(float v) { Set(preferredWidth_, v); }
    void SetFlexibleWidth(float v) { Set(flexibleWidth_, v); }
    void SetMinHeight(float v) { Set(minHeight_, v); }
    void SetPreferredHeight(float v) { Set(preferredHeight_, v); }
    void SetFlexibleHeight(float v) { Set(flexibleHeight_, v); }
    void SetLayoutPriority(int v) { Set(layoutPriority_, v); }

private:
    // Compares before writing, so setting the same value again leaves the layout clean. T is
    // deduced from both arguments, so field and value must have the same type.
    template <class T>
    void Set(T& field, T value)
    {
        if (field != value) {
            field = value;
            MarkLayoutDirty();
        }
    }

    bool ignoreLayout_ = false;
    // LayoutUtility skips negative values property by property: with only a minimum width set
    // here, the preferred width still comes from a lower-priority element.
    float minWidth_ = -1;
    float minHeight_ = -1;
    float preferredWidth_ = -1;
    float preferredHeight_ = -1;
    float flexibleWidth_ = -1;
    float flexibleHeight_ = -1;
    int layoutPriority_ = 1;
};

} // namespace engine
