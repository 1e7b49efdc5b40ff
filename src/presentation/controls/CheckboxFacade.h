#pragma once

#include "engine/reactive/Disposable.h"
#include "model/enums/InteractableComponentStateType.h"
#include "presentation/facades/ControlFacade.h"

#include <chrono>
#include <memory>

namespace engine {
class Graphic;
class Tween;
} // namespace engine

namespace PVA::Core::Models {
class RadiobuttonModel;
class ToggleModel;
} // namespace PVA::Core::Models

namespace PVA::GUI {

class CheckboxView;

// The facade of checkboxes and radio buttons: it shows the toggle model's state on the switch,
// fading the switch's background and mark in and out, and re-reads the state after every tap.
class CheckboxFacade : public ControlFacade {
public:
    using State = InteractableComponentStateType;

    using ControlFacade::ControlFacade;

    // After the child facades are attached, the switch is looked for this much later.
    static constexpr std::chrono::milliseconds SwitchSearchDelay{110};

    // Selected when the model's State.Selected reads true, Enabled otherwise.
    State GetState() const;
    void SetState(State state);
    State CachedState() const { return cachedState_; }
    void Dispose() override;

protected:
    void Initialize() override;

private:
    CheckboxView* ToggleView() const;
    // The switch facades among the children and their children become this checkbox's.
    void LinkSwitches();
    engine::Graphic* BackgroundGraphic() const;
    engine::Graphic* ForegroundGraphic() const;
    static CheckboxView* ToggleViewOf(ControlView* view);
    static Core::Models::ToggleModel* ToggleModelOf(Core::Models::ControlModel* model);
    static Core::Models::RadiobuttonModel* RadioModelOf(Core::Models::ToggleModel* model);

    // Cast once, as every state change asks for them (a facade keeps its view and its model).
    CheckboxView* toggleView_ = ToggleViewOf(GetControlView());
    Core::Models::ToggleModel* toggleModel_ = ToggleModelOf(Control().get());
    Core::Models::RadiobuttonModel* radioModel_ = RadioModelOf(toggleModel_);

    std::shared_ptr<engine::Tween> alphaTweenStage1_;
    std::shared_ptr<engine::Tween> alphaTweenStage2_;
    State cachedState_ = State::Disabled;
    engine::Subscription actionSubscription_;
    engine::Subscription childrenSubscription_;
    engine::Subscription linkTimer_;
};

} // namespace PVA::GUI
