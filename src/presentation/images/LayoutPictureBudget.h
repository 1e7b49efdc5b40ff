#pragma once

#include <optional>
#include <string>

namespace PVA::Core::Models {
class ILayout;
} // namespace PVA::Core::Models

namespace PVA::GUI {

class PictureTextures;

// What the inline pictures of a layout whose controls have their places on screen will take once
// decoded, each distinct picture and size counted once as the controls share it.
class LayoutPictureBudget {
public:
    // Why the layout is refused: its pictures need more than the textures' budget; or nothing.
    // Starts the textures' new layout either way.
    static std::optional<std::string> Check(const Core::Models::ILayout& layout, PictureTextures& textures);
};

} // namespace PVA::GUI
