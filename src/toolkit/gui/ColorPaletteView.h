#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/scene/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <functional>

namespace engine {
class Image;
} // namespace engine

namespace PVA::GUI {

class Button;

// A colour swatch: its first child image shows the colour, a click of its button reports the swatch.
class ColorPaletteView : public engine::Component {
public:
    ColorPaletteView() = default;
    ColorPaletteView(const ColorPaletteView& other) : engine::Component(other), OnColorClicked(other.OnColorClicked) {}
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<ColorPaletteView>(*this); }
    void Awake() override;

    engine::Color GetColor() const;
    void SetColor(engine::Color color);
    void SetColorAlpha(float a);

    std::function<void(ColorPaletteView*)> OnColorClicked;

private:
    engine::Handle<Button> _button;
    engine::Handle<engine::Image> _colorPalette;
    engine::Subscription _click;
};

} // namespace PVA::GUI
