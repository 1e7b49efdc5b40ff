/*
 * Wraps whichever caption component an object carries in the matching adapter. The result is never
 * null, even for a null object.
 */
#include "presentation/text/ITextExtensions.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/input/InputField.h"
#include "engine/scene/text/Text.h"
#include "presentation/text/DefaultText.h"
#include "presentation/text/InputFieldText.h"
#include "presentation/text/UiLabelText.h"
#include "presentation/text/UiTextText.h"


namespace PVA::GUI {

std::unique_ptr<IText> ITextExtensions::GetTextAttribute(engine::SceneObject* object, bool viewMode)
{
    if (object) {
        auto* text = object->GetComponent<engine::Text>();
        // A label is also a Text, so it must be tested first or it would lose its silent font
        // size.
        if (auto* label = dynamic_cast<UiLabel*>(text)) {
            return std::make_unique<UiLabelText>(*label);
        }
        // Comes before the plain text, so an object with both is written through its field.
        if (auto* field = object->GetComponent<engine::InputField>()) {
            return std::make_unique<InputFieldText>(*field, viewMode);
        }
        if (text) {
            return std::make_unique<UiTextText>(*text);
        }
    }
    return std::make_unique<DefaultText>();
}

} // namespace PVA::GUI
