#pragma once

#include "engine/scene/Color.h"
#include "engine/scene/Handle.h"
#include "presentation/views/CornerSprites.h"
#include "toolkit/theme/ThemeSharedRecords.h"

namespace engine {
class Image;
class Scene;
class SceneObject;
} // namespace engine

namespace PVA::GUI {

// A menu panel's ground and the soft drop shadow reaching out past its edges, both made first
// under the panel so they grow and fade with it, and both sliced over sprites of one corner radius
// so that one multiplier rounds them together. Until the theme sets them the ground is square and
// the shadow invisible.
class RoundedPanelGround {
public:
    // The corner radius, in sprite pixels, of the ground's and the shadow's sprite at multiplier 1.
    static constexpr float CornerSpriteRadius = CornerSprites::PanelRadius;

    static RoundedPanelGround Build(engine::Scene& scene, engine::SceneObject& panel, engine::Color color);

    // The shadow reaches out past each edge of the panel by the overlaps, in its colour.
    void SetShadow(const ShadowOverlapSetting& overlap, engine::Color color);
    // The ground's pixels-per-unit multiplier is 4 - corner, limited to 1..3, the shadow's half of
    // it: the larger the corner value, the rounder the panel, and the shadow rounder still.
    void SetCornerRounding(float corner);
    // The same for a theme whose corner value is already the ground's multiplier.
    void SetCornerMultiplier(float multiplier);
    // A sheet across the whole screen, hung flush under a bar: its ground stays square and only its
    // lower edge casts the soft shadow, `bottom` down past it, fading over twice that. The shadow
    // runs on past the screen's sides, so it is as dark at them as in the middle, and none of it
    // falls over the bar. A dark shadow cannot show over the dimmed, near-black screen, so a light
    // rim of `rim` pixels under the lower edge parts the sheet from it.
    void SetSheetShadow(float bottom, engine::Color color, float rim);

    // The rim's colour: light enough to part a dark sheet from the dimming under it.
    static constexpr engine::Color RimColor{1, 1, 1, 0.2f};

    engine::Image* Background() const { return background_.Get(); }
    engine::Image* Shadow() const { return shadow_.Get(); }
    engine::Image* Rim() const { return rim_.Get(); }
    const engine::Handle<engine::Image>& BackgroundHandle() const { return background_; }

private:
    // The shadow over the soft sprite: the smaller the multiplier, the wider its fade.
    void SoftenShadow(float multiplier);

    engine::ObjectHandle shadowRect_;
    engine::Handle<engine::Image> rim_;
    engine::Handle<engine::Image> shadow_;
    engine::Handle<engine::Image> background_;
};

} // namespace PVA::GUI
