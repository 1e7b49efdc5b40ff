#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/scene/Color.h"
#include "model/enums/InteractableComponentStateType.h"
#include "panels/plugins/PluginSelectorLabelRow.h"
#include "toolkit/theme/ThemeAssets.h"

#include <functional>
#include <string>

namespace engine {
class Image;
class Scene;
class SceneObject;
class SvgImage;
} // namespace engine

namespace PVA::GUI {

class Button;

// A button row of the plugin selector: a background with an icon and a label, a press ripple,
// hung from its parent's top left. Each setter changes one thing; the caller lays it out.
class PluginSelectorButtonView final : public PluginSelectorLabelRow {
public:
    static PluginSelectorButtonView& Build(engine::Scene& scene, engine::SceneObject& parent, const char* name);
    std::unique_ptr<engine::Component> Clone() const override { return nullptr; }

    // A disabled button takes no tap.
    void SetState(InteractableComponentStateType state);
    InteractableComponentStateType State() const { return _state; }
    void SetWidth(float width);
    void SetColor(engine::Color color);
    void SetLeftMargin(float margin);
    // No sprite hides the icon.
    void SetIcon(const ThemeSprite& icon);
    void SetIconMargin(float margin);
    void SetIconSize(float size);
    void SetIconColor(engine::Color color);
    void SetCornerMultiplier(float multiplier);
    // Replaces the last subscriber.
    void SubscribeToClick(std::function<void()> callback);

    // The row's top, down from its parent's top, and its height.
    float YPos() const;
    float Height() const;

private:
    engine::Image* _background = nullptr;
    Button* _button = nullptr;
    engine::SvgImage* _icon = nullptr;
    InteractableComponentStateType _state = InteractableComponentStateType::Enabled;
    engine::Subscription _click;
};

} // namespace PVA::GUI
