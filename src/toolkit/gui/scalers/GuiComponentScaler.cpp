/*
 * Turns a size in inches into pixels: 0.5 inches at 320 dpi gives 160.
 */
#include "toolkit/gui/scalers/GuiComponentScaler.h"

#include "foundation/android/AndroidMetrics.h"

namespace PVA::GUI {

float GuiComponentScaler::ActualComponentSize() const
{
    return MinSizeDpi * Core::AndroidMetrics::ScreenDpi();
}

} // namespace PVA::GUI
