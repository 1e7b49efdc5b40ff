#pragma once

#include "engine/reactive/Disposable.h"
#include "panels/clipboard/ClipboardTextStrip.h"
#include "panels/framework/DynamicUiPanel.h"
#include "panels/framework/ICheckForVirtualKeyboard.h"
#include "panels/keys/PanelEntryParts.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Scene;
class SceneObject;
} // namespace engine

namespace PVA::GUI {

// A text the computer types: a multi-line field, a clear and an accept button, and the clipboard
// history's texts to insert at the caret. While the soft keyboard is up the panel shrinks so the
// field stays in view above it.
class KeystrokePanelView : public DynamicUiPanel, public ICheckForVirtualKeyboard {
public:
    using ClipboardTexts = std::function<std::vector<std::string>()>;
    static constexpr const char* TemplateKey = "DynamicUiPanel.KeystrokeEditor";
    // The share of the free height above the keyboard a panel may take before it shrinks, and
    // the divisor it shrinks by.
    static constexpr float ShrinkThreshold = 0.5f;
    static constexpr float ShrinkDivisor = 1.55f;
    static DynamicUiPanel& Build(engine::Scene& scene, engine::SceneObject& parent);

    std::unique_ptr<engine::Component> Clone() const override { return nullptr; }
    void Awake() override { Wake(); }

    void EnablePanel(std::function<void(const std::string&)> onValueSelected, ClipboardTexts clipboardText);
    void SetInputText(const std::string& text);
    void UpdateLayoutState(InteractableComponentStateType state) { entry_.UpdateLayoutState(state); }
    void SubscribeToSubmit(std::function<void()> action);
    void SubscribeToInput(std::function<void(const std::string&)> callback);
    void SubscribeToClear(std::function<void()> action);
    void ClearAllItems() { strip_.ClearAllItems(); }
    void DisablePanel() override;
    void RedrawOnOrientationChanged() override { UpdateLayout(); }
    // After the base has lifted the panel: shrinks it while the keyboard is up, restores it after.
    void SetSize(float keyboardHeight, bool visible);

    PanelEntryParts& Entry() { return entry_; }
    ClipboardTextStrip& Strip() { return strip_; }

protected:
    void Wake();
    virtual void UpdateLayout();
    virtual bool ShrinksWithKeyboard() const { return true; }
    // Builds the view's parts into a new panel of the view class.
    static void Dress(engine::Scene& scene, KeystrokePanelView& view, bool multiLine);

    PanelEntryParts entry_;
    ClipboardTextStrip strip_;
    engine::SceneObject* stripArea_ = nullptr;
    float cashedHeight_ = 0;
    int cashedCaret_ = 0;
    engine::Subscription submit_, input_, clear_, keyboard_;
    bool isAwaked_ = false;
};

} // namespace PVA::GUI
