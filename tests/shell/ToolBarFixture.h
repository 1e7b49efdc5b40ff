/*
 * Sets up and tears down the world each tool bar test runs in. The constructor points several
 * process-wide hooks at its own members, builds the bar and its controller, then hands the
 * controller to the state machine. Tests drive the bar through states_ or through EditorTabs, and
 * read the result from the tabs' models or from published_, where commands arrive by event. The
 * destructor undoes the hooks while the members behind them still exist, so the order of the
 * fields and of the teardown matters.
 */
#pragma once

// The tool bar over the shipped theme in a 1000-pixel-wide scene, with its state machine and an
// app-mode machine behind StateManager, on the harness's manual clock.
#include "app/widgets/ModeFixture.h"
#include "engine/container/Container.h"
#include "engine/loop/Scheduler.h"
#include "engine/scene/SceneHarness.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/tween/TweenManager.h"
#include "toolkit/TweenHandlerStaticFactory.h"
#include "foundation/android/AndroidMetrics.h"
#include "foundation/app/AppModeStateController.h"
#include "foundation/states/StateManager.h"
#include "network/events/NetworkEvents.h"
#include "shell/GuiRect.h"
#include "shell/states/ToolBarStateController.h"
#include "shell/toolbar/ToolBarController.h"
#include "shell/toolbar/ToolBarTabEditor_ViewModel.h"
#include "shell/toolbar/ToolBarTabView.h"
#include "shell/toolbar/ToolBarView.h"
#include "shell/toolbar/ToolBarViewBuilder.h"
#include "toolkit/ControlPropertyUiSettings.h"
#include "toolkit/ControlPropertyUiSettingsInstaller.h"
#include "toolkit/theme/ThemeSettingsInstallers.h"
#include "toolkit/theme/ToolBarSettingsInstaller.h"
#include "toolkit/theme/ToolBarUiSettings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace ToolBarTest {

using PVA::GUI::ToolBarStateType;
using State = PVA::GUI::InteractableComponentStateType;
using CommandType = PVA::Network::ActionCommandParser::CommandType;

inline const std::filesystem::path Settings = std::filesystem::path(PVA_SOURCE_DIR) / "assets" / "settings";

class ToolBarFixture : public ::testing::Test {
protected:
    ToolBarFixture() : theme_(Settings), controlProps_(Settings)
    {
        // Density 1 makes one density unit one pixel, so the widths expected by tests can be read
        // directly against the 1000-pixel bar.
        PVA::Core::AndroidMetrics::SetDensity(1);
        // Anything that asks for the current scheduler now gets the harness's, so its time moves
        // when a test calls Step.
        engine::Scheduler::SetCurrent(&harness_.GetScheduler());
        PVA::GUI::TweenHandlerStaticFactory::SetTweenManager(&tweens_);
        themeContainer_.Install(theme_);
        themeContainer_.Install(controlProps_);
        container_.BindFactory<PVA::Core::States::AppModeState::Factory>().FromFactory<ModeTest::PlainModeFactory>();
        container_.BindInterfacesAndSelfTo<PVA::Core::Controllers::AppModeStateController>().AsSingle();
        container_.FinishComposition();
        // SetMode below resolves from this container, so the bindings must be complete first.
        PVA::Core::StateManager::SetContainer(&container_);
        SetMode(PVA::Core::States::AppModeType::Editor);

        auto& root = PVA::GUI::GuiRect::Create(harness_.GetScene(), "Root", harness_.RootCanvas(), {0, 0}, {0, 0}, {0, 0}, {0, 0}, {1000, 400});
        bar_ = &PVA::GUI::ToolBarViewBuilder::Build(harness_.GetScene(), root);
        PVA::GUI::ToolBarController::Services services;
        // Both gateway lambdas read the fixture's fields when called, so a test can change
        // external_ or gatewayEditType_ after construction and still be heard.
        services.HasExternalGateway = [this](const PVA::Core::Models::IAttribute&) { return external_; };
        services.GatewayEditType = [this](const PVA::Core::Models::IAttribute&) { return gatewayEditType_; };
        services.IsEditorMode = [] { return PVA::Core::StateManager::AppModeStateType() == PVA::Core::States::AppModeType::Editor; };
        // The settings instance is dereferenced here, which is why the theme is installed further
        // up.
        controller_ = std::make_unique<PVA::GUI::ToolBarController>(*bar_, *PVA::GUI::ToolBarUiSettings::Instance(),
                                                                    PVA::GUI::ControlPropertyUiSettings::Instance(), std::move(services), backButton_);
        // The state machine gets a raw pointer; controller_ stays the owner.
        states_.SetToolBarController(controller_.get());
        commands_ = PVA::Core::Signals::ActionCommandEvent::SubscribeToken([this](const PVA::Core::Signals::ActionCommandEventSignalData& data) {
            // A command without a value is recorded by name alone: "ui_navigate_back", against
            // "open_ui_menu=PresetsMenu" for one that has a value.
            published_.push_back(data.CommandObject.Name + (data.CommandObject.Value.empty() ? "" : "=" + data.CommandObject.Value));
        });
        harness_.Step();
    }
    ~ToolBarFixture() override
    {
        // The state machine lets go before the controller it points to is destroyed.
        states_.Dispose();
        controller_.reset();
        PVA::Core::StateManager::SetContainer(nullptr);
        engine::Scheduler::SetCurrent(nullptr);
        PVA::GUI::TweenHandlerStaticFactory::SetTweenManager(nullptr);
        PVA::Core::AndroidMetrics::Reset();
    }

