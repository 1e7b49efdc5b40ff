#pragma once

#include <string>

namespace PVA::GUI {

// Authored references to assets, by stable key. An empty key means "none".

// An icon of the shipped set: the file name without ".svg" under assets/icons/.
struct ThemeSprite {
    std::string Key;
    bool IsSet() const { return !Key.empty(); }
    bool operator==(const ThemeSprite&) const = default;
};

// A font file of the system's fonts, such as "DejaVuSans.ttf".
struct ThemeFont {
    std::string Key;
    bool IsSet() const { return !Key.empty(); }
    bool operator==(const ThemeFont&) const = default;
};

// A view template: the key under which the subsystem that owns the view registers its builder.
struct ThemeTemplate {
    std::string Key;
    bool IsSet() const { return !Key.empty(); }
    bool operator==(const ThemeTemplate&) const = default;
};

} // namespace PVA::GUI
