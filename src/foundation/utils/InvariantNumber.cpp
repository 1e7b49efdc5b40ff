#include "foundation/utils/InvariantNumber.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace MerrowinLab::Utils {

namespace {

std::string_view Trim(std::string_view text)
{
    constexpr std::string_view white = " \t\n\v\f\r";
    const auto first = text.find_first_not_of(white);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(white) - first + 1);
}

} // namespace

std::optional<std::int32_t> InvariantNumber::ParseInt32(std::string_view text)
{
    text = Trim(text);
    if (text.starts_with('+')) {
        text.remove_prefix(1);
        if (text.starts_with('-')) {
            return std::nullopt;
        }
    }
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

namespace {

// The number in the reading rules above, as T.
template <class T>
std::optional<T> ParseReal(std::string_view text)
{
    text = Trim(text);
    if (text == "NaN") {
        return std::numeric_limits<T>::quiet_NaN();
    }
    if (text == "Infinity" || text == "+Infinity") {
        return std::numeric_limits<T>::infinity();
    }
    if (text == "-Infinity") {
        return -std::numeric_limits<T>::infinity();
    }
    std::string clean;
    clean.reserve(text.size());
    bool integerPart = true;
    bool digits = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (i == 0 && c == '+') {
            continue;
        }
        if (c == ',' && integerPart && digits) {
            continue;
        }
        if (c == '.' || c == 'e' || c == 'E') {
            integerPart = false;
        }
        if (c >= '0' && c <= '9') {
            digits = true;
        }
        // from_chars would read these as hexadecimal or special values.
        if (c == 'x' || c == 'X' || c == 'p' || c == 'P' || c == 'n' || c == 'N' || c == 'i' || c == 'I') {
            return std::nullopt;
        }
        clean.push_back(c);
    }
    if (clean.empty() || clean.starts_with("-+") || clean.starts_with("+")) {
        return std::nullopt;
    }
    T value = 0;
    const auto [end, error] = std::from_chars(clean.data(), clean.data() + clean.size(), value, std::chars_format::general);
    if (error == std::errc::result_out_of_range) {
        // Beyond the range the desktop reads an infinity; tiny magnitudes read as zero.
        const bool negative = clean.starts_with('-');
        const auto exponent = clean.find_first_of("eE");
        const bool tiny = exponent != std::string::npos && exponent + 1 < clean.size() && clean[exponent + 1] == '-';
        return tiny ? (negative ? -T(0) : T(0)) : (negative ? -std::numeric_limits<T>::infinity() : std::numeric_limits<T>::infinity());
    }
    if (error != std::errc{} || end != clean.data() + clean.size()) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::optional<float> InvariantNumber::ParseFloat(std::string_view text) { return ParseReal<float>(text); }

std::optional<double> InvariantNumber::ParseDouble(std::string_view text) { return ParseReal<double>(text); }

std::string InvariantNumber::FormatUpToFourDecimals(double value)
{
    const double rounded = std::round(value * 10000.0) / 10000.0;
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, rounded, std::chars_format::fixed, 4);
    std::string text = error == std::errc{} ? std::string(buffer, end) : std::string("0");
    while (text.find('.') != std::string::npos && (text.back() == '0' || text.back() == '.')) {
        const bool point = text.back() == '.';
        text.pop_back();
        if (point) {
            break;
        }
    }
    return text == "-0" ? "0" : text;
}

} // namespace MerrowinLab::Utils
