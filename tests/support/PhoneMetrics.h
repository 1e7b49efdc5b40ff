#pragma once

// The phone's metrics (density 2.625, 420 dpi) for as long as the object lives; made before a
// scene's labels are measured, so they are measured at the phone's size.
#include "foundation/android/AndroidMetrics.h"

namespace pva_test {

struct PhoneMetrics {
    static constexpr float Density = 2.625F;

    PhoneMetrics()
    {
        PVA::Core::AndroidMetrics::SetDensity(Density);
        PVA::Core::AndroidMetrics::SetScaledDensity(Density);
        // Text sizes follow the screen's dpi, the other sizes the density: both say the same phone.
        PVA::Core::AndroidMetrics::SetDensityDPI(420);
        PVA::Core::AndroidMetrics::SetXDPI(420);
        PVA::Core::AndroidMetrics::SetYDPI(420);
    }
    ~PhoneMetrics() { PVA::Core::AndroidMetrics::Reset(); }
    PhoneMetrics(const PhoneMetrics&) = delete;
    PhoneMetrics& operator=(const PhoneMetrics&) = delete;
};

} // namespace pva_test
