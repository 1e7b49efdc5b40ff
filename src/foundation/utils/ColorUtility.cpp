/*
 * Converts floating-point colours to and from HTML hexadecimal text and HSV. The text direction
 * goes through Color32, which clamps and rounds channels to 8 bits on output, while the parser
 * fills a Color32 and widens it to floats. The HSV pair works on the floats directly and measures
 * hue as a fraction of a full turn, not in degrees.
 */
#include "foundation/utils/ColorUtility.h"

#include "foundation/utils/Color32.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace MerrowinLab::Utils {
namespace {

std::optional<int> HexDigit(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return std::nullopt;
}

} // namespace

std::optional<engine::Color> ColorUtility::TryParseHtmlString(std::string_view text)
{
    if (text.empty() || text.front() != '#') {
        return std::nullopt;
    }
    const auto digits = text.substr(1);
    const std::size_t n = digits.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) {
        return std::nullopt;
    }
    // One digit a channel in the short forms (doubled: "F" is "FF"), two in the long ones.
    const std::size_t width = n <= 4 ? 1 : 2;
    // Alpha starts at 255, so the three- and six-digit forms, which leave it out, come out opaque.
    std::uint8_t channels[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i * width < n; ++i) {
        int value = 0;
        for (std::size_t k = 0; k < width; ++k) {
            const auto digit = HexDigit(digits[i * width + k]);
            if (!digit) {
                return std::nullopt;
            }
            value = value * 16 + *digit;
        }
        // Multiplying by 17 repeats the digit: '8' becomes 8 * 17 = 136, which is 0x88.
        channels[i] = static_cast<std::uint8_t>(width == 1 ? value * 17 : value);
    }
    return Color32{channels[0], channels[1], channels[2], channels[3]}.ToColor();
}

// Relies on alpha being the last two of the eight digits.
std::string ColorUtility::ToHtmlStringRGB(const engine::Color& color) { return ToHtmlStringRGBA(color).substr(0, 6); }

std::string ColorUtility::ToHtmlStringRGBA(const engine::Color& color)
{
    const auto c = Color32::FromColor(color);
    // Eight digits and the terminating NUL.
    char text[9];
    std::snprintf(text, sizeof text, "%02X%02X%02X%02X", c.r, c.g, c.b, c.a);
    return text;
}

ColorUtility::Hsv ColorUtility::RGBToHSV(const engine::Color& color)
{
    const float max = std::max({color.r, color.g, color.b});
    const float min = std::min({color.r, color.g, color.b});
    const float delta = max - min;
    Hsv hsv;
    hsv.v = max;
    hsv.s = max > 0 ? delta / max : 0;
    // A grey has no hue, and the divisions below would divide by zero.
    if (delta <= 0) {
        return hsv;
    }
    float sixths = 0;
    if (max == color.r) {
        sixths = (color.g - color.b) / delta;
    } else if (max == color.g) {
        sixths = 2 + (color.b - color.r) / delta;
    } else {
        sixths = 4 + (color.r - color.g) / delta;
    }
    sixths /= 6;
    // Reds leaning to blue come out negative and wrap round: (1, 0, 0.5) gives -0.5 / 6, about
    // -0.083, stored as about 0.917.
    hsv.h = sixths < 0 ? sixths + 1 : sixths;
    return hsv;
}

engine::Color ColorUtility::HSVToRGB(const Hsv& hsv, float alpha)
{
    const float s = std::clamp(hsv.s, 0.0f, 1.0f);
    const float v = std::clamp(hsv.v, 0.0f, 1.0f);
    float h = std::fmod(hsv.h, 1.0f) * 6;
    if (h < 0) {
        h += 6;
    }
    // A tiny negative hue plus 6 can round to exactly 6; the remainder brings it back to sector 0.
    const int sector = static_cast<int>(std::floor(h)) % 6;
    const float f = h - std::floor(h);
    // p is the lowest channel, q falls and t rises across a sector. Hue 0.5 with full s and v
    // gives h = 3 and f = 0, so p = 0 and q = 1, and sector 3 returns (0, 1, 1), cyan.
    const float p = v * (1 - s);
    const float q = v * (1 - s * f);
    const float t = v * (1 - s * (1 - f));
    switch (sector) {
    case 0: return {v, t, p, alpha};
    case 1: return {q, v, p, alpha};
    case 2: return {p, v, t, alpha};
    case 3: return {p, q, v, alpha};
    case 4: return {t, p, v, alpha};
    default: return {v, p, q, alpha};
    }
}

} // namespace MerrowinLab::Utils
