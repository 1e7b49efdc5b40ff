#include "toolkit/theme/WidgetContextDropdownMenuUiSettings.h"

#include <cmath>

namespace PVA::GUI {

const std::vector<WidgetContextDropdownMenuSettingsInstaller::DropdownMenuItem>* WidgetContextDropdownMenuUiSettings::Rows(
    Mode mode) const
{
    switch (mode) {
    case Mode::Control: return &_items.Items;
    case Mode::Preset: return &_items.PresetItems;
    case Mode::HiddenControl: return &_items.HiddenControlItems;
    }
    return nullptr;
}

const WidgetContextDropdownMenuSettingsInstaller::DropdownMenuItem* WidgetContextDropdownMenuUiSettings::Row(
    EditorControlContextOptionType contextType, Mode mode) const
{
    const auto* rows = Rows(mode);
    return rows ? R::First(*rows, [contextType](const auto& row) { return row.ContextType == contextType; }) : nullptr;
}

Core::Models::GSize WidgetContextDropdownMenuUiSettings::GetDropdownItemSize(DropdownMenuItemType type) const
{
    float height = 0.0f;
    switch (type) {
    case DropdownMenuItemType::Item: height = R::Px(Item().ItemHeightPx); break;
    case DropdownMenuItemType::Delimiter: height = R::Ceil(Item().DelimiterHeightPx); break;
    }
    return {R::Px(_dropdown.WidthPx), height};
}

std::optional<std::string> WidgetContextDropdownMenuUiSettings::GetDropdownItemText(EditorControlContextOptionType contextType,
                                                                                    Mode mode) const
{
    const auto* row = Row(contextType, mode);
    return row ? std::optional(row->Text) : std::nullopt;
}

std::optional<ThemeSprite> WidgetContextDropdownMenuUiSettings::GetDropdownItemIcon(EditorControlContextOptionType contextType,
                                                                                    Mode mode) const
{
    const auto* row = Row(contextType, mode);
    return row ? std::optional(row->Icon) : std::nullopt;
}

std::vector<WidgetContextDropdownMenuSettingsInstaller::DropdownMenuItem> WidgetContextDropdownMenuUiSettings::GetDropdownItemSettings(
    Mode mode) const
{
    const auto* rows = Rows(mode);
    return rows ? *rows : std::vector<Installer::DropdownMenuItem>{};
}

Core::Models::GSize WidgetContextDropdownMenuUiSettings::PanelSize(float rowsDp) const
{
    return {R::Px(_dropdown.WidthPx), R::Px(_dropdown.PaddingBottom) + R::Px(_dropdown.PaddingTop) + R::Px(rowsDp)};
}

Core::Models::GSize WidgetContextDropdownMenuUiSettings::GetDropdownSize(int itemCount, int delimiterCount) const
{
    return PanelSize(Item().ItemHeightPx * static_cast<float>(itemCount) +
                     std::ceil(Item().DelimiterHeightPx) * static_cast<float>(delimiterCount));
}

Core::Models::GSize WidgetContextDropdownMenuUiSettings::GetDropdownSize(Mode mode) const
{
    float rows = 0.0f;
    if (const auto* list = Rows(mode)) {
        for (const auto& row : *list) {
            rows += row.Type == DropdownMenuItemType::Delimiter ? std::ceil(Item().DelimiterHeightPx) : Item().ItemHeightPx;
        }
    }
    return PanelSize(rows);
}

} // namespace PVA::GUI
