/*
 * Restores a caption's full wording from the Text attribute of the same property. It acts only for
 * the Text property, with a value set on the attribute and a text component on the target.
 */
#include "presentation/attributes/WrappingAttributeFacade.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/text/Text.h"
#include "model/contracts/IAttribute.h"
#include "model/contracts/IProperty.h"

namespace PVA::GUI {

void WrappingAttributeFacade::Draw()
{
    auto* caption = Target() ? Target()->GetComponent<engine::Text>() : nullptr;
    if (!caption || !Property() || Property()->GetPropertyType() != Core::Models::PropertyType::Text || !Attribute()->GetValue()) {
        return;
    }
    const auto text = Property()->GetAttribute(Core::Models::AttributeType::Text);
    const std::string full = text && text->GetValue() ? text->GetValue()->Value.ToString() : std::string();
    // An empty source does not wipe the caption, and an equal text is not set again.
    if (!full.empty() && full != caption->GetText()) {
        caption->SetText(full);
    }
}

} // namespace PVA::GUI
