#pragma once

namespace PVA::GUI {

// Which normalised position of a scroll view an animation drives.
enum class ScrollOrientation {
    None = 0,
    Vertical = 1,
    Horizontal = 2,
};

} // namespace PVA::GUI
