#pragma once

#include "foundation/utils/EnumTraits.h"

#include <array>
#include <cstdint>

namespace PVA::GUI {

// The icon picker's open tab; Default is the closed sheet.
enum class AppIconPickerStateType : std::int32_t { Default = 0, Icons = 1, Clipboard = 2, BrowseNative = 3, Color = 4 };

// What a tab of the tool bar's icon picker set asks for.
enum class ToolBarAppIconPickerTabActionType : std::int32_t { Back = 0, Icons = 1, Clipboard = 2, Browse = 3, Color = 4, Reset = 5 };

// Whose icon the picker chooses: the widget's, a context-menu item's, or a control attribute's.
enum class IconPicketMenuModel : std::int32_t { WidgetIcon = 0, ContextMenuIcon = 1, ControlAttribute = 2 };

} // namespace PVA::GUI

template <>
struct MerrowinLab::EnumTraits<PVA::GUI::ToolBarAppIconPickerTabActionType> {
    using T = PVA::GUI::ToolBarAppIconPickerTabActionType;
    static constexpr std::array<EnumMember<T>, 6> Members{{
        {T::Back, "Back"},
        {T::Icons, "Icons"},
        {T::Clipboard, "Clipboard"},
        {T::Browse, "Browse"},
        {T::Color, "Color"},
        {T::Reset, "Reset"},
    }};
};
