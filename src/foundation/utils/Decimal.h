#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace MerrowinLab::Utils {

// The desktop's decimal number: a 96-bit integer scaled by a power of ten from 0 to 28. The scale
// is kept, so 1.50 and 1.5 are equal numbers with different texts.
class Decimal {
public:
    static constexpr int MaxScale = 28;

    constexpr Decimal() = default;
    static Decimal FromInt64(std::int64_t value);
    // As the desktop converts a double: rounded to 15 significant digits; absent for NaN,
    // infinities and magnitudes beyond the decimal range.
    static std::optional<Decimal> FromDouble(double value);
    // Invariant culture, every number style allowed: surrounding white space, a leading or
    // trailing sign or parentheses, thousands commas, one '.', an exponent, the currency sign
    // U+00A4. Digits beyond 28 decimals are rounded half to even; absent when the text is no
    // number or out of range.
    static std::optional<Decimal> Parse(std::string_view text);

    // Invariant text with the scale's digits after the point ("1000.50", "-3", "0.0").
    std::string ToString() const;
    double ToDouble() const;
    int Scale() const { return scale_; }
    bool IsNegative() const { return negative_ && mantissa_ != 0; }
    // Toward zero, keeping at most `places` decimals.
    Decimal Truncate(int places) const;

    friend bool operator==(const Decimal& a, const Decimal& b) { return Compare(a, b) == 0; }
    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) { return Compare(a, b) <=> 0; }

private:
    using Mantissa = unsigned __int128;

    Decimal(Mantissa mantissa, int scale, bool negative) : mantissa_(mantissa), scale_(scale), negative_(negative) {}
    static int Compare(const Decimal& a, const Decimal& b);
    static int CompareMagnitude(const Decimal& a, const Decimal& b);

    Mantissa mantissa_ = 0;  // below 2^96
    int scale_ = 0;
    bool negative_ = false;
};

} // namespace MerrowinLab::Utils
