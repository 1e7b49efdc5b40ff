/*
 * Writes confirmed text into an input field's Text.Text attribute, and answers a change of an
 * attribute by asking the field's facade to send again.
 */
#include "model/controls/kinds/InputFieldModel.h"

#include "model/contracts/IAttribute.h"
#include "model/contracts/IControlFacade.h"
#include "model/contracts/IInputFieldFacade.h"
#include "model/contracts/IProperty.h"

namespace PVA::Core::Models {

void InputFieldModel::SetInputFieldText(const std::string& text)
{
    const auto property = GetProperty(PropertyType::Text);
    if (const auto attribute = property ? property->GetAttribute(AttributeType::Text) : nullptr) {
        attribute->SetValue(std::make_shared<AttributeValue>(text), true);
    }
}

// Which attribute changed makes no difference; without a facade of the input field kind nothing is
// sent.
void InputFieldModel::OnAttributeChanged(const std::shared_ptr<IAttribute>&)
{
    if (const auto facade = std::dynamic_pointer_cast<IInputFieldFacade>(Facade())) {
        facade->Resend();
    }
}

} // namespace PVA::Core::Models
