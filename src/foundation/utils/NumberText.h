#pragma once

#include <string>

namespace PVA::Core::Models {

// Texts of numbers as the desktop and the logs expect them: the invariant culture, shortest
// round-trip digits, scientific notation only for very large or very small magnitudes
// ("1E+07", "1E-05"), "NaN", "Infinity" and "-Infinity".
class NumberText {
public:
    static std::string Format(float value);
};

} // namespace PVA::Core::Models
