#pragma once

// Contrast as a person sees it on a rendered picture: WCAG ratios of opaque pixels.
#include <QColor>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <map>

namespace pva_test {

inline double Contrast(const QColor& a, const QColor& b)
{
    const auto luminance = [](const QColor& c) {
        const auto channel = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Inside a box of the picture (scene coordinates, y up), the most common colour is the
// background; the answer is the largest contrast any pixel makes against it (1: nothing drawn).
inline double ContrastInBox(const QImage& image, float x0, float y0, float x1, float y1, QColor* background = nullptr)
{
    std::map<QRgb, int> counts;
    for (int y = static_cast<int>(y0) + 1; y < static_cast<int>(y1) - 1; ++y) {
        for (int x = static_cast<int>(x0) + 1; x < static_cast<int>(x1) - 1; ++x) {
            if (x >= 0 && x < image.width() && y >= 0 && y < image.height()) {
                ++counts[image.pixel(x, image.height() - 1 - y)];
            }
        }
    }
    if (counts.empty()) {
        return 1;
    }
    const QColor most(std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) { return a.second < b.second; })->first);
    if (background) {
        *background = most;
    }
    double best = 1;
    for (const auto& entry : counts) {
        best = std::max(best, Contrast(QColor(entry.first), most));
    }
    return best;
}

} // namespace pva_test
