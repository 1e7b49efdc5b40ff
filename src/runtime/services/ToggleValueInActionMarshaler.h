#pragma once

#include <memory>
#include <optional>
#include <string>

namespace PVA::Core::Models {
class ControlModel;
} // namespace PVA::Core::Models

namespace PVA::GUI::Services {

// What a two-state control sends when it is tapped in view mode, flipping its local state.
class ToggleValueInActionMarshaler {
public:
    using ControlPtr = std::shared_ptr<Core::Models::ControlModel>;

    // target: the control carrying the action (it may be replaced); gatewayValue: the action
    // gateway's control-side value when there is a gateway; desktopOwnsState: the switch's
    // Selected attribute is bound to an external gateway. Nothing when the control is no toggle.
    static std::optional<std::string> ResolveToggleControlClicked(ControlPtr& target, const ControlPtr& clicked,
                                                                  const std::optional<std::string>& gatewayValue, bool desktopOwnsState);
    // Flips Selected of a checkbox or radio button and stores the new state in its Tap action.
    static void ResolveCheckboxControlClicked(const ControlPtr& control);
    static void ToggleSelectedAttribute(const ControlPtr& control);
    static std::string SelecteActionArrayValue(const ControlPtr& toggleSwitch, const std::optional<std::string>& gatewayValue);
    // The index-th quoted string of a JSON string array (escapes are not read); empty and logged when absent.
    static std::string GetStringArrayElement(const std::string& array, int index);
};

} // namespace PVA::GUI::Services
