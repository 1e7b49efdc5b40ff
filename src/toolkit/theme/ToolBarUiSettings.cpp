#include "toolkit/theme/ToolBarUiSettings.h"

namespace PVA::GUI {
namespace {

using State = InteractableComponentStateType;

bool IsTransparentBlack(const engine::Color& c) { return c.r * c.r + c.g * c.g + c.b * c.b + c.a * c.a < 1e-10f; }

} // namespace

std::optional<engine::Color> ToolBarUiSettings::TabOverride(const ColorStateList& list, bool visible, bool pinned,
                                                            State state, engine::Color hidden)
{
    const auto* entry = R::First(list, [state](const auto& item) { return item.State == state; });
    if (!entry) {
        return std::nullopt;
    }
    if (pinned && entry->Pinned_ColorGlobalStateOverride) {
        return visible ? entry->Pinned_Color : hidden;
    }
    if (!pinned && entry->Normal_ColorGlobalStateOverride && visible) {
        return entry->Normal_Color;
    }
    return std::nullopt;
}

engine::Color ToolBarUiSettings::TabColor(const ColorStateList& list, UiComponentType kind, engine::Color hidden,
                                          bool visible, bool pinned, State state) const
{
    if (const auto color = TabOverride(list, visible, pinned, state, hidden)) {
        return *color;
    }
    return visible ? R::GlobalColor(kind, state) : hidden;
}

engine::Color ToolBarUiSettings::GetToolBarViewTabAppIconColor(bool visible, bool pinned, State state) const
{
    return TabColor(_view.Tab.AppIconSettings, UiComponentType::Icon, _view.HiddenWidgetAppIconColor, visible, pinned,
                    state);
}

engine::Color ToolBarUiSettings::GetToolBarViewTabLabelColor(bool visible, bool pinned, State state) const
{
    return TabColor(_view.Tab.LabelSettings, UiComponentType::Label, _view.HiddenWidgetLabelColor, visible, pinned,
                    state);
}

engine::Color ToolBarUiSettings::GetToolBarViewTabWidgetIconColor(bool visible, bool pinned, State state,
                                                                  std::optional<engine::Color> widgetIconColor) const
{
    const engine::Color hidden = _view.HiddenWidgetIconColor;
    const bool pinnedHighlight = pinned && (state == State::Active || state == State::Selected);
    if (!pinnedHighlight) {
        if (widgetIconColor && !IsTransparentBlack(*widgetIconColor)) {
            return visible ? *widgetIconColor : hidden;
        }
        if (const auto color = TabOverride(_view.Tab.WidgetIconSettings, visible, pinned, state, hidden)) {
            return *color;
        }
    }
    return visible ? R::GlobalColor(UiComponentType::Icon, state) : hidden;
}

} // namespace PVA::GUI
