/*
 * Owns the clock, scheduler, application, scene and stores that the app runs on, and binds most of
 * them into a container as existing instances. SetUp prepares a data folder, the global paths and
 * the preferences; a test then calls Compose, moves time with Frame and may end with TearDownApp,
 * which TearDown otherwise runs for it. Frame advances the clock and runs the scheduler, whose
 * update in turn ticks the container.
 */
#pragma once

// The whole app composed over the shipped settings, on a manual clock: the fixture of the
// composition tests.
#include "engine/container/Container.h"
#include "engine/log/PlatformLog.h"
#include "engine/loop/Application.h"
#include "engine/loop/Clock.h"
#include "engine/loop/Scheduler.h"
#include "engine/scene/Scene.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/SaveFileStore.h"
#include "foundation/assets/StreamingAssets.h"
#include "app/installers/AppInstaller.h"
#include "app/power/IRenderingOptimization.h"
#include "network/NetworkController.h"
#include "shell/onboarding/View.h"
#include "support/TempPath.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

namespace pva_test {

// Accepts each call and does nothing, so composing with it leaves power saving without effect.
class NoPowerSaving final : public PVA::Core::Services::IRenderingOptimization {
public:
    void StopOptimization() override {}
    void StartOptimization() override {}
    void TempDisableOptimization() override {}
    void SetInactivityDuration(float) override {}
};

class ComposedAppTest : public ::testing::Test {
protected:
    static std::filesystem::path ShippedSettings() { return std::filesystem::path(PVA_SOURCE_DIR) / "assets" / "settings"; }

    void SetUp() override
    {
        dataDir_ = UniqueTempPath("pva-composed-app");
        // Removing a path that does not exist is no error, so this works with or without
        // leftovers.
        std::filesystem::remove_all(dataDir_);
        engine::DataFolder::SetPath(dataDir_);
        PVA::Core::Utils::StreamingAssets::SetPath(std::filesystem::path(PVA_SOURCE_DIR) / "assets");
        scene_.SetScreenSize({1080, 1920});
        saveFile_ = std::make_unique<engine::SaveFileStore>(dataDir_ / engine::SaveFileStore::FileName);
        preferences_ = std::make_unique<engine::PreferenceStore>(dataDir_ / "preferences.json");
        // Comes last because it writes through preferences_. As it is called from SetUp and not
        // from a constructor, an override in a derived fixture is the one that runs.
        SeedPreferences();
    }
    // What earlier runs left in the preferences before the app is composed. By default the
    // first-run slides are seen (this version ran and a desktop was connected once), so they cover
    // nothing a test looks at; a test of the slides writes its own start.
    virtual void SeedPreferences()
    {
        preferences_->SetString(PVA::GUI::Onboarding::View::LastLaunchedVersionKey, application_.Version());
        preferences_->SetInt(PVA::Network::NetworkController::ConnectedOnceKey, 1);
    }
    void TearDown() override
    {
        // TearDownApp leaves container_ null, so a test that has already called it, or never
        // composed, is not torn down here.
        if (container_) {
            TearDownApp();
        }
        installer_.reset();
        engine::PlatformLog::SetEnabled(true); // the composition switched it off
        PVA::Core::Utils::StreamingAssets::ResetPath();
        std::filesystem::remove_all(dataDir_);
    }

    void Compose() { Compose(noPowerSaving_, ShippedSettings()); }
    void Compose(PVA::Core::Services::IRenderingOptimization& power, const std::filesystem::path& settings = ShippedSettings())
    {
        installer_ = std::make_unique<PVA::Installers::AppInstaller>(application_, settings, false, power);
        container_ = std::make_unique<engine::Container>();
        // These bindings come before InstallBindings, so the installer finds them in place. They
        // refer to the fixture's own objects, which have to outlive the container.
        container_->Bind<engine::IClock>().FromInstance(clock_);
        container_->Bind<engine::Scheduler>().FromInstance(scheduler_);
        container_->Bind<engine::Scene>().FromInstance(scene_);
        container_->Bind<engine::SaveFileStore>().FromInstance(*saveFile_);
        container_->Bind<engine::PreferenceStore>().FromInstance(*preferences_);
        installer_->InstallBindings(*container_);
        container_->FinishComposition();
        installer_->OnComposed(*container_);
        // Subscribed last, so no tick can reach a container that is only partly composed.
        tick_ = scheduler_.OnUpdate([this] { container_->Tick(); });
    }
    void TearDownApp()
    {
        // The tick goes first because its handler dereferences container_, which is null at the
        // end. Quit and Detach run while the container still exists, so whatever answers to
        // quitting can still use it.
        tick_.Dispose();
        application_.Quit();
        installer_->Detach();
        container_.reset();
    }
    void Frame(engine::Duration step = std::chrono::milliseconds(16))
    {
        // The clock moves before the frame runs, so the frame already sees the new time. A longer
        // step still means a single frame.
        clock_.Advance(step);
        scheduler_.RunFrame();
    }

    std::filesystem::path dataDir_;
    // Order matters from here on: the scheduler takes the clock, and the application and scene
    // take the scheduler, in their initialisers. Destruction runs the other way, so tick_ goes
    // first, then the container, the installer and the stores, and the clock outlives them all.
    engine::ManualClock clock_;
    engine::Scheduler scheduler_{clock_};
    engine::Application application_{scheduler_, nullptr, "1.0.0"};
    engine::Scene scene_{scheduler_};
    NoPowerSaving noPowerSaving_;
    std::unique_ptr<engine::SaveFileStore> saveFile_;
    std::unique_ptr<engine::PreferenceStore> preferences_;
    std::unique_ptr<PVA::Installers::AppInstaller> installer_;
    std::unique_ptr<engine::Container> container_;
    engine::Subscription tick_;
};

} // namespace pva_test
