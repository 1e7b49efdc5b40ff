#pragma once

#include "engine/scene/Vector2.h"
#include "model/values/GSize.h"

namespace PVA::Core::Models {

// Lays out the buttons of a tabs control or toggle bar: first every button is shrunk to one cell
// and parked at (4, 4) so none blocks another's move, then each is sized and placed in order.
template <class Buttons, class SizeOf, class PositionOf>
void AlignButtons(const Buttons& buttons, SizeOf buttonSize, PositionOf buttonPosition)
{
    for (const auto& button : buttons) {
        button->ResizeOuter(GSize(1.0f, 1.0f));
        button->Move(engine::Vector2{4, 4});
    }
    int index = 0;
    for (const auto& button : buttons) {
        button->ResizeOuter(buttonSize());
        button->Move(buttonPosition(index++));
    }
}

} // namespace PVA::Core::Models
