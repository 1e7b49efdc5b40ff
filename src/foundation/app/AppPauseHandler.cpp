/*
 * Feeds two platform notifications into one handler that switches app time and app state together.
 * The latest notification of either kind decides.
 */
#include "foundation/app/AppPauseHandler.h"

#include "engine/loop/Application.h"
#include "foundation/app/AppStateController.h"

namespace PVA::Core::Controllers {

AppPauseHandler::AppPauseHandler(engine::Application& application) : application_(application)
{
    // Focus has the opposite sense to pause, hence the negation: losing focus arrives as paused =
    // true.
    focus_ = application_.OnFocusChanged().Subscribe([this](bool hasFocus) { OnApplicationPause(!hasFocus); });
    pause_ = application_.OnPauseChanged().Subscribe([this](bool paused) { OnApplicationPause(paused); });
}

void AppPauseHandler::OnApplicationPause(bool paused)
{
    // Stopping app time also holds back the scaled delay before EnterApp.
    application_.SetTimeScale(paused ? 0.0 : 1.0);
    if (appStateController_ != nullptr) {
        appStateController_->SetAppState(paused ? States::ApplicationStateType::Background
                                                : States::ApplicationStateType::Default);
    }
}

} // namespace PVA::Core::Controllers
