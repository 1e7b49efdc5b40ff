#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace PVA::GUI {

// The stable keys by which theme records name their view templates. The subsystem that owns a
// view registers its builder under the key; the theme may name no other.
class ThemeTemplateKeys {
public:
    static constexpr std::array<std::string_view, 4> Keys{
        "NavigationDrawerMenuItemView",
        "SelectedControlBorderView",
        "HintView",
        "ToastView",
    };

    static bool Contains(std::string_view key) { return std::find(Keys.begin(), Keys.end(), key) != Keys.end(); }
};

} // namespace PVA::GUI
