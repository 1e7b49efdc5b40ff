#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/scene/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "shell/hints/ListableHintsController.h"

#include <memory>
#include <optional>
#include <vector>

namespace PVA::GUI {

class Button;
class ITweenRemoteControl;
class UiLabel;

// The card of a listable hint: the current line, its counter "{0}/{1}", buttons to step forward,
// back, on ("Next", "Done" on the last line) and to close, and the pulsing border on the element
// the line explains. A second press of the help button closes it; so does the help button's panel
// closing. Main thread only.
class ListableHintView final : public engine::Component {
public:
    ListableHintView() = default;
    // A copy has no tour and no subscribers.
    ListableHintView(const ListableHintView& other);
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<ListableHintView>(*this); }
    void RemapReferences(const engine::CloneMap& map) override;
    void Update() override;

    // Binds the four buttons.
    void Bind();
    void Show(const std::vector<Core::Services::ListableHintElementInfo>& lines, engine::SceneObject* targetPanel, engine::SceneObject* triggerButton);
    // While the card is open, flies it out of the trigger again to its place two frames later,
    // once the screen's layout has followed a turn of the device.
    void Redraw(engine::SceneObject* targetPanel, engine::SceneObject* triggerButton);
    void Next();
    void Right();
    void Left();
    void Close();
    void CloseImmediate();
    const ListableHintsController* Tour() const { return tour_ ? &*tour_ : nullptr; }

    engine::Handle<UiLabel> HintText;
    engine::Handle<UiLabel> Counter;
    engine::Handle<UiLabel> NextLabel;
    engine::Handle<Button> RightButton;
    engine::Handle<Button> LeftButton;
    engine::Handle<Button> NextButton;
    engine::Handle<Button> CloseButton;
    engine::Handle<UIBorder> Border;
    engine::Color BlueThemeColor{0, 162.0f / 255, 232.0f / 255, 1};
    static constexpr float PulseSeconds = 0.5f;
    static constexpr float PulseGrowth = 20;
    static constexpr float AnimationSeconds = 0.2f;
    static constexpr int RedrawDelayFrames = 2;

private:
    void UpdateTexts();
    void Pulse(bool grow);
    void StopPulse();
    void Animate(engine::SceneObject* fromButton, engine::SceneObject* targetPanel);
    void StopMove();
    void Drop();

    std::optional<ListableHintsController> tour_;
    engine::ObjectHandle fromButton_;
    std::shared_ptr<ITweenRemoteControl> pulse_;
    std::shared_ptr<ITweenRemoteControl> move_;
    std::shared_ptr<ITweenRemoteControl> grow_;
    engine::Subscription redraw_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::vector<engine::Subscription> clicks_;
};

} // namespace PVA::GUI
