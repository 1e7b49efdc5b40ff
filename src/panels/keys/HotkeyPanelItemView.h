#pragma once

#include "engine/scene/Handle.h"
#include "panels/framework/PanelItemViewBase.h"

#include <string>

namespace engine {
class Image;
class Scene;
class SceneObject;
} // namespace engine

namespace PVA::GUI {

class UiLabel;

// A key a phone keyboard lacks, as a button of the hotkey panel: a tap enters its key name.
class HotkeyPanelItemView final : public PanelItemViewBase {
public:
    static HotkeyPanelItemView& Build(engine::Scene& scene, engine::SceneObject& parent, const std::string& keyCode);
    std::unique_ptr<engine::Component> Clone() const override { return nullptr; }

    const std::string& KeyCode() const { return _keyCode; }
    void Layout(float fontSize);

    engine::Handle<engine::Image> _background;
    UiLabel* _label = nullptr;

private:
    std::string _keyCode;
};

} // namespace PVA::GUI
