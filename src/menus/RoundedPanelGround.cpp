/*
 * Puts a shadow, a ground and a rim under a menu panel and restyles them later through handles,
 * skipping a part whose handle is empty. Rounding sets the ground's multiplier and passes half of
 * it on to the shadow, while a sheet keeps its square ground and gets a longer shadow and the rim.
 */
#include "menus/RoundedPanelGround.h"

#include "engine/scene/Image.h"
#include "engine/scene/SceneObject.h"
#include "menus/MenuViewParts.h"
#include "shell/GuiRect.h"
#include "presentation/views/CornerSprites.h"

#include <algorithm>

namespace PVA::GUI {

RoundedPanelGround RoundedPanelGround::Build(engine::Scene& scene, engine::SceneObject& panel, engine::Color color)
{
    RoundedPanelGround ground;
    // The shadow is created before the background so that the ground is drawn over it and only the
    // part reaching past the panel shows.
    auto& shadow = MenuViewParts::Stretch(scene, "Shadow", panel);
    ground.shadowRect_ = shadow.GetHandle();
    auto& shadowImage = MenuViewParts::Fill(shadow, {0, 0, 0, 0});
    shadowImage.SetRaycastTarget(false);
    ground.shadow_ = shadowImage;
    ground.background_ = MenuViewParts::Fill(MenuViewParts::Stretch(scene, "Background", panel), color);
    // Anchored to the panel's lower edge with its pivot on top, the rim hangs below the panel,
    // without height until SetSheetShadow.
    auto& rim = GuiRect::Create(scene, "Rim", panel, {0, 0}, {1, 0}, {0.5f, 1}, {0, 0}, {0, 0});
    auto& rimImage = MenuViewParts::Fill(rim, RimColor);
    rimImage.SetRaycastTarget(false);
    ground.rim_ = rimImage;
    rim.SetActive(false);
    return ground;
}

void RoundedPanelGround::SetShadow(const ShadowOverlapSetting& overlap, engine::Color color)
{
    if (auto* shadow = shadowRect_.Get()) {
        shadow->Transform().SetOffsetMin({-overlap.ShadowOverlapLeftPx, -overlap.ShadowOverlapBottomPx});
        shadow->Transform().SetOffsetMax({overlap.ShadowOverlapRightPx, overlap.ShadowOverlapTopPx});
    }
    if (auto* image = shadow_.Get()) {
        image->SetColor(color);
    }
}

void RoundedPanelGround::SetCornerRounding(float corner) { SetCornerMultiplier(4.0f - corner); }

void RoundedPanelGround::SetCornerMultiplier(float multiplier)
{
    // A corner of 2.5 arrives as 1.5 and gives the shadow 0.75; a corner of 0 arrives as 4, is
    // limited to 3 and gives 1.5.
    multiplier = std::clamp(multiplier, 1.0f, 3.0f);
    if (auto* background = background_.Get()) {
        background->SetSprite(CornerSprites::Rounded(CornerSpriteRadius));
        background->SetType(engine::Image::Type::Sliced);
        background->SetPixelsPerUnitMultiplier(multiplier);
    }
    SoftenShadow(multiplier / 2);
}

void RoundedPanelGround::SetSheetShadow(float bottom, engine::Color color, float rim)
{
    if (auto* image = rim_.Get()) {
        image->Owner().Transform().SetSizeDelta({0, rim});
        image->Owner().SetActive(true);
    }
    // The floor of 1 keeps the fade at 2 or more, so the division by it below cannot be by zero.
    bottom = std::max(bottom, 1.0f);
    const float fade = 2 * bottom;
    // The fade over the sheet's upper edge lies under the ground, so nothing shows over the bar.
    SetShadow({fade, fade, 0, bottom}, color);
    // A larger multiplier draws the sprite's corner smaller, so radius / fade makes it as wide as
    // the fade: 24 for a bottom of 12.
    SoftenShadow(CornerSpriteRadius / fade);
}

void RoundedPanelGround::SoftenShadow(float multiplier)
{
    if (auto* shadow = shadow_.Get()) {
        shadow->SetSprite(CornerSprites::SoftRounded(CornerSpriteRadius));
        shadow->SetType(engine::Image::Type::Sliced);
        shadow->SetPixelsPerUnitMultiplier(multiplier);
    }
}

} // namespace PVA::GUI
