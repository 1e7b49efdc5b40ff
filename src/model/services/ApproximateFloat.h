#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace PVA::Core::Models {

class ApproximateFloat {
public:
    // Equal within a millionth of the larger magnitude, or within a few of the smallest
    // positive floats near zero.
    static bool Equal(float a, float b)
    {
        const float scale = std::max(std::fabs(a), std::fabs(b));
        return std::fabs(b - a) < std::max(1e-6f * scale, 8.0f * std::numeric_limits<float>::denorm_min());
    }
};

} // namespace PVA::Core::Models
