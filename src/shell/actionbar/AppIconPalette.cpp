/*
 * Picks a small set of clearly different colours out of an icon. The sprite overload unpacks the
 * texture's RGBA bytes into float pixels and passes them to the pixel overload, which drops every
 * pixel that is not fully opaque, sorts the rest and takes colours greedily. Comparisons run on
 * HSV values rounded to whole degrees and percents. Each colour taken after the first is rebuilt
 * from those rounded values, so it can differ slightly from its source pixel.
 */
#include "shell/actionbar/AppIconPalette.h"

#include "engine/scene/Sprite.h"
#include "foundation/utils/BankersRounding.h"
#include "foundation/utils/ColorUtility.h"

#include <algorithm>
#include <cmath>

namespace PVA::GUI {

namespace {

using MerrowinLab::Utils::ColorUtility;

// Whole degrees and percents, halves to even.
ColorUtility::Hsv Quantised(const engine::Color& c)
{
    const auto hsv = ColorUtility::RGBToHSV(c);
    using MerrowinLab::Utils::BankersRounding;
    return {static_cast<float>(BankersRounding::Round(hsv.h * 360.0)), static_cast<float>(BankersRounding::Round(hsv.s * 100.0)),
            static_cast<float>(BankersRounding::Round(hsv.v * 100.0))};
}

engine::Color Rebuilt(const ColorUtility::Hsv& quantised)
{
    return ColorUtility::HSVToRGB({quantised.h / 360, quantised.s / 100, quantised.v / 100});
}

float Luma(const engine::Color& c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }

} // namespace

std::vector<engine::Color> AppIconPalette::Compute(const engine::Sprite& sprite)
{
    std::vector<engine::Color> pixels;
    if (const auto& texture = sprite.texture) {
        // The texture's rows run from the top down.
        for (int row = texture->height - 1; row >= 0; --row) {
            for (int x = 0; x < texture->width; ++x) {
                const auto at = (static_cast<std::size_t>(row) * texture->width + x) * 4;
                // A texel that would run past the end of the byte buffer is skipped, so a buffer
                // shorter than width x height x 4 yields fewer pixels.
                if (at + 3 < texture->rgba.size()) {
                    const auto* p = &texture->rgba[at];
                    pixels.push_back({p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f});
                }
            }
        }
    }
    return Compute(pixels);
}

std::vector<engine::Color> AppIconPalette::Compute(const std::vector<engine::Color>& pixels)
{
    std::vector<engine::Color> opaque;
    // Only a byte alpha of 255 gives exactly 1; 254 is already dropped.
    std::copy_if(pixels.begin(), pixels.end(), std::back_inserter(opaque), [](const engine::Color& c) { return c.a >= 1; });
    if (opaque.empty()) {
        return {};
    }
    // Taken before the sort, so the seed is the first opaque pixel in input order. It keeps its
    // unrounded channels.
    std::vector<engine::Color> palette{opaque.front()};
    engine::Color reference = opaque.front();
    std::stable_sort(opaque.begin(), opaque.end(), [](const engine::Color& a, const engine::Color& b) {
        const auto ha = ColorUtility::RGBToHSV(a);
        const auto hb = ColorUtility::RGBToHSV(b);
        return ha.s != hb.s ? ha.s > hb.s : ha.h > hb.h;
    });
    for (const auto& pixel : opaque) {
        const auto p = Quantised(pixel);
        const auto r = Quantised(reference);
        // The values compared are whole numbers, so these tolerances amount to equality: sharing
        // one of the three components with the reference is enough to skip the pixel. For example,
        // (200, 80, 60) after (120, 80, 90) is skipped for its saturation of 80.
        if (std::abs(p.h - r.h) < 0.05f || std::abs(p.s - r.s) < 0.1f || std::abs(p.v - r.v) < 0.1f) {
            continue;
        }
        const auto colour = Rebuilt(p);
        // Luma runs from 0 to 1. Pure green (0.587) against black (0) passes, while pure red
        // (0.299) against pure blue (0.114) differs by only 0.185 and is skipped.
        if (std::abs(Luma(colour) - Luma(Rebuilt(r))) < 0.3f) {
            continue;
        }
        // The reference is only the last colour taken, so this check keeps a hue or value from an
        // earlier entry from coming back.
        const bool distinct = std::all_of(palette.begin(), palette.end(), [&p](const engine::Color& taken) {
            const auto t = Quantised(taken);
            return std::abs(t.h - p.h) >= 0.005f && std::abs(t.v - p.v) >= 0.2f;
        });
        if (!distinct) {
            continue;
        }
        palette.push_back(colour);
        reference = colour;
    }
    return palette;
}

} // namespace PVA::GUI
