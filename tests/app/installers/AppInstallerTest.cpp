// The whole composition over the shipped settings, driven on a manual clock.
#include "app/installers/ComposedAppTest.h"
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
#include "app/installers/AppInstaller.h"
#include "app/power/IRenderingOptimization.h"
#include "app/settings/SettingsManager.h"
#include "foundation/states/StateManager.h"
#include "editor/controllers/ControlPresetController.h"
#include "editor/states/ViewStateController.h"
#include "network/LocalStorageService.h"
#include "network/NetworkDependencyManager.h"
#include "network/converters/Compressor.h"
#include "network/states/NetworkStateController.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace AppInstallerTest {
namespace {

using namespace std::chrono_literals;
using PVA::Core::StateManager;
using PVA::Core::States::ApplicationStateType;
using PVA::Core::States::AppModeType;

// Records the app states in the order they are raised. The subscription is made when the fixture
// is constructed, before Compose, so the list also holds the start sequence until a test clears
// it.
class AppInstallerTest : public pva_test::ComposedAppTest {
protected:
    std::vector<ApplicationStateType> states_;
    // The handler writes to states_ through this. Declared after the vector, the token is
    // destroyed before it.
    engine::Subscription statesToken_ = PVA::Core::Signals::AppStateChangedEvent::SubscribeToken(
        [this](const PVA::Core::Signals::AppStateChangedEvent::SignalData& data) { states_.push_back(data.CurrentAppState); });
};

TEST_F(AppInstallerTest, ComposesTheShippedAppAndRunsTheStartSequence)
{
    Compose();
    ASSERT_NE(PVA::Core::SettingsManager::Instance(), nullptr);
    EXPECT_NE(PVA::Core::ViewStateController::Instance(), nullptr);
    EXPECT_NE(PVA::Core::Controllers::ControlPresetController::Instance(), nullptr) << "the menus reach the presets through it";
    // Composing only wires the app together: no state is set until the scheduler runs a frame.
    EXPECT_FALSE(StateManager::GetApplicationStateType().has_value());

    Frame();
    EXPECT_EQ(StateManager::GetApplicationStateType(), ApplicationStateType::Launching);
    // One frame with a 100 ms step, not several short ones, is enough to go from Launching to
    // EnterApp.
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
    // Drops the states of the start sequence, so the comparison below sees only what pause and
    // focus raise.
    states_.clear();

    application_.NotifyPause(true);
    EXPECT_EQ(scheduler_.TimeScale(), 0.0);
    application_.NotifyPause(false);
    EXPECT_EQ(scheduler_.TimeScale(), 1.0);
    application_.NotifyFocus(false);
    application_.NotifyFocus(true);
    // Losing and regaining focus gives the same pair as pausing and resuming, so the four
    // notifications leave exactly four entries, in call order.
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

    // Quits while states_ is still subscribed, so ExitApp is recorded, and then destroys the
    // container. The checks after it therefore see the static accessors already emptied.
    TearDownApp();
    EXPECT_EQ(states_, (std::vector<ApplicationStateType>{ApplicationStateType::ExitApp}));
    EXPECT_EQ(PVA::Core::ViewStateController::Instance(), nullptr);
    EXPECT_EQ(PVA::Network::NetworkStateController::Instance(), nullptr);
    EXPECT_EQ(PVA::Core::Controllers::ControlPresetController::Instance(), nullptr);
    EXPECT_EQ(StateManager::Container(), nullptr);
}

TEST_F(AppInstallerTest, AMissingSettingsFileFailsTheCompositionNamingIt)
{
    const auto empty = dataDir_ / "no-settings";
    // The folder exists but holds nothing, so what is missing is the file itself and not the path
    // to it.
    std::filesystem::create_directories(empty);
    try {
        Compose(noPowerSaving_, empty);
        // FAIL returns from the test, so this line is reached only if Compose did not throw.
        FAIL() << "composition went on without settings";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("AppSettingsInstaller.json"), std::string::npos) << e.what();
    }
}

TEST_F(AppInstallerTest, TheNetworkClientLimitsComeFromTheSettings)
{
    // The theme reads its icons beside the settings folder.
    const auto settings = dataDir_ / "limits" / "settings";
    // The test edits a copy, so the shipped settings stay as they are. The extra "limits" level
    // gives the copy a parent folder of its own, where the icons link can lie beside it.
    std::filesystem::create_directories(settings);
    // Without the recursive option this copies the files directly in the folder and no subfolders.
    std::filesystem::copy(ShippedSettings(), settings);
    // A link is enough, as the icons are not changed. When TearDown clears dataDir_, remove_all
    // deletes the link and does not follow it, so the shipped icons remain.
    std::filesystem::create_directory_symlink(ShippedSettings().parent_path() / "icons", settings.parent_path() / "icons");
    const auto file = settings / "AppSettingsInstaller.json";
    auto json = nlohmann::json::parse(std::ifstream(file));
    json["NetworkSettings"]["MaxInflatedJsonMegabytes"] = 2;
    json["NetworkSettings"]["DependencyWaitTimeout"] = 4.5;
    json["NetworkSettings"]["StorageRequestTimeout"] = 7.0;
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before Compose reads it.
    std::ofstream(file) << json.dump(2);

    Compose(noPowerSaving_, settings);
    // The setting is in megabytes and the limit in bytes: 2 becomes 2 * 1024 * 1024 = 2097152. The
    // timeouts are in seconds and may have a fraction, so 4.5 becomes 4500 ms.
    EXPECT_EQ(PVA::Network::Compressor::MaxInflatedBytes(), 2u * 1024 * 1024);
    EXPECT_EQ(PVA::Network::NetworkDependencyManager::WaitTimeout(), 4500ms);
    ASSERT_NE(PVA::Network::LocalStorageService::Instance(), nullptr);
    EXPECT_EQ(PVA::Network::LocalStorageService::Instance()->RequestTimeout(), 7s);
    TearDownApp();
    // Both limits are reached through static functions and not through an object of the container,
    // so they are put back by hand after the teardown. Otherwise a later test in the same process
    // could start with 2 MB.
    PVA::Network::Compressor::SetMaxInflatedBytes(PVA::Network::Compressor::DefaultMaxInflatedBytes);
    PVA::Network::NetworkDependencyManager::Reset();
}

TEST_F(AppInstallerTest, NativeCallbacksAndTheBackKeyRaiseTheirEvents)
{
    Compose();
    std::vector<std::string> addresses;
    int backPresses = 0;
    // Both tokens are kept in locals declared after the vector and the counter their handlers
    // capture by reference, so they are destroyed first.
    auto ip = PVA::Core::NativeDeviceIpAddressReceivedEvent::SubscribeToken(
        [&](const std::string& address) { addresses.push_back(address); });
    auto back = PVA::Core::Signals::DeviceBackButtonClickEvent::SubscribeToken([&] { ++backPresses; });

    // An empty address raises no event: two calls leave one entry in the list.
    installer_->ReceiveClientIp("");
    installer_->ReceiveClientIp("127.0.0.1");
    installer_->FireDeviceBackButtonClick();
    EXPECT_EQ(addresses, std::vector<std::string>{"127.0.0.1"});
    EXPECT_EQ(backPresses, 1);
    TearDownApp();
}

} // namespace
} // namespace AppInstallerTest
