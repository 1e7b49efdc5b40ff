#pragma once

#include "engine/reactive/ReactiveCommand.h"

#include <functional>
#include <string>
#include <utility>

namespace engine {

class MainLoop;
class Scheduler;

// The process the app runs in, as the app sees it: its version, quitting, focus and pause, the
// time scale, the frame rate and the screen rotation it allows. The host (window, headless run or
// test harness) reports focus, pause and quit through the Notify calls; the app listens on the
// commands. Main thread only.
class Application {
public:
    enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };
    struct Rotations {
        bool portrait = true;
        bool portraitUpsideDown = true;
        bool landscapeLeft = true;
        bool landscapeRight = true;
        constexpr bool operator==(const Rotations&) const = default;
    };

    // Hands a URL to the desktop; false when it was refused or could not be opened.
    using UrlOpener = std::function<bool(const std::string&)>;
    using ClipboardWriter = std::function<void(const std::string&)>;
    using ClipboardReader = std::function<std::string()>;
    using PlatformAction = std::function<void()>;

    // Without a loop the frame rate is only remembered (tests).
    Application(Scheduler& scheduler, MainLoop* loop, std::string version);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    const std::string& Version() const { return version_; }

    // Host side. Each notification is passed on, also when it repeats the last one.
    void NotifyFocus(bool hasFocus);
    void NotifyPause(bool paused);
    // The first call announces OnQuitting and then stops the loop; later calls do nothing.
    void Quit();
    bool IsQuitting() const { return quitting_; }

    ReactiveCommand<bool>& OnFocusChanged() { return focusChanged_; }
    ReactiveCommand<bool>& OnPauseChanged() { return pauseChanged_; }
    ReactiveCommand<>& OnQuitting() { return quittingCommand_; }

    void SetTimeScale(double scale);
    double TimeScale() const;
    void SetTargetFrameRate(int framesPerSecond);
    int TargetFrameRate() const { return frameRate_; }
    void SetRunInBackground(bool run) { runInBackground_ = run; }
    bool RunInBackground() const { return runInBackground_; }
    void SetScreenOrientation(ScreenOrientation orientation) { orientation_ = orientation; }
    ScreenOrientation GetScreenOrientation() const { return orientation_; }
    void SetAllowedRotations(Rotations rotations) { rotations_ = rotations; }
    Rotations AllowedRotations() const { return rotations_; }

    // The store the app was installed from ("com.android.vending" for the Play Store); empty when unknown.
    void SetInstallerPackageName(std::string name) { installerPackage_ = std::move(name); }
    const std::string& InstallerPackageName() const { return installerPackage_; }
    // Without an opener nothing is opened.
    void SetUrlOpener(UrlOpener opener) { urlOpener_ = std::move(opener); }
    bool OpenUrl(const std::string& url) const { return urlOpener_ && urlOpener_(url); }
    // Without a writer the text goes nowhere.
    void SetClipboardWriter(ClipboardWriter writer) { clipboardWriter_ = std::move(writer); }
    void SetClipboardText(const std::string& text) const
    {
        if (clipboardWriter_) {
            clipboardWriter_(text);
        }
    }
    // Without a reader the clipboard reads empty.
    void SetClipboardReader(ClipboardReader reader) { clipboardReader_ = std::move(reader); }
    std::string ClipboardText() const { return clipboardReader_ ? clipboardReader_() : std::string(); }
    // Platform upkeep: dropping the cache of downloaded assets and forcing a full memory
    // collection. A host without such a cache or collector leaves them unset, and they do nothing.
    void SetAssetCacheCleaner(PlatformAction cleaner) { assetCacheCleaner_ = std::move(cleaner); }
    void SetGarbageCollector(PlatformAction collector) { garbageCollector_ = std::move(collector); }
    void ClearAssetCache() const
    {
        if (assetCacheCleaner_) {
            assetCacheCleaner_();
        }
    }
    void CollectGarbage() const
    {
        if (garbageCollector_) {
            garbageCollector_();
        }
    }

    // The application of the running app (or of a test); absent until one is made current.
    static Application* Current();
    static void SetCurrent(Application* application);

private:
    Scheduler& scheduler_;
    MainLoop* loop_;
    std::string version_;
    std::string installerPackage_;
    UrlOpener urlOpener_;
    ClipboardWriter clipboardWriter_;
    ClipboardReader clipboardReader_;
    PlatformAction assetCacheCleaner_;
    PlatformAction garbageCollector_;
    int frameRate_;
    bool quitting_ = false;
    bool runInBackground_ = false;
    ScreenOrientation orientation_ = ScreenOrientation::AutoRotation;
    Rotations rotations_{};
    ReactiveCommand<bool> focusChanged_;
    ReactiveCommand<bool> pauseChanged_;
    ReactiveCommand<> quittingCommand_;
};

} // namespace engine
