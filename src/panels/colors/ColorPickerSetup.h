#pragma once

#include <vector>

namespace engine {
class SceneObject;
} // namespace engine

namespace PVA::GUI {

class UiLabel;

// What the colour picker shows in its header.
enum class ColorHeaderMode { Hide, ShowColor, ShowColorCode, ShowAll };

// The colour picker's authored set-up: which of its parts show, and the groups of objects each
// flag shows or hides together.
struct ColorPickerSetup {
    bool ShowRgb = false;
    bool ShowHsv = true;
    bool ShowAlpha = true;
    bool ShowColorBox = true;
    bool ShowColorSliderToggle = true;
    bool RegenerateOnOpen = true;
    ColorHeaderMode ShowHeader = ColorHeaderMode::ShowAll;

    std::vector<engine::SceneObject*> RgbSliders;
    std::vector<engine::SceneObject*> HsvSliders;
    std::vector<engine::SceneObject*> ColorToggleElement;
    std::vector<engine::SceneObject*> AlphaSliders;
    std::vector<engine::SceneObject*> ColorHeader;
    std::vector<engine::SceneObject*> ColorCode;
    std::vector<engine::SceneObject*> ColorPreview;
    std::vector<engine::SceneObject*> ColorBox;
    UiLabel* SliderToggleButtonText = nullptr;
};

} // namespace PVA::GUI
