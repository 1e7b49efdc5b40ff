#pragma once

#include "engine/scene/Color.h"
#include "panels/framework/DynamicUiPanel.h"
#include "panels/framework/PanelStrip.h"

#include <functional>
#include <optional>
#include <vector>

namespace engine {
class Scene;
class SceneObject;
} // namespace engine

namespace PVA::GUI {
class ColorPaletteItemView;
class PanelItemGroup;
} // namespace PVA::GUI

// Apart from the kit's swatch of the same name.
namespace PVA::GUI::Views {

using GUI::ColorPaletteItemView;
using GUI::PanelItemGroup;

// A strip of colour swatches, two rows scrolling sideways in portrait and two columns scrolling
// down in landscape. The instance made for the current palette shows the colours of the edited
// widget's icon, the other the theme's fixed list. The swatches live from EnablePanel to
// DisablePanel.
class ColorPaletteView final : public DynamicUiPanel {
public:
    static constexpr const char* TemplateKey = "DynamicUiPanel.ColorPalette";
    static constexpr const char* CurrentTemplateKey = "DynamicUiPanel.CurrentColorPalette";
    static DynamicUiPanel& Build(engine::Scene& scene, engine::SceneObject& parent);

    std::unique_ptr<engine::Component> Clone() const override { return nullptr; }
    void Awake() override { Wake(); }

    void EnablePanel();
    // Exactly the swatches of that colour, channel by channel, are ringed.
    void SelectColor(engine::Color color);
    void ResetColorPaletteState();
    std::optional<engine::Color> GetSelectedColor() const;
    void SubscribeToColorSelected(std::function<void(engine::Color)> callback) { onColorSelected_ = std::move(callback); }
    void DisablePanel() override;
    void RedrawOnOrientationChanged() override { UpdateLayout(); }

    const std::vector<ColorPaletteItemView*>& Items() const { return colorItems_; }

private:
    void Wake();
    void GenerateColorPalette();
    void UpdateLayout();

    PanelStrip strip_;
    PanelItemGroup* paletteGroup_ = nullptr;
    std::function<void(engine::Color)> onColorSelected_;
    std::vector<ColorPaletteItemView*> colorItems_;
    bool isAwaked_ = false;
};

} // namespace PVA::GUI::Views
