#pragma once

#include "UdpMessage.pb.h"
#include "engine/scene/Color.h"
#include "engine/reactive/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Signal.h"
#include "model/enums/InteractableComponentStateType.h"

#include <optional>
#include <string>

namespace engine {
class Image;
} // namespace engine

namespace PVA::GUI {

class Button;
class UiLabel;
class UiRadioButton;

// One discovered desktop in the Wi-Fi list: its name without the free mark, its address, and a
// radio button the row forwards taps to. Its parts are found by name on its own object, so pooled
// copies need no rewiring.
class NetworkConnectionHostView final : public engine::Component {
public:
    using ServerInfo = Pavox::Network::Proto::UdpMessage::ServerInfo;
    static constexpr const char* RowName = "Row";
    static constexpr const char* RadioName = "Row/Radio";
    static constexpr const char* NameLabelName = "Row/Name";
    static constexpr const char* AddressLabelName = "Row/Address";
    static constexpr const char* FadeName = "Row/Fade";

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<NetworkConnectionHostView>(); }

    // The name without a trailing "#<digit>" mark.
    static std::string TextWithoutHostNumber(const std::string& name);

    void SetModel(const ServerInfo& host);
    const std::optional<ServerInfo>& Model() const { return model_; }
    void SetState(InteractableComponentStateType state);

    // The radio: Selected notifies its listeners unless set silently; it selects itself on a tap
    // only from Enabled.
    InteractableComponentStateType Radio() const { return radio_; }
    void SetRadio(InteractableComponentStateType state, bool notify = true);
    engine::Subscription SubscribeToRadio(std::function<void(InteractableComponentStateType)> callback)
    {
        return radioChanged_.Subscribe(std::move(callback));
    }
    void ClearRadioListeners() { radioChanged_.Clear(); }

private:
    void Wire();
    void OnRowTapped();

    bool wired_ = false;
    Button* row_ = nullptr;
    UiRadioButton* radioButton_ = nullptr;
    engine::Image* fade_ = nullptr;
    UiLabel* name_ = nullptr;
    UiLabel* address_ = nullptr;
    std::optional<ServerInfo> model_;
    InteractableComponentStateType radio_ = InteractableComponentStateType::Enabled;
    engine::Signal<InteractableComponentStateType> radioChanged_;
    engine::Subscription rowClick_;
    engine::Subscription radioClick_;
};

} // namespace PVA::GUI
