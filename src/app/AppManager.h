#pragma once

#include "engine/container/Inject.h"
#include "engine/loop/Scheduler.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/reactive/Disposable.h"
#include "editor/systems/ExitPresetEditorSystem.h"
#include "foundation/controllers/Singleton.h"

#include <memory>

namespace engine {
class Application;
} // namespace engine

namespace PVA::Core::Models {
class AppEntityModel;
} // namespace PVA::Core::Models

namespace PVA::Core::Signals {
struct ActionCommandEventSignalData;
struct NetworkUserAuthorizationResponseEventData;
} // namespace PVA::Core::Signals

namespace PVA::Installers {
struct AppInstallerSettings;
} // namespace PVA::Installers

namespace PVA::Core::Controllers {

class AppStateController;
class NotificationManager;

// The app-level singleton: holds the app entity (versions, update prompt) and the app settings,
// answers the app's own named commands (notifications, app info, sign-in, support, user settings,
// screenshot), hands the back key to the shell and turns the platform's quit notification into
// the ExitApp app state. Instance() is the last one constructed.
class AppManager : public Singleton<AppManager>, public engine::IDisposable {
public:
    static constexpr const char* SignInTitle = "Sign in / Register";
    static constexpr const char* SignInConnectedMessage = "Please enter login and password in the dialog on Windows computer";
    static constexpr const char* SignInNotConnectedMessage =
        "Not connected. In order to sing in, make sure Android app is connected to Windows app";

    // Without a preference store the notification switch is not kept across runs.
    using Inject = engine::Inject<AppStateController&, Installers::AppInstallerSettings&, engine::Application&,
                                  engine::Scheduler&, ExitPresetEditorSystem&, engine::PreferenceStore*>;
    AppManager(AppStateController& appState, Installers::AppInstallerSettings& appSettings,
               engine::Application& application, engine::Scheduler& scheduler, ExitPresetEditorSystem& exitPresetEditorSystem,
               engine::PreferenceStore* preferences);
    ~AppManager() override;

    const std::shared_ptr<Models::AppEntityModel>& AppEntity() const { return appEntity_; }
    Installers::AppInstallerSettings& AppSettings() const { return appSettings_; }

    // Leaves the preset editor through the app's one exit system.
    void ExitPresetEditor() { exitPresetEditorSystem_.ExitPresetEditor(); }

    // Stops listening for events, the quit notification and version announcements.
    void Dispose() override;

private:
    void OnDeviceBackButtonClick();
    void OnActionCommandSignal(const Signals::ActionCommandEventSignalData& data);
    void OnUserAuthorizationResponse(const Signals::NetworkUserAuthorizationResponseEventData& data);
    void UserSignIn();
    void OnSignInAccepted();

    AppStateController& appState_;
    Installers::AppInstallerSettings& appSettings_;
    engine::Scheduler& scheduler_;
    ExitPresetEditorSystem& exitPresetEditorSystem_;
    std::unique_ptr<NotificationManager> notificationManager_;
    std::shared_ptr<Models::AppEntityModel> appEntity_;
    engine::CompositeDisposable events_;
    engine::Subscription quitting_;
    engine::Subscription signInInfo_;
    bool disposed_ = false;
};

} // namespace PVA::Core::Controllers
