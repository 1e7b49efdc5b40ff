#pragma once

#include "engine/container/Inject.h"
#include "engine/reactive/Disposable.h"
#include "foundation/controllers/Singleton.h"

#include <memory>

namespace engine {
class Application;
} // namespace engine

namespace PVA::Core::Models {
class AppEntityModel;
} // namespace PVA::Core::Models

namespace PVA::Installers {
struct AppInstallerSettings;
} // namespace PVA::Installers

namespace PVA::Core::Controllers {

class AppStateController;

// The app-level singleton: holds the app entity (versions, update prompt) and the app settings,
// and turns the platform's quit notification into the ExitApp app state. Instance() is the last
// one constructed.
class AppManager : public Singleton<AppManager>, public engine::IDisposable {
public:
    using Inject = engine::Inject<AppStateController&, Installers::AppInstallerSettings&, engine::Application&>;
    AppManager(AppStateController& appState, Installers::AppInstallerSettings& appSettings,
               engine::Application& application);
    ~AppManager() override;

    const std::shared_ptr<Models::AppEntityModel>& AppEntity() const { return appEntity_; }
    Installers::AppInstallerSettings& AppSettings() const { return appSettings_; }

    // Stops listening for the quit notification and version announcements.
    void Dispose() override;

private:
    AppStateController& appState_;
    Installers::AppInstallerSettings& appSettings_;
    std::shared_ptr<Models::AppEntityModel> appEntity_;
    engine::Subscription quitting_;
};

} // namespace PVA::Core::Controllers
