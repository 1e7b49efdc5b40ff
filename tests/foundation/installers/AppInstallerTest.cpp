// The whole composition over the shipped settings, driven on a manual clock.
#include "engine/container/Container.h"
#include "engine/log/PlatformLog.h"
#include "engine/loop/Application.h"
#include "engine/loop/Clock.h"
#include "engine/loop/Scheduler.h"
#include "engine/scene/Scene.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/SaveFileStore.h"
#include "foundation/app/AppModeType.h"
#include "foundation/events/catalogue/AppEvents.h"
#include "foundation/installers/AppInstaller.h"
#include "foundation/power/IRenderingOptimization.h"
#include "foundation/settings/SettingsManager.h"
#include "foundation/states/StateManager.h"
#include "foundation/states/ViewStateController.h"
#include "network/states/NetworkStateController.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>
#include "support/TempPath.h"

namespace AppInstallerTest {
namespace {

using namespace std::chrono_literals;
using PVA::Core::StateManager;
using PVA::Core::States::ApplicationStateType;
using PVA::Core::States::AppModeType;

class NoPowerSaving final : public PVA::Core::Services::IRenderingOptimization {
public:
    void StopOptimization() override {}
    void StartOptimization() override {}
    void TempDisableOptimization() override {}
    void SetInactivityDuration(float) override {}
};

class AppInstallerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dataDir_ = pva_test::UniqueTempPath("pva-app-installer-test");
        std::filesystem::remove_all(dataDir_);
        engine::DataFolder::SetPath(dataDir_);
        scene_.SetScreenSize({1080, 1920});
    }
    void TearDown() override
    {
        engine::PlatformLog::SetEnabled(true);  // the composition switched it off
        container_.reset();
        installer_.reset();
        std::filesystem::remove_all(dataDir_);
    }

    void Compose(const std::filesystem::path& settings = std::filesystem::path(PVA_SOURCE_DIR) / "assets" / "settings")
    {
        installer_ = std::make_unique<PVA::Installers::AppInstaller>(application_, settings, false, power_);
        container_ = std::make_unique<engine::Container>();
        container_->Bind<engine::IClock>().FromInstance(clock_);
        container_->Bind<engine::Scheduler>().FromInstance(scheduler_);
        container_->Bind<engine::Scene>().FromInstance(scene_);
        saveFile_ = std::make_unique<engine::SaveFileStore>(dataDir_ / engine::SaveFileStore::FileName);
        container_->Bind<engine::SaveFileStore>().FromInstance(*saveFile_);
        installer_->InstallBindings(*container_);
        container_->FinishComposition();
        installer_->OnComposed(*container_);
        tick_ = scheduler_.OnUpdate([this] { container_->Tick(); });
    }
    void TearDownApp()
    {
        tick_.Dispose();
        application_.Quit();
        installer_->Detach();
        container_.reset();
    }
    void Frame(engine::Duration step = 16ms)
    {
        clock_.Advance(step);
        scheduler_.RunFrame();
    }

    std::filesystem::path dataDir_;
    engine::ManualClock clock_;
    engine::Scheduler scheduler_{clock_};
    engine::Application application_{scheduler_, nullptr, "1.0.0"};
    engine::Scene scene_{scheduler_};
    NoPowerSaving power_;
    std::unique_ptr<engine::SaveFileStore> saveFile_;
    std::unique_ptr<PVA::Installers::AppInstaller> installer_;
    std::unique_ptr<engine::Container> container_;
    engine::Subscription tick_;
    std::vector<ApplicationStateType> states_;
    engine::Subscription statesToken_ = PVA::Core::Signals::AppStateChangedEvent::SubscribeToken(
        [this](const PVA::Core::Signals::AppStateChangedEvent::SignalData& data) { states_.push_back(data.CurrentAppState); });
};

TEST_F(AppInstallerTest, ComposesTheShippedAppAndRunsTheStartSequence)
{
    Compose();
    ASSERT_NE(PVA::Core::SettingsManager::Instance(), nullptr);
    EXPECT_NE(PVA::Core::ViewStateController::Instance(), nullptr);
    EXPECT_FALSE(StateManager::GetApplicationStateType().has_value());

    Frame();
    EXPECT_EQ(StateManager::GetApplicationStateType(), ApplicationStateType::Launching);
    Frame(100ms);
    EXPECT_EQ(StateManager::GetApplicationStateType(), ApplicationStateType::EnterApp);
    EXPECT_EQ(StateManager::AppModeStateType(), AppModeType::View);
    EXPECT_TRUE(StateManager::GetAppOrientation().has_value());

    TearDownApp();
}

TEST_F(AppInstallerTest, PauseAndFocusStopTimeAndSetBackgroundUntilResumed)
{
    Compose();
    Frame();
    Frame(100ms);
    states_.clear();

    application_.NotifyPause(true);
    EXPECT_EQ(scheduler_.TimeScale(), 0.0);
    application_.NotifyPause(false);
    EXPECT_EQ(scheduler_.TimeScale(), 1.0);
    application_.NotifyFocus(false);
    application_.NotifyFocus(true);
    EXPECT_EQ(states_, (std::vector<ApplicationStateType>{ApplicationStateType::Background, ApplicationStateType::Default,
                                                          ApplicationStateType::Background, ApplicationStateType::Default}));
    TearDownApp();
}

TEST_F(AppInstallerTest, QuittingGivesExitAppAndTeardownRemovesEverySingleton)
{
    Compose();
    Frame();
    Frame(100ms);
    states_.clear();

    TearDownApp();
    EXPECT_EQ(states_, (std::vector<ApplicationStateType>{ApplicationStateType::ExitApp}));
    EXPECT_EQ(PVA::Core::ViewStateController::Instance(), nullptr);
    EXPECT_EQ(PVA::Network::NetworkStateController::Instance(), nullptr);
    EXPECT_EQ(StateManager::Container(), nullptr);
}

TEST_F(AppInstallerTest, AMissingSettingsFileFailsTheCompositionNamingIt)
{
    const auto empty = dataDir_ / "no-settings";
    std::filesystem::create_directories(empty);
    try {
        Compose(empty);
        FAIL() << "composition went on without settings";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("AppSettingsInstaller.json"), std::string::npos) << e.what();
    }
}

TEST_F(AppInstallerTest, NativeCallbacksAndTheBackKeyRaiseTheirEvents)
{
    Compose();
    std::vector<std::string> addresses;
    int backPresses = 0;
    auto ip = PVA::Core::NativeDeviceIpAddressReceivedEvent::SubscribeToken(
        [&](const std::string& address) { addresses.push_back(address); });
    auto back = PVA::Core::Signals::DeviceBackButtonClickEvent::SubscribeToken([&] { ++backPresses; });

    installer_->ReceiveClientIp("");
    installer_->ReceiveClientIp("127.0.0.1");
    installer_->FireDeviceBackButtonClick();
    EXPECT_EQ(addresses, std::vector<std::string>{"127.0.0.1"});
    EXPECT_EQ(backPresses, 1);
    TearDownApp();
}

} // namespace
} // namespace AppInstallerTest
