/*
 * Routes a checkbox's Text property to its label's text object and finds the two graphics that a
 * state change colours. Both finders hand a mutable handle to ComponentExtend::FindOn, so a const
 * view can keep the result between calls. After a clone, RemapReferences swaps the three part
 * handles for their mapped counterparts.
 */
#include "presentation/controlviews/CheckboxView.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/Graphic.h"
#include "presentation/views/ComponentExtend.h"
#include "presentation/controlviews/LabelView.h"
#include "presentation/controlviews/SwitchView.h"

namespace PVA::GUI {

void CheckboxView::RemapReferences(const engine::CloneMap& map)
{
    PanelView::RemapReferences(map);
    PanelSwitch = map.MapComponent(PanelSwitch.Get());
    Switch = map.MapComponent(Switch.Get());
    Label = map.MapComponent(Label.Get());
}

engine::SceneObject* CheckboxView::GetTargetObject(Core::Models::PropertyType property, Core::Models::AttributeType attribute) const
{
    if (property == Core::Models::PropertyType::Text) {
        const LabelView* label = Label.Get();
        return label ? label->TextProp.Get() : nullptr;
    }
    return PanelView::GetTargetObject(property, attribute);
}

engine::Graphic* CheckboxView::SwitchBackgroundGraphic() const
{
    // The graphic sits on the panel's owner; a missing panel is passed on as a null object.
    const PanelView* panel = PanelSwitch.Get();
    return ComponentExtend::FindOn(panel ? &panel->Owner() : nullptr, switchBackground_);
}

engine::Graphic* CheckboxView::SwitchMarkGraphic() const
{
    const SwitchView* toggle = Switch.Get();
    return ComponentExtend::FindOn(toggle ? toggle->ForegroundProp.Get() : nullptr, switchMark_);
}

} // namespace PVA::GUI
