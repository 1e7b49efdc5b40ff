/*
 * Chooses a text wrapper by looking at which components a scene object carries. The order of the
 * tests decides when several match, and the fallback means the caller gets an object even for a
 * null scene object.
 */
#include "presentation/ITextExtensions.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/input/InputField.h"
#include "engine/scene/text/Text.h"
#include "presentation/DefaultText.h"
#include "presentation/InputFieldText.h"
#include "presentation/UiLabelText.h"
#include "presentation/UiTextText.h"


namespace PVA::GUI {

std::unique_ptr<IText> ITextExtensions::GetTextAttribute(engine::SceneObject* object, bool viewMode)
{
    if (object) {
        auto* text = object->GetComponent<engine::Text>();
        // The label test comes first, so a label wins over an input field on the same object.
        if (auto* label = dynamic_cast<UiLabel*>(text)) {
            return std::make_unique<UiLabelText>(*label);
        }
        if (auto* field = object->GetComponent<engine::InputField>()) {
            return std::make_unique<InputFieldText>(*field, viewMode);
        }
        // Plain text comes last, so an object that also has an input field is treated as the
        // field.
        if (text) {
            return std::make_unique<UiTextText>(*text);
        }
    }
    return std::make_unique<DefaultText>();
}

} // namespace PVA::GUI
