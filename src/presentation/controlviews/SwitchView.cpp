/*
 * Resolves the Foreground property to the switch's own foreground object and the others through
 * ControlView. CheckboxView looks for its mark graphic on that same object.
 */
#include "presentation/controlviews/SwitchView.h"

#include "engine/scene/CloneMap.h"

namespace PVA::GUI {

void SwitchView::RemapReferences(const engine::CloneMap& map)
{
    ControlView::RemapReferences(map);
    ForegroundProp = map.Map(ForegroundProp.Get());
}

engine::SceneObject* SwitchView::GetTargetObject(Core::Models::PropertyType property, Core::Models::AttributeType attribute) const
{
    return property == Core::Models::PropertyType::Foreground ? ForegroundProp.Get() : ControlView::GetTargetObject(property, attribute);
}

} // namespace PVA::GUI
