#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "menus/dropdowns/IClipboardTextPicker.h"
#include "shell/MenuLayerViewParts.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Image;
class Scene;
class SceneObject;
} // namespace engine

namespace PVA::GUI {

class Button;
class ITweenRemoteControl;
class UiInputField;
class UiLabel;
class WidgetInfoEditorMenuUiSettings;

// The description sheet: a title, an accept icon, a multi-line field and under it the strip of
// clipboard texts, the screen's width, hung from the top margin over a screen blocker.
class WidgetInfoEditorMenuView final : public engine::Component {
public:
    static WidgetInfoEditorMenuView& Build(engine::Scene& scene, engine::SceneObject& guiLayer, const WidgetInfoEditorMenuUiSettings& settings,
                                           float actionBarHeight);
    std::unique_ptr<engine::Component> Clone() const override { return nullptr; }

    MenuLayerViewParts Parts() const;
    // The room under the field the clipboard strip fills, and the strip the app puts there.
    engine::SceneObject& ClipboardTextRoom() const { return *clipboardTextRoom_.Get(); }
    void SetClipboardTextPicker(std::unique_ptr<IClipboardTextPicker> picker) { _clipboardTextView = std::move(picker); }
    void UpdateLayout();
    // Fills the field without telling `onInfoTextChanged`, which hears every later change with
    // the text before it; opens the clipboard strip on `clipboardText`.
    void SetModel(const std::string& infoText, std::function<void(const std::string& text, const std::string& previous)> onInfoTextChanged,
                  std::function<void()> onAcceptClick, IClipboardTextPicker::ClipboardTexts clipboardText);
    // A clipboard text goes on the end of the field's text, as one change.
    void OnValueSelected(const std::string& clipboardText);
    void Close();
    // With `tween` the height is reached in 0.2 s, replacing a running height tween.
    void SetHeight(float height, bool tween);
    // The extra height the field's lines ask for.
    float CalculateAdditionalPanelHeight() const;

    UiInputField* Info() const { return _info.Get(); }
    Button* Accept() const { return _accept.Get(); }

private:
    void TweenHeight(float height);
    void KillHeightTween();

    const WidgetInfoEditorMenuUiSettings* settings_ = nullptr;
    float actionBarHeight_ = 0;
    engine::ObjectHandle _dropdownRect;
    engine::Handle<engine::Image> _backgroundImage;
    engine::Handle<Button> _screenBlocker;
    engine::Handle<engine::Image> blockerImage_;
    engine::ObjectHandle _contentRect;
    engine::Handle<UiLabel> _title;
    engine::ObjectHandle _infoInputRect;
    engine::Handle<UiInputField> _info;
    engine::Handle<Button> _accept;
    engine::ObjectHandle clipboardTextRoom_;
    std::unique_ptr<IClipboardTextPicker> _clipboardTextView;
    std::shared_ptr<ITweenRemoteControl> _sizeTween;
    engine::Subscription changed_;
    engine::Subscription accepted_;
};

} // namespace PVA::GUI
