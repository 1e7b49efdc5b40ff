#include "toolkit/theme/WidgetViewDropdownMenuUiSettings.h"

namespace PVA::GUI {

Core::Models::GSize WidgetViewDropdownMenuUiSettings::GetDropdownMenuSize(const std::vector<UiMenuItemType>& rows) const
{
    float height = R::Px(_panel.PaddingBottom + _panel.PaddingTop);
    for (const UiMenuItemType row : rows) {
        height += GetMenuItemHeight(row);
    }
    return {R::Px(_panel.WidthPx), height};
}

engine::Color WidgetViewDropdownMenuUiSettings::FontColor(InteractableComponentStateType state) const
{
    using State = InteractableComponentStateType;
    if (state != State::Disabled) {
        const auto* entry = R::First(Item().LabelSettings, [](const auto& item) { return item.State == State::Enabled; });
        if (entry && entry->Normal_ColorGlobalStateOverride) {
            return entry->Normal_Color;
        }
    }
    return R::GlobalLabelColor(state);
}

} // namespace PVA::GUI
