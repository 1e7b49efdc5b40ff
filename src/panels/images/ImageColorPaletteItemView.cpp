/*
 * Draws one palette tile: the control's own picture in the tile's colour. The picture is built
 * twice, one copy for the plain tile and an inset one for the selected tile, and UpdateState
 * switches between them. SetColor and SetImage each store their half and repaint both copies, so
 * they may be called in either order and a change of state needs no repaint.
 */
#include "panels/images/ImageColorPaletteItemView.h"

#include "engine/scene/Image.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SvgImage.h"
#include "panels/framework/PanelViewParts.h"
#include "toolkit/gui/Button.h"
#include "toolkit/theme/PanelsUiSettings.h"

namespace PVA::GUI {
namespace {

using State = InteractableComponentStateType;


// A picture holder: a drawn image or an icon, whichever the control shows.
engine::SceneObject& Picture(engine::Scene& scene, engine::SceneObject& parent, const char* name)
{
    // Paint finds the two children by the names "Image" and "Icon", so the names must stay the
    // same in both places. Neither child is a raycast target, which leaves taps to the tile that
    // carries the button.
    auto& holder = PanelViewParts::Stretch(scene, name, parent);
    auto& image = PanelViewParts::Fill(PanelViewParts::Stretch(scene, "Image", holder), {1, 1, 1, 1});
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    auto& icon = PanelViewParts::Stretch(scene, "Icon", holder).AddComponent<engine::SvgImage>();
    icon.SetRaycastTarget(false);
    return holder;
}

} // namespace

ImageColorPaletteItemView& ImageColorPaletteItemView::Build(engine::Scene& scene, engine::SceneObject& parent)
{
    auto& tile = PanelViewParts::Box(scene, "ImageColorItem", parent);
    auto& item = tile.AddComponent<ImageColorPaletteItemView>();
    item._selectedBackground = PanelViewParts::Fill(tile, {0, 0, 0, 0});
    auto& foreground = PanelViewParts::Stretch(scene, "Foreground", tile);
    item._selectedForeground = PanelViewParts::Fill(foreground, {0, 0, 0, 1});
    item._selectedForeground->SetRaycastTarget(false);
    item._selectedBackgroundImage = &Picture(scene, tile, "Picture");
    item._selectionImage = &Picture(scene, tile, "Selection");
    item._button = tile.AddComponent<Button>();
    // Needs the background, the foreground and the selection picture, so it runs once they are all
    // set.
    item.UpdateLayout();
    return item;
}

// Reads the settings without a null check, so they must exist before the first tile is built. The
// foreground is inset from the background, and the margin left between them shows as the frame of
// a selected tile.
void ImageColorPaletteItemView::UpdateLayout()
{
    const auto& t = *PanelsUiSettings::Instance();
    PanelViewParts::Inset(_selectedForeground->Owner(), t.GetPaletteItemForegroundMargin());
    PanelViewParts::Inset(*_selectionImage, t.GetPaletteItemColorMargin());
    _selectedBackground->SetPixelsPerUnitMultiplier(t.GetPaletteItemBackgroundCornerMultiplier());
    _selectedForeground->SetPixelsPerUnitMultiplier(t.GetPaletteItemBackgroundCornerMultiplier());
}

// A sprite wins over an icon. With only an icon the image child is switched off, and with neither
// both are, leaving the tile without a picture.
void ImageColorPaletteItemView::Paint(engine::SceneObject& picture) const
{
    auto* image = picture.Find("Image")->GetComponent<engine::Image>();
    auto* icon = picture.Find("Icon")->GetComponent<engine::SvgImage>();
    image->Owner().SetActive(picture_.Sprite != nullptr);
    image->SetSprite(picture_.Sprite);
    image->SetColor(color_);
    icon->Owner().SetActive(picture_.Sprite == nullptr && picture_.Icon != nullptr);
    icon->SetIcon(picture_.Icon);
    icon->SetColor(color_);
}

void ImageColorPaletteItemView::SetColor(engine::Color color)
{
    color_ = color;
    Paint(*_selectedBackgroundImage);
    Paint(*_selectionImage);
}

void ImageColorPaletteItemView::SetImage(const ControlPicture& picture)
{
    picture_ = picture;
    Paint(*_selectedBackgroundImage);
    Paint(*_selectionImage);
}

void ImageColorPaletteItemView::UpdateState(InteractableComponentStateType state)
{
    PanelItemViewBase::UpdateState(state);
    const auto& t = *PanelsUiSettings::Instance();
    // Active and Selected look the same. A state other than these three gets the base class's
    // handling only and keeps the look it had.
    if (state == State::Enabled) {
        // Made transparent instead of inactive because this fill sits on the tile itself, and
        // switching that object off would take the button and both pictures with it.
        _selectedBackground->SetColor({0, 0, 0, 0});
        _selectedForeground->Owner().SetActive(false);
        _selectedBackgroundImage->SetActive(true);
        _selectionImage->SetActive(false);
    } else if (state == State::Active || state == State::Selected) {
        _selectedBackground->SetColor(t.GetPaletteItemSelectedColor());
        _selectedForeground->SetColor(t.GetPaletteBackgroundColor());
        _selectedForeground->Owner().SetActive(true);
        _selectedBackgroundImage->SetActive(false);
        _selectionImage->SetActive(true);
    }
}

} // namespace PVA::GUI
