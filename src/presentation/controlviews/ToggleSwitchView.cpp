#include "presentation/controlviews/ToggleSwitchView.h"

namespace PVA::GUI {

using Core::Models::AttributeType;
using Core::Models::PropertyType;

engine::SceneObject* ToggleSwitchView::GetTargetObject(PropertyType property, AttributeType attribute) const
{
    if (property != PropertyType::State0 && property != PropertyType::State1) {
        return LabelView::GetTargetObject(property, attribute);
    }
    switch (attribute) {
    case AttributeType::Color:
        return BackgroundProp.Get();
    case AttributeType::Size:
    case AttributeType::ImageSource:
    case AttributeType::ImageColor:
        return ImageSourceIconProp.Get();
    case AttributeType::Text:
        return TextProp.Get();
    default:
        return nullptr;
    }
}

} // namespace PVA::GUI
