/*
 * Writes a control's text into the scene object its view names for it, once at creation, and
 * returns a Caption whose own redraw does nothing.
 */
#include "presentation/CaptionFacadeFactory.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/text/Text.h"
#include "model/contracts/IAttribute.h"
#include "model/contracts/IProperty.h"
#include "model/controls/ControlModel.h"
#include "presentation/ControlView.h"

#include <string>

namespace PVA::GUI {

using Core::Models::AttributeType;
using Core::Models::PropertyType;

std::shared_ptr<EntityFacade> CaptionFacadeFactory::Create(const std::shared_ptr<Core::Models::ControlModel>& control, ControlView& view)
{
    const auto property = control->GetProperty(PropertyType::Text);
    const auto attribute = property ? property->GetAttribute(AttributeType::Text) : nullptr;
    engine::SceneObject* target = view.GetTargetObject(PropertyType::Text, AttributeType::Text);
    auto* text = target ? target->GetComponent<engine::Text>() : nullptr;
    if (text) {
        // A control without the property or the attribute writes an empty string, so a reused view
        // does not go on showing the caption of its former control.
        text->SetText(attribute ? attribute->GetValue<std::string>() : std::string());
    }
    return std::make_shared<Caption>(control, nullptr);
}

} // namespace PVA::GUI
