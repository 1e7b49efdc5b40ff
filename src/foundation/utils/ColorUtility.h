#pragma once

#include "engine/scene/Color.h"

#include <optional>
#include <string>
#include <string_view>

namespace MerrowinLab::Utils {

// Colour texts as HTML writes them, and the HSV form of a colour.
class ColorUtility {
public:
    // Hue, saturation and value, each 0..1 (hue is degrees / 360).
    struct Hsv {
        float h = 0;
        float s = 0;
        float v = 0;
    };

    // "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA" (hexadecimal, either case); none for any other text.
    // A missing alpha is opaque.
    static std::optional<engine::Color> TryParseHtmlString(std::string_view text);
    // "RRGGBB" or "RRGGBBAA", upper-case, each channel rounded to a byte.
    static std::string ToHtmlStringRGB(const engine::Color& color);
    static std::string ToHtmlStringRGBA(const engine::Color& color);

    // The standard conversions; alpha is not part of either form.
    static Hsv RGBToHSV(const engine::Color& color);
    static engine::Color HSVToRGB(const Hsv& hsv, float alpha = 1);
};

} // namespace MerrowinLab::Utils
