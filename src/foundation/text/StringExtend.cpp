/*
 * Turns capitalised identifiers into readable phrases and moves text in and out of Base64.
 * Splitting relies on a PCRE2 pattern that yields cut positions, which the phrase builder walks in
 * order. Decoding runs in layers: CleanBase64 checks and strips the text, TryDecodeBase64 has
 * OpenSSL decode it to bytes, and TryParseBase64 re-encodes those bytes as UTF-8 code point by
 * code point. A failure in a lower layer comes up as an absent value.
 */
#include "foundation/text/StringExtend.h"

#include "foundation/utils/TextEncoding.h"

// Has to precede the pcre2.h include, which uses it to map the generic pcre2_ names to the 8-bit
// library.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <openssl/evp.h>

#include <cctype>
#include <memory>
#include <stdexcept>
#include <vector>

namespace PVA::Core {
namespace {

// Positions before every capital letter but the first character.
std::vector<std::size_t> CapitalSplitPoints(std::string_view text)
{
    // The lookbehind rules out the start of the text, and the lookahead finds a capital without
    // consuming it, so the capital stays with the piece that follows. Just A to Z count, so
    // accented capitals do not split.
    static constexpr char pattern[] = "(?<!^)(?=[A-Z])";
    int error = 0;
    PCRE2_SIZE errorOffset = 0;
    const std::unique_ptr<pcre2_code, decltype(&pcre2_code_free)> code(
        pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern), PCRE2_ZERO_TERMINATED, PCRE2_UTF, &error, &errorOffset,
                      nullptr),
        &pcre2_code_free);
    if (!code) {
        throw std::logic_error("StringExtend: the capital-letter pattern does not compile");
    }
    const std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> match(
        pcre2_match_data_create_from_pattern(code.get(), nullptr), &pcre2_match_data_free);
    std::vector<std::size_t> points;
    const auto subject = reinterpret_cast<PCRE2_SPTR>(text.data());
    for (PCRE2_SIZE offset = 0; offset <= text.size();) {
        // PCRE2_NO_UTF_CHECK skips validation, so the text must already be valid UTF-8. Any
        // negative result, no match included, ends the search and keeps the points found so far.
        if (pcre2_match(code.get(), subject, text.size(), offset, PCRE2_NO_UTF_CHECK, match.get(), nullptr) < 0) {
            break;
        }
        const PCRE2_SIZE at = pcre2_get_ovector_pointer(match.get())[0];
        points.push_back(at);
        // One byte is a whole character here, as the match sits before an ASCII capital, so the
        // next offset stays on a character boundary.
        offset = at + 1; // the matches are empty: step past this one
    }
    return points;
}

// Picks the sequence length by the size of the code point, then puts six bits in each continuation
// byte. U+00E9 takes the two-byte branch: 0xE9 >> 6 is 3, giving 0xC3, and the low six bits 0x29
// give 0xA9.
void AppendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

bool IsBase64Whitespace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool IsBase64Digit(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '+' || c == '/';
}

std::size_t PaddingOf(std::string_view base64)
{
    return base64.ends_with("==") ? 2 : base64.ends_with('=') ? 1 : 0;
}

// The Base64 digits without white space, when the text is well-formed: whole groups of four,
// padding only at the end.
std::optional<std::string> CleanBase64(std::string_view text)
{
    std::string clean;
    clean.reserve(text.size());
    for (const char c : text) {
        if (!IsBase64Whitespace(c)) {
            clean.push_back(c);
        }
    }
    // The length is tested after white space is gone, so line-wrapped input passes. Text with its
    // padding left off, such as "TWE", is rejected.
    if (clean.empty() || clean.size() % 4 != 0) {
        return std::nullopt;
    }
    const std::size_t padding = PaddingOf(clean);
    // At most two trailing '=' are exempt from the digit check, so "TQ==" passes, while "T===" and
    // "TW=E" fail.
    for (std::size_t i = 0; i < clean.size() - padding; ++i) {
        if (!IsBase64Digit(clean[i])) {
            return std::nullopt;
        }
    }
    return clean;
}

} // namespace

std::string StringExtend::ConvertEnumToReadableString(std::string_view text)
{
    std::string result;
    // Enough for the worst case of a space before each character but the first: "ABC" becomes the
    // five characters "A b c".
    result.reserve(text.size() * 2);
    std::size_t start = 0;
    bool first = true;
    auto appendPiece = [&](std::string_view piece) {
        if (!first) {
            result.push_back(' ');
        }
        for (const char c : piece) {
            // The first piece keeps its case, and later ones are lower-cased byte by byte.
            result.push_back(first ? c : static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
        }
        first = false;
    };
    // "ControlPropertyName" has the points 7 and 15, which cut off "Control" and "Property". The
    // points ascend and exclude 0, so no piece is empty.
    for (const std::size_t point : CapitalSplitPoints(text)) {
        appendPiece(text.substr(start, point - start));
        start = point;
    }
    // Adds what follows the last point, here "Name", or the whole text when there was no capital
    // to split at.
    appendPiece(text.substr(start));
    return result;
}

std::string StringExtend::ToBase64(std::string_view text)
{
    if (text.empty()) {
        return {};
    }
    // Four digits for each started group of three bytes, plus one byte for the terminating NUL
    // that EVP_EncodeBlock writes. Four input bytes need 4 * 2 + 1 = 9, and the resize below trims
    // the result to 8.
    std::string encoded(4 * ((text.size() + 2) / 3) + 1, '\0');
    const int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(encoded.data()),
                                       reinterpret_cast<const unsigned char*>(text.data()),
                                       static_cast<int>(text.size()));
    encoded.resize(static_cast<std::size_t>(length));
    return encoded;
}

std::optional<std::vector<std::uint8_t>> StringExtend::TryDecodeBase64(std::string_view text)
{
    const auto clean = CleanBase64(text);
    if (!clean) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes(clean->size() / 4 * 3 + 1, 0);
    // Writes three bytes for each group of four digits, padded or not. "TWE=" returns 3, and
    // taking off its one padding character leaves the two bytes of "Ma".
    const int length = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(clean->data()),
                                       static_cast<int>(clean->size()));
    if (length < 0) {
        return std::nullopt;
    }
    // The block decoder counts the padding as zero bytes.
    bytes.resize(static_cast<std::size_t>(length) - PaddingOf(*clean));
    return bytes;
}

std::optional<std::string> StringExtend::TryParseBase64(std::string_view text)
{
    const auto bytes = TryDecodeBase64(text);
    if (!bytes) {
        return std::nullopt;
    }
    std::string decoded;
    decoded.reserve(bytes->size());
    MerrowinLab::Utils::TextEncoding::ForEachCodePoint(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()),
                                                       [&](char32_t cp) { AppendUtf8(decoded, cp); });
    return decoded;
}

} // namespace PVA::Core
