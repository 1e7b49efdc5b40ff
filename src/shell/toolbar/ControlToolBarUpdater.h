#pragma once

#include <functional>
#include <memory>

namespace PVA::Core::Models {
class IAttribute;
class IProperty;
} // namespace PVA::Core::Models

namespace PVA::GUI {

class ControlPropertyUiSettings;
class ToolBarController;

// The attribute and attribute-edit tab sets, for one request: a property either keeps the
// property set with its tab active or gets its attribute set; an attribute gets its edit options
// with a reset tab, or the attribute set with its tab active.
class ControlToolBarUpdater {
public:
    // `hasOneNestedUiElement`: whether a property shows as one tab of the property set.
    ControlToolBarUpdater(ToolBarController& controller, const ControlPropertyUiSettings& controlProps,
                          std::function<bool(const Core::Models::IProperty&)> hasOneNestedUiElement)
        : _controller(controller), _controlProps(controlProps), _hasOneNestedUiElement(std::move(hasOneNestedUiElement))
    {
    }

    void UpdateForControlPropertyAttributes(const std::shared_ptr<Core::Models::IProperty>& property);
    void UpdateForControlPropertyAttributeEdit(const std::shared_ptr<Core::Models::IAttribute>& attribute);

private:
    // Marks Active the first tab whose command value is `value`; false without one.
    bool ActivateTabWithValue(const std::string& value);

    ToolBarController& _controller;
    const ControlPropertyUiSettings& _controlProps;
    std::function<bool(const Core::Models::IProperty&)> _hasOneNestedUiElement;
    std::shared_ptr<Core::Models::IProperty> _property;
    std::shared_ptr<Core::Models::IAttribute> _attribute;
};

} // namespace PVA::GUI
