// The PVA app: composes what exists, runs the main loop and tears down in order.
#include "Options.h"

#include "engine/container/Container.h"
#include "engine/log/PlatformLog.h"
#include "engine/loop/MainLoop.h"
#include "engine/loop/Scheduler.h"
#include "engine/storage/DataFolder.h"
#include "foundation/logging/AppLogger.h"
#include "foundation/logging/ApplicationLogger.h"
#include "foundation/logging/LoggerType.h"
#include "foundation/logging/NetworkLogger.h"
#include "foundation/logging/PvwLogCacheService.h"
#include "foundation/states/StateManager.h"
#include "foundation/states/ViewStateController.h"
#include "link/device/DeviceFacts.h"
#include "network/HttpsLogService.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <iostream>
#include <memory>

namespace {

using MerrowinLab::Utils::AppLogger;
using PVA::Core::PvwLogCacheService;
using PVA::Core::Services::ApplicationLogger;
using PVA::Core::Services::ILogger;
using PVA::Core::Services::LoggerType;
using PVA::Core::Services::NetworkLogger;

engine::MainLoop* g_loop = nullptr;

extern "C" void OnStopSignal(int)
{
    if (g_loop) {
        g_loop->Stop();  // an atomic store: safe in a signal handler
    }
}

void Compose(engine::Container& container, engine::IClock& clock, engine::Scheduler& scheduler)
{
    container.Bind<engine::IClock>().FromInstance(clock);
    container.Bind<engine::Scheduler>().FromInstance(scheduler);

    // The loggers: the unnamed ILogger is the application logger, the Network one forwards error
    // records for the desktop through the cache service.
    container.Bind<ILogger, ApplicationLogger>()
        .FromMethod<ApplicationLogger>([](engine::Container& c) {
            return std::make_shared<ApplicationLogger>(c.Resolve<engine::IClock>());
        })
        .AsSingle()
        .NonLazy();
    container.Bind<PvwLogCacheService>()
        .FromMethod<PvwLogCacheService>([](engine::Container& c) {
            return std::make_shared<PvwLogCacheService>(c.Resolve<ILogger>(), c.Resolve<engine::Scheduler>());
        })
        .AsSingle()
        .NonLazy();
    container.Bind<ILogger, NetworkLogger>()
        .WithId(LoggerType::Network)
        .FromMethod<NetworkLogger>([](engine::Container& c) {
            return std::make_shared<NetworkLogger>(c.Resolve<engine::IClock>(), c.Resolve<PvwLogCacheService>());
        })
        .AsSingle()
        .NonLazy();
    container.Bind<PVA::Network::HttpsLogService>()
        .FromMethod<PVA::Network::HttpsLogService>([](engine::Container& c) {
            auto& clock = c.Resolve<engine::IClock>();
            const auto facts = NetworkCore::DeviceFacts::Read(clock);
            return std::make_shared<PVA::Network::HttpsLogService>(
                clock, facts.deviceUniqueId, c.Resolve<NetworkLogger>(LoggerType::Network));
        })
        .AsSingle()
        .NonLazy();

    container.BindInterfacesAndSelfTo<PVA::Core::ViewStateController>().AsSingle().NonLazy();
}

} // namespace

int main(int argc, char** argv)
{
    const auto parsed = pva_app::ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::cerr << "pva: " << parsed.error << "\n" << pva_app::Usage();
        return 2;
    }
    const pva_app::Options& options = parsed.options;
    if (options.help) {
        std::cout << pva_app::Usage();
        return 0;
    }
    if (!options.headless) {
        std::cerr << "pva: the window host is not built yet; run with --headless\n";
        return 2;
    }

    if (options.dataDir) {
        engine::DataFolder::SetPath(*options.dataDir);
    }
    engine::PlatformLog::SetEnabled(options.logging);

    engine::SteadyClock clock;
    engine::Scheduler scheduler(clock);
    engine::Scheduler::SetCurrent(&scheduler);
    AppLogger::SetClock(&clock);

    int exitCode = 0;
    {
        engine::Container container;
        PVA::Core::StateManager::SetContainer(&container);
        try {
            Compose(container, clock, scheduler);
            container.FinishComposition();
        } catch (const std::exception& e) {
            std::cerr << "pva: start failed: " << e.what() << "\n";
            return 1;
        }
        AppLogger::Print("PVA started (headless)");

        engine::Subscription tick = scheduler.OnUpdate([&container] { container.Tick(); });
        engine::MainLoop loop(scheduler, 60);
        g_loop = &loop;
        std::signal(SIGINT, OnStopSignal);
        std::signal(SIGTERM, OnStopSignal);

        engine::RunLimits limits;
        limits.frames = options.frames;
        if (options.seconds) {
            limits.time = std::chrono::duration_cast<engine::Duration>(std::chrono::duration<double>(*options.seconds));
        }
        const auto frames = loop.Run(limits);
        g_loop = nullptr;
        AppLogger::Print("PVA stopping after " + std::to_string(frames) + " frames");
        tick.Dispose();
        PVA::Core::StateManager::SetContainer(nullptr);
    }  // the container disposes every singleton here, newest first
    engine::Scheduler::SetCurrent(nullptr);
    AppLogger::SetClock(nullptr);
    return exitCode;
}
