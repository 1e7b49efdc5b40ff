/*
 * Turns Exception entries of the platform log into toast events: the log callback filters by level
 * and copies the text, then the scheduler raises the toast.
 */
#include "network/LogService.h"

#include "engine/log/PlatformLog.h"
#include "engine/loop/Scheduler.h"
#include "foundation/events/catalogue/PopupEvents.h"

namespace PVA::Network {

LogService::LogService(engine::Scheduler& scheduler)
{
    logSubscription_ = engine::PlatformLog::SubscribeThreaded([&scheduler, alive = std::weak_ptr<bool>(alive_)](const engine::LogEntry& entry) {
        if (entry.level != engine::LogLevel::Exception) {
            return;
        }
        scheduler.Post([alive, text = entry.Text()] {
            if (alive.lock()) {
                Core::Signals::CreateToastEvent::Invoke(
                    Core::Signals::CreateToastEventSignalData(Installers::ToastContextType::GeneralException, text));
            }
        });
    });
}

// Posts still queued find the weak pointer expired and raise nothing.
LogService::~LogService() { logSubscription_.Dispose(); }

} // namespace PVA::Network
