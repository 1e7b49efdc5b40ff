#include "AppHost.h"

#include "QtBluetoothPorts.h"
#include "QtScreenshotPlatform.h"

#include "engine/qt/QtPlatform.h"
#include "engine/qt/SceneRenderer.h"
#include "engine/qt/ImageCodec.h"
#include "engine/qt/ScreenCapture.h"
#include "engine/qt/WindowHost.h"
#include "engine/qt/text/QtTextBackend.h"
#include "engine/qt/text/SoftKeyboardInput.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/EventHandlers.h"
#include "engine/scene/EventSystem.h"
#include "engine/scene/ExecuteEvents.h"
#include "engine/log/PlatformLog.h"
#include "engine/scene/Graphic.h"
#include "engine/scene/Image.h"
#include "engine/scene/RectMask2D.h"
#include "engine/scene/text/Text.h"
#include "engine/storage/DataFolder.h"
#include "foundation/android/AndroidBridge.h"
#include "foundation/assets/StreamingAssets.h"
#include "app/installers/AppInstaller.h"
#include "foundation/app/AppModeStateController.h"
#include "foundation/app/AppModeType.h"
#include "foundation/events/catalogue/AppEvents.h"
#include "foundation/logging/AppLogger.h"
#include "foundation/text/UiTextHelper.h"
#include "foundation/states/StateManager.h"
#include "foundation/utils/EnumText.h"
#include "network/ConnectionHostData.h"
#include "network/NetworkConnectionController.h"
#include "network/NetworkConnectionUtils.h"
#include "network/NetworkController.h"
#include "presentation/facades/ControlFacade.h"
#include "presentation/views/ControlView.h"
#include "shell/states/DialogMenuStateController.h"
#include "shell/states/NavigationDrawerStateController.h"
#include "shell/GUIView.h"
#include "toolkit/gui/Button.h"

#include <QObject>
#include <algorithm>
#include <array>

#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>
#include <cmath>
#include <iostream>
#include <optional>
#include <sstream>
#include <string_view>

