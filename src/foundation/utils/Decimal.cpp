#include "foundation/utils/Decimal.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace MerrowinLab::Utils {

namespace {

using Mantissa = unsigned __int128;

constexpr Mantissa kLimit = Mantissa(1) << 96;  // mantissas stay below this

Mantissa Pow10(int exponent)
{
    Mantissa value = 1;
    for (int i = 0; i < exponent; ++i) {
        value *= 10;
    }
    return value;
}

bool IsWhite(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

constexpr std::string_view kCurrency = "\xC2\xA4";

// The leading and trailing decorations a number may carry; false when they do not pair up.
struct Sign {
    bool negative = false;
    bool seen = false;
    bool parenthesis = false;
    bool currency = false;
};

void TakeLeading(std::string_view& text, Sign& sign)
{
    while (!text.empty()) {
        const char c = text.front();
        if (IsWhite(c)) {
            text.remove_prefix(1);
        } else if (text.starts_with(kCurrency) && !sign.currency) {
            sign.currency = true;
            text.remove_prefix(kCurrency.size());
        } else if ((c == '+' || c == '-') && !sign.seen) {
            sign = {c == '-', true, false, sign.currency};
            text.remove_prefix(1);
        } else if (c == '(' && !sign.seen) {
            sign = {true, true, true, sign.currency};
            text.remove_prefix(1);
        } else {
            break;
        }
    }
}

bool TakeTrailing(std::string_view& text, Sign& sign)
{
    bool closed = !sign.parenthesis;
    while (!text.empty()) {
        const char c = text.back();
        if (IsWhite(c)) {
            text.remove_suffix(1);
        } else if (text.ends_with(kCurrency) && !sign.currency) {
            sign.currency = true;
            text.remove_suffix(kCurrency.size());
        } else if ((c == '+' || c == '-') && !sign.seen) {
            sign.negative = c == '-';
            sign.seen = true;
            text.remove_suffix(1);
        } else if (c == ')' && sign.parenthesis && !closed) {
            closed = true;
            text.remove_suffix(1);
        } else {
            break;
        }
    }
    return closed;
}

} // namespace

Decimal Decimal::FromInt64(std::int64_t value)
{
    const bool negative = value < 0;
    // Two's complement negation of the widened value covers the lowest int64 too.
    const Mantissa magnitude = negative ? Mantissa(0) - Mantissa(static_cast<__int128>(value)) : Mantissa(value);
    return {magnitude, 0, negative};
}

std::optional<Decimal> Decimal::FromDouble(double value)
{
    if (!std::isfinite(value)) {
        return std::nullopt;
    }
    char text[40];
    std::snprintf(text, sizeof text, "%.14e", value);
    auto result = Parse(text);
    // The conversion keeps no trailing zeros: 12.349 has scale 3, 1.0 scale 0.
    while (result && result->scale_ > 0 && result->mantissa_ % 10 == 0) {
        result->mantissa_ /= 10;
        --result->scale_;
    }
    return result;
}

std::optional<Decimal> Decimal::Parse(std::string_view text)
{
    Sign sign;
    TakeLeading(text, sign);
    if (!TakeTrailing(text, sign)) {
        return std::nullopt;
    }

    std::string digits;
    int fractionDigits = 0;
    bool point = false;
    std::size_t i = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            digits.push_back(c);
            fractionDigits += point ? 1 : 0;
        } else if (c == ',' && !point && !digits.empty()) {
            continue;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (digits.empty()) {
        return std::nullopt;
    }
    long long exponent = 0;
    if (i < text.size()) {
        if (text[i] != 'e' && text[i] != 'E') {
            return std::nullopt;
        }
        ++i;
        bool negativeExponent = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            negativeExponent = text[i] == '-';
            ++i;
        }
        if (i == text.size()) {
            return std::nullopt;
        }
        for (; i < text.size(); ++i) {
            if (text[i] < '0' || text[i] > '9') {
                return std::nullopt;
            }
            exponent = std::min(exponent * 10 + (text[i] - '0'), 100000LL);
        }
        exponent = negativeExponent ? -exponent : exponent;
    }

