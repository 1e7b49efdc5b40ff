/*
 * Turns a movement and a touch count into the command text for a move or a scroll.
 */
#include "runtime/touchpad/TouchpadMoveCommandCalculator.h"

#include "foundation/utils/NumberText.h"

namespace PVA::Scripts::Core::TouchpadEmulator {

using PVA::Core::Models::NumberText;

// A delta of (10, 5) gives 7 for x and -3.5 for y, as only y is negated.
std::string TouchpadMoveCommandCalculator::GetMoveCommand(engine::Vector2 delta)
{
    // Adding zero turns a negated zero into "0" rather than "-0".
    return NumberText::Format(delta.x * MoveScaler + 0.0F) + " " + NumberText::Format(delta.y * -MoveScaler + 0.0F);
}

// A zero dy falls to "S-".
std::string TouchpadMoveCommandCalculator::GetScrollCommand(float dy) { return dy > 0.0F ? "S+" : "S-"; }

std::string TouchpadMoveCommandCalculator::Calculate(engine::Vector2 delta, int touchCount)
{
    return touchCount == 2 ? GetScrollCommand(delta.y) : GetMoveCommand(delta);
}

} // namespace PVA::Scripts::Core::TouchpadEmulator
