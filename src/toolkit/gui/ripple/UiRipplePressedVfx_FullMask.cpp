/*
 * Splits the teardown: disable and destroy stop the tweens, while Clear drops the stencil.
 */
#include "toolkit/gui/ripple/UiRipplePressedVfx_FullMask.h"

namespace PVA::GUI {

void UiRipplePressedVfx_FullMask::Clear()
{
    ReturnTexture();
    RemoveClipper();
}

void UiRipplePressedVfx_FullMask::StopAndReturn()
{
    StopTweens();
    ReturnTexture();
}

} // namespace PVA::GUI
