/*
 * Builds one swatch from three nested filled images and paints it flat or ringed. The outer image
 * lies on the tile itself, the middle one is inset into it, and the innermost one into the middle.
 * At rest the middle and inner images share the swatch's colour; when chosen, the outer one turns
 * into the ring and the middle one into a gap in the palette's background colour. A change of
 * state leaves the innermost image alone, so that image is also where the swatch's colour is
 * stored.
 */
#include "panels/colors/ColorPaletteItemView.h"

#include "engine/scene/Image.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "panels/framework/PanelViewParts.h"
#include "toolkit/gui/Button.h"
#include "toolkit/theme/ColorContrast.h"
#include "toolkit/theme/PanelsUiSettings.h"

namespace PVA::GUI {
ColorPaletteItemView& ColorPaletteItemView::Build(engine::Scene& scene, engine::SceneObject& parent)
{
    auto& tile = PanelViewParts::Box(scene, "ColorPaletteItem", parent);
    auto& item = tile.AddComponent<ColorPaletteItemView>();
    item._selectedBackground = PanelViewParts::Fill(tile, {1, 1, 1, 1});
    auto& foreground = PanelViewParts::Stretch(scene, "Foreground", tile);
    item._selectedForeground = PanelViewParts::Fill(foreground, {1, 1, 1, 1});
    auto& color = PanelViewParts::Stretch(scene, "Color", foreground);
    item._color = PanelViewParts::Fill(color, {1, 1, 1, 1});
    // The inner images lie over the tile, so they let the pointer through to the tile, which
    // carries the button.
    item._selectedForeground->SetRaycastTarget(false);
    item._color->SetRaycastTarget(false);
    item._button = tile.AddComponent<Button>();
    item.UpdateLayout();
    return item;
}

void ColorPaletteItemView::UpdateLayout()
{
    const auto* theme = PanelsUiSettings::Instance();
    if (theme == nullptr) {
        return;
    }
    PanelViewParts::Inset(_selectedForeground->Owner(), theme->GetPaletteItemForegroundMargin());
    PanelViewParts::Inset(_color->Owner(), theme->GetPaletteItemColorMargin());
    _selectedBackground->SetPixelsPerUnitMultiplier(theme->GetPaletteItemBackgroundCornerMultiplier());
    _selectedForeground->SetPixelsPerUnitMultiplier(theme->GetPaletteItemBackgroundCornerMultiplier());
    _color->SetPixelsPerUnitMultiplier(theme->GetPaletteItemColorCornerMultiplier());
}

namespace {

// A swatch of about the panel's colour (black on a dark panel) keeps a light rim, so it is seen.
engine::Color RimFor(engine::Color color)
{
    const auto* theme = PanelsUiSettings::Instance();
    // With enough contrast the rim is the swatch's own colour and so cannot be told apart from it.
    if (theme == nullptr || ColorContrast::Ratio(color, theme->GetPaletteBackgroundColor()) >= ColorContrast::MarkMinimum) {
        return color;
    }
    constexpr engine::Color Light{0.62f, 0.65f, 0.70f, 1};
    constexpr engine::Color Dark{0.10f, 0.11f, 0.13f, 1};
    return ColorContrast::Ratio(Light, theme->GetPaletteBackgroundColor()) >= ColorContrast::MarkMinimum ? Light : Dark;
}

} // namespace

void ColorPaletteItemView::SetColor(engine::Color color)
{
    _selectedBackground->SetColor(RimFor(color));
    _selectedForeground->SetColor(color);
    // GetColor reads the colour back from this image, and UpdateState repaints the other two from
    // it.
    _color->SetColor(color);
}

engine::Color ColorPaletteItemView::GetColor() const { return _color->GetColor(); }

void ColorPaletteItemView::UpdateState(InteractableComponentStateType state)
{
    PanelItemViewBase::UpdateState(state);
    using State = InteractableComponentStateType;
    const auto* theme = PanelsUiSettings::Instance();
    // Going back to Enabled wipes the ring. States not named here leave the two outer images as
    // they were painted last.
    if (state == State::Enabled) {
        _selectedBackground->SetColor(RimFor(GetColor()));
        _selectedForeground->SetColor(GetColor());
    } else if ((state == State::Active || state == State::Selected) && theme != nullptr) {
        _selectedBackground->SetColor(theme->GetPaletteItemSelectedColor());
        _selectedForeground->SetColor(theme->GetPaletteBackgroundColor());
    }
}

void ColorPaletteItemView::Destroy()
{
    // Hidden at once: the object itself goes at the end of the frame, after a rebuild may have laid out the strip.
    Owner().SetActive(false);
    Owner().GetScene().Destroy(Owner());
}

} // namespace PVA::GUI
