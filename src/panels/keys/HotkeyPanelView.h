#pragma once

#include "engine/reactive/Disposable.h"
#include "panels/framework/DynamicUiPanel.h"
#include "panels/framework/ICheckForVirtualKeyboard.h"
#include "panels/framework/PanelStrip.h"
#include "panels/keys/PanelEntryParts.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Scene;
class SceneObject;
} // namespace engine

namespace PVA::GUI {

class HotkeyPanelItemView;
class PanelItemGroup;

// A key combination entered one key at a time: a line that shows it, a row of keys a phone
// keyboard lacks, a clear and an accept button. Each typed character is one input.
class HotkeyPanelView final : public DynamicUiPanel, public ICheckForVirtualKeyboard {
public:
    static constexpr const char* TemplateKey = "DynamicUiPanel.HotkeyEditor";
    // The keys of the row, each a name of the key list.
    static const std::vector<std::string>& KeyButtons();
    static DynamicUiPanel& Build(engine::Scene& scene, engine::SceneObject& parent);

    std::unique_ptr<engine::Component> Clone() const override { return nullptr; }
    void Awake() override { Wake(); }

    void EnablePanel();
    void SetInputText(const std::string& text);
    void UpdateLayoutState(InteractableComponentStateType state) { entry_.UpdateLayoutState(state); }
    void SubscribeToSubmit(std::function<void()> action);
    void SubscribeToInput(std::function<void(const std::string&)> callback) { onInput_ = std::move(callback); }
    void SubscribeToClear(std::function<void()> callback) { onClearInput_ = std::move(callback); }
    void SubscribeToRemoveLast(std::function<void()> callback) { onRemoveTokenPress_ = std::move(callback); }
    void UnsubscribeFromInput() { onInput_ = nullptr; }
    void Unsubscribe();
    void ClearInputEvents() { textChanged_.Dispose(); }
    void SubscribeToInputInternal();
    // The line's text changed from `before` to `now` by the user.
    void OnTextChanged(const std::string& before, const std::string& now);
    void DisablePanel() override;
    void RedrawOnOrientationChanged() override { UpdateLayout(); }

    PanelEntryParts& Entry() { return entry_; }
    const std::vector<HotkeyPanelItemView*>& Keys() const { return keys_; }
    bool IsFollowingInput() const { return !textChanged_.IsDisposed(); }

private:
    void Wake();
    void UpdateLayout();

    PanelEntryParts entry_;
    PanelStrip strip_;
    PanelItemGroup* itemGroup_ = nullptr;
    std::vector<HotkeyPanelItemView*> keys_;
    std::function<void(const std::string&)> onInput_;
    std::function<void()> onClearInput_;
    std::function<void()> onRemoveTokenPress_;
    engine::Subscription textChanged_, beginEdit_, clear_, submit_;
    bool isAwaked_ = false;
};

} // namespace PVA::GUI