namespace pva_app {

namespace {

using MerrowinLab::Utils::AppLogger;

// A phone screen in portrait, for headless runs and screenshots.
constexpr engine::Vector2 HeadlessScreen{1080, 1920};
// How long an injected finger stays down: well under the long-tap delay, a few frames long.
constexpr auto TapLength = std::chrono::milliseconds(50);
// How long a dragging finger rests before it moves: past the editor's press delay, well short of
// a long press.
constexpr auto DragRest = std::chrono::milliseconds(300);
// How long a tap's target must have been in sight before the finger comes: menus and panels
// have moved into place by then.
constexpr auto SettleTime = std::chrono::milliseconds(700);
// How long the screen has to answer a step before the next one or a turn: a few frames.
constexpr auto AnswerTime = 3 * TapLength;

engine::Duration SecondsToDuration(double seconds)
{
    return std::chrono::duration_cast<engine::Duration>(std::chrono::duration<double>(seconds));
}

std::string PointText(engine::Vector2 point)
{
    return std::to_string(static_cast<long>(std::lround(point.x))) + "," + std::to_string(static_cast<long>(std::lround(point.y)));
}

// The part of an object's rectangle that is on the screen and inside every clipping mask above it.
std::optional<std::array<engine::Vector2, 2>> ShownRect(const engine::SceneObject& object, engine::Vector2 screen)
{
    const auto corners = object.Transform().GetWorldCorners();
    engine::Vector2 low{std::max(corners[0].x, 0.0F), std::max(corners[0].y, 0.0F)};
    engine::Vector2 high{std::min(corners[2].x, screen.x), std::min(corners[2].y, screen.y)};
    for (const engine::SceneObject* above = object.Parent(); above; above = above->Parent()) {
        const auto* mask = above->GetComponent<engine::RectMask2D>();
        if (mask && mask->Enabled()) {
            const auto clip = above->Transform().GetWorldCorners();
            low = {std::max(low.x, clip[0].x), std::max(low.y, clip[0].y)};
            high = {std::min(high.x, clip[2].x), std::min(high.y, clip[2].y)};
        }
    }
    // Less than a pixel across is nothing a finger can find.
    if (high.x - low.x < 1 || high.y - low.y < 1) {
        return std::nullopt;
    }
    return std::array<engine::Vector2, 2>{low, high};
}

// Something of the view is painted: an enabled graphic that is not fully transparent.
bool Paints(const engine::SceneObject& object)
{
    for (const auto* graphic : object.GetComponentsInChildren<engine::Graphic>()) {
        if (graphic->Enabled() && graphic->GetColor().a > 0) {
            return true;
        }
    }
    return false;
}

// The texts a control's own view draws, in scene order; those of controls inside it are theirs.
std::vector<std::string> OwnTexts(const engine::SceneObject& object)
{
    std::vector<std::string> texts;
    const std::function<void(const engine::SceneObject&)> walk = [&](const engine::SceneObject& at) {
        if (!at.ActiveInHierarchy()) {
            return;
        }
        const auto* text = at.GetComponent<engine::Text>();
        if (text && text->Enabled() && !text->GetText().empty()) {
            texts.push_back(text->GetText());
        }
        for (const auto* child : at.Children()) {
            const auto* view = child->GetComponent<PVA::GUI::ControlView>();
            const auto facade = view ? view->FacadeReference() : nullptr;
            if (!facade || facade->GetControlView() != view) {
                walk(*child);
            }
        }
    };
    walk(object);
    return texts;
}

// A caption cut to fit ("Bac..", its marker after an invisible character) reads as the text it
// was cut from; one with a space after its words ("On ") reads as its words, which is all a user sees.
bool Reads(const std::string& text, const std::string& wanted)
{
    const std::string_view shown = std::string_view(text).substr(0, text.find_last_not_of(' ') + 1);
    const auto marker = shown.find(MerrowinLab::Utils::UiTextHelper::SPECIAL_CHARACTER);
    return shown == wanted || (marker != std::string::npos && marker > 0 && wanted.starts_with(shown.substr(0, marker)));
}

// A finger at `point` lands on a click or press handler that holds `object`: a button's caption,
// not a bare label drawn over nothing that answers.
bool HeldByHandler(const engine::Scene& scene, const engine::SceneObject& object, engine::Vector2 point)
{
    const auto hits = scene.Events().RaycastAll(point);
    if (hits.empty()) {
        return false;
    }
    engine::SceneObject* handler = engine::ExecuteEvents::GetEventHandler<engine::IPointerClickHandler>(hits.front().gameObject);
    if (!handler) {
        handler = engine::ExecuteEvents::GetEventHandler<engine::IPointerDownHandler>(hits.front().gameObject);
    }
    if (!handler || (handler != &object && !object.IsChildOf(*handler))) {
        return false;
    }
    // A button switched off answers nothing.
    const auto* button = handler->GetComponent<PVA::GUI::Button>();
    return !button || button->Interactable;
}

// The centre of the topmost shown text `target`, or, for "#NAME", of the topmost shown object
// of that name. Of texts shown twice (a bar's title and the tab of the same word), the one a
// touch there reaches wins.
std::optional<engine::Vector2> FindShown(const engine::Scene& scene, const std::string& target)
{
    const bool byName = target.starts_with('#');
    const std::string wanted = byName ? target.substr(1) : target;
    const engine::Vector2 screen = scene.ScreenSize();
    std::optional<engine::Vector2> found;
    bool foundHeld = false;
    const auto consider = [&](const engine::SceneObject& object) {
        // A caption laid out in no room of its own (a rectangle without width or height) is drawn
        // over what holds it: the finger goes to the first holder with room. One with room that
        // is out of sight hides the caption.
        for (const engine::SceneObject* at = &object; at; at = at->Parent()) {
            if (const auto shown = at->InOffstage() ? std::nullopt : ShownRect(*at, screen)) {
                const engine::Vector2 centre = ((*shown)[0] + (*shown)[1]) * 0.5F;
                const bool held = !byName && HeldByHandler(scene, object, centre);
                if (held || !foundHeld) {
                    found = centre;
                    foundHeld = held;
                }
                return;
            }
            const auto corners = at->Transform().GetWorldCorners();
            if (byName || (corners[2].x - corners[0].x >= 1 && corners[2].y - corners[0].y >= 1)) {
                return;
            }
        }
    };
    const std::function<void(const engine::SceneObject&)> walk = [&](const engine::SceneObject& object) {
        if (!object.ActiveInHierarchy()) {
            return;
        }
        const auto* text = object.GetComponent<engine::Text>();
        if (byName ? object.Name() == wanted : text && text->Enabled() && Reads(text->GetText(), wanted)) {
            consider(object);
        }
        for (const auto* child : object.Children()) {
            walk(*child);
        }
    };
    for (const engine::SceneObject* root : scene.Roots()) {
        walk(*root);
    }
    return found;
}

} // namespace

AppHost::AppHost(const Options& options) : options_(options)
{
    if (options_.dataDir) {
        engine::DataFolder::SetPath(*options_.dataDir);
    }
    engine::Scheduler::SetCurrent(&scheduler_);
    AppLogger::SetClock(&clock_);

    platform_ = std::make_unique<engine::qt::QtPlatform>(
        options_.headless ? engine::qt::QtPlatform::Display::Offscreen : engine::qt::QtPlatform::Display::Auto);
    renderer_ = std::make_unique<engine::qt::SceneRenderer>(scene_);
    screenshots_ = std::make_unique<QtScreenshotPlatform>(*renderer_);
    text_ = std::make_unique<engine::qt::QtTextBackend>(PVA_FONT_DIR);
    text_->AttachTo(*renderer_);
    engine::SceneObject& drawingRoot = BuildRootView();
    // The GUI layer it switches off is made at composition and handed over then.
    renderingOptimization_ = std::make_unique<PVA::Core::Services::RenderingOptimization>(
        scene_, nullptr, drawingRoot.GetComponent<engine::Canvas>());
    if (options_.screenshot || options_.stepShots) {
        shutOffFrame_ = renderingOptimization_->SubscribeToShutOff([this] { lastShown_ = engine::qt::ScreenCapture(*renderer_).Capture(); });
    }
    if (platform_->Offscreen()) {
        scene_.SetScreenSize(HeadlessScreen);
    } else {
        window_ = std::make_unique<engine::qt::WindowHost>(scene_, *renderer_);
        window_->resize(540, 960);
        window_->setTitle("PVA");
        window_->SetPresentGate([this] { return renderingOptimization_->IsDisplayOn(); });
        window_->SetKeyHandler([this](const engine::qt::KeyInput& key) {
            // An open keyboard takes the keys it edits with (Back closes it).
            if (const auto press = engine::qt::SoftKeyboardInput::ToKeyPress(key); press && softKeyboard_.HandleKey(*press)) {
                return;
            }
            if (key.pressed) {
                renderingOptimization_->NotifyKeyDown(key.character);
            }
            if (!key.pressed && key.key == engine::qt::KeyInput::Key::Back) {
                installer_->FireDeviceBackButtonClick();
            }
        });
        QObject::connect(window_.get(), &QWindow::visibleChanged, [this](bool visible) {
            if (!visible) {
                Stop();
            }
        });
        window_->show();
    }
    qtEvents_ = scheduler_.OnUpdate([this] { platform_->ProcessEvents(); });

    application_.SetUrlOpener([this](const std::string& url) { return platform_->OpenUrl(url); });
    application_.SetClipboardWriter([this](const std::string& text) { platform_->SetClipboardText(text); });
    application_.SetClipboardReader([this] { return platform_->ClipboardText(); });
    // The desktop host keeps no downloaded-asset cache and has no collector: those hooks stay unset.
    engine::LinuxDeviceSettings deviceSettings;
    deviceSettings.openUrl = [this](const std::string& url) { return platform_->OpenUrl(url); };
    deviceSettings.windowScreen = [this]() -> std::optional<engine::ScreenSize> {
        if (!window_) {
            return std::nullopt;
        }
        const auto screen = platform_->Screen();
        const auto size = scene_.ScreenSize();
        return engine::ScreenSize{static_cast<int>(size.x), static_cast<int>(size.y), static_cast<float>(screen.dpi)};
    };
    // Without it the device reported no keyboard, and the power saver shut the screen off (ending the
    // edit) while the user paused typing. The stand-in draws no keys, so it covers none of the screen.
    deviceSettings.softKeyboard = [this] {
        const bool open = softKeyboard_.Visible();
        return engine::SoftKeyboardState{true, open, open, 0};
    };
    device_ = std::make_unique<engine::LinuxDevice>(scheduler_, deviceSettings);
    PVA::Core::AndroidBridge::SetDevice(device_.get());
    if (options_.galleryDir) {
        gallery_ = std::make_unique<engine::FolderImageGallery>(scheduler_, *options_.galleryDir);
        PVA::Core::AndroidBridge::SetGallery(gallery_.get());
    }
    engine::Application::SetCurrent(&application_);
    // The shipped files default to the source tree's assets folder: the app runs from the build tree.
    PVA::Core::Utils::StreamingAssets::SetPath(options_.assetsDir ? *options_.assetsDir : PVA_ASSETS_DIR);
    preferences_ = std::make_unique<engine::PreferenceStore>();
    if (options_.host) {
        // The record the connection screen writes after a successful Wi-Fi connect.
        const PVA::Network::ConnectionHostData host{*options_.host, *options_.host, true, NetworkCore::NetworkConnectionType::WiFi};
        preferences_->SetString(PVA::Network::NetworkConnectionController::ConnectionHostKey, host.ToJson());
        // A returning user: the first-start slides are behind them.
        preferences_->SetInt(PVA::Network::NetworkController::ConnectedOnceKey, 1);
    }
    saveFile_ = std::make_unique<engine::SaveFileStore>();
    bluetooth_ = std::make_unique<QtBluetoothPorts>();
    if (!bluetooth_->HasAdapter()) {
        AppLogger::Print("No Bluetooth adapter: the Bluetooth connection is not available");
    }
    installer_ = std::make_unique<PVA::Installers::AppInstaller>(application_,
        PVA::Core::Utils::StreamingAssets::Path() / "settings", options_.logging, *renderingOptimization_);
    container_ = std::make_unique<engine::Container>();
    Compose();
    container_->FinishComposition();
    installer_->OnComposed(*container_);
    renderingOptimization_->SetGuiView(&container_->Resolve<PVA::GUI::GUIView>().Owner());
    tick_ = scheduler_.OnUpdate([this] { container_->Tick(); });
    ReportLifecycle();
    ReportNetworkStatus();
    // Scripts type once the keyboard is open: say when it opens and closes.
    lifecycle_.Add(softKeyboard_.OnVisibilityChanged().Subscribe(
        [](bool visible) { AppLogger::Print(visible ? "Keyboard opened" : "Keyboard closed"); }));
    PlayEvents();
    PlayTaps();
    AppLogger::Print(std::string("PVA started (") + (window_ ? "window" : "headless") + ")");
}

AppHost::~AppHost()
{
    tick_.Dispose();
    application_.Quit();  // ExitApp, while every state machine still exists
    installer_->Detach();
    container_.reset();   // disposes every singleton, newest first
    installer_.reset();
    PVA::Core::AndroidBridge::SetGallery(nullptr);
    gallery_.reset();
    PVA::Core::AndroidBridge::SetDevice(nullptr);
    device_.reset();
    engine::Application::SetCurrent(nullptr);
    qtEvents_.Dispose();
    window_.reset();
    renderingOptimization_.reset();
    screenshots_.reset();
    renderer_.reset();
    text_.reset();
    engine::Scheduler::SetCurrent(nullptr);
    AppLogger::SetClock(nullptr);
}

void AppHost::Compose()
{
    engine::Container& c = *container_;
    c.Bind<engine::IClock>().FromInstance(clock_);
    c.Bind<engine::Scheduler>().FromInstance(scheduler_);
    c.Bind<engine::Scene>().FromInstance(scene_);
    c.Bind<engine::PreferenceStore>().FromInstance(*preferences_);
    c.Bind<engine::SaveFileStore>().FromInstance(*saveFile_);
    c.Bind<PVA::Core::IScreenshotPlatform>().FromInstance(*screenshots_);
    installer_->InstallBindings(c);
}

engine::SceneObject& AppHost::BuildRootView()
{
    // The drawing root: one canvas over the whole screen with the app's background; the view
    // layers and loading indicators are composed into its "CanvasContext" group.
    engine::SceneObject& root = scene_.CreateObject("GUI");
    root.AddComponent<engine::Canvas>();
    engine::SceneObject& background = scene_.CreateObject("Background", &root);
    background.Transform().StretchToFill();
    background.AddComponent<engine::Image>().SetColor(engine::Color{0.07f, 0.09f, 0.12f, 1.0f});
    return root;
}

void AppHost::ReportLifecycle()
{
    using PVA::Core::Signals::AppStateChangedEvent;
    using PVA::Core::States::ApplicationStateType;
    lifecycle_.Add(AppStateChangedEvent::SubscribeToken([](const AppStateChangedEvent::SignalData& data) {
        AppLogger::Print("App state " + PVA::Core::Models::EnumText(data.CurrentAppState));
        if (data.CurrentAppState == ApplicationStateType::EnterApp) {
            if (const auto mode = PVA::Core::StateManager::AppModeStateType()) {
                AppLogger::Print("App mode " + PVA::Core::Models::EnumText(*mode));
            }
        }
    }));
    // Every later switch between view mode and the editor.
    if (auto* modes = PVA::Core::Controllers::AppModeStateController::Instance()) {
        lifecycle_.Add(modes->OnStateChanged().Subscribe(
            [](PVA::Core::States::AppModeType mode) { AppLogger::Print("App mode now " + PVA::Core::Models::EnumText(mode)); }));
    }
    // What a script's back key closed or asked.
    lifecycle_.Add(container_->Resolve<PVA::GUI::NavigationDrawerStateController>().OnStateChanged().Subscribe(
        [](PVA::GUI::NavigationDrawerStateType state) {
            AppLogger::Print(state == PVA::GUI::NavigationDrawerStateType::ViewSettings ? "Drawer opened" : "Drawer closed");
        }));
    lifecycle_.Add(container_->Resolve<PVA::GUI::DialogMenuStateController>().OnStateChanged().Subscribe(
        [](PVA::GUI::DialogMenuStateType state) { AppLogger::Print("Dialog now " + PVA::Core::Models::EnumText(state)); }));
}

void AppHost::ReportNetworkStatus()
{
    lifecycle_.Add(PVA::Network::NetworkConnectionUtils::SubscribeToNetTransportStatusChanged(
        [](PVA::Network::NetworkConnectionStatus status) { AppLogger::Print("Network status " + PVA::Core::Models::EnumText(status)); }));
}

void AppHost::PlayEvents()
{
    for (const TimedEvent& event : options_.events) {
        lifecycle_.Add(scheduler_.After(SecondsToDuration(event.seconds), [this, kind = event.kind] {
            switch (kind) {
            case TimedEvent::Kind::Pause: application_.NotifyPause(true); break;
            case TimedEvent::Kind::Resume: application_.NotifyPause(false); break;
            case TimedEvent::Kind::FocusLost: application_.NotifyFocus(false); break;
            case TimedEvent::Kind::Focus: application_.NotifyFocus(true); break;
            case TimedEvent::Kind::Quit: application_.Quit(); break;
            case TimedEvent::Kind::Rotate: Rotate(); break;
            }
        }, engine::TimeKind::Unscaled));
    }
}

void AppHost::Rotate()
{
    // A turn under a scripted finger would lift it elsewhere on the turned screen, and the step
    // would be lost: the turn waits for the finger.
    if (fingerDown_ || scheduler_.UnscaledTime() < loggedTapFingerUp_) {
        lifecycle_.Add(scheduler_.After(TapLength, [this] { Rotate(); }, engine::TimeKind::Unscaled));
        return;
    }
    // The next step's target settles again where the turned screen puts it.
    targetSeenSince_.reset();
    const engine::Vector2 size = scene_.ScreenSize();
    const engine::Vector2 turned{size.y, size.x};
    AppLogger::Print(std::string("Screen turned to ") + (turned.x > turned.y ? "landscape " : "portrait ") + PointText(turned));
    if (window_) {
        window_->resize(window_->height(), window_->width());
    } else {
        scene_.SetScreenSize(turned);
    }
}

void AppHost::FingerDown(engine::Vector2 point)
{
    fingerDown_ = true;
    scene_.PointerDown(0, point);
}

void AppHost::FingerUp(engine::Vector2 point)
{
    fingerDown_ = false;
    scene_.PointerUp(0, point);
    // The scene takes the lift in this frame's update, on the layout it has then: the next step
    // and a turn wait from the lift, not from the frame the step was played in, which a slow step
    // shot leaves long past by now.
    loggedTapFingerUp_ = std::max(loggedTapFingerUp_, scheduler_.UnscaledTime() + AnswerTime);
}

void AppHost::Tap(engine::Vector2 point, engine::Duration delay)
{
    lifecycle_.Add(scheduler_.After(delay, [this, point] {
        AppLogger::Print("Tap at " + PointText(point));
        FingerDown(point);
        // Timed from the finger's real fall: after a long frame, both ends timed from the step
        // would fall in one frame, which no button takes as a tap.
        lifecycle_.Add(scheduler_.After(TapLength, [this, point] { FingerUp(point); }, engine::TimeKind::Unscaled));
    }, engine::TimeKind::Unscaled));
}

void AppHost::PlayTaps()
{
    bool logged = false;
    for (const TimedTap& tap : options_.taps) {
        if (!tap.Queued()) {
            Tap({static_cast<float>(tap.at.x), static_cast<float>(tap.at.y)}, SecondsToDuration(tap.seconds));
        } else {
            logged = true;
        }
    }
    if (!logged) {
        return;
    }
    logged_.assign(options_.taps.size(), false);
    for (std::size_t i = 0; i < options_.taps.size(); ++i) {
        logged_[i] = options_.taps[i].afterLine.empty();
    }
    logWatch_ = engine::PlatformLog::SubscribeThreaded([this](const engine::LogEntry& entry) {
        const std::lock_guard lock(loggedMutex_);
        for (std::size_t i = 0; i < options_.taps.size(); ++i) {
            const auto& wanted = options_.taps[i].afterLine;
            if (!wanted.empty() && entry.message.find(wanted) != std::string::npos) {
                logged_[i] = true;
            }
        }
    });
    loggedTaps_ = scheduler_.OnUpdate([this] { PlayLoggedTap(); });
}

std::optional<engine::Vector2> AppHost::Locate(const ScriptedPoint& point) const
{
    if (point.target.empty()) {
        return engine::Vector2{static_cast<float>(point.x), static_cast<float>(point.y)};
    }
    // "Leave|Save": the first of those that is shown, for a step whose screen depends on the widget.
    std::stringstream choices(point.target);
    for (std::string choice; std::getline(choices, choice, '|');) {
        if (const auto found = FindShown(scene_, choice)) {
            return found;
        }
    }
    return std::nullopt;
}

bool AppHost::Settled(const TimedTap& step)
{
    if (step.kind == TimedTap::Kind::Type || step.kind == TimedTap::Kind::Key) {
        return softKeyboard_.Visible();
    }
    if (step.kind == TimedTap::Kind::Pause) {
        return true;
    }
    const bool shown = Locate(step.at) && (step.kind != TimedTap::Kind::Drag || step.to.offset || Locate(step.to));
    if (!shown) {
        targetSeenSince_.reset();
        return false;
    }
    // A bare place settles too: the screen finishes what the last step started (a fade, a
    // slide, a page drawn anew) before the finger comes down there.
    if (!targetSeenSince_) {
        targetSeenSince_ = scheduler_.UnscaledTime();
    }
    if (scheduler_.UnscaledTime() - *targetSeenSince_ < SettleTime) {
        return false;
    }
    targetSeenSince_.reset();
    return true;
}

engine::Duration AppHost::Play(const TimedTap& step)
{
    const auto named = [](const ScriptedPoint& point, engine::Vector2 at) {
        return (point.target.empty() ? std::string() : point.target + " at ") + PointText(at);
    };
    switch (step.kind) {
    case TimedTap::Kind::Tap: {
        const engine::Vector2 point = *Locate(step.at);
        if (!step.at.target.empty()) {
            AppLogger::Print("Tap on " + named(step.at, point));
        }
        // The finger falls next frame, at the place found on this layout: a turn before it falls
        // would move the target from under it.
        fingerDown_ = true;
        Tap(point, engine::Duration::zero());
        return TapLength;
    }
    case TimedTap::Kind::Hold: {
        const engine::Vector2 point = *Locate(step.at);
        const auto length = SecondsToDuration(step.duration);
        AppLogger::Print("Hold on " + named(step.at, point));
        FingerDown(point);
        lifecycle_.Add(scheduler_.After(length, [this, point] { FingerUp(point); }, engine::TimeKind::Unscaled));
        return length;
    }
    case TimedTap::Kind::Drag: {
        const engine::Vector2 from = *Locate(step.at);
        const engine::Vector2 to = step.to.offset
            ? from + engine::Vector2{static_cast<float>(step.to.x), static_cast<float>(step.to.y)}
            : *Locate(step.to);
        const auto length = SecondsToDuration(step.duration);
        AppLogger::Print(std::string(step.rests ? "Drag" : "Pull") + " from " + named(step.at, from) + " to " + named(step.to, to));
        FingerDown(from);
        // The finger rests a moment before it moves, as a hand does: the editor takes the control
        // then, and a move at once would scroll instead. A pull moves at once. Then a move each
        // frame's worth of time.
        const engine::Duration rest = step.rests ? engine::Duration(DragRest) : engine::Duration::zero();
        const int moves = std::max(2, static_cast<int>(step.duration * 60));
        for (int i = 1; i <= moves; ++i) {
            const float share = static_cast<float>(i) / static_cast<float>(moves);
            const engine::Vector2 point = from + (to - from) * share;
            lifecycle_.Add(scheduler_.After(rest + length * i / moves, [this, point] { scene_.PointerMove(0, point); },
                engine::TimeKind::Unscaled));
        }
        lifecycle_.Add(scheduler_.After(rest + length + TapLength, [this, to] { FingerUp(to); }, engine::TimeKind::Unscaled));
        return rest + length + TapLength;
    }
    case TimedTap::Kind::Type:
        AppLogger::Print("Typed " + step.text);
        softKeyboard_.HandleKey(engine::KeyPress{engine::KeyPress::Key::Text, step.text});
        return engine::Duration::zero();
    case TimedTap::Kind::Key:
        AppLogger::Print("Key " + step.text);
        softKeyboard_.HandleKey(engine::KeyPress{step.key, {}});
        return engine::Duration::zero();
    case TimedTap::Kind::Back:
        AppLogger::Print("Back key with " + step.at.target + " shown");
        installer_->FireDeviceBackButtonClick();
        return TapLength;
    case TimedTap::Kind::Turn:
        AppLogger::Print("Turn with " + step.at.target + " shown");
        Rotate();
        return TapLength;
    case TimedTap::Kind::Pause: {
        std::ostringstream text;
        text << "Pause of " << step.duration << " s";
        AppLogger::Print(text.str());
        return SecondsToDuration(step.duration);
    }
    }
    return engine::Duration::zero();
}

void AppHost::PlayLoggedTap()
{
    while (nextLoggedTap_ < options_.taps.size() && !options_.taps[nextLoggedTap_].Queued()) {
        ++nextLoggedTap_;
    }
    if (nextLoggedTap_ >= options_.taps.size()) {
        AppLogger::Print("Scripted input done");
        loggedTaps_.Dispose();
        logWatch_.Dispose();
        if (options_.stopAfterTaps) {
            // Time for the screen and the desktop to answer the last step.
            lifecycle_.Add(scheduler_.After(std::chrono::seconds(3), [this] { loop_.Stop(); }, engine::TimeKind::Unscaled));
        }
        return;
    }
    if (fingerDown_ || scheduler_.UnscaledTime() < loggedTapFingerUp_) {
        return;
    }
    {
        const std::lock_guard lock(loggedMutex_);
        if (!logged_[nextLoggedTap_]) {
            return;
        }
    }
    const TimedTap& step = options_.taps[nextLoggedTap_];
    if (!Settled(step)) {
        return;
    }
    ++nextLoggedTap_;
    if (options_.stepShots) {
        char number[8];
        std::snprintf(number, sizeof number, "%02zu", ++stepShot_);
        SaveScreenshot(*options_.stepShots + "-" + number + ".png");
    }
    // The next one waits until this finger is up and the screen has had a few frames to answer.
    loggedTapFingerUp_ = scheduler_.UnscaledTime() + Play(step) + AnswerTime;
}

void AppHost::ListControls() const
{
    // Only what is drawn and in sight: hidden, offstage, clipped, empty and unpainted views are left out.
    const engine::Vector2 screen = scene_.ScreenSize();
    for (const engine::SceneObject* root : scene_.Roots()) {
        for (const auto* view : root->GetComponentsInChildren<PVA::GUI::ControlView>()) {
            // The parts a control's view is drawn with are no controls of their own.
            const auto facade = view->FacadeReference();
            if (!facade || facade->GetControlView() != view) {
                continue;
            }
            const engine::SceneObject& object = view->Owner();
            const auto shown = object.InOffstage() ? std::nullopt : ShownRect(object, screen);
            if (!shown || !Paints(object)) {
                continue;
            }
            const engine::Vector2 size = (*shown)[1] - (*shown)[0];
            std::string texts;
            for (const auto& text : OwnTexts(object)) {
                texts += " text \"" + text + "\"";
            }
            AppLogger::Print("Control " + object.Name() + " at " + PointText(((*shown)[0] + (*shown)[1]) * 0.5F) + " size "
                + std::to_string(std::lround(size.x)) + "x" + std::to_string(std::lround(size.y)) + texts);
        }
    }
}

std::int64_t AppHost::Run()
{
    engine::RunLimits limits;
    limits.frames = options_.frames;
    if (options_.seconds) {
        limits.time = SecondsToDuration(*options_.seconds);
    }
    const auto frames = loop_.Run(limits);
    if (options_.listControls) {
        ListControls();
    }
    AppLogger::Print("PVA stopping after " + std::to_string(frames) + " frames");
    return frames;
}

bool AppHost::SaveScreenshot(const std::string& path)
{
    const bool written = renderingOptimization_->IsDisplayOn() || lastShown_.isNull() ? engine::qt::ScreenCapture(*renderer_).SavePng(path)
                                                                                      : engine::qt::ImageCodec::SavePng(lastShown_, path);
    if (!written) {
        std::cerr << "pva: could not write the screenshot to " << path << "\n";
        return false;
    }
    AppLogger::Print("Screenshot written to " + path);
    return true;
}

} // namespace pva_app
