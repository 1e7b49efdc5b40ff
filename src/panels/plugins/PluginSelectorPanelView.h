#pragma once

#include "engine/scene/Handle.h"
#include "engine/scene/RectOffset.h"
#include "engine/scene/Vector2.h"
#include "model/enums/InteractableComponentStateType.h"
#include "panels/framework/DynamicUiPanel.h"
#include "panels/framework/ICheckForVirtualKeyboard.h"
#include "panels/plugins/IInputMarshaller.h"
#include "panels/plugins/PluginSelectorMode.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace engine {
class Scene;
class SceneObject;
} // namespace engine

namespace PVA::Core::Models {
class ControlModel;
class IAttribute;
} // namespace PVA::Core::Models

namespace PVA::Core::Services {
class ControlPropertyMacrotypeData;
} // namespace PVA::Core::Services

namespace PVA::Network {
class GatewayParamItemWrapper;
class NetworkPluginModel;
class NetworkPluginParamsModel;
} // namespace PVA::Network

namespace PVA::GUI {

class FadeTransitionAnimation;
class PluginSelectorChoosePluginFieldView;
class PluginSelectorChoosePluginValueField;

// The plugin selector panel: the linked plugin, its parameter and the value sent through the
// link, each in a row with an info button; play/stop switches the link, reset drops it. A view
// only: PluginSelectorController drives it. Main thread only.
class PluginSelectorPanelView : public DynamicUiPanel, public ICheckForVirtualKeyboard {
public:
    static constexpr const char* TemplateKey = "DynamicUiPanel.PluginSelector";
    using Callback = std::function<void()>;

    static DynamicUiPanel& Build(engine::Scene& scene, engine::SceneObject& parent);
    std::unique_ptr<engine::Component> Clone() const override { return nullptr; }
    void Awake() override { Wake(); }

    static constexpr float FadeSeconds = 0.4F;

    // As the attribute editor's panel: shown where the editor puts its panels, above the keyboard.
    void EnablePanel();
    // For a host that embeds the panel: Selected fades it in (once), any other state fades it out,
    // at once with `instant`. The panel follows no keyboard and no turn of the screen.
    void UpdateState(InteractableComponentStateType state, bool instant);
    // The anchored position, not kept inside the screen.
    void ResetPosition();
    void SetStaticPosition(engine::Vector2 position);
    void UpdatePanel();
    void SetSize(float height);
    void SetContentPadding(const engine::RectOffset& padding);
    // A host that embeds the panel keeps its own height and padding through every relayout.
    void UseCustomLayout(float height, const engine::RectOffset& padding);
    void InitInputSupscriprionTarget(const std::shared_ptr<Core::Models::ControlModel>& control);
    void UpdateLayout(std::shared_ptr<Network::NetworkPluginModel> plugin, std::shared_ptr<Network::NetworkPluginParamsModel> param,
                      std::shared_ptr<Network::GatewayParamItemWrapper> gateway, PluginSelectorMode mode,
                      std::shared_ptr<Core::Models::ControlModel> control, std::shared_ptr<Core::Models::IAttribute> attribute);
    void UpdateFields();
    void UpdateChooseFields();
    void UpdateState();
    // The displayed value in device form.
    std::string GetValue() const;
    void UpdatePluginParamValueText(const std::string& text);
    void ResetPluginParamValueText();

    void SubscribeToPluginFieldClick(Callback callback);
    void SubscribeToPluginParamFieldClick(Callback callback);
    void SubscribeToPluginInfoClick(Callback callback);
    void SubscribeToPluginParamInfoClick(Callback callback);
    void SubscribeToPlayStopClick(Callback callback);
    void SubscribeToResetClick(Callback callback);
    void UnsubscribeResetClick();
    // A typed value, checked against the catalogue first; refused values show a toast.
    void SubscribeToPluginValueInput(std::function<void(const std::string&)> onValueChanged);
    bool IsGatewayRunning() const;

    // The value as the catalogue allows it; with showMsgOnError a refusal shows a toast.
    std::optional<std::string> ValidateValue(const std::optional<Core::Services::ControlPropertyMacrotypeData>& macrotypeData,
                                             const std::string& value, bool showMsgOnError) const;

    PluginSelectorChoosePluginFieldView& PluginField() const { return *choosePluginField_; }
    PluginSelectorChoosePluginFieldView& ParameterField() const { return *chooseParameterField_; }
    PluginSelectorChoosePluginValueField& ValueField() const { return *choosePluginValueField_; }
    IInputMarshaller* InputMarshaller() const { return currentInputMarshaller_.get(); }

private:
    void Wake();

    engine::SceneObject* contentRect_ = nullptr;
    PluginSelectorChoosePluginFieldView* choosePluginField_ = nullptr;
    PluginSelectorChoosePluginFieldView* chooseParameterField_ = nullptr;
    PluginSelectorChoosePluginValueField* choosePluginValueField_ = nullptr;
    std::shared_ptr<Core::Models::ControlModel> control_;
    std::shared_ptr<Core::Models::IAttribute> attribute_;
    std::shared_ptr<Network::NetworkPluginModel> pluginModel_;
    std::shared_ptr<Network::NetworkPluginParamsModel> pluginParamModel_;
    std::shared_ptr<Network::GatewayParamItemWrapper> gatewayModel_;
    bool isAwaked_ = false;
    engine::Handle<FadeTransitionAnimation> fade_;
    std::optional<std::pair<float, engine::RectOffset>> customLayout_;
    std::unique_ptr<IInputMarshaller> currentInputMarshaller_;
};

} // namespace PVA::GUI
