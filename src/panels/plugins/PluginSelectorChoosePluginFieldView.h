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
class UiLabel;

// A plugin or parameter row of the plugin selector: the chosen name in a field, an info button
// and a folder button that opens the catalog.
class PluginSelectorChoosePluginFieldView final : public engine::Component {
public:
    using Callback = std::function<void()>;

    static PluginSelectorChoosePluginFieldView& Build(engine::Scene& scene, engine::SceneObject& parent, const char* name);
    std::unique_ptr<engine::Component> Clone() const override { return nullptr; }

    // The folder icon and the field's tap follow the state; a disabled field takes no tap.
    void SetFieldState(InteractableComponentStateType state);
    InteractableComponentStateType FieldState() const { return fieldState_; }
    // The info icon's state.
    void SetState(InteractableComponentStateType state);
    InteractableComponentStateType InfoState() const { return infoState_; }
    void SubscribeToInfoClick(Callback callback);
    void SubscribeToFolderClick(Callback callback);
    void SubscribeToSelectorFieldClick(Callback callback);
    void SetLabelText(const std::string& text);
    const std::string& LabelText() const;

    Button& FieldButton() const { return *fieldButton_; }
    Button& FolderButton() const { return *folderButton_; }
    Button& InfoButton() const { return *infoButton_; }

    void Layout(float height, float y);

private:
    engine::Image* field_ = nullptr;
    UiLabel* label_ = nullptr;
    Button* fieldButton_ = nullptr;
    Button* infoButton_ = nullptr;
    engine::SvgImage* infoIcon_ = nullptr;
    Button* folderButton_ = nullptr;
    engine::SvgImage* folderIcon_ = nullptr;
    InteractableComponentStateType fieldState_ = InteractableComponentStateType::Enabled;
    InteractableComponentStateType infoState_ = InteractableComponentStateType::Enabled;
    engine::Subscription info_;
    engine::Subscription folder_;
    engine::Subscription fieldClick_;
};

} // namespace PVA::GUI
