#pragma once

#include "engine/scene/Color.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace MerrowinLab::Utils {

// An 8-bit RGBA colour, the form colours take in texture pixels and hexadecimal texts.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr bool operator==(const Color32&) const = default;

    // Each channel clamped to 0..1 and rounded to the nearest step of 1/255.
    static Color32 FromColor(const engine::Color& c)
    {
        return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
    }
    engine::Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

private:
    static std::uint8_t Channel(float value)
    {
        return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
    }
};

} // namespace MerrowinLab::Utils
