#pragma once

#include "engine/scene/Color.h"

namespace PVA::GUI {

// How well one opaque colour reads on another, as the accessibility guidelines measure it: 1 for
// the same colour up to 21 for black on white.
class ColorContrast {
public:
    static float Ratio(engine::Color a, engine::Color b);
    // What a mark needs against what is under it.
    static constexpr float MarkMinimum = 3.0f;
};

} // namespace PVA::GUI
