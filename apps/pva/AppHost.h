#pragma once

#include <mutex>
#include <vector>

#include "Options.h"

#include "engine/container/Container.h"
#include "engine/device/FolderImageGallery.h"
#include "engine/device/LinuxDevice.h"
#include "engine/loop/Application.h"
#include "engine/loop/Clock.h"
#include "engine/loop/MainLoop.h"
#include "engine/loop/Scheduler.h"
#include "engine/scene/Scene.h"
#include "engine/scene/input/SoftKeyboard.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/SaveFileStore.h"
#include "app/power/RenderingOptimization.h"

#include <QImage>

#include <memory>
#include <optional>
#include <string>

namespace engine::qt {
class QtPlatform;
class QtTextBackend;
class SceneRenderer;
class WindowHost;
} // namespace engine::qt

namespace PVA::Installers {
class AppInstaller;
} // namespace PVA::Installers

namespace pva_app {

class QtBluetoothPorts;
class QtScreenshotPlatform;

// The running app: the clock, the main loop, the container with everything composed, and the
// scene drawn headless or in a window. Built and destroyed on the main thread; the destructor
// tears the container down, newest singleton first.
class AppHost {
public:
    explicit AppHost(const Options& options);
    ~AppHost();
    AppHost(const AppHost&) = delete;
    AppHost& operator=(const AppHost&) = delete;

    // Runs frames until the limits of the options, a stop signal or the window closing.
    std::int64_t Run();
    // Any thread, and signal handlers.
    void Stop() { loop_.Stop(); }
    engine::Application& Application() { return application_; }
    // The PNG of what the app shows now; false (with a message on stderr) when it cannot be written.
    bool SaveScreenshot(const std::string& path);

private:
    void Compose();
    // The scene's drawing root; its canvas is the UI power saving switches off.
    engine::SceneObject& BuildRootView();
    // Says on the log what the app's lifecycle does (start sequence, pause, quit).
    void ReportLifecycle();
    // Says on the log how the link to the desktop goes.
    void ReportNetworkStatus();
    // The platform events asked for on the command line.
    void PlayEvents();
    // The scripted input asked for on the command line: taps, drags and holds as a finger on the
    // scene, text and keys on the open keyboard.
    void PlayTaps();
    // The next queued step, once its line has been logged and what it touches is in sight.
    void PlayLoggedTap();
    // Where a step touches now: nothing while its target is not in sight.
    std::optional<engine::Vector2> Locate(const ScriptedPoint& point) const;
    // Whether the step's targets have been in sight for the settle time.
    bool Settled(const TimedTap& step);
    // The step done, from now; returns how long its finger stays down.
    engine::Duration Play(const TimedTap& step);
    // The scripted finger: a turn waits while it is down.
    void FingerDown(engine::Vector2 point);
    void FingerUp(engine::Vector2 point);
    void Tap(engine::Vector2 point, engine::Duration delay);
    // Turns the phone a quarter: the headless screen, or the window, swaps its sides.
    void Rotate();
    // Says on the log where each drawn control is, for scripts that tap them.
    void ListControls() const;

    Options options_;
    engine::SteadyClock clock_;
    engine::Scheduler scheduler_{clock_};
    engine::MainLoop loop_{scheduler_, 60};
    engine::Application application_{scheduler_, &loop_, PVA_APP_VERSION};
    std::unique_ptr<engine::qt::QtPlatform> platform_;
    engine::Scene scene_{scheduler_};
    // The platform's keyboard: the window's keys type into it while it is open.
    engine::SoftKeyboard softKeyboard_;
    std::unique_ptr<engine::qt::SceneRenderer> renderer_;
    std::unique_ptr<QtScreenshotPlatform> screenshots_;
    std::unique_ptr<engine::qt::QtTextBackend> text_;
    std::unique_ptr<engine::qt::WindowHost> window_;
    std::unique_ptr<engine::LinuxDevice> device_;
    std::unique_ptr<engine::FolderImageGallery> gallery_;
    std::unique_ptr<engine::PreferenceStore> preferences_;
    std::unique_ptr<QtBluetoothPorts> bluetooth_;  // outlives the container's Bluetooth chains
    std::unique_ptr<engine::SaveFileStore> saveFile_;
    std::unique_ptr<PVA::Core::Services::RenderingOptimization> renderingOptimization_;
    std::unique_ptr<PVA::Installers::AppInstaller> installer_;
    std::unique_ptr<engine::Container> container_;
    engine::Subscription tick_;
    engine::Subscription qtEvents_;
    engine::CompositeDisposable lifecycle_;
    // Which @after taps have seen their line; written by the log's threads.
    std::mutex loggedMutex_;
    std::vector<bool> logged_;
    std::size_t nextLoggedTap_ = 0;
    engine::Duration loggedTapFingerUp_{};  // no queued step and no turn before this time
    bool fingerDown_ = false;               // a scripted finger is on the screen or about to fall
    std::optional<engine::Duration> targetSeenSince_;  // the next tap's target in sight since then
    std::size_t stepShot_ = 0;
    // What the screen showed as drawing was switched off: a phone's screen goes on showing it, so a
    // screenshot taken meanwhile is that frame, not the scene with its interface switched off.
    QImage lastShown_;
    engine::Subscription shutOffFrame_;
    engine::Subscription loggedTaps_;
    engine::Subscription logWatch_;
};

} // namespace pva_app
