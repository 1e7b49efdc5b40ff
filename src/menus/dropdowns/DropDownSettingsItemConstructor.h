#pragma once

#include "model/enums/AttributeType.h"
#include "toolkit/theme/MenuThemeEnums.h"

#include <functional>
#include <memory>
#include <string>

namespace PVA::Core::Models {
class IEntityModel;
class IWidget;
} // namespace PVA::Core::Models

namespace PVA::GUI {

// The raw value of an info sheet row, the text a tap copies, read from the entity the sheet shows:
// a widget's own values, a control's own flags beside its widget's facts.
class DropDownSettingsItemConstructor {
public:
    struct Services {
        std::function<std::string()> ActiveLayoutUid;
        // The widget's 1-based place among its group's widgets.
        std::function<std::string(const std::shared_ptr<Core::Models::IWidget>&)> SortingOrder;
    };

    DropDownSettingsItemConstructor(std::shared_ptr<Core::Models::IEntityModel> entity, const Services& services);

    std::string GetItemSettingDropdownRawText(LayoutEntityInfoDropdownContextType role) const;
    std::string GetWidgetUid() const;
    std::string GetControlUid() const;

private:
    std::shared_ptr<Core::Models::IWidget> Widget() const;
    bool FlagOn(Core::Models::AttributeType attribute) const;

    std::shared_ptr<Core::Models::IEntityModel> _entity;
    const Services& services_;
};

} // namespace PVA::GUI
