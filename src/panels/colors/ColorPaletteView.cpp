/*
 * Fills a strip with one swatch for each listed colour, lays it out for the orientation and
 * reports the colour of a swatch that gets selected. Opening makes the swatches before the final
 * layout, because the spacing depends on how many there are. Closing destroys them and drops the
 * callback, so a subscriber has to register again for the next run.
 */
#include "panels/colors/ColorPaletteView.h"

#include "engine/scene/Image.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "foundation/app/OrientationTools.h"
#include "panels/colors/ColorPaletteItemView.h"
#include "panels/framework/PanelItemGroup.h"
#include "panels/framework/PanelViewParts.h"
#include "toolkit/theme/PanelsUiSettings.h"

namespace PVA::GUI::Views {

using State = InteractableComponentStateType;

namespace {
// Rows of swatches in portrait, columns in landscape.
constexpr int Lines = 2;
} // namespace

DynamicUiPanel& ColorPaletteView::Build(engine::Scene& scene, engine::SceneObject& parent)
{
    auto& view = PanelViewParts::NewPanel<ColorPaletteView>(scene, parent, "ColorPalettePanel");
    view.strip_.Build(scene, view.Owner());
    view.paletteGroup_ = &view.strip_.Content().AddComponent<PanelItemGroup>();
    return view;
}

void ColorPaletteView::Wake()
{
    // Both Awake and EnablePanel lead here; the flag keeps the second call from waking the group
    // again.
    if (isAwaked_) {
        return;
    }
    isAwaked_ = true;
    paletteGroup_->Awake();
    paletteGroup_->OnItemSelected = [this](PanelItemViewBase& item, bool selected) {
        // Deselection is not reported. The cast holds because GenerateColorPalette puts nothing
        // but ColorPaletteItemView objects into the group.
        if (selected && onColorSelected_) {
            onColorSelected_(static_cast<ColorPaletteItemView&>(item).GetColor());
        }
    };
    UpdateLayout();
    WakeBase();
}

void ColorPaletteView::EnablePanel()
{
    Wake();
    // Swatches are appended to the list, so DisablePanel has to run between two openings.
    GenerateColorPalette();
    ShowPanel();
    ResetColorPaletteState();
    UpdateLayout();
}

void ColorPaletteView::GenerateColorPalette()
{
    const auto* theme = PanelsUiSettings::Instance();
    if (theme == nullptr) {
        return;
    }
    // Neither list is deduplicated: a colour listed twice is two swatches.
    const auto colors = IsCurrentColorPalette() ? theme->GetCurrentPaletteColors() : theme->GetPaletteColors();
    for (const auto& color : colors) {
        auto& item = ColorPaletteItemView::Build(Owner().GetScene(), strip_.Content());
        item.SetColor(color);
        paletteGroup_->AddItem(item);
        colorItems_.push_back(&item);
    }
    strip_.ResetScroll();
}

void ColorPaletteView::UpdateLayout()
{
    const auto& t = *PanelsUiSettings::Instance();
    auto& rect = Transform();
    const bool landscape = OrientationTools::SelectOnOrientation(true, false);
    if (landscape) {
        // In landscape the panel stands upright: the height setting becomes its width, and its
        // parent's height limits its length.
        const float overlayHeight = Owner().Parent() ? Owner().Parent()->Transform().GetRect().height : t.GetColorPalettePanelHeight();
        rect.SetSizeDelta({t.GetColorPalettePanelHeight(), rect.SizeDelta().y});
        SetMaxHeight(overlayHeight);
    } else {
        rect.SetSizeDelta({rect.SizeDelta().x, t.GetColorPalettePanelHeight()});
        SetMaxWidth(t.GetPanelMaxWidth(AttributeEditorPanelType::ColorPalette));
    }
    const auto position = OrientationTools::GetPanelPosition();
    SetPosition(position.x, position.y);
    strip_.Inset(t.GetColorPanelScrollMargin());
    const auto item = t.GetPaletteColorItemSize();
    const engine::Vector2 cell = landscape ? engine::Vector2{item.height, item.width} : engine::Vector2{item.width, item.height};
    // Swatches along one line, rounded up: 7 swatches in 2 lines give (7 + 1) / 2 = 4, and an
    // empty palette gives 0.
    const int along = (static_cast<int>(colorItems_.size()) + Lines - 1) / Lines;
    strip_.Layout(landscape, Lines, {item.width, item.height}, strip_.SpacingForWholeTiles(landscape, cell, t.GetPaletteColorItemSpacing(), along),
                  true);
    _background->SetColor(t.GetPaletteBackgroundColor());
}

void ColorPaletteView::SelectColor(engine::Color color)
{
    for (auto* item : colorItems_) {
        item->UpdateState(item->GetColor() == color ? State::Selected : State::Enabled);
    }
}

void ColorPaletteView::ResetColorPaletteState()
{
    for (auto* item : colorItems_) {
        item->UpdateState(State::Enabled);
    }
}

std::optional<engine::Color> ColorPaletteView::GetSelectedColor() const
{
    // SelectColor can ring several swatches, but those share one colour, so the first match is
    // enough.
    for (const auto* item : colorItems_) {
        if (item->State == State::Selected) {
            return item->GetColor();
        }
    }
    return std::nullopt;
}

void ColorPaletteView::DisablePanel()
{
    // The list is emptied before anything is destroyed, so Items() does not offer swatches that
    // are on their way out. The clear makes sure of the empty state, which a move alone does not
    // promise.
    const auto items = std::move(colorItems_);
    colorItems_.clear();
    paletteGroup_->ClearItems();
    for (auto* item : items) {
        item->Destroy();
    }
    onColorSelected_ = nullptr;
    DynamicUiPanel::DisablePanel();
}

} // namespace PVA::GUI::Views
