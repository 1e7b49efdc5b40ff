#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <memory>
#include <string>

namespace PVA::Core::Models {
class ControlModel;
class IControlModelPreset;
} // namespace PVA::Core::Models

namespace PVA::GUI {

class Button;
class ControlPresetView;
class EntityFacade;
class UiLabel;

// One item of the presets list: a preset's preview, its name, the tap and the drag out of the list
// that ask for a control made from it, and the long press that opens an editable preset's menu.
// The same item shows a hidden control of the edited widget, whose tap shows it again.
class ControlPresetFacade final : public engine::Component {
public:
    using Preset = std::shared_ptr<Core::Models::IControlModelPreset>;

    // A copy of the authored parts only: a fresh item has no preview nor listener.
    std::unique_ptr<engine::Component> Clone() const override;
    void RemapReferences(const engine::CloneMap& map) override;

    void Initialize(engine::SceneObject& parent, Preset preset, std::shared_ptr<EntityFacade> facade);
    // The hidden control's preview; `control` is the preview's own copy.
    void Initialize(engine::SceneObject& parent, std::shared_ptr<Core::Models::ControlModel> control, std::shared_ptr<EntityFacade> facade);
    // Ends the preview and the tap, and destroys the item's object.
    void Dispose();
    const Preset& Model() const { return model_; }
    const std::shared_ptr<Core::Models::ControlModel>& ControlModel() const { return controlModel_; }
    const std::shared_ptr<EntityFacade>& PreviewFacade() const { return facade_; }

    std::function<void(const Preset&)> OnClick;
    std::function<void(const Preset&)> OnDragOut;
    std::function<void(ControlPresetFacade&)> OnHiddenClick;
    engine::ObjectHandle ControlBase;
    engine::Handle<UiLabel> Label;
    // Shown only on an item that may be edited.
    engine::ObjectHandle EditIcon;
    engine::Handle<Button> ClickButton;
    engine::Handle<ControlPresetView> PresetView;

private:
    void Wire(engine::SceneObject& parent, const std::string& name, bool editable);
    void OnClickHandler();
    void OnPressHandler() const;

    Preset model_;
    std::shared_ptr<Core::Models::ControlModel> controlModel_;
    std::shared_ptr<EntityFacade> facade_;
    engine::Subscription click_;
};

} // namespace PVA::GUI
