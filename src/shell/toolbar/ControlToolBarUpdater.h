#pragma once

#include "model/enums/AttributeEditType.h"
#include "shell/toolbar/ToolBarTabFactory.h"

#include <functional>
#include <memory>
#include <string>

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
    using OpensPanel = std::function<bool(const Core::Models::IAttribute&, Core::Models::AttributeEditType)>;

    // `hasOneNestedUiElement`: whether a property shows as one tab of the property set;
    // `opensPanel`: whether a request for the attribute's panel with the edit type opens one.
    ControlToolBarUpdater(ToolBarController& controller, const ControlPropertyUiSettings& controlProps,
                          std::function<bool(const Core::Models::IProperty&)> hasOneNestedUiElement, OpensPanel opensPanel)
        : _controller(controller), _controlProps(controlProps), _hasOneNestedUiElement(std::move(hasOneNestedUiElement)),
          _opensPanel(std::move(opensPanel))
    {
    }

    void UpdateForControlPropertyAttributes(const std::shared_ptr<Core::Models::IProperty>& property);
    void UpdateForControlPropertyAttributeEdit(const std::shared_ptr<Core::Models::IAttribute>& attribute);

private:
    // Marks Active the first tab whose command value is `value`; false without one.
    bool ActivateTabWithValue(const std::string& value);
    // Disabled: the tabs of the property's attributes without edit options whose own editor has
    // no panel; a tap on one would light it and show nothing.
    void DisableTabsOpeningNothing(const Core::Models::IProperty& property, const ToolBarTabFactory::EditorModels& models) const;

    ToolBarController& _controller;
    const ControlPropertyUiSettings& _controlProps;
    std::function<bool(const Core::Models::IProperty&)> _hasOneNestedUiElement;
    OpensPanel _opensPanel;
    std::shared_ptr<Core::Models::IProperty> _property;
    std::shared_ptr<Core::Models::IAttribute> _attribute;
};

} // namespace PVA::GUI
