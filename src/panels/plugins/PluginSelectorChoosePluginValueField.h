#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/scene/Component.h"
#include "model/enums/InteractableComponentStateType.h"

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
class UiInputField;

// The value row of the plugin selector: the value's field with its info, play/stop and reset
// buttons. The field shows rich text, so an array's elements can be coloured.
class PluginSelectorChoosePluginValueField final : public engine::Component {
public:
    using Callback = std::function<void()>;
    using TextCallback = std::function<void(const std::string&)>;

    static PluginSelectorChoosePluginValueField& Build(engine::Scene& scene, engine::SceneObject& parent);
    std::unique_ptr<engine::Component> Clone() const override { return nullptr; }

    void SetFieldState(InteractableComponentStateType state);
    InteractableComponentStateType FieldState() const { return fieldState_; }
    void SetPlayButtonState(InteractableComponentStateType state);
    InteractableComponentStateType PlayButtonState() const { return playState_; }
    void SetPlayStopRunning(bool running);
    bool PlayStopShowsRunning() const { return running_; }
    void ShowPlayStop(bool shown);
    bool PlayStopShown() const;

    void SubscribeToOnEndEdit(TextCallback callback);
    void SubscribeToSubmit(TextCallback callback);
    void ClearSubscribersInputValueChanged() { endEdit_.Dispose(); }
    void ClearSubscribersSubmit() { submit_.Dispose(); }
    void SubscribeToPlayStopClick(Callback callback);
    void ClearSubscribersPlayStopClick() { playStop_.Dispose(); }
    void SubscribeToResetClick(Callback callback);
    void ClearSubscribersResetClick() { reset_.Dispose(); }
    void SubscribeToInfoClick(Callback callback);

    void SetLabelText(const std::string& text);
    void SetLabelTextWithoutNotify(const std::string& text);
    std::string Text() const;
    // The field's text as typed by the user (tests and the soft keyboard go through it).
    UiInputField& Input() const { return *input_; }
    Button& PlayStopButton() const { return *playStopButton_; }
    Button& ResetButton() const { return *resetButton_; }
    Button& InfoButton() const { return *infoButton_; }

    void Layout(float height, float y);

private:
    engine::Image* field_ = nullptr;
    UiInputField* input_ = nullptr;
    Button* infoButton_ = nullptr;
    engine::SvgImage* infoIcon_ = nullptr;
    Button* playStopButton_ = nullptr;
    engine::SvgImage* playStopIcon_ = nullptr;
    Button* resetButton_ = nullptr;
    engine::SvgImage* resetIcon_ = nullptr;
    InteractableComponentStateType fieldState_ = InteractableComponentStateType::Enabled;
    InteractableComponentStateType playState_ = InteractableComponentStateType::Enabled;
    bool running_ = false;
    engine::Subscription endEdit_;
    engine::Subscription submit_;
    engine::Subscription playStop_;
    engine::Subscription reset_;
    engine::Subscription info_;
};

} // namespace PVA::GUI
