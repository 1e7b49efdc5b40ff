/*
 * Answers questions about a widget tab from its widget uid, looking the widget up in the active
 * layout on each call.
 */
#include "shell/toolbar/ToolBarTabView_ViewModel.h"

#include "model/contracts/ILayout.h"
#include "model/contracts/IWidget.h"
#include "model/widgets/WidgetExtensions.h"
#include "presentation/rendering/LayoutUtils.h"
#include "toolkit/theme/ToolBarUiSettings.h"

namespace PVA::GUI {

bool ToolBarTabView_ViewModel::IsCreateWidgetTab() const { return WidgetUid == ToolBarUiSettings::CREATE_WIDGET_UID; }

// Visible is the default: with no active layout, or no child with this uid, the tab still counts
// as visible. Null children are skipped.
bool ToolBarTabView_ViewModel::IsWidgetVisible() const
{
    const auto layout = LayoutUtils::GetActiveLayout();
    if (!layout) {
        return true;
    }
    for (const auto& widget : layout->Children()) {
        if (widget && widget->Uid() == WidgetUid) {
            return !Core::WidgetExtensions::IsHidden(widget);
        }
    }
    return true;
}

} // namespace PVA::GUI
