/*
 * Runs the pointer commands of a view through one state, mode_, to tell taps, long taps and drags
 * apart. A press sets Down, the frame step turns it into Pressed once the delay has passed, a drag
 * sets Drag, and a lift sets Up, which the click of a tap ends with None. Holds, long clicks,
 * drags and scrolls go to four helpers that exist only after Initialize, so that call must come
 * before any pointer callback. A tap goes either to the editor or out as an action, depending on
 * the app's mode.
 */
#include "runtime/services/ControlEventInputTrigger.h"
#include "runtime/services/ControlActionRaiser.h"

#include "engine/loop/Scheduler.h"
#include "model/controls/ControlModel.h"
#include "model/events/ControlEvents.h"
#include "model/controls/extensions/ControlModelExtensions.h"
#include "presentation/facades/ControlFacade.h"
#include "presentation/views/ControlView.h"
#include "presentation/facades/IControlEditorInput.h"

#include <chrono>

namespace PVA::GUI::Services {

using Core::Models::ActionType;
using Core::Signals::ControlActionEvent;
using Core::Signals::ControlActionEventSignalData;

ControlEventInputTrigger::ControlEventInputTrigger(engine::Scheduler& scheduler, Settings settings)
    : scheduler_(scheduler), settings_(std::move(settings))
{
}

// Disposal can run twice, once by the owner and once here, so Dispose has to bear repetition.
ControlEventInputTrigger::~ControlEventInputTrigger() { Dispose(); }

void ControlEventInputTrigger::Initialize(std::shared_ptr<Core::Models::ControlModel> model, ControlView* view, ControlFacade* facade)
{
    model_ = std::move(model);
    facade_ = facade;
    mode_ = PointerMode::None;
    subscriptions_.Clear();
    if (view) {
        using Pointer = ControlView::Pointer;
        const auto on = [&](Pointer which, void (ControlEventInputTrigger::*handler)()) {
            // The callback holds a plain this, so the subscriptions must end before the trigger
            // does; Dispose sees to that.
            subscriptions_.Add(view->Command(which).Subscribe([this, handler](engine::PointerEventData*) { (this->*handler)(); }));
        };
        on(Pointer::BeginDrag, &ControlEventInputTrigger::OnPointerBeginDrag);
        on(Pointer::Drag, &ControlEventInputTrigger::OnPointerDrag);
        on(Pointer::EndDrag, &ControlEventInputTrigger::OnPointerEndDrag);
        on(Pointer::Down, &ControlEventInputTrigger::OnPointerDown);
        on(Pointer::Up, &ControlEventInputTrigger::OnPointerUp);
        on(Pointer::Click, &ControlEventInputTrigger::OnPointerClick);
    }
    // A caption part's long tap and hold are its compound control's, as its tap is.
    const auto viewTarget = [this] {
        auto base = CompoundBase();
        return base ? base : model_;
    };
    // The target is passed as a function, not a control, so the compound relation is looked up
    // when a gesture happens rather than frozen at binding time.
    hold_.emplace(viewTarget, scheduler_, settings_.IsViewMode);
    // Both lambdas read the trigger's live state: a delayed menu asks whether the press still
    // lasts when its time comes, not when it was scheduled.
    longClick_.emplace(
        model_, [this] { return longTapTimer_; }, [this] { return mode_ == PointerMode::Pressed; }, scheduler_,
        ControlLongClickActionHandler::Services{settings_.IsViewMode, settings_.IsEditorMode, settings_.ContextMenus, viewTarget});
    drag_.emplace(model_, settings_.Touches);
    scroll_.emplace(model_, settings_.Touches);
}

void ControlEventInputTrigger::Dispose()
{
    hooks_ = {};
    subscriptions_.Dispose();
    frameStep_.Dispose();
    // The helpers are empty until Initialize has run, and a trigger may be destroyed without it.
    if (hold_) {
        hold_->EndHold();
    }
    if (longClick_) {
        longClick_->CancelDelayedContextMenu();
    }
}

bool ControlEventInputTrigger::IsViewMode() const { return settings_.IsViewMode && settings_.IsViewMode(); }

namespace {

void Run(const std::function<void()>& hook)
{
    if (hook) {
        hook();
    }
}

} // namespace

// A disabled control still reacts in the editor, unless the editor is disconnected.
bool ControlEventInputTrigger::IsControlInteractable() const
{
    if (!model_) {
        return false;
    }
    if (model_->IsEnabled().Value()) {
        return true;
    }
    const IControlEditorInput* editor = facade_ ? facade_->EditorInput() : nullptr;
    return editor && facade_->CurrentAppModeIs(Core::States::AppModeType::Editor) && !editor->IsEditorDisconnected();
}

bool ControlEventInputTrigger::IsSlaveInEditorMode() const
{
    return facade_ && facade_->IsDummy() && facade_->CurrentAppModeIs(Core::States::AppModeType::Editor);
}

// Seconds against seconds (the milliseconds-against-seconds test made every click after the first
// pressed frame a tap and a long tap).
bool ControlEventInputTrigger::MoreThanOneFingerDown() const { return settings_.Touches && TouchesDown(settings_.Touches()) > 1; }

// longTapTimer_ starts only once the press has become Pressed, so it can't recognise a long tap by
// itself. With a delay of 0.5 s and a lift at 0.6 s it holds about 0.1, and it is longTapFired_
// that keeps the click from counting as a tap.
bool ControlEventInputTrigger::ItsBeenLongTap() const { return longTapFired_ || longTapTimer_ > settings_.PressDelayTime; }

void ControlEventInputTrigger::Tick()
{
    const float delta = std::chrono::duration<float>(scheduler_.DeltaTime()).count();
    // Sticky for the whole press: a second finger that is lifted again before the click still
    // rules out a tap.
    multiTouch_ = multiTouch_ || MoreThanOneFingerDown();
    if (mode_ == PointerMode::Pressed) {
        longTapTimer_ += delta;
    } else if (mode_ == PointerMode::Drag) {
        // Exactly two fingers scroll; one finger, or three and more, goes to the drag handler.
        if (settings_.Touches && TouchesDown(settings_.Touches()) == 2) {
            scroll_->OnScrollAction();
        } else {
            drag_->OnDragAction();
        }
    } else if (mode_ == PointerMode::Down) {
        // Counted from the fall, not by frames: a long frame that ended with the fall made a quick
        // tap a long tap.
        secondsFromDownEvent_ = std::chrono::duration<float>(scheduler_.Time() - downAt_).count();
        if (secondsFromDownEvent_ >= settings_.PressDelayTime) {
            // The press comes first because it sets Pressed, which the long click's delayed menu
            // checks, and because leaving Down keeps this branch from firing again in the next
            // frame. If the control isn't interactable the mode stays Down and the next frame
            // tries again.
            OnPointerPress();
            OnPointerLongTap();
        }
    }
}

void ControlEventInputTrigger::OnPointerDown()
{
    // Ending the old hold and menu comes before the interactable check, so a control that was
    // disabled in the meantime still lets go of them.
    hold_->EndHold();
    // A menu still waiting from the last long tap belongs to a press that has ended.
    longClick_->CancelDelayedContextMenu();
    if (!IsControlInteractable()) {
        return;
    }
    if (hold_->IsNeedStartHold()) {
        // The first Hold is raised right here, on touch down, without waiting for the long tap
        // delay.
        hold_->StartHold();
    }
    secondsFromDownEvent_ = 0;
    downAt_ = scheduler_.Time();
    longTapTimer_ = 0;
    longTapFired_ = false;
    dragged_ = false;
    multiTouch_ = MoreThanOneFingerDown();
    mode_ = PointerMode::Down;
    UpdateFrameStep();
    Run(hooks_.clickDown);
}

void ControlEventInputTrigger::OnPointerUp()
{
    hold_->EndHold();
    if (!IsControlInteractable()) {
        return;
    }
    secondsFromDownEvent_ = 0;
    // dragged_, multiTouch_ and the long tap state are left alone, as the click that follows the
    // lift still has to read them. Only the next press clears the flags.
    mode_ = PointerMode::Up;
    scroll_->ResetScrollDistance();
    UpdateFrameStep();
}

void ControlEventInputTrigger::OnPointerClick()
{
    hold_->EndHold();
    if (!IsControlInteractable() || ItsBeenLongTap()) {
        return;
    }
    const PointerMode was = mode_;
    secondsFromDownEvent_ = 0;
    longTapTimer_ = 0;
    // Down is accepted as well as Up, so the click may arrive before or after the lift.
    if ((was == PointerMode::Down || was == PointerMode::Up) && !dragged_ && !multiTouch_) {
        IControlEditorInput* editor = facade_ ? facade_->EditorInput() : nullptr;
        // On the main panel a tap first tries to leave the editor's control selection; if that
        // succeeds the tap is used up and nothing is clicked. The clickUp hook runs either way.
        const bool left = model_->GetControlType() == Core::Models::ControlType::MainPanel && editor && editor->TryExitSelectControls();
        if (!left) {
            OnSingleClickAction();
        }
    }
    Run(hooks_.clickUp);
    mode_ = PointerMode::None;
    UpdateFrameStep();
}

void ControlEventInputTrigger::OnPointerBeginDrag()
{
    // Any drag that begins on a control may be a pull of the layout.
    if (facade_) {
        // The event carries shared ownership of the facade. If no shared pointer owns it, the lock
        // gives null and no event is raised.
        if (auto owned = std::dynamic_pointer_cast<ControlFacade>(facade_->weak_from_this().lock())) {
            Core::Signals::ControlBeginDragEvent::Invoke(Core::Signals::ControlBeginDragEventData{std::move(owned)});
        }
    }
    // Only a movable control enters Drag here and runs beginDrag. OnPointerDrag doesn't ask
    // CanMove, so a touchpad emulator that can't be moved still gets into Drag with its first drag
    // event.
    if (IsControlInteractable() && model_->CanMove()) {
        dragged_ = true;
        mode_ = PointerMode::Drag;
        UpdateFrameStep();
        Run(hooks_.beginDrag);
    }
}

void ControlEventInputTrigger::OnPointerEndDrag()
{
    // The mode stays Drag; the lift or the click changes it.
    if (!IsSlaveInEditorMode() && IsControlInteractable()) {
        Run(hooks_.endDrag);
    }
}

void ControlEventInputTrigger::OnPointerDrag()
{
    if (!IsSlaveInEditorMode() && IsControlInteractable()) {
        dragged_ = true;
        mode_ = PointerMode::Drag;
        UpdateFrameStep();
    }
}

void ControlEventInputTrigger::OnPointerPress()
{
    if (!IsControlInteractable()) {
        return;
    }
    secondsFromDownEvent_ = 0;
    mode_ = PointerMode::Pressed;
    Run(hooks_.pressed);
}

void ControlEventInputTrigger::UpdateFrameStep()
{
    // Must be called after mode_ has changed, since it decides by the new value. OnPointerPress
    // can go without it because Down and Pressed both need the step.
    const bool needed = mode_ == PointerMode::Down || mode_ == PointerMode::Pressed
        || (mode_ == PointerMode::Drag && model_->GetControlType() == Core::Models::ControlType::TouchpadInputEmulator);
    if (!needed) {
        frameStep_.Dispose();
    } else if (frameStep_.IsDisposed()) {
        frameStep_ = scheduler_.OnUpdate([this] { Tick(); });
    }
}

void ControlEventInputTrigger::OnPointerLongTap()
{
    if (IsControlInteractable()) {
        longTapFired_ = true;
        longClick_->OnLongClickAction();
    }
}

bool ControlEventInputTrigger::IsEditorRoute() const
{
    IControlEditorInput* editor = facade_ ? facade_->EditorInput() : nullptr;
    return editor && !IsViewMode() && !editor->IsEditorDisconnected();
}

std::shared_ptr<Core::Models::ControlModel> ControlEventInputTrigger::CompoundBase() const
{
    using Core::Models::ControlModelExtensions;
    // A part acts for itself when its parent compound allows its children to be selected; then
    // there is no base to return.
    if ((model_->IsCompound || model_->IsCompoundChild()) && !ControlModelExtensions::IsParentCompoundAllowSelectingChild(model_)) {
        return ControlModelExtensions::GetCompoundBaseControl(model_);
    }
    return nullptr;
}

std::shared_ptr<Core::Models::ControlModel> ControlEventInputTrigger::MainModel() const
{
    if (auto base = CompoundBase()) {
        return base;
    }
    // The compound base wins over the master, and the master counts only for a dummy facade in the
    // editor.
    if (IsSlaveInEditorMode() && model_->MasterControl()) {
        return model_->MasterControl();
    }
    return model_;
}

void ControlEventInputTrigger::OnSingleClickAction()
{
    // IsEditorRoute is true only with a facade and an editor input, so both can be used unchecked.
    // With neither the editor route nor view mode the tap does nothing.
    if (IsEditorRoute()) {
        facade_->EditorInput()->OnEditorTap(model_, MainModel(), IsSlaveInEditorMode());
        return;
    }
    if (IsViewMode()) {
        // A part that fills its compound control (a toggle's or a checkbox's caption) is not a
        // control of its own to the user: the tap is the compound control's, which toggles.
        const auto base = CompoundBase();
        ControlActionRaiser::Raise(ControlActionEventSignalData(base ? base : model_, ActionType::Tap, {}));
    }
}

} // namespace PVA::GUI::Services
