#pragma once

namespace MerrowinLab::Utils {

// Rounding to the nearest value with halves going to the even neighbour, the desktop's default
// rounding (2.5 -> 2, 3.5 -> 4).
class BankersRounding {
public:
    static double Round(double value);
    // To `digits` decimals (0 to 15), halves of the last kept digit going to even.
    static double Round(double value, int digits);
};

} // namespace MerrowinLab::Utils
