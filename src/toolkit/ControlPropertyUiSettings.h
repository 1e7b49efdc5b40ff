#pragma once

#include "foundation/controllers/Singleton.h"
#include "model/contracts/IControlPropertyUiTexts.h"
#include "toolkit/ControlPropertySettingsRecords.h"

#include <optional>
#include <vector>

namespace PVA::Core::Models {
class ControlModel;
class IAttribute;
class IProperty;
} // namespace PVA::Core::Models

namespace PVA::GUI {

// Theme accessor over the authored property and attribute catalogue: labels, icons and tab
// commands of the editor's tabs and the action bar. Callers treat "no instance" as "no settings".
class ControlPropertyUiSettings : public Core::Controllers::Singleton<ControlPropertyUiSettings>,
                                  public Core::Models::IControlPropertyUiTexts {
public:
    using Core::Controllers::Singleton<ControlPropertyUiSettings>::Instance;
    using Core::Controllers::Singleton<ControlPropertyUiSettings>::ResetInstance;

    static constexpr const char* NotFoundText = "Not found";

    ControlPropertyUiSettings(PropertySettings propertiesSetting, AttributeSettings attributesSetting,
                              AttributeValueSettings attributeValueSetting = {});

    // The catalogue entry of the property type; a placeholder of type None and text "Not found"
    // when there is none (never null).
    const PropertyUiSettingsItem* GetPropertySettings(Core::Models::PropertyType propertyType) const;
    // The first edit option of the attribute entry with that edit type, unfiltered; null when none.
    const AttributeEditOption* GetAttributeEditOption(Core::Models::AttributeType attributeType,
                                                      Core::Models::ActionType actionType,
                                                      Core::Models::AttributeEditType editType) const;
    // The edit-option tabs of the attribute: the options not excluded for its control and
    // property type and open to the signed-in user's right; for a Tap action the Repeat and Info
    // property tabs join them. Empty when the attribute has no catalogue entry.
    std::vector<AttributeEditOptionTabViewModel> GetAttributeEditOptionTabViewModels(
        const Core::Models::IAttribute& attribute) const;
    // Action-bar text and icon; none when the attribute has no catalogue entry.
    std::optional<AttributeTabViewModel> GetAttributeTabViewModelForActionBar(const Core::Models::IAttribute& attribute) const;
    // Action-bar text and icon of a property, by its parent control's type; none without an entry.
    std::optional<AttributeTabViewModel> GetPropertyTabViewModelForActionBar(const Core::Models::IProperty& property) const;

    // The property tabs of a control, in catalogue order.
    std::vector<AttributeEditOptionTabViewModel> GetPropertyTabViewModels(const Core::Models::ControlModel& control) const;
    // The tabs of a property's sub-properties, in catalogue order.
    std::vector<AttributeEditOptionTabViewModel> GetSubPropertiesTabsViewModels(const Core::Models::IProperty& property) const;
    // The property's attribute tabs, then its sub-property tabs, then its control type's extra tabs.
    std::vector<AttributeEditOptionTabViewModel> GetAttributeTabViewModels(const Core::Models::IProperty& property) const;

    AttributeEditMode GetAttributeEditModeOption(const Core::Models::IAttribute& attribute) const;
    // All the entry's edit options, unfiltered; none when the attribute has no entry.
    std::optional<std::vector<AttributeEditOption>> GetAttributeEditOptions(const Core::Models::IAttribute& attribute) const;
    const AttributeEditOption* GetAttributeEditOption(const Core::Models::IAttribute& attribute,
                                                      Core::Models::AttributeEditType editType) const;
    // The empty text when the attribute has no entry.
    std::string GetAttributeDescription(const Core::Models::IAttribute& attribute) const;
    // How a boolean value looks; none when `value` is no boolean or nothing matches.
    const AttributeEditValueData* GetAttributeData(Core::Models::ControlType cType, Core::Models::PropertyType pType,
                                                   Core::Models::AttributeType aType, std::optional<bool> value) const
    {
        return _attributeValueSetting.GetAttributeData(cType, pType, aType, value);
    }

    std::string GetPropertyUiText(Core::Models::PropertyType propertyType) const override;
    std::optional<std::string> GetActionBarText(const Core::Models::IAttribute& attribute) const override;
    std::optional<std::string> GetAttributeEditOptionUiText(Core::Models::AttributeType attributeType,
                                                            Core::Models::ActionType actionType,
                                                            Core::Models::AttributeEditType editType) const override;

private:
    const AttributeSettingItem* FindAttributeSetting(const Core::Models::IAttribute& attribute) const;
    void AppendPropertyTab(Core::Models::PropertyType type, std::vector<AttributeEditOptionTabViewModel>& tabs) const;

    PropertySettings _propertiesSetting;
    AttributeSettings _attributesSetting;
    AttributeValueSettings _attributeValueSetting;
    PropertySettingItem _notFoundProperty;
};

} // namespace PVA::GUI
