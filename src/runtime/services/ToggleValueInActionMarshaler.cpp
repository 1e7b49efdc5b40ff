#include "runtime/services/ToggleValueInActionMarshaler.h"

#include "foundation/logging/AppLogger.h"
#include "model/contracts/IAttribute.h"
#include "model/contracts/IProperty.h"
#include "model/controls/ControlModel.h"
#include "model/controls/kinds/RadioButtonGroupModel.h"
#include "model/controls/kinds/RadiobuttonJsonDecoder.h"
#include "model/controls/kinds/RadiobuttonModel.h"

#include <algorithm>
#include "model/controls/kinds/ToggleBarModel.h"
#include "model/services/AttributeHelper.h"
#include "model/values/ActionAttributeValue.h"

namespace PVA::GUI::Services {

namespace {

using namespace Core::Models;

std::shared_ptr<IAttribute> SelectedOf(const ControlModel& control)
{
    const auto state = control.GetPropertyEditable(PropertyType::State);
    return state ? state->GetAttribute(AttributeType::Selected) : nullptr;
}

bool IsSelected(const ControlModel& control)
{
    const auto selected = SelectedOf(control);
    return selected && selected->GetValue() && Core::Services::AttributeHelper::GetBooleanValue(selected->GetValue()->Value);
}

// Flips Selected when the control has it; false when it has not.
bool FlipSelected(const ControlModel& control)
{
    const auto selected = SelectedOf(control);
    if (!selected) {
        return false;
    }
    selected->SetValue(std::make_shared<AttributeValue>(DynamicValue(!IsSelected(control))), true);
    return true;
}

std::shared_ptr<IAttribute> TapActionOf(const ControlModel& control)
{
    const auto action = control.GetProperty(PropertyType::Action);
    return action ? action->GetAttribute(AttributeType::Action, ActionType::Tap) : nullptr;
}

std::string TapTextOf(const ControlModel& control)
{
    const auto action = TapActionOf(control);
    return action && action->GetValue() ? action->GetValue()->Value.ToString() : std::string();
}

// A JSON array's text: its first character that is not a space opens it.
bool IsArrayText(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    return first != std::string::npos && text[first] == '[';
}

// The group selects only this radio button; the value is the group's item value at the new index.
// A row without a value of its own sends its caption: an empty value would tell the desktop nothing
// of which row was chosen.
std::optional<std::string> SelectRadio(RadioButtonGroupModel& group, const std::shared_ptr<RadiobuttonModel>& radio)
{
    group.SelectOnlyViewRadiobutton(radio);
    const auto data = RadiobuttonJsonDecoder::GetRadioButtonDataParsedFromJsonValues(group);
    const auto rows = std::max(data.ItemValues.size(), data.Captions.size());
    if (rows == 0) {
        return std::nullopt;
    }
    const auto selected = static_cast<std::size_t>(group.GetSelectedRadioButtonIndex());
    const auto index = selected < rows ? selected : 0;
    const std::string value = index < data.ItemValues.size() ? data.ItemValues[index] : std::string();
    return value.empty() && index < data.Captions.size() ? data.Captions[index] : value;
}

} // namespace

std::optional<std::string> ToggleValueInActionMarshaler::ResolveToggleControlClicked(ControlPtr& target, const ControlPtr& clicked,
                                                                                    const std::optional<std::string>& gatewayValue,
                                                                                    bool desktopOwnsState)
{
    if (!target) {
        return std::nullopt;
    }
    const auto parent = target->ParentControl();
    std::optional<std::string> value;
    switch (target->GetControlType()) {
    case ControlType::Checkbox:
        ResolveCheckboxControlClicked(target);
        value = std::string(IsSelected(*target) ? "1" : "0");
        break;
    case ControlType::Radiobutton: {
        const auto group = std::dynamic_pointer_cast<RadioButtonGroupModel>(parent);
        const auto radio = std::dynamic_pointer_cast<RadiobuttonModel>(target);
        if (!group || !radio) {
            return std::nullopt;
        }
        target = group;
        return SelectRadio(*group, radio);
    }
    case ControlType::RadioButtonGroup: {
        // The group carries the action (its gateway was found first): the clicked radio is still the one chosen.
        const auto group = std::dynamic_pointer_cast<RadioButtonGroupModel>(target);
        const auto radio = std::dynamic_pointer_cast<RadiobuttonModel>(clicked);
        if (group && radio && radio->ParentControl() == target) {
            return SelectRadio(*group, radio);
        }
        break;
    }
    case ControlType::Toggle:
        FlipSelected(*target);
        // An off-and-on pair sends the text of the new state, as a toggle switch does; any other
        // value of its own is sent as it is.
        if (IsArrayText(gatewayValue ? *gatewayValue : TapTextOf(*target))) {
            value = SelecteActionArrayValue(target, gatewayValue);
        }
        break;
    case ControlType::ToggleSwitch:
        if (!desktopOwnsState) {
            ToggleSelectedAttribute(target);
        }
        value = SelecteActionArrayValue(target, gatewayValue);
        break;
    case ControlType::ToggleBar:
        if (const auto bar = std::dynamic_pointer_cast<ToggleBarModel>(target); bar && clicked && clicked->GetControlType() == ControlType::Button) {
            value = bar->GetButtonValue(clicked);
        }
        break;
    default:
        break;
    }
    if (const auto bar = std::dynamic_pointer_cast<ToggleBarModel>(parent); bar && target->GetControlType() == ControlType::Button) {
        value = bar->GetButtonValue(target);
    }
    return value;
}

void ToggleValueInActionMarshaler::ResolveCheckboxControlClicked(const ControlPtr& control)
{
    const auto type = control->GetControlType();
    if ((type != ControlType::Checkbox && type != ControlType::Radiobutton) || !FlipSelected(*control)) {
        return;
    }
    if (const auto action = TapActionOf(*control)) {
        action->SetValue(std::make_shared<ActionAttributeValue>(ActionType::Tap, DynamicValue(std::int32_t(IsSelected(*control) ? 1 : 0))), true);
    }
}

void ToggleValueInActionMarshaler::ToggleSelectedAttribute(const ControlPtr& control)
{
    if (control->GetControlType() == ControlType::ToggleSwitch) {
        FlipSelected(*control);
    }
}

std::string ToggleValueInActionMarshaler::SelecteActionArrayValue(const ControlPtr& toggleSwitch, const std::optional<std::string>& gatewayValue)
{
    const int index = IsSelected(*toggleSwitch) ? 1 : 0;
    const std::string array = gatewayValue ? *gatewayValue : TapTextOf(*toggleSwitch);
    // No text at all is no pair to choose from: the state's number, with nothing to report.
    const std::string element = array.empty() || array == "null" ? std::string() : GetStringArrayElement(array, index);
    return element.empty() ? std::string(index == 1 ? "1" : "0") : element;
}

std::string ToggleValueInActionMarshaler::GetStringArrayElement(const std::string& array, int index)
{
    std::size_t open = std::string::npos;
    std::size_t from = 0;
    for (int quote = 0; quote < 2 * index + 1; ++quote) {
        open = array.find('"', from);
        if (open == std::string::npos) {
            break;
        }
        from = open + 1;
    }
    if (open == std::string::npos || open + 1 >= array.size()) {
        MerrowinLab::Utils::AppLogger::PrintError("Error " + array);
        return std::string();
    }
    const std::size_t close = array.find('"', open + 1);
    // A missing closing quote takes the rest of the text.
    return array.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
}

} // namespace PVA::GUI::Services
