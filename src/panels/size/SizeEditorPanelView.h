/*
 * Declares a panel that displays text handed to it and reports presses through callbacks, leaving
 * the meaning and limits of the value to its user. Build must have filled the part pointers before
 * the other members are used. The mode, text and hint key outlast DisablePanel, while the
 * callbacks do not.
 */
#pragma once

#include "engine/reactive/Disposable.h"
#include "model/enums/AttributeType.h"
#include "model/enums/PropertyType.h"
#include "panels/framework/DynamicUiPanel.h"
#include "panels/framework/PanelStepper.h"

#include <functional>
#include <string>

namespace engine {
class Scene;
class SceneObject;
class SvgImage;
} // namespace engine

namespace PVA::GUI {

class Button;
class UiLabel;

// A whole number between a minus and a plus button (hold to repeat), with an auto-fit tab and a
// reset tab: the size panel, also the cell-density editor.
class SizeEditorPanelView final : public DynamicUiPanel {
public:
    static constexpr const char* TemplateKey = "DynamicUiPanel.SizeEditor";
    static DynamicUiPanel& Build(engine::Scene& scene, engine::SceneObject& parent);
    // The info trigger's key for the property and attribute.
    static std::string HintTriggerKey(Core::Models::PropertyType property, Core::Models::AttributeType attribute);

    // Offers no copy: callers get null, and a panel has to be made through Build.
    std::unique_ptr<engine::Component> Clone() const override { return nullptr; }
    void Awake() override { Wake(); }

    void EnablePanel(Core::Models::PropertyType property, Core::Models::AttributeType attribute, SizePanelMode mode);
    void SetSizeValue(const std::string& text);
    void SubscribeToIncrementAction(std::function<void()> action);
    void SubscribeToDecrementAction(std::function<void()> action);
    void SubscribeToAutoFitAction(std::function<void()> action);
    void SubscribeToResetAction(std::function<void()> action);
    void SetAutoFitButtonState(bool enabled);
    void DisablePanel() override;
    // Repeats the layout alone; the text stays as cached, so a user whose text depends on
    // orientation must set it again.
    void RedrawOnOrientationChanged() override { UpdateLayout(); }

    // Returns the cached string, not what the label holds.
    const std::string& ValueText() const { return cachedValueText_; }
    const std::string& HintKey() const { return hintKey_; }
    // Reads the tab's Interactable flag, which SetAutoFitButtonState keeps in step with the icon
    // and caption.
    bool AutoFitShown() const;
    PanelStepper& Stepper() { return stepper_; }
    // Dereferences without a check, so it is valid just after Build.
    Button& AutoFitTab() const { return *autoFitTab_; }
    Button& ResetTab() const { return *resetTab_; }

private:
    void Wake();
    void UpdateLayout();

    // This pointer and the part pointers below refer to scene parts made in Build and are null
    // before it.
    engine::SceneObject* content_ = nullptr;
    PanelStepper stepper_;
    UiLabel* valueLabel_ = nullptr;
    Button* autoFitTab_ = nullptr;
    Button* resetTab_ = nullptr;
    engine::SvgImage* autoFitIcon_ = nullptr;
    engine::SvgImage* resetIcon_ = nullptr;
    UiLabel* autoFitLabel_ = nullptr;
    UiLabel* resetLabel_ = nullptr;
    SizePanelMode mode_ = SizePanelMode::Default;
    std::string cachedValueText_;
    std::string hintKey_;
    // Kept as a pair because the stepper is subscribed with both at once.
    std::function<void()> increment_, decrement_;
    engine::Subscription autoFitClick_, resetClick_;
    // Set by the first Wake and not cleared by DisablePanel, so re-enabling does not repeat the
    // base wake-up.
    bool isAwaked_ = false;
};

} // namespace PVA::GUI
