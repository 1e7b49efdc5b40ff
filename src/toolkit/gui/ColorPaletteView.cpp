/*
 * Finds the swatch's button and image on waking, then passes colour reads and writes to that image
 * and button clicks to OnColorClicked. Without an image, writes do nothing.
 */
#include "toolkit/gui/ColorPaletteView.h"

#include "engine/scene/Image.h"
#include "engine/scene/SceneObject.h"
#include "toolkit/gui/Button.h"

namespace PVA::GUI {

void ColorPaletteView::Awake()
{
    _button = Owner().GetComponent<Button>();
    // The search also returns an image on the swatch's own object, which is passed over so that
    // the background is not recoloured.
    for (auto* image : Owner().GetComponentsInChildren<engine::Image>(true)) {
        if (&image->Owner() != &Owner()) {
            _colorPalette = image;
            break;
        }
    }
    if (auto* button = _button.Get()) {
        _click = button->OnClick.Subscribe([this] {
            if (OnColorClicked) {
                OnColorClicked(this);
            }
        });
    }
}

engine::Color ColorPaletteView::GetColor() const
{
    const auto* palette = _colorPalette.Get();
    // Without an image the caller gets a default-constructed colour.
    return palette ? palette->GetColor() : engine::Color{};
}

void ColorPaletteView::SetColor(engine::Color color)
{
    if (auto* palette = _colorPalette.Get()) {
        palette->SetColor(color);
    }
}

void ColorPaletteView::SetColorAlpha(float a)
{
    if (auto* palette = _colorPalette.Get()) {
        palette->SetAlpha(a);
    }
}

} // namespace PVA::GUI
