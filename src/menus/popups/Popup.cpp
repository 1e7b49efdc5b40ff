/*
 * Carries out the showing and hiding common to the popups. User actions do not hide the window
 * directly: they end in Hide, which sends a ShowPopupEvent, and the window goes away when Show is
 * called with false. Derived popups hook in through the OnShow and OnHide lists, and the
 * subscriptions made for one showing are dropped at the start of the next Show call, whichever way
 * it goes.
 */
#include "menus/popups/Popup.h"

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/tween/Tween.h"
#include "engine/scene/tween/TweenExtensions.h"
#include "foundation/events/catalogue/AppEvents.h"
#include "foundation/text/InputUtils.h"
#include "menus/popups/PopupView.h"
#include "toolkit/TweenHandlerStaticFactory.h"
#include "toolkit/gui/Button.h"

namespace PVA::GUI {

using Core::Signals::ShowPopupEvent;

Popup::Popup(PopupView& view, Core::Signals::PopupType type, PopupMode mode, engine::Scene& scene)
    : view_(view), type_(type), mode_(mode), scene_(scene)
{
}

Popup::~Popup()
{
    // Stops a running zoom where it is, without a final step on the window.
    if (zoom_) {
        zoom_->Kill(false);
    }
}

engine::SceneObject* Popup::View() const { return &view_.Owner(); }

void Popup::DropShowingSubscriptions()
{
    // Also ends whatever a derived popup added to disposables_ during its OnShow actions.
    disposables_.Clear();
    tap_ = {};
    orientation_ = {};
    back_ = {};
}

void Popup::Show(bool show, const Core::Signals::AnyObject& args, const ShowPopupEvent::Callback& callback)
{
    // Dropped first in both directions, so showing a popup that is already shown does not leave
    // two sets of listeners.
    DropShowingSubscriptions();
    if (show) {
        view_.SetActive(true);
        active_ = true;
    }
    // Stored before ShowSteps so that the OnShow actions can read Args().
    args_ = args;
    callback_ = callback;
    if (show) {
        // A failure part way leaves the popup hidden, never shown without its listeners.
        try {
            ShowSteps();
        } catch (...) {
            DropShowingSubscriptions();
            active_ = false;
            view_.SetActive(false);
            throw;
        }
        return;
    }
    // These run while the view is still active and IsActive() still returns true.
    for (const auto& action : OnHide) {
        action();
    }
    // A hide during the opening zoom leaves the window at full size.
    if (zoom_) {
        if (zoom_->IsPlaying()) {
            zoom_->Kill(true);
        }
        zoom_.reset();
    }
    active_ = false;
    view_.SetActive(false);
}

void Popup::ShowSteps()
{
    if (auto* close = view_.CloseButton.Get()) {
        disposables_.Add(close->OnClick.Subscribe([this] { CloseRule(); }));
    }
    tap_ = Core::Signals::GlobalInputEvent::SubscribeToken([this](const Core::Signals::GlobalInputEventSignalData& data) { OnTap(data); });
    // Runs before the orientation and back key subscriptions, so those two events reach the popup
    // only once its content is built.
    for (const auto& action : OnShow) {
        action();
    }
    orientation_ = Core::Signals::AppOrientationStateChangedEvent::SubscribeToken(
        [this](const Core::Signals::AppOrientationStateChangedEventSignalData&) { OrientationChangedListener(); });
    // The default back key handler calls Hide itself, so preventDefault_ does not hold it back as
    // it does the close button.
    back_ = Core::Signals::DeviceBackButtonClickEvent::SubscribeToken([this] { OnDeviceBackButtonClick(); });
}

void Popup::OrientationChangedListener() { view_.RefreshRelevantView(); }

void Popup::CloseRule() const
{
    if (!preventDefault_) {
        Hide();
        return;
    }
    for (const auto& action : OnSilentHide) {
        action();
    }
}

void Popup::Hide() const
{
    ShowPopupEvent::SignalData request;
    // Only the type is filled in; the other fields keep their defaults.
    request.Type = type_;
    ShowPopupEvent::Invoke(request);
}

void Popup::AnimateZoom()
{
    auto* rect = view_.WindowRect();
    if (!rect) {
        return;
    }
    rect->SetLocalScale({0.2f, 0.2f, 0});
    // Kept in zoom_ so that a hide can finish the tween early and the destructor can stop it.
    zoom_ = engine::TweenExtensions::LocalScale(TweenHandlerStaticFactory::Manager(), *rect, {1, 1, 0}, 0.2);
}

void Popup::ClearOldArgs()
{
    args_ = {};
    callback_ = nullptr;
}

void Popup::OnTap(const Core::Signals::GlobalInputEventSignalData& data) const
{
    // Other gestures are ignored, so a tap is judged once, by where it goes down.
    if (data.Type != Core::Signals::GlobalInputEventGestureType::TapDown) {
        return;
    }
    const auto* window = view_.WindowRect();
    // Without a window rectangle there is no inside, and every tap down goes to CloseRule.
    if (window && window->ContainsScreenPoint(Core::Utils::InputUtils::GetInputPosition(scene_))) {
        return;
    }
    CloseRule();
}

} // namespace PVA::GUI
