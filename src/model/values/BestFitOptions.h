/*
 * Pairs the switch for fitting a text with its size range, and compares the two as plain values.
 */
#pragma once

#include "model/values/Range.h"

namespace PVA::Core::Models {

// Whether a text shrinks to fit, and between which sizes.
struct BestFitOptions {
    bool Enabled = false;
    PVA::Core::Models::Range Range;

    constexpr BestFitOptions() = default;
    constexpr BestFitOptions(bool enabled, PVA::Core::Models::Range range) : Enabled(enabled), Range(range) {}

    friend constexpr bool operator==(const BestFitOptions& a, const BestFitOptions& b)
    {
        // The range counts even when Enabled is false, so two disabled options with different
        // ranges are unequal.
        return a.Enabled == b.Enabled && a.Range.Min == b.Range.Min && a.Range.Max == b.Range.Max;
    }
    friend constexpr bool operator!=(const BestFitOptions& a, const BestFitOptions& b) { return !(a == b); }
};

} // namespace PVA::Core::Models
