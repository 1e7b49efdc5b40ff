/*
 * Checks that LogService turns a logged exception into a toast event on a later scheduler frame,
 * while a plain error line produces none. The test steps the scheduler by hand and collects toasts
 * through its own subscription.
 */
#include "network/LogService.h"

#include "engine/log/PlatformLog.h"
#include "engine/loop/Clock.h"
#include "engine/loop/Scheduler.h"
#include "foundation/events/catalogue/PopupEvents.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

using PVA::Installers::ToastContextType;

TEST(LogServiceTest, AnExceptionFromAnyThreadShowsOneToastWithItsTextAndAnErrorNone)
{
    engine::ManualClock clock;
    engine::Scheduler scheduler{clock};
    std::vector<std::pair<ToastContextType, std::string>> toasts;
    auto subscription = PVA::Core::Signals::CreateToastEvent::SubscribeToken(
        [&](const PVA::Core::Signals::CreateToastEventSignalData& data) { toasts.emplace_back(data.ContextType, data.Message); });
    {
        PVA::Network::LogService service(scheduler);
        engine::PlatformLog::Write(engine::LogLevel::Error, "an error");
        // Joining first guarantees that the exception is already written when the list is checked,
        // so an empty list means the toast is queued, not merely late.
        std::thread([] { engine::PlatformLog::WriteException("std::runtime_error", "thrown", "at Foo ()"); }).join();
        EXPECT_TRUE(toasts.empty()) << "raised on the main thread, in the next frame";
        scheduler.RunFrame();
        ASSERT_EQ(toasts.size(), 1u);
        EXPECT_EQ(toasts[0], std::make_pair(ToastContextType::GeneralException, std::string("std::runtime_error: thrown")));
        // No frame runs before the scope closes, so this toast is still pending when the service
        // is destroyed and must be discarded.
        engine::PlatformLog::WriteException("std::logic_error", "late", "");
    }
    scheduler.RunFrame();
    EXPECT_EQ(toasts.size(), 1u) << "nothing after the service is gone";
}

} // namespace
