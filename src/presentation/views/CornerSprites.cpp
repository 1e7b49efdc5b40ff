#include "presentation/views/CornerSprites.h"

#include "engine/scene/Sprite.h"
#include "engine/scene/Texture.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace PVA::GUI {

namespace {

// Coverage of one texel by a quarter circle of radius r centred at (r, r), by 4 x 4 samples: the
// edge is smoothed as the renderer scales the slices.
std::uint8_t Coverage(int x, int y, float r)
{
    constexpr int Samples = 4;
    int inside = 0;
    for (int sy = 0; sy < Samples; ++sy) {
        for (int sx = 0; sx < Samples; ++sx) {
            const float px = static_cast<float>(x) + (static_cast<float>(sx) + 0.5F) / Samples;
            const float py = static_cast<float>(y) + (static_cast<float>(sy) + 0.5F) / Samples;
            const float dx = std::max(0.0F, r - px);
            const float dy = std::max(0.0F, r - py);
            inside += dx * dx + dy * dy <= r * r ? 1 : 0;
        }
    }
    return static_cast<std::uint8_t>(255 * inside / (Samples * Samples));
}

// How opaque a texel of a soft corner is: fully inside the corner's centre, fading smoothly to
// clear at the radius.
std::uint8_t Fade(int x, int y, float r)
{
    const float dx = std::max(0.0F, r - (static_cast<float>(x) + 0.5F));
    const float dy = std::max(0.0F, r - (static_cast<float>(y) + 0.5F));
    const float t = std::clamp(1.0F - std::sqrt(dx * dx + dy * dy) / r, 0.0F, 1.0F);
    return static_cast<std::uint8_t>(std::lround(255 * t * t * (3 - 2 * t)));
}

template <class Alpha>
std::shared_ptr<const engine::Sprite> Make(int radius, Alpha alpha)
{
    // Each corner is a radius-sized square; two texels of plain middle lie between them.
    const int side = 2 * radius + 2;
    auto texture = std::make_shared<engine::Texture>();
    texture->width = side;
    texture->height = side;
    texture->rgba.assign(static_cast<std::size_t>(side) * side * 4, 255);
    const auto r = static_cast<float>(radius);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // Mirrored into the lower-left quarter, where the corner's centre is (r, r).
            const int qx = x < side / 2 ? x : side - 1 - x;
            const int qy = y < side / 2 ? y : side - 1 - y;
            texture->rgba[(static_cast<std::size_t>(y) * side + x) * 4 + 3] = alpha(qx, qy, r);
        }
    }
    auto sprite = engine::Sprite::Create(texture);
    sprite->border = {r, r, r, r};
    return sprite;
}

// A white square texture whose alpha is the share of 4 x 4 samples per texel that `inside`
// takes, given the sample's position in texels from the first row's first texel.
template <class Inside>
std::shared_ptr<const engine::Sprite> Sampled(int side, Inside inside)
{
    constexpr int Samples = 4;
    auto texture = std::make_shared<engine::Texture>();
    texture->width = side;
    texture->height = side;
    texture->rgba.assign(static_cast<std::size_t>(side) * side * 4, 255);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            int count = 0;
            for (int s = 0; s < Samples * Samples; ++s) {
                const float px = static_cast<float>(x) + (static_cast<float>(s % Samples) + 0.5F) / Samples;
                const float py = static_cast<float>(y) + (static_cast<float>(s / Samples) + 0.5F) / Samples;
                count += inside(px, py) ? 1 : 0;
            }
            texture->rgba[(static_cast<std::size_t>(y) * side + x) * 4 + 3] = static_cast<std::uint8_t>(255 * count / (Samples * Samples));
        }
    }
    return engine::Sprite::Create(texture);
}

std::shared_ptr<const engine::Sprite> MakeRing(float strokeShare)
{
    constexpr int Side = 128;
    const float outer = Side / 2.0F;
    const float inner = outer - std::max(1.0F, strokeShare * Side);
    return Sampled(Side, [outer, inner](float px, float py) {
        const float d = std::sqrt((px - outer) * (px - outer) + (py - outer) * (py - outer));
        return d <= outer && d >= inner;
    });
}

