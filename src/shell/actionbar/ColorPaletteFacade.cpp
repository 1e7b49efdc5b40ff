/*
 * Keeps a selected swatch in step with the palette's swatches and its alpha slider. Awake gathers
 * the swatches and Start wires them, so Awake has to run first. Swatch taps and slider moves both
 * end in Report, which passes on the selected swatch's colour.
 */
#include "shell/actionbar/ColorPaletteFacade.h"

#include "engine/scene/SceneObject.h"
#include "toolkit/gui/ColorPaletteView.h"
#include "toolkit/gui/Slider.h"

namespace PVA::GUI {

void ColorPaletteFacade::Awake()
{
    _colorPalettes.clear();
    for (auto* swatch : Owner().GetComponentsInChildren<ColorPaletteView>(true)) {
        _colorPalettes.emplace_back(swatch);
    }
}

void ColorPaletteFacade::Start()
{
    for (const auto& handle : _colorPalettes) {
        if (auto* swatch = handle.Get()) {
            swatch->OnColorClicked = [this](ColorPaletteView* clicked) { OnSwatchClicked(clicked); };
        }
    }
    if (auto* slider = _alphaSlider.Get()) {
        _alphaChanged = slider->OnValueChanged.Subscribe([this](float value) { OnAlphaChanged(value); });
    }
}

void ColorPaletteFacade::SetColor(engine::Color color)
{
    if (auto* selected = _selectedColor.Get()) {
        selected->SetColor(color);
    }
    // The slider moves after the swatch has its new colour, so a change the slider raises reports
    // that colour and not the previous one.
    SetAlpha(color.a);
}

void ColorPaletteFacade::SetAlpha(float a)
{
    if (auto* slider = _alphaSlider.Get()) {
        // The inverse of Alpha(): with a maximum of 100, an alpha of 0.25 puts the slider at 25,
        // which reads back as 0.25.
        slider->SetValue(a * slider->MaxValue());
    }
}

void ColorPaletteFacade::OnSwatchClicked(ColorPaletteView* swatch)
{
    auto* selected = _selectedColor.Get();
    if (!swatch || !selected) {
        return;
    }
    selected->SetColor(swatch->GetColor());
    // The slider decides the opacity, replacing whatever alpha came with the tapped swatch's
    // colour.
    selected->SetColorAlpha(Alpha());
    Report();
}

void ColorPaletteFacade::OnAlphaChanged(float)
{
    if (auto* selected = _selectedColor.Get()) {
        selected->SetColorAlpha(Alpha());
        Report();
    }
}

float ColorPaletteFacade::Alpha() const
{
    const auto* slider = _alphaSlider.Get();
    // A slider with no range would divide by zero: it leaves the colour opaque.
    return slider && slider->MaxValue() > 0 ? slider->Value() / slider->MaxValue() : 1.0f;
}

void ColorPaletteFacade::Report() const
{
    const auto* selected = _selectedColor.Get();
    if (OnColorChanged && selected) {
        OnColorChanged(selected->GetColor());
    }
}

} // namespace PVA::GUI
