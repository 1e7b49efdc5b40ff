#pragma once

#include "model/enums/AttributeType.h"
#include "model/enums/InteractableComponentStateType.h"
#include "model/values/DynamicValue.h"
#include "toolkit/theme/MenuThemeEnums.h"
#include "toolkit/theme/ThemeEnums.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace PVA::Core::Models {
class IAttribute;
} // namespace PVA::Core::Models

namespace PVA::Network {
class NetworkPluginParamsModel;
} // namespace PVA::Network

namespace PVA::GUI {

// One row of the widget properties menu: the attribute of the current widget's General property
// it edits, and whether it is expanded. The attribute is looked up afresh on every use.
class WidgetPropertiesDropdownMenuItemModel {
public:
    using AttributePtr = std::shared_ptr<Core::Models::IAttribute>;
    using SetOption = WidgetPropertyAttributeSetOption;
    using State = InteractableComponentStateType;

    // How a row reaches its attribute and what the catalogue says of it.
    struct Lookups {
        // The current widget's General attribute of the type, or none.
        std::function<AttributePtr(Core::Models::AttributeType)> Attribute;
        std::function<bool(const Core::Models::IAttribute&)> HasExternalGateway;
        // The attribute's macrotype default value; none without macrotype data.
        std::function<std::optional<Core::Models::DynamicValue>(const Core::Models::IAttribute&)> MacrotypeDefault;
    };

    WidgetPropertiesDropdownMenuItemModel(std::string text, UiMenuItemType type, Core::Models::AttributeType context,
                                          PropertyAttributeOptionType option, State state, const Lookups& lookups)
        : Text(std::move(text)), MenuItemType(type), ContextType(context), OptionType(option), _state(state), _lookups(&lookups)
    {
    }

    std::string Text;
    UiMenuItemType MenuItemType;
    Core::Models::AttributeType ContextType;
    PropertyAttributeOptionType OptionType;

    State GetState() const { return _state; }
    void SetState(State state) { _state = state; }
    const std::shared_ptr<Network::NetworkPluginParamsModel>& SelectedParameter() const { return _selectedParameter; }
    void SetSelectedParameter(std::shared_ptr<Network::NetworkPluginParamsModel> parameter) { _selectedParameter = std::move(parameter); }

    AttributePtr GetAttribute() const;
    // None without the attribute; FromPlugin while a plugin drives it; else its value as a switch.
    SetOption GetAttributeOption() const;
    // Enable and Disable make the attribute manual, FromPlugin plugin-driven; others do nothing.
    void SetAssignmentType(SetOption option) const;
    // Whether the option is the attribute's macrotype default (for a boolean value only).
    bool AttributeValueIsDefault(SetOption option) const;
    void CopyFrom(const WidgetPropertiesDropdownMenuItemModel& other);

private:
    State _state;
    std::shared_ptr<Network::NetworkPluginParamsModel> _selectedParameter;
    const Lookups* _lookups;
};

} // namespace PVA::GUI
