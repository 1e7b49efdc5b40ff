/*
 * Recognises taps, long presses and four swipe directions, and decides from two pieces of shared
 * state whether to report them. A tap's begin stores the controls under the finger, and
 * IsGestureAllowed judges later presses and swipes by that list. The gesture in progress is kept
 * in current_, which presses and pans set and clear, and which holds swipes back while it is not
 * None. Pans are tracked only for this purpose and are not raised. What passes goes out through
 * Raise with its recogniser.
 */
#include "editor/input/ViewInputHandler.h"

#include "engine/scene/Scene.h"
#include "engine/scene/gestures/GestureHost.h"
#include "engine/scene/gestures/LongPressGestureRecognizer.h"
#include "engine/scene/gestures/PanGestureRecognizer.h"
#include "engine/scene/gestures/SwipeGestureRecognizer.h"
#include "engine/scene/gestures/TapGestureRecognizer.h"
#include "foundation/text/InputUtils.h"
#include "model/controls/ControlModel.h"
#include "presentation/facades/ControlFacade.h"

#include <algorithm>
#include <array>
#include <utility>

namespace PVA::Core::Services {

namespace {

using Models::ControlType;

// The kinds that take a long press themselves.
constexpr std::array PressRefusingKinds{ControlType::Slider,   ControlType::Button,
                                        ControlType::Checkbox, ControlType::Radiobutton,
                                        ControlType::Toggle,   ControlType::ClipboardManagerMainPanel,
                                        ControlType::DesktopMainPanel};

// The scroll direction counts only while the control is scrollable. A scrollable vertical list
// gives false, so swipes over it are reported; the same list set to horizontal gives true and
// keeps them.
bool FollowsAFingerSideways(const Models::ControlModel& control)
{
    const ControlType kind = control.GetControlType();
    return kind == ControlType::Slider || kind == ControlType::TouchpadInputEmulator || kind == ControlType::InputField
        || (control.IsScrollable().Value() && control.ScrollOrientation() == Models::Orientation::Horizontal);
}

bool IsSwipe(Signals::GlobalInputEventGestureType type)
{
    using T = Signals::GlobalInputEventGestureType;
    return type == T::SwipeLeft || type == T::SwipeRight || type == T::SwipeUp || type == T::SwipeDown;
}

} // namespace

ViewInputHandler::ViewInputHandler(engine::GestureHost& host, const engine::Scene& scene, float pressDelaySeconds, Services services)
    : host_(host), scene_(scene), services_(std::move(services))
{
    press_ = std::make_shared<engine::LongPressGestureRecognizer>();
    press_->SetMinimumDurationSeconds(pressDelaySeconds);
    press_->SetThresholdUnits(0.1F);
    press_->SetClearTrackedTouchesOnEndOrFail(true);
    tap_ = std::make_shared<engine::TapGestureRecognizer>();
    // OnTap needs the begin state: it fills the list of controls there, at touch-down, before the
    // gesture is known to be a tap.
    tap_->SetSendBeginState(true);
    // A press starts while the finger that began the tap is still down, so the two must be able to
    // run together.
    press_->AllowSimultaneousExecution(tap_);
    pan_ = std::make_shared<engine::PanGestureRecognizer>();
    pan_->SetThresholdUnits(0.2F);
    // The pan only marks that a finger is moving: it stops no other gesture, and it waits for the
    // swipes to decide, or every quick flick would count as a pan and never as a swipe.
    pan_->AllowSimultaneousExecutionWithAllGestures();
    const std::array<std::pair<engine::SwipeDirection, GestureType>, 4> directions{{
        {engine::SwipeDirection::Left, GestureType::SwipeLeft},
        {engine::SwipeDirection::Right, GestureType::SwipeRight},
        {engine::SwipeDirection::Up, GestureType::SwipeUp},
        {engine::SwipeDirection::Down, GestureType::SwipeDown},
    }};
    for (const auto& [direction, type] : directions) {
        auto swipe = std::make_shared<engine::SwipeGestureRecognizer>();
        swipe->SetDirection(direction);
        swipe->SetMinimumDistanceUnits(0.7F);
        swipe->SetMinimumSpeedUnits(2);
        swipe->SetEndMode(engine::SwipeEndMode::EndImmediately);
        swipe->SetClearTrackedTouchesOnEndOrFail(true);
        swipe->AllowSimultaneousExecution(tap_);
        if (!swipes_.empty()) {
            swipe->DisallowSimultaneousExecution(swipes_.front());
        }
        pan_->RequireGestureRecognizerToFail(swipe);
        // The callback holds the swipe weakly, since a strong pointer would make the recogniser
        // keep itself alive through its own subscription. The direction's type is copied in, as
        // the loop variable is gone when the callback runs.
        subscriptions_.Add(swipe->StateUpdated([this, weak = std::weak_ptr(swipe), type = type](engine::GestureRecognizer&) {
            if (const auto alive = weak.lock()) {
                OnSwipe(alive, type);
            }
        }));
        swipes_.push_back(std::move(swipe));
    }
    subscriptions_.Add(press_->StateUpdated([this](engine::GestureRecognizer& g) { OnPress(g); }));
    subscriptions_.Add(tap_->StateUpdated([this](engine::GestureRecognizer& g) { OnTap(g); }));
    subscriptions_.Add(pan_->StateUpdated([this](engine::GestureRecognizer& g) { OnPan(g); }));
    // This one list serves both for adding here and for removing in the destructor; a recogniser
    // left out of it would never reach the host.
    added_ = {press_, tap_, pan_};
    added_.insert(added_.end(), swipes_.begin(), swipes_.end());
    for (const auto& gesture : added_) {
        host_.AddGesture(gesture);
    }
}

ViewInputHandler::~ViewInputHandler()
{
    subscriptions_.Dispose();
    for (const auto& gesture : added_) {
        host_.RemoveGesture(*gesture);
    }
}

void ViewInputHandler::Raise(GestureType type, const std::shared_ptr<engine::GestureRecognizer>& gesture)
{
    OnReceiveInput.Invoke(SignalData{type, gesture});
}

void ViewInputHandler::OnPress(engine::GestureRecognizer& gesture)
{
    switch (gesture.State()) {
    case engine::GestureState::Began:
        // A refused press leaves current_ as it was, so a long hold on a slider does not block a
        // later swipe.
        if (IsGestureAllowed(GestureType::Press)) {
            // Set before raising, so a subscriber that asks for the current gesture already sees
            // Press.
            current_ = GestureType::Press;
            Raise(GestureType::Press, press_);
        }
        break;
    case engine::GestureState::Ended:
    case engine::GestureState::Failed:
        // Cleared only if still Press: when a pan has begun meanwhile, current_ is Pan and must
        // stay so until the pan ends.
        if (current_ == GestureType::Press) {
            current_ = GestureType::None;
        }
        break;
    default:
        break;
    }
}

void ViewInputHandler::OnTap(engine::GestureRecognizer& gesture)
{
    // With more than one finger tracked, neither the begin nor the end is reported, and the stored
    // controls stay as they are.
    if (gesture.TrackedTouchCount() > 1) {
        return;
    }
    if (gesture.State() == engine::GestureState::Began) {
        const auto& touches = gesture.TrackedTouches();
        const engine::Vector2 at = touches.empty() ? gesture.FocusPosition() : touches.front().position;
        // Filled before TapDown is raised, so subscribers that call IsGestureAllowed get an answer
        // for this touch. Without the service the list is empty and no control refuses anything.
        controlsBelowPointer_ = services_.controlsUnderScreenPos ? services_.controlsUnderScreenPos(at) : Facades{};
        Raise(GestureType::TapDown, tap_);
    } else if (gesture.State() == engine::GestureState::Ended) {
        Raise(GestureType::TapUp, tap_);
        // Only a completed tap empties the list. When the tap fails because the finger moved on,
        // the controls from touch-down remain, and a swipe that follows is still judged by them.
        // The next begin replaces them.
        controlsBelowPointer_.clear();
    }
}

void ViewInputHandler::OnPan(engine::GestureRecognizer& gesture)
{
    switch (gesture.State()) {
    case engine::GestureState::Began:
        // Replaces a Press in progress too; from here swipes are dropped and new presses refused
        // until the pan ends or fails.
        current_ = GestureType::Pan;
        break;
    case engine::GestureState::Ended:
    case engine::GestureState::Failed:
        if (current_ == GestureType::Pan) {
            current_ = GestureType::None;
        }
        break;
    default:
        break;
    }
}

void ViewInputHandler::OnSwipe(const std::shared_ptr<engine::SwipeGestureRecognizer>& swipe, GestureType type)
{
    // Its touches are already forgotten when it reports its end, so they are not counted here.
    if (swipe->State() != engine::GestureState::Ended || current_ != GestureType::None) {
        return;
    }
    if (IsGestureAllowed(type)) {
        Raise(type, swipe);
    }
}

bool ViewInputHandler::IsGestureAllowed(GestureType type) const
{
    // True when at least one stored control passes the test; null facades and facades without a
    // control are skipped, and an empty list gives false.
    const auto any = [this](auto&& test) {
        return std::any_of(controlsBelowPointer_.begin(), controlsBelowPointer_.end(), [&test](const auto& facade) {
            const auto control = facade ? facade->Control() : nullptr;
            return control && test(*control);
        });
    };
    if (type == GestureType::Press) {
        const bool refused = any([](const Models::ControlModel& control) {
            return std::find(PressRefusingKinds.begin(), PressRefusingKinds.end(), control.GetControlType()) != PressRefusingKinds.end();
        });
        return !refused && current_ != GestureType::Pan;
    }
    if (IsSwipe(type)) {
        // One such control anywhere in the list refuses all four directions, up and down included,
        // even if another control is drawn in front of it.
        if (any(FollowsAFingerSideways)) {
            return false;
        }
        // The tool bar is tested against the input position at the time of this call, not against
        // the point where the touch began.
        return !(services_.isOverToolBar && services_.isOverToolBar(Utils::InputUtils::GetInputPosition(scene_)));
    }
    // Types other than Press and the swipes are not restricted.
    return true;
}

} // namespace PVA::Core::Services
