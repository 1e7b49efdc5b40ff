/*
 * Runs one hint panel with one timer. An event that the settings turn into a model restarts the
 * timer, fills the view and shows it; the timeout clears the timer and starts the fade.
 */
#include "shell/hints/PopupHintController.h"

#include "engine/loop/Scheduler.h"
#include "engine/scene/SceneObject.h"
#include "shell/ToastrController.h"
#include "shell/events/ShowHintEvent.h"
#include "shell/hints/PopupHintView.h"
#include "toolkit/Toast.h"
#include "toolkit/theme/PopupHintUiSettings.h"

#include <chrono>

namespace PVA::GUI {

PopupHintController::PopupHintController(PopupHintView& view, const PopupHintUiSettings* settings, engine::Scheduler& scheduler)
    : view_(view), settings_(settings), scheduler_(scheduler)
{
    hints_ = ShowHintEvent::SubscribeToken([this](const ShowHintEventData& data) { OnShowHint(data); });
}

// During the fade the panel is still active but the timer is already cleared, so this returns
// false.
bool PopupHintController::IsShowing() const { return view_.Owner().ActiveSelf() && !hintTimer_.IsDisposed(); }

void PopupHintController::OnShowHint(const ShowHintEventData& data)
{
    // An event without a model leaves the current hint and its timer running.
    const auto model = settings_ ? settings_->GetHint(data.Type, data.Attribute.get()) : std::nullopt;
    if (!model) {
        return;
    }
    // The old timer goes first, so it can't hide the new hint early.
    hintTimer_ = {};
    // As long as an Info toast of the same text would stay.
    Toast toast;
    toast.ToastType = ToastType::Info;
    toast.Message = model->Title + model->Message;
    const float seconds = ToastrController::InitializeToastTimeout(toast);
    hintTimer_ = scheduler_.After(std::chrono::duration_cast<engine::Duration>(std::chrono::duration<float>(seconds)), [this] { OnHintTimeout(); });
    view_.SetModel(*model);
    view_.Show();
}

void PopupHintController::OnHintTimeout()
{
    hintTimer_ = {};
    // The callback holds a handle instead of `this`, as the panel may be gone when the fade ends.
    view_.Hide([view = engine::ObjectHandle(view_.Owner())] {
        if (auto* alive = view.Get()) {
            alive->SetActive(false);
        }
    });
}

} // namespace PVA::GUI
