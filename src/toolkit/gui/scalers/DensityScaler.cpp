/*
 * Guards Scale with a flag, so a repeated Start cannot multiply twice.
 */
#include "toolkit/gui/scalers/DensityScaler.h"

namespace PVA::GUI {

void DensityScaler::Start()
{
    if (_enable && !_initialized) {
        Scale();
        _initialized = true;
    }
}

} // namespace PVA::GUI
