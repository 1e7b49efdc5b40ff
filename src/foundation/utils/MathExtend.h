#pragma once

namespace MerrowinLab::Utils {

class MathExtend {
public:
    // value x 10^precision truncated towards zero, divided by 10^precision, in decimal arithmetic:
    // the double is first read as its 15-significant-digit decimal, so 1.13 at 2 stays 1.13.
    // NaN and infinities come back unchanged.
    static double Truncate(double value, int precision);
};

} // namespace MerrowinLab::Utils
