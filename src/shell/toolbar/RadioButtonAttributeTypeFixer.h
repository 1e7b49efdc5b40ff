#pragma once

#include "model/contracts/IProperty.h"
#include "model/controls/ControlModel.h"
#include "model/enums/AttributeEditType.h"

#include <memory>

namespace PVA::GUI {

// A radio-button group links its attributes to a plugin whichever link kind the attribute
// names: its hotkey, keystroke and open-something edit types count as the plugin edit type.
class RadioButtonAttributeTypeFixer {
public:
    using AttributeEditType = Core::Models::AttributeEditType;

    static void FixIfNeeded(AttributeEditType& type, const std::shared_ptr<Core::Models::IProperty>& property)
    {
        if (IsRadioButtonGroupProperty(property)) {
            type = ConvertToRadioButtonGroupAttributeEditType(type);
        }
    }

    static bool IsRadioButtonGroupProperty(const std::shared_ptr<Core::Models::IProperty>& property)
    {
        const auto control = property ? property->GetParentControl() : nullptr;
        return control && control->GetControlType() == Core::Models::ControlType::RadioButtonGroup;
    }

    static AttributeEditType ConvertToRadioButtonGroupAttributeEditType(AttributeEditType type)
    {
        return type >= AttributeEditType::FromHotkey && type <= AttributeEditType::OpenUrl ? AttributeEditType::FromPlugin : type;
    }
};

} // namespace PVA::GUI
