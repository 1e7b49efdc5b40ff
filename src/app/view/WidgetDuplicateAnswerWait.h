#pragma once

#include "engine/loop/Clock.h"
#include "editor/controllers/EditorAccessController.h"
#include "engine/reactive/Disposable.h"

namespace engine {
class Scheduler;
} // namespace engine

namespace PVA::Core::Controllers {

// A duplicate request has no answer of its own: the desktop sends its layout again with the copy.
// When no layout comes within the wait the user is told so, and the page stays as it is.
// Main thread only.
class WidgetDuplicateAnswerWait {
public:
    static constexpr const char* NoAnswerText = EditorAccessController::NoAnswerText;

    WidgetDuplicateAnswerWait(engine::Scheduler& scheduler, engine::Duration wait);

    // A request was sent: the wait (re)starts.
    void Sent();

private:
    void OnTimeout();

    engine::Scheduler& scheduler_;
    engine::Duration wait_;
    engine::Subscription timeout_;
    engine::Subscription layouts_;
    engine::Subscription disconnected_;
};

} // namespace PVA::Core::Controllers
