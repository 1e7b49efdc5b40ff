#include "foundation/app/AppManager.h"

#include "engine/loop/Application.h"
#include "foundation/app/AppStateController.h"
#include "foundation/version/AppEntityModel.h"

namespace PVA::Core::Controllers {

AppManager::AppManager(AppStateController& appState, Installers::AppInstallerSettings& appSettings,
                       engine::Application& application)
    : appState_(appState), appSettings_(appSettings), appEntity_(std::make_shared<Models::AppEntityModel>(application))
{
    quitting_ = application.OnQuitting().Subscribe(
        [this] { appState_.SetAppState(States::ApplicationStateType::ExitApp); });
}

AppManager::~AppManager() { Dispose(); }

void AppManager::Dispose()
{
    quitting_.Dispose();
    appEntity_->Dispose();
}

} // namespace PVA::Core::Controllers
