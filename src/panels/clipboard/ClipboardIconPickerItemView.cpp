/*
 * Builds and recolours a picker tile made of three layers: a background on the tile itself, an
 * inset foreground and the image on top. The foreground covers the background except at its
 * margin, so selection shows as a coloured rim.
 */
#include "panels/clipboard/ClipboardIconPickerItemView.h"

#include "engine/scene/Image.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "panels/framework/PanelViewParts.h"
#include "toolkit/gui/Button.h"
#include "toolkit/theme/PanelsUiSettings.h"

namespace PVA::GUI {
ClipboardIconPickerItemView& ClipboardIconPickerItemView::Build(engine::Scene& scene, engine::SceneObject& parent)
{
    auto& tile = PanelViewParts::Box(scene, "ClipboardImageItem", parent);
    auto& item = tile.AddComponent<ClipboardIconPickerItemView>();
    item._selectedBackground = PanelViewParts::Fill(tile, {1, 1, 1, 1});
    auto& foreground = PanelViewParts::Stretch(scene, "Foreground", tile);
    item._selectedForeground = PanelViewParts::Fill(foreground, {1, 1, 1, 1});
    // Neither upper layer takes raycasts, so taps reach the tile that carries the button.
    item._selectedForeground->SetRaycastTarget(false);
    auto& image = PanelViewParts::Stretch(scene, "Image", tile);
    item._image = PanelViewParts::Fill(image, {1, 1, 1, 1});
    item._image->SetPreserveAspect(true);
    item._image->SetRaycastTarget(false);
    item._button = tile.AddComponent<Button>();
    // Runs after the layers are assigned, since it dereferences them.
    item.UpdateLayout();
    return item;
}

void ClipboardIconPickerItemView::UpdateLayout()
{
    const auto& t = *PanelsUiSettings::Instance();
    PanelViewParts::Inset(_selectedForeground->Owner(), t.GetClipboardImageItemForegroundMargin());
    PanelViewParts::Inset(_image->Owner(), t.GetClipboardImageItemColorMargin());
}

void ClipboardIconPickerItemView::SetModel(Network::LocalStorageService::CachedSpriteResult result)
{
    _model = std::move(result);
    // Read from the stored model, as the argument has been moved from.
    _image->SetSprite(_model.Sprite);
}

void ClipboardIconPickerItemView::UpdateState(InteractableComponentStateType state)
{
    PanelItemViewBase::UpdateState(state);
    const auto& t = *PanelsUiSettings::Instance();
    using State = InteractableComponentStateType;
    _selectedForeground->SetColor(t.GetClipboardImageItemForegroundColor());
    if (state == State::Enabled) {
        // The same colour as the foreground, so the rim disappears. States not named here leave
        // the background as it was.
        _selectedBackground->SetColor(t.GetClipboardImageItemForegroundColor());
    } else if (state == State::Active || state == State::Selected) {
        _selectedBackground->SetColor(t.GetClipboardImageItemSelectedColor());
    }
}

} // namespace PVA::GUI
