#pragma once

#include "app/commands/NeighbourFakes.h"

#include "engine/container/Container.h"
#include "engine/loop/Application.h"
#include "engine/loop/Clock.h"
#include "engine/loop/Scheduler.h"
#include "engine/storage/PreferenceStore.h"
#include "app/AppManager.h"
#include "foundation/app/AppStateController.h"
#include "foundation/app/ApplicationState.h"
#include "network/events/NetworkEvents.h"
#include "app/settings/AppInstallerSettings.h"
#include "network/NetworkConnectionUtils.h"
#include "network/NetworkController.h"
#include "support/TempPath.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>

namespace CommandsTest {

using CommandType = PVA::Network::ActionCommandParser::CommandType;

inline void RaiseCommand(CommandType type)
{
    PVA::Core::Signals::ActionCommandEvent::Invoke(
        PVA::Core::Signals::ActionCommandEventSignalData({"", "", type}, nullptr, ""));
}

inline std::filesystem::path FreshPreferenceFile()
{
    static int counter = 0;
    auto file = pva_test::UniqueTempPath("cmds-prefs-" + std::to_string(++counter) + ".json");
    std::filesystem::remove(file);
    return file;
}

// The app manager composed as the app does, with recording neighbours, on a manual clock.
class AppManagerFixture : public ::testing::Test {
protected:
    void Compose(engine::PreferenceStore* store)
    {
        container.Bind<engine::Scheduler>().FromInstance(scheduler);
        container.Bind<engine::Application>().FromInstance(application);
        container.Bind<PVA::Installers::AppInstallerSettings>().FromInstance(settings);
        if (store) {
            container.Bind<engine::PreferenceStore>().FromInstance(*store);
        }
        container.BindFactory<PVA::Core::States::ApplicationState::Factory>()
            .FromFactory<PVA::Core::States::ApplicationState::CustomFactory>();
        container.BindInterfacesAndSelfTo<PVA::Core::Controllers::AppStateController>().AsSingle().NonLazy();
        container.Bind<PVA::Core::Controllers::ExitPresetEditorSystem>().AsSingle();
        container.BindInterfacesAndSelfTo<PVA::Core::Controllers::AppManager>().AsSingle().NonLazy();
        container.FinishComposition();
        manager = &container.Resolve<PVA::Core::Controllers::AppManager>();
    }
    void TearDown() override { PVA::Network::NetworkConnectionUtils::Reset(); }
    void Frame()
    {
        clock.Advance(std::chrono::milliseconds(16));
        scheduler.RunFrame();
    }

    engine::ManualClock clock;
    engine::Scheduler scheduler{clock};
    engine::Application application{scheduler, nullptr, "1.2.3"};
    PVA::Installers::AppInstallerSettings settings;
    std::filesystem::path preferenceFile = FreshPreferenceFile();
    engine::PreferenceStore preferences{preferenceFile};
    PVA::Network::NetworkController network;
    NeighbourFakes::FakeDialogs dialogs;
    NeighbourFakes::FakeDropdowns dropdowns;
    NeighbourFakes::FakeUi ui;
    NeighbourFakes::FakeScreenshots screenshots;
    engine::Container container;
    PVA::Core::Controllers::AppManager* manager = nullptr;
};

} // namespace CommandsTest
