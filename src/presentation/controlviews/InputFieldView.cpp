/*
 * Sends four properties of an input field to one of two scene objects, and the rest to
 * ControlView. For those four the attribute plays no part, so Background and Value share the
 * foreground whatever attribute is being applied.
 */
#include "presentation/controlviews/InputFieldView.h"

#include "engine/scene/CloneMap.h"

namespace PVA::GUI {

using Core::Models::AttributeType;
using Core::Models::PropertyType;

void InputFieldView::RemapReferences(const engine::CloneMap& map)
{
    ControlView::RemapReferences(map);
    ForegroundProp = map.Map(ForegroundProp.Get());
    InputProp = map.Map(InputProp.Get());
}

engine::SceneObject* InputFieldView::GetTargetObject(PropertyType property, AttributeType attribute) const
{
    switch (property) {
    case PropertyType::Background:
    case PropertyType::Value:
        return ForegroundProp.Get();
    case PropertyType::Text:
    case PropertyType::Input:
        return InputProp.Get();
    default:
        return ControlView::GetTargetObject(property, attribute);
    }
}

} // namespace PVA::GUI
