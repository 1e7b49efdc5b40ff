#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/scene/Color.h"
#include "panels/framework/DynamicUiPanel.h"
#include "panels/framework/PanelStrip.h"
#include "panels/images/ControlPicture.h"

#include <functional>
#include <vector>

namespace engine {
class Scene;
class SceneObject;
class SvgImage;
} // namespace engine

namespace PVA::GUI {

class Button;
class ImageColorPaletteItemView;
class PanelItemGroup;
class UiLabel;

// The control's picture once for each of the theme's tints, after a reset tab. A control whose
// picture has no tint to set is told so instead.
class ImageColorPaletteView final : public DynamicUiPanel {
public:
    static constexpr const char* TemplateKey = "DynamicUiPanel.ImageTint";
    static constexpr const char* NoTintText = "This picture has no tint to set.";
    static DynamicUiPanel& Build(engine::Scene& scene, engine::SceneObject& parent);

    std::unique_ptr<engine::Component> Clone() const override { return nullptr; }
    void Awake() override { Wake(); }

    void EnablePanel(engine::Color color, const ControlPicture& picture);
    // The panel with the message in place of the tints.
    void EnableWithoutTint();
    void SelectColor(engine::Color color);
    void SelectSprite(const ControlPicture& picture);
    void ResetColorPaletteState();
    void SubscribeToColorSelected(std::function<void(engine::Color)> callback) { onColorSelected_ = std::move(callback); }
    void SubscribeToReset(std::function<void()> callback);
    void DisablePanel() override;
    void RedrawOnOrientationChanged() override { UpdateLayout(); }

    const std::vector<ImageColorPaletteItemView*>& Items() const { return colorItems_; }
    Button& ResetTab() const { return *resetTab_; }
    bool ShowsNoTint() const;

private:
    void Wake();
    void UpdatePanel();
    void GenerateColorPalette();
    void UpdateLayout();

    PanelStrip strip_;
    PanelItemGroup* paletteGroup_ = nullptr;
    Button* resetTab_ = nullptr;
    engine::SvgImage* resetTabIcon_ = nullptr;
    UiLabel* noTint_ = nullptr;
    std::function<void(engine::Color)> onColorSelected_;
    std::vector<ImageColorPaletteItemView*> colorItems_;
    engine::Subscription reset_;
    bool isAwaked_ = false;
};

} // namespace PVA::GUI
