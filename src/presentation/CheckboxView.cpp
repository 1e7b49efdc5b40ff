/*
 * Repoints a cloned checkbox view at its cloned parts and names the object its text is written to.
 */
#include "presentation/CheckboxView.h"

#include "engine/scene/CloneMap.h"
#include "presentation/LabelView.h"
#include "presentation/SwitchView.h"

namespace PVA::GUI {

// Clone copies the handles as they are, so they still refer to the source's parts until each is
// mapped here.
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

} // namespace PVA::GUI
