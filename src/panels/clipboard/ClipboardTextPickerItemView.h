#pragma once

#include "engine/scene/Color.h"
#include "engine/scene/Handle.h"
#include "engine/scene/RectOffset.h"
#include "panels/framework/PanelItemViewBase.h"

#include <cstdint>
#include <string>

namespace engine {
class Image;
class Scene;
class SceneObject;
} // namespace engine

namespace PVA::GUI {

class UiLabel;

// One text of the clipboard history as a tile: the text pickers', the colour-code strip's, and
// the keystroke and open-on-PC panels' tiles, each with the look of its panel.
class ClipboardTextPickerItemView final : public PanelItemViewBase {
public:
    struct Look {
        engine::Color Foreground;
        engine::Color Selected;
        engine::RectOffset ForegroundMargin;
        engine::RectOffset LabelMargin;
        std::int32_t FontSize = 14;
        engine::Color LabelColor;
    };
    // The looks the theme gives the three kinds of panel.
    static Look ClipboardTextLook();
    static Look KeystrokeLook();
    static Look OpenOnPcLook();

    static ClipboardTextPickerItemView& Build(engine::Scene& scene, engine::SceneObject& parent);
    std::unique_ptr<engine::Component> Clone() const override { return nullptr; }

    void SetLook(const Look& look);
    void SetModel(const std::string& text);
    const std::string& Model() const { return _model; }
    void UpdateState(InteractableComponentStateType state) override;

    engine::Handle<engine::Image> _selectedBackground;
    engine::Handle<engine::Image> _selectedForeground;
    UiLabel* _label = nullptr;

private:
    std::string _model;
    Look look_;
};

} // namespace PVA::GUI
