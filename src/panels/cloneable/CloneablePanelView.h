#pragma once

#include "engine/reactive/Disposable.h"
#include "model/enums/Orientation.h"
#include "panels/framework/DynamicUiPanel.h"
#include "panels/framework/PanelTileItemView.h"

#include <functional>
#include <memory>

namespace engine {
class Scene;
class SceneObject;
} // namespace engine

namespace PVA::Core::Models {
class ControlModel;
} // namespace PVA::Core::Models

namespace PVA::GUI {

class Button;
class ChoicePanelItemView;
class PanelItemGroup;

using CloneablePanelItemView = PanelModelTileItemView<Core::Models::Orientation>;

// Whether a control is one control or a template repeated for each item of plugin data (two
// radios), and the direction its container scrolls the copies in (two icon buttons, usable only
// while it is cloneable). The multiple radio is usable only inside a panel or a radio group.
class CloneablePanelView final : public DynamicUiPanel {
public:
    static constexpr const char* TemplateKey = "DynamicUiPanel.CloneableEditor";
    static DynamicUiPanel& Build(engine::Scene& scene, engine::SceneObject& parent);

    std::unique_ptr<engine::Component> Clone() const override { return nullptr; }
    void Awake() override { Wake(); }

    void EnablePanel(bool isCloneable, Core::Models::Orientation direction, std::shared_ptr<Core::Models::ControlModel> control);
    void InitializeState(bool isCloneable);
    void UpdateState(Core::Models::Orientation direction);
    void SubscribeToCloneableModeChange(std::function<void(bool)> callback) { onCloneableChanged_ = std::move(callback); }
    void SubscribeToOrientationChanged(std::function<void(Core::Models::Orientation)> callback) { onOrientationChanged_ = std::move(callback); }
    // A tap on the info icon.
    void SubscribeToInfoClick(std::function<void()> action);
    // The radios show the control's current value again.
    void UpdateCloneableRadioValue();
    void DisablePanel() override;
    void RedrawOnOrientationChanged() override { UpdateLayout(); }

    ChoicePanelItemView& MultipleRadio() const { return *multiple_; }
    ChoicePanelItemView& SingleRadio() const { return *single_; }
    CloneablePanelItemView& Direction(Core::Models::Orientation direction) const;
    engine::SceneObject& Info() const { return *info_; }

private:
    void Wake();
    void UpdateLayout();

    engine::SceneObject* content_ = nullptr;
    engine::SceneObject* info_ = nullptr;
    ChoicePanelItemView* multiple_ = nullptr;
    ChoicePanelItemView* single_ = nullptr;
    CloneablePanelItemView* vertical_ = nullptr;
    CloneablePanelItemView* horizontal_ = nullptr;
    PanelItemGroup* radioGroup_ = nullptr;
    PanelItemGroup* scrollDirectionGroup_ = nullptr;
    std::shared_ptr<Core::Models::ControlModel> controlModel_;
    Core::Models::Orientation scrollDirection_ = Core::Models::Orientation::Vertical;
    InteractableComponentStateType singleState_ = InteractableComponentStateType::Enabled;
    InteractableComponentStateType multipleState_ = InteractableComponentStateType::Enabled;
    std::function<void(bool)> onCloneableChanged_;
    std::function<void(Core::Models::Orientation)> onOrientationChanged_;
    Button* infoButton_ = nullptr;
    engine::Subscription infoClick_;
    bool isAwaked_ = false;
};

} // namespace PVA::GUI
