#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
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
class UiInputField;
class UiLabel;
class WidgetInfoEditorMenuUiSettings;

// The description sheet: a title, an accept icon and a multi-line field, the screen's width,
// hung from the top margin over a screen blocker.
class WidgetInfoEditorMenuView final : public engine::Component {
public:
    static WidgetInfoEditorMenuView& Build(engine::Scene& scene, engine::SceneObject& guiLayer, const WidgetInfoEditorMenuUiSettings& settings);
    std::unique_ptr<engine::Component> Clone() const override { return nullptr; }

    MenuLayerViewParts Parts() const;
    void UpdateLayout();
    // Fills the field without telling `onInfoTextChanged`, which hears every later change with
    // the text before it.
    void SetModel(const std::string& infoText, std::function<void(const std::string& text, const std::string& previous)> onInfoTextChanged,
                  std::function<void()> onAcceptClick);
    void Close();
    void SetHeight(float height);
    // The extra height the field's lines ask for.
    float CalculateAdditionalPanelHeight() const;

    UiInputField* Info() const { return _info.Get(); }
    Button* Accept() const { return _accept.Get(); }

private:
    const WidgetInfoEditorMenuUiSettings* settings_ = nullptr;
    engine::ObjectHandle _dropdownRect;
    engine::Handle<engine::Image> _backgroundImage;
    engine::Handle<Button> _screenBlocker;
    engine::Handle<engine::Image> blockerImage_;
    engine::ObjectHandle _contentRect;
    engine::Handle<UiLabel> _title;
    engine::ObjectHandle _infoInputRect;
    engine::Handle<UiInputField> _info;
    engine::Handle<Button> _accept;
    engine::Subscription changed_;
    engine::Subscription accepted_;
};

} // namespace PVA::GUI
