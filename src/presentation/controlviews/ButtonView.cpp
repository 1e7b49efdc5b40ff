/*
 * Adds a label to the panel view and passes text work on to it, while other targets stay with the
 * panel. Each text call tolerates an unset label. Switching the text view between default and
 * scrolling also switches whether the grid takes raycasts.
 */
#include "presentation/controlviews/ButtonView.h"

#include "engine/scene/CloneMap.h"
#include "presentation/controlviews/LabelView.h"

namespace PVA::GUI {

using Core::Models::AttributeType;
using Core::Models::PropertyType;

void ButtonView::RemapReferences(const engine::CloneMap& map)
{
    PanelView::RemapReferences(map);
    // A cloned view starts with the original's label handle; mapping it points the clone at its
    // own label.
    Label = map.MapComponent(Label.Get());
}

engine::SceneObject* ButtonView::GetTargetObject(PropertyType property, AttributeType attribute) const
{
    if (property == PropertyType::Text) {
        const LabelView* label = Label.Get();
        // Text without a label gives null and does not fall back to the panel's target.
        return label ? label->TextProp.Get() : nullptr;
    }
    return PanelView::GetTargetObject(property, attribute);
}

void ButtonView::ResetTextViewToDefault()
{
    if (LabelView* label = Label.Get()) {
        label->ResetTextViewToDefault();
    }
    SetGridRaycastable(true);
}

void ButtonView::EnableTextViewScroll()
{
    if (LabelView* label = Label.Get()) {
        label->EnableTextViewScroll();
    }
    SetGridRaycastable(false);
}

// Passes the switch to the label only; the grid's raycast setting stays as it was.
void ButtonView::EnableTextScroll(bool enable)
{
    if (LabelView* label = Label.Get()) {
        label->EnableTextScroll(enable);
    }
}

void ButtonView::Dispose()
{
    // The label is disposed of first, before the panel around it.
    if (LabelView* label = Label.Get()) {
        label->CompositionDispose();
    }
    PanelView::Dispose();
}

} // namespace PVA::GUI
