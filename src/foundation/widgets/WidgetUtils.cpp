/*
 * Decides whether a widget may be shown, from its own Hidden attribute and the app-wide switch for
 * hidden widgets.
 */
#include "foundation/widgets/WidgetUtils.h"

#include "foundation/controllers/HiddenWidgetController.h"
#include "model/contracts/IAttribute.h"
#include "model/contracts/IWidget.h"
#include "model/widgets/IEntityWithPropertiesExtensions.h"

namespace PVA::Core {

bool WidgetUtils::CanDisplayWidget(const std::shared_ptr<Models::IWidget>& widget)
{
    if (!widget) {
        return true;
    }
    const auto general = PVA::Network::IEntityWithPropertiesExtensions::GetProperty(*widget, Models::PropertyType::General);
    // A missing General property or Hidden attribute counts as not hidden, so the widget shows.
    const auto hidden = general ? general->GetAttribute(Models::AttributeType::Hidden) : nullptr;
    if (hidden && hidden->GetValue<bool>()) {
        return Controllers::HiddenWidgetController::DisplayHiddenWidgets();
    }
    return true;
}

} // namespace PVA::Core
