/*
 * Turns a float into text by taking the shortest round-trip digits from std::to_chars in
 * scientific form and laying them out again. NaN, the infinities and zero return early, so the
 * later steps work on a finite, non-zero value. That value is split into sign, digits and decimal
 * point position, and the position and digit count then choose the layout.
 */
#include "foundation/utils/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace PVA::Core::Models {

namespace {

// Fewer significant digits than this never switch a whole number to scientific notation.
constexpr int kSinglePrecision = 7;

} // namespace

std::string NumberText::Format(float value)
{
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    if (value == 0.0f) {
        return std::signbit(value) ? "-0" : "0";
    }

    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const std::string scientific(buffer, result.ptr);

    const bool negative = scientific.front() == '-';
    const auto ePos = scientific.find('e');
    std::string digits;
    for (std::size_t i = negative ? 1 : 0; i < ePos; ++i) {
        if (scientific[i] != '.') {
            digits.push_back(scientific[i]);
        }
    }
    const int exponent = std::atoi(scientific.c_str() + ePos + 1);
    const int digitCount = static_cast<int>(digits.size());
    const int pointPos = exponent + 1; // digits before the decimal point

    std::string text = negative ? "-" : "";
    // 1e7 has one digit and pointPos 8, above 7, so it becomes 1E+07, while 1234567 with pointPos
    // 7 stays plain. On the small side 0.0001 has pointPos -3 and stays plain, but 0.00001 has -4
    // and becomes 1E-05.
    if (pointPos > std::max(digitCount, kSinglePrecision) || pointPos < -3) {
        text += digits.substr(0, 1);
        if (digitCount > 1) {
            text += '.';
            text += digits.substr(1);
        }
        const int absExp = std::abs(exponent);
        text += exponent < 0 ? "E-" : "E+";
        if (absExp < 10) {
            text += '0';
        }
        text += std::to_string(absExp);
    } else if (pointPos <= 0) {
        text += "0.";
        // For 0.05 the digits are "5" and pointPos is -1, so one zero goes in before them.
        text.append(static_cast<std::size_t>(-pointPos), '0');
        text += digits;
    } else if (pointPos >= digitCount) {
        text += digits;
        text.append(static_cast<std::size_t>(pointPos - digitCount), '0');
    } else {
        text += digits.substr(0, static_cast<std::size_t>(pointPos));
        text += '.';
        text += digits.substr(static_cast<std::size_t>(pointPos));
    }
    return text;
}

} // namespace PVA::Core::Models
