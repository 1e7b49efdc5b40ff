#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "model/enums/InteractableComponentStateType.h"

#include <functional>
#include <memory>

namespace engine {
class Image;
class SvgIcon;
class SvgImage;
} // namespace engine

namespace PVA::GUI {

class Button;
class NavigationDrawerMenuItemViewModel;
class NavigationDrawerUiSettings;
class UiLabel;
class UiSwitch;

// One row of the navigation drawer: icon, label and, by its type, a switch, a forward arrow or
// only a separator line. It shows its model; what a tap means is decided by the drawer.
class NavigationDrawerMenuItemView final : public engine::Component {
public:
    using State = InteractableComponentStateType;
    using Model = std::shared_ptr<NavigationDrawerMenuItemViewModel>;

    NavigationDrawerMenuItemView() = default;
    // A copy shows the same model and has no subscribers.
    NavigationDrawerMenuItemView(const NavigationDrawerMenuItemView& other);
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<NavigationDrawerMenuItemView>(*this); }
    void RemapReferences(const engine::CloneMap& map) override;

    void SetModel(Model model) { model_ = std::move(model); }
    const Model& GetModel() const { return model_; }

    // y measured downwards from the content's top.
    void SetPosition(float y);
    void SetHeight(float height);
    // The background and the separator reach this far beyond the row's edges.
    void SetBackgroundMargin(float left, float right);

    void ForceVisisbilityOff();
    void ForceDefaultVisibility();
    void SpecialSignInSwitchEnableCase();
    void UpdateState();
    void UpdateContentSize();
    void UpdateIcons(std::shared_ptr<const engine::SvgIcon> icon);
    void UpdateLabels();
    // What the row shows: a signed-in sign-in row is Disabled; an on switch is Active.
    State GetState() const;
    void SetSwitchState(State state);

    void SubscribeToClick(std::function<void(NavigationDrawerMenuItemView&)> callback);
    void SubscribeToSwitchStateChange(std::function<void(NavigationDrawerMenuItemView&, State)> callback);
    void ClearAllSubscription();
    void SetText(const std::string& text);

    // The drawer's theme; without it rows keep their built look.
    const NavigationDrawerUiSettings* Settings = nullptr;
    engine::Handle<Button> RowButton;
    engine::Handle<engine::Image> Background;
    engine::Handle<engine::Image> Overlay;
    engine::Handle<engine::SvgImage> LeftIcon;
    engine::Handle<UiLabel> Label;
    engine::Handle<UiSwitch> Switch;
    engine::Handle<engine::SvgImage> ForwardIcon;
    engine::Handle<engine::Image> Delimiter;

private:
    bool IsSignIn() const;
    void ShowPart(engine::Component* part, bool shown);

    Model model_;
    engine::Subscription click_;
    engine::Subscription switchChange_;
};

} // namespace PVA::GUI
