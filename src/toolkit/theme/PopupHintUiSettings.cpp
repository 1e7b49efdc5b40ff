/*
 * Turns a hint type and an optional attribute into a hint that is ready to show. The attribute
 * yields the property and attribute types for the catalogue lookup, and then the texts that
 * replace the marks in the title. The message is passed on as authored.
 */
#include "toolkit/theme/PopupHintUiSettings.h"

#include "foundation/logging/AppLogger.h"
#include "foundation/utils/EnumText.h"
#include "model/contracts/IAttribute.h"
#include "model/contracts/IProperty.h"
#include "model/controls/ControlModel.h"
#include "model/values/AttributeValue.h"
#include "toolkit/ControlPropertyUiSettings.h"

#include <string_view>

namespace PVA::GUI {
namespace {

using namespace Core::Models;

// Resumes the search behind the inserted text, so a mark inside that text is not replaced again.
// For "{0} on {0}" and "AB" the first hit is at 0, the next search starts at 2 and hits at 6. The
// mark must not be empty, or the loop would not end.
void ReplaceAll(std::string& text, std::string_view mark, const std::string& with)
{
    for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + with.size())) {
        text.replace(at, mark.size(), with);
    }
}

// The authored display text for the attribute's value, else the value's own text.
std::string ValueText(const IAttribute& attribute, ControlType control, PropertyType property)
{
    const auto& holder = attribute.GetValue();
    if (!holder) {
        return {};
    }
    if (const auto* catalogue = ControlPropertyUiSettings::Instance()) {
        if (const auto* data = catalogue->GetAttributeData(control, property, attribute.GetAttributeType(), holder->Value.As<bool>())) {
            return data->UiText;
        }
    }
    // A holder without a value gives empty text, so {0} simply vanishes from the title.
    return holder->Value.HasValue() ? holder->ToString() : std::string();
}

} // namespace

std::optional<PopupHintModel> PopupHintUiSettings::GetHint(PopupHintType type, const IAttribute* attribute) const
{
    // A null attribute, or one without a property, is looked up under None.
    const auto property = attribute ? attribute->GetProperty() : nullptr;
    const PropertyType propertyType = property ? property->GetPropertyType() : PropertyType::None;
    const AttributeType attributeType = attribute ? attribute->GetAttributeType() : AttributeType::None;
    const auto* setting = _settings.GetHint(type, propertyType, attributeType);
    if (!setting) {
        MerrowinLab::Utils::AppLogger::PrintError("PopupHintSettingsInstaller.HintSetting is null " + EnumText(type) + " " +
                                                  EnumText(attributeType));
        return std::nullopt;
    }
    // A copy, so the record's title keeps its marks for the next call.
    PopupHintModel model{*setting};
    // Without an attribute there is nothing to fill in, and marks in the title stay visible.
    if (attribute) {
        const auto control = attribute->Control();
        const ControlType controlType = control ? control->GetControlType() : ControlType::None;
        // The value's text goes in last, so braces in it stay as they are.
        ReplaceAll(model.Title, "{1}", EnumText(controlType));
        ReplaceAll(model.Title, "{0}", ValueText(*attribute, controlType, propertyType));
    }
    return model;
}

} // namespace PVA::GUI
