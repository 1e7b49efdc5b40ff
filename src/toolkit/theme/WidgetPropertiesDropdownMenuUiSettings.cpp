#include "toolkit/theme/WidgetPropertiesDropdownMenuUiSettings.h"

#include <algorithm>

namespace PVA::GUI {

float WidgetPropertiesDropdownMenuUiSettings::DropdownPanelHeight() const
{
    float rows = 0.0f;
    for (const auto& row : _items.Items) {
        rows += row.Type == UiMenuItemType::Delimiter ? Item().DelimiterHeightPx : Item().ItemHeightPx;
    }
    return R::Px(rows + _panel.Padding.top + _panel.Padding.bottom);
}

float WidgetPropertiesDropdownMenuUiSettings::GetMenuItemOptionPanelHeight(OptionType type) const
{
    const auto& padding = _options.OptionPanelSettings.Padding;
    switch (type) {
    case OptionType::Numeric: return R::Px(Numeric().ItemHeightPx + padding.top + padding.bottom);
    case OptionType::Boolean: {
        const auto count = std::count_if(_options.Options.begin(), _options.Options.end(),
                                         [](const auto& option) { return option.Type == OptionType::Boolean; });
        return R::Px(padding.top + padding.bottom + Boolean().ItemHeightPx * static_cast<float>(count));
    }
    }
    return 0.0f;
}

float WidgetPropertiesDropdownMenuUiSettings::GetMenuItemOptionHeight(OptionType type) const
{
    switch (type) {
    case OptionType::Boolean: return R::Px(Boolean().ItemHeightPx);
    case OptionType::Numeric: return R::Px(Numeric().ItemHeightPx);
    }
    return 0.0f;
}

float WidgetPropertiesDropdownMenuUiSettings::GetMenuItemOptionPositionY(SetOption option, OptionType type) const
{
    if (type != OptionType::Boolean) {
        return 0.0f;
    }
    const auto& options = _options.Options;
    const auto found = std::find_if(options.begin(), options.end(), [option](const auto& o) { return o.SetMode == option; });
    if (found == options.end()) {
        return 0.0f;
    }
    return R::Px(static_cast<float>(found - options.begin()) * Boolean().ItemHeightPx);
}

float WidgetPropertiesDropdownMenuUiSettings::GetMenuItemOptionLabelMarginLeft(OptionType type) const
{
    switch (type) {
    case OptionType::Boolean: return R::Px(Boolean().LabelMarginLeft);
    case OptionType::Numeric: return R::Px(Numeric().LabelMarginLeft);
    }
    return 0.0f;
}

float WidgetPropertiesDropdownMenuUiSettings::GetMenuItemOptionLabelMarginRight(OptionType type) const
{
    return type == OptionType::Numeric ? R::Px(Numeric().LabelMarginRight) : 0.0f;
}

ThemeFont WidgetPropertiesDropdownMenuUiSettings::GetMenuItemOptionFont(OptionType type) const
{
    return type == OptionType::Numeric ? Numeric().LabelFont : Boolean().LabelFont;
}

std::int32_t WidgetPropertiesDropdownMenuUiSettings::GetMenuItemOptionFontSize(OptionType type) const
{
    switch (type) {
    case OptionType::Boolean: return R::Font(Boolean().LabelFontSize);
    case OptionType::Numeric: return R::Font(Numeric().LabelFontSize);
    }
    return 0;
}

float WidgetPropertiesDropdownMenuUiSettings::GetMenuItemOptionLetterSpacing(OptionType type) const
{
    switch (type) {
    case OptionType::Boolean: return R::Px(Boolean().LabelLetterSpacing);
    case OptionType::Numeric: return R::Px(Numeric().LabelLetterSpacing);
    }
    return 0.0f;
}

engine::Color WidgetPropertiesDropdownMenuUiSettings::GetMenuItemOptionFontColor(InteractableComponentStateType state,
                                                                                OptionType type) const
{
    switch (type) {
    case OptionType::Boolean: return R::LabelColor(Boolean().LabelSettings, state);
    case OptionType::Numeric: return R::LabelColor(Numeric().LabelSettings, state);
    }
    return R::GlobalLabelColor(state);
}

std::string WidgetPropertiesDropdownMenuUiSettings::GetMenuItemOptionText(SetOption option, bool isDefault) const
{
    const auto* entry = R::First(_options.Options, [option](const auto& o) { return o.SetMode == option; });
    return (entry ? entry->Text : std::string("Error")) + (isDefault ? " (default)" : " ");
}

} // namespace PVA::GUI
