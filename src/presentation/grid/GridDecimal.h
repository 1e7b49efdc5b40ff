#pragma once

#include "foundation/utils/Decimal.h"

#include <compare>

namespace PVA::GUI {

// Exact fractions for cell-size arithmetic: every float operand enters rounded to 7 significant
// digits, as a decimal conversion of a float does, and the results are truncated, never
// rounded, so 1080 / 17 is stored as 63.52 and 1000 / 3 as 333.33.
class GridDecimal {
public:
    constexpr GridDecimal() = default;
    static GridDecimal FromFloat(float value);
    static GridDecimal FromInt(long long value) { return GridDecimal(value, 1); }

    friend GridDecimal operator+(const GridDecimal& a, const GridDecimal& b);
    friend GridDecimal operator-(const GridDecimal& a, const GridDecimal& b);
    friend GridDecimal operator*(const GridDecimal& a, const GridDecimal& b);
    // A zero divisor gives zero; the callers test for it first.
    friend GridDecimal operator/(const GridDecimal& a, const GridDecimal& b);
    friend std::strong_ordering operator<=>(const GridDecimal& a, const GridDecimal& b);
    friend bool operator==(const GridDecimal& a, const GridDecimal& b) { return (a <=> b) == 0; }

    bool IsZero() const { return num_ == 0; }
    // Toward zero.
    long long TruncateToInteger() const;
    // Toward zero to two decimals.
    MerrowinLab::Utils::Decimal ToDecimal2() const;
    float ToFloat() const;

private:
    using Int = __int128;
    GridDecimal(Int num, Int den);

    Int num_ = 0;
    Int den_ = 1;
};

} // namespace PVA::GUI
