#pragma once

#include "engine/container/IInstaller.h"
#include "engine/reactive/Disposable.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Application;
class Container;
} // namespace engine

namespace PVA::Core::Services {
class IRenderingOptimization;
} // namespace PVA::Core::Services

namespace PVA::Core {
class SettingsManager;
namespace Controllers {
class AppPauseHandler;
class AppStateController;
} // namespace Controllers
} // namespace PVA::Core

namespace PVA::Installers {

// The composition root: runs the settings installers, then binds the app in its fixed order (see
// InstallBindings), and after composition follows focus and pause and answers the native callbacks.
// It outlives the container it composed: the settings records it read are bound as instances.
class AppInstaller final : public engine::IInstaller {
public:
    // settingsFolder holds one JSON record file per settings installer; a missing or malformed one
    // fails here with an error naming the file and the field.
    // renderingOptimization: the scene's power-saving component; it must outlive the container.
    AppInstaller(engine::Application& application, const std::filesystem::path& settingsFolder, bool enableLogging,
        Core::Services::IRenderingOptimization& renderingOptimization);
    ~AppInstaller() override;
    AppInstaller(const AppInstaller&) = delete;
    AppInstaller& operator=(const AppInstaller&) = delete;

    void InstallBindings(engine::Container& container) override;
    // After FinishComposition: keeps the app state machine so pause and focus reach it.
    void OnComposed(engine::Container& container);
    // Before the container is torn down.
    void Detach();

    // Native callback: the device's address on the local network.
    void ReceiveClientIp(const std::string& ip);
    // Native callback: only logged.
    void ReceiveSpellCheckSuggestion(const std::string& word);
    // The platform's back key (Escape).
    void FireDeviceBackButtonClick();

    bool EnableLogging() const { return enableLogging_; }

private:
    void InstallSettings(engine::Container& container);
    void InstallManagers(engine::Container& container);
    void InstallHints(engine::Container& container);
    void InstallLogger(engine::Container& container);

    engine::Application& application_;
    Core::Services::IRenderingOptimization& renderingOptimization_;
    std::filesystem::path settingsFolder_;
    bool enableLogging_;
    std::vector<std::unique_ptr<engine::IInstaller>> settingsInstallers_;
    std::unique_ptr<Core::SettingsManager> settingsManager_;
    std::unique_ptr<Core::Controllers::AppPauseHandler> pauseHandler_;
    Core::Controllers::AppStateController* appStateController_ = nullptr;
};

} // namespace PVA::Installers