// Distance from p to the segment a-b.
float SegmentDistance(float px, float py, float ax, float ay, float bx, float by)
{
    const float dx = bx - ax;
    const float dy = by - ay;
    const float t = std::clamp(((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy), 0.0F, 1.0F);
    const float ex = px - (ax + t * dx);
    const float ey = py - (ay + t * dy);
    return std::sqrt(ex * ex + ey * ey);
}

std::shared_ptr<const engine::Sprite> MakeCheck()
{
    constexpr int Side = 96;
    // The two strokes of the mark, in shares of the side from the texture's first row (drawn at
    // the top): down to the elbow, then up right.
    static constexpr float Points[3][2] = {{0.16F, 0.50F}, {0.40F, 0.74F}, {0.86F, 0.26F}};
    static constexpr float HalfStroke = 0.085F;
    return Sampled(Side, [](float px, float py) {
        px /= Side;
        py /= Side;
        return std::min(SegmentDistance(px, py, Points[0][0], Points[0][1], Points[1][0], Points[1][1]),
                        SegmentDistance(px, py, Points[1][0], Points[1][1], Points[2][0], Points[2][1])) <= HalfStroke;
    });
}

} // namespace

std::shared_ptr<const engine::Sprite> CornerSprites::Check()
{
    static const std::shared_ptr<const engine::Sprite> sprite = MakeCheck();
    return sprite;
}

std::shared_ptr<const engine::Sprite> CornerSprites::Ring(float strokeShare)
{
    static std::map<int, std::shared_ptr<const engine::Sprite>> made;
    // Shares are kept to a thousandth: the few strokes the theme gives.
    auto& sprite = made[static_cast<int>(std::lround(strokeShare * 1000))];
    if (!sprite) {
        sprite = MakeRing(strokeShare);
    }
    return sprite;
}

namespace {

std::map<int, std::shared_ptr<const engine::Sprite>>& RoundedMade()
{
    static std::map<int, std::shared_ptr<const engine::Sprite>> made;
    return made;
}

int WholeRadius(float radius) { return static_cast<int>(std::lround(std::clamp(radius, 0.0F, CornerSprites::PillRadius))); }

} // namespace

bool CornerSprites::IsPlainOrRounded(const engine::Sprite* sprite)
{
    if (!sprite) {
        return true;
    }
    const auto& made = RoundedMade();
    const auto it = made.find(static_cast<int>(sprite->border.left));
    return it != made.end() && it->second.get() == sprite;
}

std::shared_ptr<const engine::Sprite> CornerSprites::Rounded(float radius)
{
    const int whole = WholeRadius(radius);
    if (whole < 1) {
        return nullptr;
    }
    auto& sprite = RoundedMade()[whole];
    if (!sprite) {
        sprite = Make(whole, Coverage);
    }
    return sprite;
}

std::shared_ptr<const engine::Sprite> CornerSprites::RoundedFrame(float radius, float stroke)
{
    static std::map<std::pair<int, int>, std::shared_ptr<const engine::Sprite>> made;
    const int whole = WholeRadius(radius);
    const int width = std::clamp(static_cast<int>(std::lround(stroke)), 1, std::max(1, whole));
    if (whole < 1) {
        return nullptr;
    }
    auto& sprite = made[{whole, width}];
    if (!sprite) {
        // The outer corner less the inner one, which shares its centre and is `width` smaller.
        const auto ring = [width](int x, int y, float r) {
            const float inner = r - static_cast<float>(width);
            const std::uint8_t outer = Coverage(x, y, r);
            const std::uint8_t hole = x < width || y < width ? 0 : inner <= 0 ? 255 : Coverage(x - width, y - width, inner);
            return static_cast<std::uint8_t>(std::max(0, outer - hole));
        };
        sprite = Make(whole, ring);
    }
    return sprite;
}

std::shared_ptr<const engine::Sprite> CornerSprites::SoftRounded(float radius)
{
    static std::map<int, std::shared_ptr<const engine::Sprite>> made;
    const int whole = WholeRadius(radius);
    if (whole < 1) {
        return nullptr;
    }
    auto& sprite = made[whole];
    if (!sprite) {
        sprite = Make(whole, Fade);
    }
    return sprite;
}

} // namespace PVA::GUI
