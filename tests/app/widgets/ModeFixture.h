/*
 * Gives tests a working app-mode machine and a layout they can fill, with fakes for rendering, the
 * widget cache and the editor. SetUp binds the mode controller in a container and publishes it
 * through the static StateManager, which SetMode then goes through. Add fills the layout, and
 * Render makes it the one that the rendering fake reports. The chooser, the loader and the PVA
 * controller are real objects chained on those fakes.
 */
#pragma once

#include "app/commands/NeighbourFakes.h"

#include "editor/states/PresetEditorState.h"
#include "editor/states/PresetEditorStateController.h"
#include "engine/container/Container.h"
#include "foundation/app/AppModeState.h"
#include "foundation/app/AppModeStateController.h"
#include "foundation/states/StateManager.h"
#include "app/view/LayoutLoader.h"
#include "app/view/PVAController.h"
#include "app/view/WidgetChooser.h"
#include "model/layouts/ApplicationLayoutModel.h"
#include "model/widgets/WidgetTestKit.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace ModeTest {

using PVA::Core::States::AppModeType;

// A mode whose callbacks do nothing, so entering or leaving it has no side effects and just its
// type matters.
class PlainModeState final : public PVA::Core::States::AppModeState {
public:
    explicit PlainModeState(AppModeType type) : AppModeState(type) {}
    void OnUpdate() override {}
    void OnStateEnter(const std::any&) override {}
    void OnStateExit() override {}
    void Dispose() override {}
};

// Lets the container create a PlainModeState for whichever mode the controller is asked to enter.
class PlainModeFactory final : public engine::IFactory<AppModeType, PVA::Core::States::AppModeState> {
public:
    std::unique_ptr<PVA::Core::States::AppModeState> Create(AppModeType type) override
    {
        return std::make_unique<PlainModeState>(type);
    }
};

// An editor state that reports Enable and Editor and otherwise does nothing.
class PresetEnableState final : public PVA::Core::States::PresetEditorState {
public:
    PresetEnableState() : PresetEditorState(PVA::Core::States::PresetEditorStateType::Enable) {}
    PVA::Core::States::StateEntityType StateEntityType() const override { return PVA::Core::States::StateEntityType::Editor; }
    void OnUpdate() override {}
    void OnStateEnter(const std::any&) override {}
    void OnStateExit() override {}
    void Dispose() override {}
};

// An app-mode machine behind StateManager, a view layer over a rendered layout, and an editor.
class ModeFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        layout->SetUid("L");
        // Bindings have to be in place before FinishComposition, and the container is published
        // last, once it is complete.
        container.BindFactory<PVA::Core::States::AppModeState::Factory>().FromFactory<PlainModeFactory>();
        container.BindInterfacesAndSelfTo<PVA::Core::Controllers::AppModeStateController>().AsSingle();
        container.FinishComposition();
        PVA::Core::StateManager::SetContainer(&container);
    }
    // StateManager keeps a raw pointer to a member of this fixture, so it must be cleared before
    // the fixture is destroyed or it would dangle.
    void TearDown() override { PVA::Core::StateManager::SetContainer(nullptr); }

    void SetMode(AppModeType mode) { PVA::Core::StateManager::AppModeStateController().SetAppModeState(mode); }

    // The order of the calls is the layout order, which decides ties. An empty pinned string
    // leaves the widget unpinned. Parent and child are linked in both directions.
    std::shared_ptr<WidgetTest::WidgetModel> Add(const std::string& uid, float order = 0, const std::string& pinned = "")
    {
        auto widget = WidgetTest::NewWidget(uid, order, pinned);
        widget->SetParent(layout);
        layout->AddChild(widget);
        return widget;
    }
    // Shares the same layout object, so widgets added after this call are seen too.
    void Render() { rendering.layout = layout; }

    engine::Container container;
    NeighbourFakes::FakeRendering rendering;
    NeighbourFakes::FakeWidgetCache cache;
    NeighbourFakes::FakeEditor editor;
    // Members are built in the order of declaration, and each of these three keeps to objects
    // declared above it: the chooser takes the cache, the loader the chooser, pva the loader.
    PVA::Core::Controllers::WidgetChooser chooser{cache};
    PVA::Core::Controllers::LayoutLoader loader{chooser};
    PVA::Core::Controllers::PVAController pva{rendering, loader};
    std::shared_ptr<PVA::Core::Models::LayoutModel> layout = std::make_shared<PVA::Core::Models::ApplicationLayoutModel>();
};

} // namespace ModeTest
