/*
 * Scans the text once from left to right and replaces colour tags with ANSI 24-bit foreground
 * codes. A stack of the colours in force lets a closing tag go back to the enclosing colour. An
 * opening tag whose value cannot be parsed, or a closing tag with nothing open, is copied out one
 * character at a time like plain text.
 */
#include "engine/log/ColorTagRenderer.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <optional>
#include <vector>

namespace engine {
namespace {

struct NamedColor {
    std::string_view name;
    std::uint32_t rgb;
};

// The colour names rich text understands.
constexpr std::array<NamedColor, 22> kNamedColors{{
    {"aqua", 0x00FFFF}, {"black", 0x000000}, {"blue", 0x0000FF}, {"brown", 0xA52A2A},
    {"cyan", 0x00FFFF}, {"darkblue", 0x0000A0}, {"fuchsia", 0xFF00FF}, {"green", 0x008000},
    {"grey", 0x808080}, {"lightblue", 0xADD8E6}, {"lime", 0x00FF00}, {"magenta", 0xFF00FF},
    {"maroon", 0x800000}, {"navy", 0x000080}, {"olive", 0x808000}, {"orange", 0xFFA500},
    {"purple", 0x800080}, {"red", 0xFF0000}, {"silver", 0xC0C0C0}, {"teal", 0x008080},
    {"white", 0xFFFFFF}, {"yellow", 0xFFFF00},
}};

// Accepts six or eight digits but reads only the first six; the last two of eight are dropped
// unchecked. Each digit shifts the value by four bits, so "A5" gives 10 * 16 + 5 = 165.
std::optional<std::uint32_t> ParseHex(std::string_view digits)
{
    if (digits.size() != 6 && digits.size() != 8) {
        return std::nullopt;
    }
    std::uint32_t value = 0;
    for (char c : digits.substr(0, 6)) {
        if (!std::isxdigit(static_cast<unsigned char>(c))) {
            return std::nullopt;
        }
        const int digit = std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : std::tolower(c) - 'a' + 10;
        value = value * 16 + static_cast<std::uint32_t>(digit);
    }
    return value;
}

std::optional<std::uint32_t> ParseColor(std::string_view value)
{
    // The size check keeps a lone quote from counting as both the opening and the closing one.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
        value = value.substr(1, value.size() - 2);
    }
    if (!value.empty() && value.front() == '#') {
        return ParseHex(value.substr(1));
    }
    std::string lower(value);
    // Names match in any letter case. The lambda takes unsigned char because std::tolower is
    // undefined for negative char values.
    std::transform(lower.begin(), lower.end(), lower.begin(),
        [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const auto& named : kNamedColors) {
        if (named.name == lower) {
            return named.rgb;
        }
    }
    return std::nullopt;
}

// Splits the colour into its three bytes: 0xFFA500 gives "255;165;0" between the prefix and the
// "m".
std::string Foreground(std::uint32_t rgb)
{
    return "\x1b[38;2;" + std::to_string((rgb >> 16) & 0xFF) + ";" + std::to_string((rgb >> 8) & 0xFF) + ";"
        + std::to_string(rgb & 0xFF) + "m";
}

constexpr std::string_view kOpen = "<color=";
constexpr std::string_view kClose = "</color>";
constexpr std::string_view kReset = "\x1b[0m";

} // namespace

std::string ColorTagRenderer::ToAnsi(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + 16);
    std::vector<std::uint32_t> open;  // colours in force, innermost last
    std::size_t i = 0;
    while (i < text.size()) {
        if (text.compare(i, kOpen.size(), kOpen) == 0) {
            const auto end = text.find('>', i + kOpen.size());
            if (end != std::string_view::npos) {
                if (const auto color = ParseColor(text.substr(i + kOpen.size(), end - i - kOpen.size()))) {
                    open.push_back(*color);
                    out += Foreground(*color);
                    i = end + 1;
                    continue;
                }
            }
        } else if (!open.empty() && text.compare(i, kClose.size(), kClose) == 0) {
            open.pop_back();
            // The terminal keeps no stack of its own, so the enclosing colour is sent again:
            // closing blue inside red emits red, and closing red emits the reset.
            out += open.empty() ? std::string(kReset) : Foreground(open.back());
            i += kClose.size();
            continue;
        }
        out += text[i];
        ++i;
    }
    // Without this, a tag left open would colour whatever the terminal prints next.
    if (!open.empty()) {
        out += kReset;
    }
    return out;
}

} // namespace engine
