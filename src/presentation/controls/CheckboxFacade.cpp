/*
 * Keeps the switch of a two-state control in step with its model. Initialize shows the first state
 * and subscribes to taps and to the attaching of children; both lead back to SetState(GetState()),
 * which recolours the switch's background and mark and fades them. LinkSwitches makes this facade
 * the toggle parent of the switch facades below it. cachedState_ holds the state last shown, so
 * repeating it changes the alphas without a fade.
 */
#include "presentation/controls/CheckboxFacade.h"

#include "engine/loop/Scheduler.h"
#include "engine/scene/Graphic.h"
#include "engine/scene/SceneObject.h"
#include "model/controls/kinds/RadiobuttonModel.h"
#include "model/controls/kinds/ToggleModel.h"
#include "model/events/ControlEvents.h"
#include "presentation/controlviews/CheckboxView.h"
#include "presentation/facades/FacadeTweens.h"
#include "presentation/controls/SwitchFacade.h"
#include "presentation/controlviews/SwitchView.h"

#include <typeinfo>

namespace PVA::GUI {

namespace {

// The alphas the two graphics end at for one state, and how long the fade to them takes.
struct AlphaStep {
    float background;
    float foreground;
    double seconds;
};

} // namespace

void CheckboxFacade::Initialize()
{
    ControlFacade::Initialize();
    const State state = GetState();
    // Set before the first SetState, so the opening state counts as already shown and appears
    // without a fade.
    cachedState_ = state;
    actionSubscription_ = Core::Signals::ControlActionEvent::SubscribeToken([this](const Core::Signals::ControlActionEventSignalData& data) {
        // A tap that names no control is taken as meant for this one too; a tap on another control
        // is ignored.
        if (data.ActionType == Core::Models::ActionType::Tap && (!data.Control || data.Control == Control())) {
            SetState(GetState());
        }
    });
    SetState(state);
    // The children's own children are attached after them: look for the switch a little later.
    childrenSubscription_ = OnChildrenAttached().Subscribe([this] {
        engine::Scheduler* scheduler = engine::Scheduler::Current();
        // Without a scheduler there is no way to wait, so the search runs at once.
        if (!scheduler) {
            LinkSwitches();
            return;
        }
        // The callback captures this, so its handle is kept in linkTimer_ for Dispose to drop.
        linkTimer_ = scheduler->After(SwitchSearchDelay, [this] {
            LinkSwitches();
            SetState(GetState());
        });
    });
}

void CheckboxFacade::LinkSwitches()
{
    // shared_from_this needs a facade already owned by a shared_ptr, so this must not be called
    // from a constructor.
    const auto self = std::static_pointer_cast<CheckboxFacade>(shared_from_this());
    for (const auto& child : Children()) {
        if (const auto facade = std::dynamic_pointer_cast<SwitchFacade>(child)) {
            facade->SetToggleParent(self);
        }
        // The search stops at the second level: a switch nested any deeper is not linked.
        for (const auto& grandchild : child->Children()) {
            if (const auto facade = std::dynamic_pointer_cast<SwitchFacade>(grandchild)) {
                facade->SetToggleParent(self);
            }
        }
    }
}

CheckboxView* CheckboxFacade::ToggleViewOf(ControlView* view)
{
    return dynamic_cast<CheckboxView*>(view);
}

Core::Models::ToggleModel* CheckboxFacade::ToggleModelOf(Core::Models::ControlModel* model)
{
    return dynamic_cast<Core::Models::ToggleModel*>(model);
}

Core::Models::RadiobuttonModel* CheckboxFacade::RadioModelOf(Core::Models::ToggleModel* model)
{
    // The class is final: its exact type answers without a walk over the model's bases.
    return model && typeid(*model) == typeid(Core::Models::RadiobuttonModel) ? static_cast<Core::Models::RadiobuttonModel*>(model) : nullptr;
}

CheckboxView* CheckboxFacade::ToggleView() const
{
    // toggleView_ is cast once and not reset, so it is handed out only while the facade still has
    // a view.
    return GetControlView() ? toggleView_ : nullptr;
}

CheckboxFacade::State CheckboxFacade::GetState() const
{
    // A radio button is selected through its switch part (its group writes the choice there).
    if (radioModel_) {
        // A radio button reports just these two states, whereas a checkbox passes on whatever
        // GetSwitchState returns.
        return radioModel_->IsSelected() ? State::Selected : State::Enabled;
    }
    return toggleModel_ ? toggleModel_->GetSwitchState() : State::Enabled;
}

engine::Graphic* CheckboxFacade::BackgroundGraphic() const
{
    const CheckboxView* view = ToggleView();
    return view ? view->SwitchBackgroundGraphic() : nullptr;
}

engine::Graphic* CheckboxFacade::ForegroundGraphic() const
{
    const CheckboxView* view = ToggleView();
    return view ? view->SwitchMarkGraphic() : nullptr;
}

void CheckboxFacade::SetState(State state)
{
    engine::Graphic* background = BackgroundGraphic();
    engine::Graphic* foreground = ForegroundGraphic();
    // The mark is required and the background optional. Returning here leaves cachedState_ as it
    // was.
    if (!ToggleView() || !foreground) {
        return;
    }
    // Fades still running are stopped first, or an old and a new one would write the same alpha.
    FacadeTweens::Stop(alphaTweenStage1_);
    FacadeTweens::Stop(alphaTweenStage2_);
    const engine::Color color = toggleModel_ ? toggleModel_->GetCheckboxColor(state) : engine::Color{1, 1, 1, 1};
    const auto colour = [&color](engine::Graphic* graphic) {
        if (graphic) {
            // Alpha belongs to the fades, so the graphic keeps its own: a mark halfway at 0.5
            // stays there until its next tween moves it.
            graphic->SetColor({color.r, color.g, color.b, graphic->GetColor().a});
        }
    };
    colour(background);
    colour(foreground);
    foreground->Owner().SetActive(true);
    // Active recolours the graphics but starts no fade.
    if (state != State::Active) {
        // From Enabled to Selected the background's goal stays 1 while the mark goes from 0 to 1
        // in 0.2 seconds. A state other than these two fades both out in 0.1.
        const AlphaStep step = state == State::Selected  ? AlphaStep{1, 1, 0.2}
                               : state == State::Enabled ? AlphaStep{1, 0, 0.2}
                                                         : AlphaStep{0, 0, 0.1};
        // The state already shown is set at once: a redraw does not flicker.
        const double seconds = state == cachedState_ ? 0 : step.seconds;
        if (background) {
            alphaTweenStage1_ = FacadeTweens::Alpha(GetServices().tweens, *background, step.background, seconds);
        }
        alphaTweenStage2_ = FacadeTweens::Alpha(GetServices().tweens, *foreground, step.foreground, seconds);
    }
    // Stored after the comparison above; any earlier, every change would look like a repeat and
    // lose its fade. Active is stored too, so leaving it for Selected does fade.
    cachedState_ = state;
}

void CheckboxFacade::Dispose()
{
    if (IsDisposed()) {
        return;
    }
    // Tweens, subscriptions and the timer are let go before the base is disposed, as they work on
    // this facade and its graphics.
    FacadeTweens::Stop(alphaTweenStage1_);
    FacadeTweens::Stop(alphaTweenStage2_);
    actionSubscription_ = {};
    childrenSubscription_ = {};
    linkTimer_ = {};
    ControlFacade::Dispose();
}

} // namespace PVA::GUI