    const auto firstSignificant = digits.find_first_not_of('0');
    if (firstSignificant == std::string::npos) {
        return Decimal(0, static_cast<int>(std::clamp<long long>(fractionDigits - exponent, 0, MaxScale)), sign.negative);
    }
    digits.erase(0, firstSignificant);
    long long scale = fractionDigits - exponent;
    if (scale < 0) {
        if (static_cast<long long>(digits.size()) - scale > 29) {
            return std::nullopt;
        }
        digits.append(static_cast<std::size_t>(-scale), '0');
        scale = 0;
    }

    // Drop as few trailing digits as the scale limit and the 96 bits allow, rounding half to even.
    for (long long drop = std::max(0LL, scale - MaxScale); drop <= scale; ++drop) {
        const long long keep = static_cast<long long>(digits.size()) - drop;
        if (keep > 29) {
            continue;
        }
        Mantissa mantissa = 0;
        for (long long k = 0; k < keep; ++k) {
            mantissa = mantissa * 10 + static_cast<unsigned>(digits[static_cast<std::size_t>(k)] - '0');
        }
        if (drop > 0 && keep >= 0) {
            const int first = digits[static_cast<std::size_t>(keep)] - '0';
            const bool sticky = digits.find_first_not_of('0', static_cast<std::size_t>(keep) + 1) != std::string::npos;
            if (first > 5 || (first == 5 && (sticky || (mantissa & 1) != 0))) {
                ++mantissa;
            }
        }
        if (mantissa < kLimit) {
            return Decimal(mantissa, static_cast<int>(scale - drop), sign.negative);
        }
    }
    return std::nullopt;
}

std::string Decimal::ToString() const
{
    std::string digits;
    for (Mantissa m = mantissa_; m != 0; m /= 10) {
        digits.push_back(static_cast<char>('0' + static_cast<int>(m % 10)));
    }
    while (static_cast<int>(digits.size()) < scale_ + 1) {
        digits.push_back('0');
    }
    std::reverse(digits.begin(), digits.end());
    if (scale_ > 0) {
        digits.insert(digits.size() - static_cast<std::size_t>(scale_), 1, '.');
    }
    return IsNegative() ? "-" + digits : digits;
}

double Decimal::ToDouble() const
{
    return std::strtod(ToString().c_str(), nullptr);
}

Decimal Decimal::Truncate(int places) const
{
    places = std::max(places, 0);
    if (scale_ <= places) {
        return *this;
    }
    return {mantissa_ / Pow10(scale_ - places), places, negative_};
}

int Decimal::CompareMagnitude(const Decimal& a, const Decimal& b)
{
    // Whole parts first, then the fractions brought to the largest scale (below 10^28 each).
    const Mantissa aWhole = a.mantissa_ / Pow10(a.scale_);
    const Mantissa bWhole = b.mantissa_ / Pow10(b.scale_);
    if (aWhole != bWhole) {
        return aWhole < bWhole ? -1 : 1;
    }
    const Mantissa aFraction = (a.mantissa_ % Pow10(a.scale_)) * Pow10(MaxScale - a.scale_);
    const Mantissa bFraction = (b.mantissa_ % Pow10(b.scale_)) * Pow10(MaxScale - b.scale_);
    return aFraction == bFraction ? 0 : aFraction < bFraction ? -1 : 1;
}

int Decimal::Compare(const Decimal& a, const Decimal& b)
{
    const bool aNegative = a.IsNegative();
    const bool bNegative = b.IsNegative();
    if (aNegative != bNegative) {
        return aNegative ? -1 : 1;
    }
    const int magnitude = CompareMagnitude(a, b);
    return aNegative ? -magnitude : magnitude;
}

} // namespace MerrowinLab::Utils
