/*
 * Finds the first widget of a layout that holds any control.
 */
#include "model/widgets/LayoutExtensions.h"

#include "model/contracts/ILayout.h"
#include "model/contracts/IWidget.h"

namespace PVA::Core {

std::string LayoutExtensions::GetExistingWidgetUid(const Models::ILayout& layout)
{
    for (const auto& widget : layout.Children()) {
        // Widgets without controls are passed over, whatever their place.
        if (!widget->Children().empty()) {
            return widget->Uid();
        }
    }
    return {};
}

} // namespace PVA::Core
