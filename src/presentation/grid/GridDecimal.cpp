/*
 * Does fraction arithmetic on 128-bit integers. Every result passes through the private
 * constructor, which reduces it and keeps the denominator positive; comparison and truncation rely
 * on that form. Floats enter through their decimal text, and values leave as an integer, a
 * two-decimal number or a float.
 */
#include "presentation/grid/GridDecimal.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace PVA::GUI {

namespace {

using Int = __int128;

// Euclid's algorithm on absolute values. If one operand is 0 the result is the other one's
// magnitude, so 0/5 reduces to 0/1.
Int Gcd(Int a, Int b)
{
    a = a < 0 ? -a : a;
    b = b < 0 ? -b : b;
    while (b != 0) {
        const Int t = a % b;
        a = b;
        b = t;
    }
    return a;
}

Int Pow10(int n)
{
    Int p = 1;
    for (int i = 0; i < n; ++i) {
        p *= 10;
    }
    return p;
}

} // namespace

GridDecimal::GridDecimal(Int num, Int den)
{
    // The sign moves to the numerator: 6/-8 becomes -6/8 and then -3/4.
    if (den < 0) {
        num = -num;
        den = -den;
    }
    const Int g = Gcd(num, den);
    num_ = g > 1 ? num / g : num;
    den_ = g > 1 ? den / g : den;
    // A zero denominator collapses to the value zero, so den_ is at least 1 afterwards.
    if (den_ == 0) {
        num_ = 0;
        den_ = 1;
    }
}

GridDecimal GridDecimal::FromFloat(float value)
{
    if (!std::isfinite(value) || value == 0) {
        return {};
    }
    // "d.dddddde±x": seven significant digits.
    char text[32];
    std::snprintf(text, sizeof text, "%.6e", static_cast<double>(value));
    const std::string s(text);
    const auto e = s.find('e');
    const bool negative = s[0] == '-';
    std::string digits;
    for (std::size_t i = negative ? 1 : 0; i < e; ++i) {
        if (s[i] != '.') {
            digits += s[i];
        }
    }
    // The mantissa is read without its point, hence the 6 taken off. 0.1F prints as
    // "1.000000e-01", giving 1000000 and exponent -7, which reduces to exactly 1/10.
    const int exponent = std::atoi(s.c_str() + e + 1) - 6;
    Int mantissa = std::atoll(digits.c_str());
    if (negative) {
        mantissa = -mantissa;
    }
    return exponent >= 0 ? GridDecimal(mantissa * Pow10(exponent), 1) : GridDecimal(mantissa, Pow10(-exponent));
}

GridDecimal operator+(const GridDecimal& a, const GridDecimal& b)
{
    return GridDecimal(a.num_ * b.den_ + b.num_ * a.den_, a.den_ * b.den_);
}

GridDecimal operator-(const GridDecimal& a, const GridDecimal& b)
{
    return GridDecimal(a.num_ * b.den_ - b.num_ * a.den_, a.den_ * b.den_);
}

GridDecimal operator*(const GridDecimal& a, const GridDecimal& b)
{
    return GridDecimal(a.num_ * b.num_, a.den_ * b.den_);
}

GridDecimal operator/(const GridDecimal& a, const GridDecimal& b)
{
    // A negative divisor makes the new denominator negative, and the constructor flips it: 1/2
    // divided by -3/4 is 4/-6, stored as -2/3.
    return b.num_ == 0 ? GridDecimal() : GridDecimal(a.num_ * b.den_, a.den_ * b.num_);
}

std::strong_ordering operator<=>(const GridDecimal& a, const GridDecimal& b)
{
    // Cross-multiplying keeps the order because both denominators are positive. For 1/3 against
    // 33/100 it compares 100 with 99.
    const Int left = a.num_ * b.den_;
    const Int right = b.num_ * a.den_;
    return left < right ? std::strong_ordering::less : left > right ? std::strong_ordering::greater : std::strong_ordering::equal;
}

long long GridDecimal::TruncateToInteger() const
{
    return static_cast<long long>(num_ / den_);
}

MerrowinLab::Utils::Decimal GridDecimal::ToDecimal2() const
{
    // Scaling before the division keeps the two decimals: 1080 / 17 becomes 108000 / 17 = 6352,
    // printed as "63.52".
    const Int hundredths = num_ * 100 / den_;
    const bool negative = hundredths < 0;
    const long long magnitude = static_cast<long long>(negative ? -hundredths : hundredths);
    char text[48];
    // The sign is printed separately, since -50 hundredths has a whole part of 0 that would lose
    // it; the result is "-0.50".
    std::snprintf(text, sizeof text, "%s%lld.%02lld", negative ? "-" : "", magnitude / 100, magnitude % 100);
    return MerrowinLab::Utils::Decimal::Parse(text).value_or(MerrowinLab::Utils::Decimal());
}

float GridDecimal::ToFloat() const
{
    return static_cast<float>(static_cast<long double>(num_) / static_cast<long double>(den_));
}

} // namespace PVA::GUI
