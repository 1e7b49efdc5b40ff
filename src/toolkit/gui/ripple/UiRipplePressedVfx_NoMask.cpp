/*
 * Clears a press without looking for a clipper, since ApplyMask adds none.
 */
#include "toolkit/gui/ripple/UiRipplePressedVfx_NoMask.h"

namespace PVA::GUI {

void UiRipplePressedVfx_NoMask::Clear()
{
    StopTweens();
    ReturnTexture();
}

} // namespace PVA::GUI
