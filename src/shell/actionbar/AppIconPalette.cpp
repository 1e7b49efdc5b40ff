#include "shell/actionbar/AppIconPalette.h"

#include "engine/scene/Sprite.h"
#include "foundation/utils/BankersRounding.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace PVA::GUI {

namespace {

using Hsv = std::array<float, 3>;

Hsv ToHsv(const engine::Color& c)
{
    const float max = std::max({c.r, c.g, c.b});
    const float min = std::min({c.r, c.g, c.b});
    const float delta = max - min;
    float h = 0;
    if (delta > 0) {
        if (max == c.r) {
            h = (c.g - c.b) / delta;
        } else if (max == c.g) {
            h = 2 + (c.b - c.r) / delta;
        } else {
            h = 4 + (c.r - c.g) / delta;
        }
        h /= 6;
        if (h < 0) {
            h += 1;
        }
    }
    return {h, max > 0 ? delta / max : 0, max};
}

engine::Color FromHsv(const Hsv& hsv)
{
    const float h = hsv[0] * 6;
    const float s = hsv[1];
    const float v = hsv[2];
    const int sector = static_cast<int>(std::floor(h)) % 6;
    const float f = h - std::floor(h);
    const float p = v * (1 - s);
    const float q = v * (1 - s * f);
    const float t = v * (1 - s * (1 - f));
    switch (sector) {
    case 0: return {v, t, p, 1};
    case 1: return {q, v, p, 1};
    case 2: return {p, v, t, 1};
    case 3: return {p, q, v, 1};
    case 4: return {t, p, v, 1};
    default: return {v, p, q, 1};
    }
}

// Whole degrees and percents, halves to even.
Hsv Quantised(const engine::Color& c)
{
    const auto hsv = ToHsv(c);
    using MerrowinLab::Utils::BankersRounding;
    return {static_cast<float>(BankersRounding::Round(hsv[0] * 360.0)), static_cast<float>(BankersRounding::Round(hsv[1] * 100.0)),
            static_cast<float>(BankersRounding::Round(hsv[2] * 100.0))};
}

engine::Color Rebuilt(const Hsv& quantised) { return FromHsv({quantised[0] / 360, quantised[1] / 100, quantised[2] / 100}); }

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
    std::copy_if(pixels.begin(), pixels.end(), std::back_inserter(opaque), [](const engine::Color& c) { return c.a >= 1; });
    if (opaque.empty()) {
        return {};
    }
    std::vector<engine::Color> palette{opaque.front()};
    engine::Color reference = opaque.front();
    std::stable_sort(opaque.begin(), opaque.end(), [](const engine::Color& a, const engine::Color& b) {
        const auto ha = ToHsv(a);
        const auto hb = ToHsv(b);
        return ha[1] != hb[1] ? ha[1] > hb[1] : ha[0] > hb[0];
    });
    for (const auto& pixel : opaque) {
        const auto p = Quantised(pixel);
        const auto r = Quantised(reference);
        if (std::abs(p[0] - r[0]) < 0.05f || std::abs(p[1] - r[1]) < 0.1f || std::abs(p[2] - r[2]) < 0.1f) {
            continue;
        }
        const auto colour = Rebuilt(p);
        if (std::abs(Luma(colour) - Luma(Rebuilt(r))) < 0.3f) {
            continue;
        }
        const bool distinct = std::all_of(palette.begin(), palette.end(), [&p](const engine::Color& taken) {
            const auto t = Quantised(taken);
            return std::abs(t[0] - p[0]) >= 0.005f && std::abs(t[2] - p[2]) >= 0.2f;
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
