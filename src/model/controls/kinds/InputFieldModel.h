#pragma once

#include "model/contracts/IAttributeExternalChangeListener.h"
#include "model/controls/ControlModel.h"

namespace PVA::Core::Models {

// A text input field.
class InputFieldModel final : public ControlModelOf<InputFieldModel>, public IAttributeExternalChangeListener {
public:
    InputFieldModel() : ControlModelOf("", ControlType::InputField) { SetControlGroup(ControlGroup::Label); }
    InputFieldModel(const InputFieldModel&) = default;

    // Stores the confirmed text in Text.Text, marking the model dirty.
    void SetInputFieldText(const std::string& text);
    // A plugin set one of the field's attributes: the facade sends the current text again.
    void OnAttributeChanged(const std::shared_ptr<IAttribute>& attribute) override;
};

} // namespace PVA::Core::Models
