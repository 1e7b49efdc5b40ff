/*
 * Runs a one-shot timer between a duplicate request and the next layout. Sent arms it, a received
 * layout or a lost link disarms it by assigning an empty subscription, and otherwise OnTimeout
 * logs a warning and shows a toast.
 */
#include "app/view/WidgetDuplicateAnswerWait.h"

#include "engine/loop/Scheduler.h"
#include "foundation/events/catalogue/PopupEvents.h"
#include "foundation/logging/AppLogger.h"
#include "network/events/NetworkEvents.h"

namespace PVA::Core::Controllers {

WidgetDuplicateAnswerWait::WidgetDuplicateAnswerWait(engine::Scheduler& scheduler, engine::Duration wait) : scheduler_(scheduler), wait_(wait)
{
    layouts_ = Signals::NetworkLayoutReceivedEvent::SubscribeToken([this] { timeout_ = {}; });
    // A lost link says so itself; its request is not left to time out as unanswered.
    disconnected_ = Signals::NetworkDisconnectedEvent::SubscribeToken([this](const auto&) { timeout_ = {}; });
}

void WidgetDuplicateAnswerWait::Sent()
{
    // Replacing the subscription drops the earlier timer, so two quick requests share one wait,
    // counted from the second.
    timeout_ = scheduler_.After(wait_, [this] { OnTimeout(); });
}

void WidgetDuplicateAnswerWait::OnTimeout()
{
    timeout_ = {};
    MerrowinLab::Utils::AppLogger::PrintWarning("The desktop did not answer the widget duplicate request in time");
    Signals::CreateToastEvent::Invoke(Signals::CreateToastEventSignalData(Installers::ToastContextType::GeneralWarning, NoAnswerText));
}

} // namespace PVA::Core::Controllers
