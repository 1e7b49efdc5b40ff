/*
 * Checks attribute values against macrotype limits and applies the out-of-range instruction to
 * those that break them. The numeric check rewrites the numbers inside the text in two passes,
 * first clamping to the bounds and then adjusting digits, and both passes raise one outOfRange
 * flag that decides whether the instruction is consulted. The text check measures UTF-16 units
 * over UTF-8 bytes and cuts only at character boundaries. The overloads taking a record unpack it
 * and forward to the ones taking separate limits.
 */
#include "model/validation/ValidatorHelper.h"

#include "foundation/logging/AppLogger.h"
#include "foundation/logging/NetworkLogger.h"
#include "network/ActionCommandParser.h"
#include "plugins/ControlPropertyMacrotypeData.h"

// Must be defined before the include: it selects the 8-bit library functions, so the offsets in
// matches are byte offsets into the text.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <vector>

namespace PVA::Core::Services {

using MerrowinLab::Utils::AppLogger;
using MerrowinLab::Utils::Decimal;
using PVA::Core::Models::DynamicValue;
using Instruction = ControlPropertyMacrotypeData::OutOfRangeInstrictions;

namespace {

constexpr const char* kEarlyOut = "early out null output";
constexpr const char* kNoMacrotype = "No macrotype";

// A number inside a value: an optional '+', an optional '-', then a run of digits, '+', '{',
// '}', ',' and '.' that holds at least one digit. Single digits count as numbers too.
constexpr const char* kNumberPattern = R"(\+?-?(?=[\d+{},.]*\d)[\d+][\d+{},.]*)";

// Owns the compiled pattern and frees it once; copying is deleted because two owners would free
// the same code.
class NumberPattern {
public:
    NumberPattern()
    {
        int error = 0;
        PCRE2_SIZE offset = 0;
        code_ = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(kNumberPattern), PCRE2_ZERO_TERMINATED, 0, &error, &offset, nullptr);
        if (code_ == nullptr) {
            throw std::logic_error("The number pattern does not compile");
        }
    }
    ~NumberPattern() { pcre2_code_free(code_); }
    NumberPattern(const NumberPattern&) = delete;
    NumberPattern& operator=(const NumberPattern&) = delete;

