/*
 * Converts between 8-bit colours and hexadecimal text, two digits per channel in the order red,
 * green, blue, alpha. Writing is a plain table lookup, while reading strips decoration first and
 * then hands each pair to ParseChannel. One unreadable pair discards the channels already read.
 */
#include "foundation/text/HexConverter.h"

#include <charconv>
#include <optional>

namespace PVA::Core::Utils {
namespace {

std::optional<float> ParseChannel(std::string_view pair)
{
    unsigned value = 0;
    // from_chars stops at the first character that is not a digit and still reports success, so
    // the end check is what rejects "1G". It takes no sign or "0x" prefix here.
    const auto [end, error] = std::from_chars(pair.data(), pair.data() + pair.size(), value, 16);
    if (error != std::errc{} || end != pair.data() + pair.size()) {
        return std::nullopt;
    }
    return static_cast<float>(value) / 255.0f;
}

} // namespace

std::string HexConverter::ColorToHex(const MerrowinLab::Utils::Color32& color)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string hex;
    hex.reserve(8);
    for (const std::uint8_t channel : {color.r, color.g, color.b, color.a}) {
        hex.push_back(digits[channel >> 4]);
        hex.push_back(digits[channel & 0x0F]);
    }
    return hex;
}

engine::Color HexConverter::HexToColor(std::string_view text)
{
    // Must come before the pair loop: a single digit holds no whole pair and would otherwise end
    // up as opaque black.
    if (text == "0") {
        return engine::Color::Clear();
    }
    std::string clean;
    clean.reserve(text.size());
    for (const char c : text) {
        if (c != '#' && c != '[' && c != ']' && c != ' ' && c != '"') {
            clean.push_back(c);
        }
    }
    // Channel i is the pair at 2i, read once the text is long enough to hold the whole pair.
    float channels[4] = {0, 0, 0, 1};
    for (std::size_t i = 0; i < 4; ++i) {
        const std::size_t start = 2 * i;
        // A lone last digit is dropped: "FF8" gives red 1 and leaves green at 0. "[#FF8000]" is
        // cleaned to "FF8000" and gives 1, 128/255, 0 and the preset alpha 1. Digits after the
        // eighth are not read.
        if (clean.size() <= start + 1) {
            continue;
        }
        const auto value = ParseChannel(std::string_view(clean).substr(start, 2));
        if (!value) {
            return engine::Color::White();
        }
        channels[i] = *value;
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

} // namespace PVA::Core::Utils
