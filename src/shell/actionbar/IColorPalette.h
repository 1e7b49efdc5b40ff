#pragma once

#include "engine/scene/Color.h"

#include <functional>

namespace engine {
class SceneObject;
} // namespace engine

namespace PVA::GUI {

// A colour palette panel: the colour chosen on it is reported through OnColorChanged.
class IColorPalette {
public:
    virtual ~IColorPalette() = default;
    // Wires the panel's swatches and slider.
    virtual void Start() = 0;
    virtual void SetColor(engine::Color color) = 0;
    virtual engine::SceneObject* GetPanel() const = 0;

    std::function<void(engine::Color)> OnColorChanged;
};

} // namespace PVA::GUI
