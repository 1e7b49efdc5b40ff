/*
 * Copies the attribute's text into the placeholder of the control's input field, doing nothing
 * when the field, a Text placeholder or the value is missing.
 */
#include "presentation/attributes/PlaceholderAttributeFacade.h"

#include "engine/scene/input/InputField.h"
#include "engine/scene/text/Text.h"
#include "model/contracts/IAttribute.h"

namespace PVA::GUI {

void PlaceholderAttributeFacade::Draw()
{
    engine::InputField* field = ControlInputField();
    auto* placeholder = field ? dynamic_cast<engine::Text*>(field->Placeholder()) : nullptr;
    if (placeholder && Attribute() && Attribute()->GetValue()) {
        placeholder->SetText(ValueText());
    }
}

} // namespace PVA::GUI