    // Every match rewritten on its own; the text between matches stays as it is.
    std::string Replace(std::string_view text, const std::function<std::string(std::string_view)>& rewrite) const
    {
        // The smart pointer releases the match data even when rewrite throws.
        std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> match(
            pcre2_match_data_create_from_pattern(code_, nullptr), &pcre2_match_data_free);
        std::string result;
        PCRE2_SIZE start = 0;
        while (start <= text.size()) {
            const int found = pcre2_match(code_, reinterpret_cast<PCRE2_SPTR>(text.data()), text.size(), start, 0,
                                          match.get(), nullptr);
            // Negative covers both no match and a matching error; either way the rest of the text
            // is copied unchanged below.
            if (found < 0) {
                break;
            }
            const PCRE2_SIZE* span = pcre2_get_ovector_pointer(match.get());
            // The span holds the start and end of the whole match. For "a12b" it is 1 and 3: "a"
            // is copied, "12" is rewritten, and the next search starts at 3.
            result.append(text.substr(start, span[0] - start));
            result += rewrite(text.substr(span[0], span[1] - span[0]));
            start = span[1];  // matches are never empty
        }
        if (start < text.size()) {
            result.append(text.substr(start));
        }
        return result;
    }

private:
    pcre2_code* code_ = nullptr;
};

const NumberPattern& Numbers()
{
    // Compiled on the first call and shared afterwards; the language makes this initialization
    // thread-safe.
    static const NumberPattern pattern;
    return pattern;
}

void ReportToDesktop(const std::string& message)
{
    // Without a logger instance the message is dropped and the check goes on.
    if (auto* logger = NetworkLogger::Instance()) {
        logger->LogErrorToPvw(PVA::Core::PvwLogErrorCode::PP, message);
    }
}

std::optional<std::string> DefaultValueStep(const DynamicValue& defaultValue)
{
    // No result means that no default is defined; a default that is an empty text still counts as
    // one.
    if (!defaultValue.HasValue()) {
        return std::nullopt;
    }
    auto text = defaultValue.ToString();
    // The test only adds a log entry; the text is returned either way.
    if (PVA::Network::ActionCommandParser::IsThisACommand(text)) {
        AppLogger::PrintError(
            "data Default Value is not reed from attribute read and pass attribute default value from default value cmd string " + text);
    }
    return text;
}

// The precision limits the characters before the point and the scale those after it; zero or less
// switches that limit off.
struct DigitLimits {
    std::int32_t precision;
    std::int32_t scale;
    std::int32_t instruction;
};

std::string AdjustDigits(std::string_view number, const DigitLimits& limits, bool& outOfRange)
{
    // Without a point the position is npos, so the whole number becomes the integer part and the
    // fraction stays empty.
    const auto point = number.find('.');
    std::string integer(number.substr(0, point));
    std::string fraction = point == std::string_view::npos ? std::string() : std::string(number.substr(point + 1));

    if (limits.precision > 0 && integer.size() > static_cast<std::size_t>(limits.precision)) {
        // Raised even when nothing is cut, so that the caller applies the instruction. With ltrim
        // and a precision of 3, "12345" becomes "345" and "-12345" becomes "-45".
        outOfRange = true;
        if (limits.instruction == static_cast<std::int32_t>(Instruction::ltrim)) {
            // The sign counts as one of the allowed characters.
            integer = integer.starts_with('-')
                ? "-" + integer.substr(integer.size() - static_cast<std::size_t>(limits.precision - 1))
                : integer.substr(integer.size() - static_cast<std::size_t>(limits.precision));
        }
    }
    if (limits.scale > 0 && fraction.size() > static_cast<std::size_t>(limits.scale)) {
        outOfRange = true;
        // Cuts without rounding: at a scale of 2, "1.239" becomes "1.23".
        if (limits.instruction == static_cast<std::int32_t>(Instruction::rtrim)) {
            fraction.resize(static_cast<std::size_t>(limits.scale));
        }
    }
    // Leading zeros go only when another character follows them, so "007" becomes "7". Of the
    // all-zero parts, "000" shrinks to "0" while "00" stays.
    const bool allZeros = integer.find_first_not_of('0') == std::string::npos;
    if (!allZeros) {
        integer.erase(0, integer.find_first_not_of('0'));
    }
    // For a fraction of zeros the search gives npos, and adding 1 wraps to 0, which erases all of
    // it. So "1.500" becomes "1.5" and "1.00" becomes "1", without its point.
    fraction.erase(fraction.find_last_not_of('0') + 1);
    if (allZeros && integer.size() >= 3) {
        integer = "0";
    }
    return fraction.empty() ? integer : integer + "." + fraction;
}

// Byte offsets of the UTF-8 text at every character boundary, with the UTF-16 units before it.
struct Boundary {
    std::size_t byte;
    std::size_t units;
};

// The list starts with {0, 0} and ends with the totals, so back() is valid even for an empty text.
// A one-byte letter followed by a four-byte character gives {0, 0}, {1, 1}, {5, 3}.
std::vector<Boundary> Boundaries(std::string_view text)
{
    std::vector<Boundary> boundaries{{0, 0}};
    std::size_t units = 0;
    for (std::size_t byte = 0; byte < text.size();) {
        const auto lead = static_cast<unsigned char>(text[byte]);
        const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        units += length == 4 ? 2 : 1;  // four-byte characters are surrogate pairs
        // The clamp keeps a sequence cut off at the end of the text from producing an offset
        // beyond it, which substr would reject.
        byte = std::min(text.size(), byte + length);
        boundaries.push_back({byte, units});
    }
    return boundaries;
}

} // namespace

ValidationResult ValidatorHelper::ValidateValue(std::string_view value, const ControlPropertyMacrotypeData* data)
{
    if (data == nullptr) {
        return {std::string(value), kNoMacrotype};
    }
    return ValidateValue(value, data->defaultValue, data->RangeLowest, data->RangeHighest, data->NumericPrecision,
                         data->NumericScale, data->OutOfRangeInstruction);
}

