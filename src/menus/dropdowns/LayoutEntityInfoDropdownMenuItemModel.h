/*
 * Plain data for one row of the sheet, with defaults that make an untouched row an enabled,
 * ordinary item that has no role and points at no model object.
 */
#pragma once

#include "model/enums/InteractableComponentStateType.h"
#include "toolkit/theme/MenuThemeEnums.h"
#include "toolkit/theme/ThemeEnums.h"

#include <memory>
#include <string>

namespace PVA::Core::Models {
class ControlModel;
class IAttribute;
class IProperty;
} // namespace PVA::Core::Models

namespace PVA::GUI {

// One row of the info sheet, its texts read when the sheet opened.
struct LayoutEntityInfoDropdownMenuItemViewModel {
    std::string Text;
    std::string SecondaryText;
    std::string Description;
    UiMenuItemType MenuItemType = UiMenuItemType::ItemDefault;
    // Null unless the row names a control; while set, the row shares ownership, so the control
    // lives at least as long as the row.
    std::shared_ptr<Core::Models::ControlModel> ChildControl;
    std::shared_ptr<Core::Models::IProperty> ControlProperty;
    std::shared_ptr<Core::Models::IAttribute> ControlAttribute;
    LayoutEntityInfoDropdownContextType ContextType = LayoutEntityInfoDropdownContextType::None;
    InteractableComponentStateType State = InteractableComponentStateType::Enabled;
};

} // namespace PVA::GUI
