#pragma once

#include "toolkit/theme/ThemeMacros.h"

#include <cstdint>

namespace PVA::GUI {

// The element kinds that have global state colours.
enum class UiComponentType : std::int32_t { Icon, Label, Overlay, Outline, Switch, RippleVfx, Radiobutton, Checkbox };

enum class SwitchComponentType : std::int32_t { Track, Thumb };

// The button styles.
enum class UiButtonType : std::int32_t { Primary, Secondary };

// The kinds of row of the drawer and the dropdown menus.
enum class UiMenuItemType : std::int32_t { ItemDefault, ItemSwitch, ItemForward, Delimiter, ItemExpand, ItemSecondaryLabel };

enum class TransitionAnimationType : std::int32_t { Fade, ColorAlpha, Slide };

} // namespace PVA::GUI

PVA_THEME_ENUM_NAMES(PVA::GUI::UiComponentType, Icon, Label, Overlay, Outline, Switch, RippleVfx, Radiobutton, Checkbox)
PVA_THEME_ENUM_NAMES(PVA::GUI::SwitchComponentType, Track, Thumb)
PVA_THEME_ENUM_NAMES(PVA::GUI::UiButtonType, Primary, Secondary)
PVA_THEME_ENUM_NAMES(PVA::GUI::UiMenuItemType, ItemDefault, ItemSwitch, ItemForward, Delimiter, ItemExpand,
                     ItemSecondaryLabel)
PVA_THEME_ENUM_NAMES(PVA::GUI::TransitionAnimationType, Fade, ColorAlpha, Slide)