    void SetMode(PVA::Core::States::AppModeType mode)
    {
        container_.Resolve<PVA::Core::Controllers::AppModeStateController>().SetAppModeState(mode);
    }
    // Finds the installer by its dynamic type and returns it by mutable reference, so a test can
    // change widths before it builds tabs. Throws when the theme holds none.
    PVA::GUI::ToolBarSettingsInstaller& Records()
    {
        for (const auto& installer : theme_.Installers()) {
            if (auto* found = dynamic_cast<PVA::GUI::ToolBarSettingsInstaller*>(installer.get())) {
                return *found;
            }
        }
        throw std::runtime_error("no tool bar installer");
    }
    // Editor tabs with these texts and command values, all Enabled.
    std::vector<PVA::GUI::ToolBarTabView*> EditorTabs(const std::vector<std::pair<std::string, PVA::Network::ActionCommandParser::ActionCommand>>& tabs)
    {
        PVA::GUI::ToolBarTabFactory::EditorModels models;
        for (const auto& [text, command] : tabs) {
            models.push_back(std::make_shared<PVA::GUI::ToolBarTabEditor_ViewModel>(nullptr, "content_add", text, command, State::Enabled));
        }
        // Clearing first leaves the bar with just the tabs built here, so the returned views match
        // the given list by index.
        controller_->ClearOldTabsAndUpdateBar();
        return controller_->TabFactory().GatherViews_Editor(models);
    }
    std::vector<State> States() const
    {
        std::vector<State> states;
        for (auto* tab : bar_->Tabs()) {
            states.push_back(tab->Model()->State());
        }
        return states;
    }
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (auto* tab : bar_->Tabs()) {
            texts.push_back(tab->Model()->TabText);
        }
        return texts;
    }

    // Declared first because the tween manager below takes its scheduler; it is therefore also
    // destroyed last.
    engine::SceneHarness harness_{{1000, 1920}};
    engine::TweenManager tweens_{harness_.GetScheduler()};
    PVA::GUI::ThemeSettingsInstallers theme_;
    PVA::GUI::ControlPropertyUiSettingsInstaller controlProps_;
    engine::Container themeContainer_;
    engine::Container container_;
    // Not owned: the view belongs to the scene.
    PVA::GUI::ToolBarView* bar_ = nullptr;
    PVA::GUI::ToolBarStateController states_;
    PVA::GUI::AnchoredToolBarBackButton backButton_;
    std::unique_ptr<PVA::GUI::ToolBarController> controller_;
    bool external_ = false;
    PVA::Core::Models::AttributeEditType gatewayEditType_ = PVA::Core::Models::AttributeEditType::NotDefined;
    std::vector<std::string> published_;
    // Declared after published_, so it is destroyed before the vector its callback writes to.
    engine::Subscription commands_;
};

} // namespace ToolBarTest
