/*
 * Decides whether a widget may be shown, from the Hidden attribute of its General property and one
 * switch shared by the whole process.
 */
#include "model/layouts/WidgetVisibility.h"

#include "model/contracts/IAttribute.h"
#include "model/contracts/IProperty.h"
#include "model/contracts/IWidget.h"
#include "model/widgets/IEntityWithPropertiesExtensions.h"

namespace PVA::Core::Models {

bool WidgetVisibility::CanDisplayWidget(const std::shared_ptr<IWidget>& widget)
{
    // Null counts as displayable, as does a widget without that property or attribute.
    if (!widget) {
        return true;
    }
    const auto general = PVA::Network::IEntityWithPropertiesExtensions::GetProperty(*widget, PropertyType::General);
    const auto hidden = general ? general->GetAttribute(AttributeType::Hidden) : nullptr;
    if (hidden && hidden->GetValue<bool>()) {
        return displayHiddenWidgets_;
    }
    return true;
}

} // namespace PVA::Core::Models
