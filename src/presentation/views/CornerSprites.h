#pragma once

#include <memory>

namespace engine {
struct Sprite;
} // namespace engine

namespace PVA::GUI {

// White nine-slice sprites of rounded rectangles, one per corner radius in canvas units, made once
// and shared: an image drawn sliced with one has round corners of that radius at any size (a
// radius above half the shorter side shrinks to it, so a large one draws a pill or a circle).
// Main thread only.
class CornerSprites {
public:
    // None for a radius below one unit: a plain rectangle.
    static std::shared_ptr<const engine::Sprite> Rounded(float radius);
    // A radius no control reaches: the image's shorter side decides, a pill or a circle.
    static std::shared_ptr<const engine::Sprite> Pill() { return Rounded(PillRadius); }
    // The same rounded rectangle with its edge faded out over the whole radius, for soft shadows:
    // opaque from the radius inwards, clear at the sprite's border.
    static std::shared_ptr<const engine::Sprite> SoftRounded(float radius);
    // Whether the sprite is one of the rounded rectangles above (or none): a shape or a picture
    // put on an image is not replaced by corners.
    static bool IsPlainOrRounded(const engine::Sprite* sprite);
    // The outline of a rounded rectangle of that radius, `stroke` wide along the inside; drawn
    // sliced without its centre. None for a radius below one unit.
    static std::shared_ptr<const engine::Sprite> RoundedFrame(float radius, float stroke);
    // A white check mark filling its square; drawn simple.
    static std::shared_ptr<const engine::Sprite> Check();
    // A white circle's outline filling its square, the stroke a share of the side; drawn simple.
    static std::shared_ptr<const engine::Sprite> Ring(float strokeShare);

    static constexpr float PillRadius = 512;
    // The radius of the sprite under menus, sheets and hints, whose pixels-per-unit multiplier
    // (the theme's corner value) sets the radius drawn.
    static constexpr float PanelRadius = 32;
};

} // namespace PVA::GUI
