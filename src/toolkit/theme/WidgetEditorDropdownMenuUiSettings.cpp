#include "toolkit/theme/WidgetEditorDropdownMenuUiSettings.h"

#include <cmath>

namespace PVA::GUI {

Core::Models::GSize WidgetEditorDropdownMenuUiSettings::GetMenuPanelSize(bool presetEditor) const
{
    float rows = 0.0f;
    for (const auto& row : GetMenuItemSettings(presetEditor)) {
        rows += row.Type == UiMenuItemType::Delimiter ? std::ceil(Item().DelimiterHeightPx) : Item().ItemHeightPx;
    }
    return R::Size(_panel.WidthPx, rows + _panel.Padding.top + _panel.Padding.bottom);
}

} // namespace PVA::GUI
