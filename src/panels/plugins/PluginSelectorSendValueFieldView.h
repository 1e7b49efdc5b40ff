#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/scene/RectOffset.h"
#include "model/enums/InteractableComponentStateType.h"
#include "panels/plugins/PluginSelectorLabelRow.h"

#include <functional>

namespace engine {
class Image;
class Scene;
class SceneObject;
} // namespace engine

namespace PVA::GUI {

class UiCheckbox;

// A checkbox row of the plugin selector: a label at the left of a background across the row, the
// checkbox in its panel at the right. Each setter changes one thing; the caller lays it out.
class PluginSelectorSendValueFieldView final : public PluginSelectorLabelRow {
public:
    using CheckboxCallback = std::function<void(InteractableComponentStateType)>;

    static PluginSelectorSendValueFieldView& Build(engine::Scene& scene, engine::SceneObject& parent, const char* name);
    std::unique_ptr<engine::Component> Clone() const override { return nullptr; }

    void SetHeight(float height);
    // The row's top, down from its parent's top.
    void SetYPos(float y);
    float YPos() const;
    float Height() const;
    void SetCheckboxSize(float size);
    // Shows the state without telling the subscriber.
    void SetCheckboxState(InteractableComponentStateType state);
    InteractableComponentStateType CheckboxState() const;
    // The background's left and right insets; its top and bottom stay at the row's.
    void SetBackgroundSideMargins(const engine::RectOffset& margin);
    // The state a tap on the checkbox gives it; replaces the last subscriber.
    void SubscribeToCheckbox(CheckboxCallback callback);

private:
    engine::Image* _background = nullptr;
    engine::SceneObject* _checkboxPanel = nullptr;
    UiCheckbox* _checkbox = nullptr;
    engine::Subscription _checked;
};

} // namespace PVA::GUI
