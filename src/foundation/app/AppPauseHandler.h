#pragma once

#include "engine/reactive/Disposable.h"

namespace engine {
class Application;
} // namespace engine

namespace PVA::Core::Controllers {

class AppStateController;

// Turns the platform's focus and pause notifications into app time and app state: a pause (or a
// focus loss) stops app time and sets Background, a resume (or regained focus) restarts it and
// sets Default. Until a state controller is attached (the end of composition) only time changes.
class AppPauseHandler {
public:
    explicit AppPauseHandler(engine::Application& application);
    AppPauseHandler(const AppPauseHandler&) = delete;
    AppPauseHandler& operator=(const AppPauseHandler&) = delete;

    // nullptr detaches; the controller must outlive the attachment.
    void AttachAppStateController(AppStateController* controller) { appStateController_ = controller; }
    void OnApplicationPause(bool paused);

private:
    engine::Application& application_;
    AppStateController* appStateController_ = nullptr;
    engine::Subscription focus_;
    engine::Subscription pause_;
};

} // namespace PVA::Core::Controllers
