#include "AppHost.h"

#include "engine/log/PlatformLog.h"
#include "engine/qt/QtPlatform.h"
#include "engine/qt/SceneRenderer.h"
#include "engine/qt/ScreenCapture.h"
#include "engine/qt/WindowHost.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Image.h"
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

#include <QObject>

#include <chrono>
#include <iostream>

namespace pva_app {

namespace {

using MerrowinLab::Utils::AppLogger;
using PVA::Core::PvwLogCacheService;
using PVA::Core::Services::ApplicationLogger;
using PVA::Core::Services::ILogger;
using PVA::Core::Services::LoggerType;
using PVA::Core::Services::NetworkLogger;

// A phone screen in portrait, for headless runs and screenshots.
constexpr engine::Vector2 HeadlessScreen{1080, 1920};

} // namespace

AppHost::AppHost(const Options& options) : options_(options)
{
    if (options_.dataDir) {
        engine::DataFolder::SetPath(*options_.dataDir);
    }
    engine::PlatformLog::SetEnabled(options_.logging);
    engine::Scheduler::SetCurrent(&scheduler_);
    AppLogger::SetClock(&clock_);

    platform_ = std::make_unique<engine::qt::QtPlatform>(
        options_.headless ? engine::qt::QtPlatform::Display::Offscreen : engine::qt::QtPlatform::Display::Auto);
    renderer_ = std::make_unique<engine::qt::SceneRenderer>(scene_);
    BuildRootView();
    if (platform_->Offscreen()) {
        scene_.SetScreenSize(HeadlessScreen);
    } else {
        window_ = std::make_unique<engine::qt::WindowHost>(scene_, *renderer_);
        window_->resize(540, 960);
        window_->setTitle("PVA");
        QObject::connect(window_.get(), &QWindow::visibleChanged, [this](bool visible) {
            if (!visible) {
                Stop();
            }
        });
        window_->show();
    }
    qtEvents_ = scheduler_.OnUpdate([this] { platform_->ProcessEvents(); });

    container_ = std::make_unique<engine::Container>();
    PVA::Core::StateManager::SetContainer(container_.get());
    Compose();
    container_->FinishComposition();
    tick_ = scheduler_.OnUpdate([this] { container_->Tick(); });
    AppLogger::Print(std::string("PVA started (") + (window_ ? "window" : "headless") + ")");
}

AppHost::~AppHost()
{
    tick_.Dispose();
    container_.reset();  // disposes every singleton, newest first
    PVA::Core::StateManager::SetContainer(nullptr);
    qtEvents_.Dispose();
    window_.reset();
    renderer_.reset();
    engine::Scheduler::SetCurrent(nullptr);
    AppLogger::SetClock(nullptr);
}

void AppHost::Compose()
{
    engine::Container& c = *container_;
    c.Bind<engine::IClock>().FromInstance(clock_);
    c.Bind<engine::Scheduler>().FromInstance(scheduler_);
    c.Bind<engine::Scene>().FromInstance(scene_);

    // The unnamed ILogger is the application logger; the Network one also forwards error records
    // for the desktop through the cache service.
    c.Bind<ILogger, ApplicationLogger>()
        .FromMethod<ApplicationLogger>([](engine::Container& c) {
            return std::make_shared<ApplicationLogger>(c.Resolve<engine::IClock>());
        })
        .AsSingle()
        .NonLazy();
    c.Bind<PvwLogCacheService>()
        .FromMethod<PvwLogCacheService>([](engine::Container& c) {
            return std::make_shared<PvwLogCacheService>(c.Resolve<ILogger>(), c.Resolve<engine::Scheduler>());
        })
        .AsSingle()
        .NonLazy();
    c.Bind<ILogger, NetworkLogger>()
        .WithId(LoggerType::Network)
        .FromMethod<NetworkLogger>([](engine::Container& c) {
            return std::make_shared<NetworkLogger>(c.Resolve<engine::IClock>(), c.Resolve<PvwLogCacheService>());
        })
        .AsSingle()
        .NonLazy();
    c.Bind<PVA::Network::HttpsLogService>()
        .FromMethod<PVA::Network::HttpsLogService>([](engine::Container& c) {
            auto& clock = c.Resolve<engine::IClock>();
            const auto facts = NetworkCore::DeviceFacts::Read(clock);
            return std::make_shared<PVA::Network::HttpsLogService>(
                clock, facts.deviceUniqueId, c.Resolve<NetworkLogger>(LoggerType::Network));
        })
        .AsSingle()
        .NonLazy();

    c.BindInterfacesAndSelfTo<PVA::Core::ViewStateController>().AsSingle().NonLazy();
}

void AppHost::BuildRootView()
{
    // The GUI root: one canvas over the whole screen with the app's background.
    engine::SceneObject& root = scene_.CreateObject("GUI");
    root.AddComponent<engine::Canvas>();
    engine::SceneObject& background = scene_.CreateObject("Background", &root);
    background.Transform().StretchToFill();
    background.AddComponent<engine::Image>().SetColor(engine::Color{0.07f, 0.09f, 0.12f, 1.0f});
}

std::int64_t AppHost::Run()
{
    engine::RunLimits limits;
    limits.frames = options_.frames;
    if (options_.seconds) {
        limits.time = std::chrono::duration_cast<engine::Duration>(std::chrono::duration<double>(*options_.seconds));
    }
    const auto frames = loop_.Run(limits);
    AppLogger::Print("PVA stopping after " + std::to_string(frames) + " frames");
    return frames;
}

bool AppHost::SaveScreenshot(const std::string& path)
{
    engine::qt::ScreenCapture capture(*renderer_);
    if (!capture.SavePng(path)) {
        std::cerr << "pva: could not write the screenshot to " << path << "\n";
        return false;
    }
    AppLogger::Print("Screenshot written to " + path);
    return true;
}

} // namespace pva_app
