/*
 * Sets the input field's limit from the attribute, raising negative numbers to 0, so -5 means no
 * limit.
 */
#include "presentation/attributes/CharacterLimitAttributeFacade.h"

#include "engine/scene/input/InputField.h"
#include "model/contracts/IAttribute.h"

#include <algorithm>

namespace PVA::GUI {

void CharacterLimitAttributeFacade::Draw()
{
    if (engine::InputField* field = ControlInputField()) {
        field->SetCharacterLimit(Attribute() ? std::max(0, Attribute()->ParseInt()) : 0);
    }
}

} // namespace PVA::GUI
