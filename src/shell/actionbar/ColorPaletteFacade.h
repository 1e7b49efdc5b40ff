#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "shell/actionbar/IColorPalette.h"

#include <memory>
#include <vector>

namespace PVA::GUI {

class ColorPaletteView;
class Slider;

// A palette panel: a tapped swatch's colour goes into the selected swatch, at the opacity the
// alpha slider shows (its value over its maximum), and the selected swatch's colour is reported.
class ColorPaletteFacade final : public engine::Component, public IColorPalette {
public:
    std::unique_ptr<engine::Component> Clone() const override { return nullptr; }
    // Collects every swatch among the children.
    void Awake() override;
    void Start() override;

    void SetColor(engine::Color color) override;
    // Moves the slider to a x its maximum, which counts as the slider's own change.
    void SetAlpha(float a);
    engine::SceneObject* GetPanel() const override { return _panel.Get(); }

    engine::ObjectHandle _panel;
    engine::Handle<Slider> _alphaSlider;
    engine::Handle<ColorPaletteView> _selectedColor;

private:
    void OnSwatchClicked(ColorPaletteView* swatch);
    void OnAlphaChanged(float value);
    float Alpha() const;
    void Report() const;

    std::vector<engine::Handle<ColorPaletteView>> _colorPalettes;
    engine::Subscription _alphaChanged;
};

} // namespace PVA::GUI