ValidationResult ValidatorHelper::ValidateValue(std::string_view value, const DynamicValue& defaultValue, const Decimal& lowest,
                                                const Decimal& highest, std::int32_t precision, std::int32_t scale,
                                                std::int32_t instruction)
{
    if (value.empty()) {
        return {std::nullopt, kEarlyOut};
    }
    // The extreme 64-bit integers stand for "no bound", and a bound at or beyond them is ignored.
    // With neither side set the clamping pass is skipped.
    const bool lowestSet = lowest > Decimal::FromInt64(std::numeric_limits<std::int64_t>::min());
    const bool highestSet = highest < Decimal::FromInt64(std::numeric_limits<std::int64_t>::max());
    bool outOfRange = false;

    std::string text(value);
    if (lowestSet || highestSet) {
        text = Numbers().Replace(text, [&](std::string_view match) {
            // A match that does not parse is treated as a default-constructed Decimal and then
            // clamped like the others.
            auto number = Decimal::Parse(match).value_or(Decimal());
            if (lowestSet && number < lowest) {
                // With bounds of 0 and 100, a match of 250 is replaced by 100 and raises the flag;
                // the other numbers in the text are judged separately.
                number = lowest;
                outOfRange = true;
            } else if (highestSet && number > highest) {
                number = highest;
                outOfRange = true;
            }
            return number.ToString();
        });
    }
    const DigitLimits limits{precision, scale, instruction};
    // Runs after clamping, so the digit limits apply to the clamped numbers. It runs even with
    // both limits off, so without bounds "007.50" still comes back as "7.5".
    text = Numbers().Replace(text, [&](std::string_view match) { return AdjustDigits(match, limits, outOfRange); });

    if (!outOfRange) {
        return {std::move(text), {}};
    }
    switch (instruction) {
    // Accepts the rewritten text, in which numbers beyond a bound are already clamped; the
    // original value is not restored.
    case static_cast<std::int32_t>(Instruction::pass):
        return {std::move(text), {}};
    case static_cast<std::int32_t>(Instruction::fail): {
        auto error = "numeric " + text + " outofrange " + lowest.ToString() + " to " + highest.ToString() + " set to fail ";
        ReportToDesktop(error);
        AppLogger::Print(error);
        return {std::nullopt, std::move(error)};
    }
    case static_cast<std::int32_t>(Instruction::setToDefaultValue): {
        if (auto fallback = DefaultValueStep(defaultValue)) {
            return {std::move(fallback), {}};
        }
        auto error = "defalut value not defined for a  value  " + text;
        ReportToDesktop(error);
        return {std::nullopt, std::move(error)};
    }
    default: {
        auto error = "Unknown instruction " + std::to_string(instruction) + " to set string value " + text + " outofrange " +
                     lowest.ToString() + " to " + highest.ToString() + " ";
        AppLogger::PrintWarning(error);
        // Text and error come back together here, so a non-empty Error alone does not mean that
        // the value was refused.
        return {std::move(text), std::move(error)};
    }
    }
}

ValidationResult ValidatorHelper::ValidateTextValue(std::string_view value, const ControlPropertyMacrotypeData* data)
{
    if (data == nullptr) {
        return {std::string(value), kNoMacrotype};
    }
    return ValidateTextValue(value, data->defaultValue, data->Length, data->OutOfRangeInstruction);
}

ValidationResult ValidatorHelper::ValidateTextValue(std::string_view value, const DynamicValue& defaultValue, std::int32_t length,
                                                    std::int32_t instruction)
{
    if (value.empty()) {
        return {std::nullopt, kEarlyOut};
    }
    // These lengths mean "no limit", so the text is returned without being measured.
    if (length <= 0 || length == std::numeric_limits<std::int32_t>::max()) {
        return {std::string(value), {}};
    }
    const auto boundaries = Boundaries(value);
    const std::size_t units = boundaries.back().units;
    const auto limit = static_cast<std::size_t>(length);
    // The limit itself is allowed; only a longer text reaches the instruction.
    if (units <= limit) {
        return {std::string(value), {}};
    }
    switch (instruction) {
    case static_cast<std::int32_t>(Instruction::setToDefaultValue): {
        if (auto fallback = DefaultValueStep(defaultValue)) {
            return {std::move(fallback), {}};
        }
        auto error = "default value is not defined for a text caption string length " + std::to_string(units) + " length " +
                     std::to_string(length) + "  value " + std::string(value);
        ReportToDesktop(error);
        return {std::nullopt, std::move(error)};
    }
    case static_cast<std::int32_t>(Instruction::fail): {
        auto error = "string value length " + std::to_string(units) + " more than max length allowed " + std::to_string(length);
        ReportToDesktop(error);
        AppLogger::Print(error);
        return {std::nullopt, std::move(error)};
    }
    // Here rtrim keeps the end of the text and ltrim the start, whereas in AdjustDigits ltrim
    // keeps the end of the integer part and rtrim the start of the fraction.
    case static_cast<std::int32_t>(Instruction::rtrim): {
        // The last `length` units, never splitting a character.
        for (const auto& boundary : boundaries) {
            // The first boundary that leaves few enough units wins: for "abcde" and a limit of 3
            // that is offset 2, giving "cde". A surrogate pair across the limit is dropped whole,
            // leaving one unit less.
            if (units - boundary.units <= limit) {
                return {std::string(value.substr(boundary.byte)), {}};
            }
        }
        return {std::string(), {}};
    }
    case static_cast<std::int32_t>(Instruction::ltrim): {
        std::size_t end = 0;
        for (const auto& boundary : boundaries) {
            // The end stays at the last boundary within the limit, so "abcde" with a limit of 3
            // gives "abc".
            if (boundary.units > limit) {
                break;
            }
            end = boundary.byte;
        }
        return {std::string(value.substr(0, end)), {}};
    }
    case static_cast<std::int32_t>(Instruction::pass):
        return {std::string(value), {}};
    default: {
        auto error = "Unknown instruction " + std::to_string(instruction) + " to set string value more than max length " +
                     std::to_string(length);
        AppLogger::PrintWarning(error);
        // The text is returned uncut, still longer than the limit, together with the error.
        return {std::string(value), std::move(error)};
    }
    }
}

} // namespace PVA::Core::Services
