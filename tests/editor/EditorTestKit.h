#pragma once

// What the editor tests share: the view layer's layout as the editor reaches it, and the app
// mode machine composed as the app composes it.
#include "editor/controllers/EditorController.h"
#include "editor/states/AppModeStateCustomFactory.h"
#include "editor/states/EditorStateController.h"
#include "editor/states/GridState.h"
#include "engine/container/Container.h"
#include "engine/loop/Application.h"
#include "engine/scene/Scene.h"
#include "foundation/app/AppModeStateController.h"
#include "foundation/app/AppOrientationState.h"
#include "foundation/app/AppOrientationStateController.h"
#include "foundation/states/StateManager.h"
#include "foundation/view/IPVAController.h"
#include "model/contracts/IControlFacade.h"
#include "model/controls/ControlModel.h"
#include "runtime/dynamic/IClipboardControlsSorter.h"

#include <memory>
#include <string>
#include <vector>

namespace EditorTest {

// The shown layout (also the last selected one) and widget; what the view layer is asked to do.
class ActiveLayout final : public PVA::Core::Controllers::IPVAController {
public:
    std::shared_ptr<PVA::Core::Models::ILayout> GetActiveLayoutModel() const override { return layout; }
    const std::shared_ptr<PVA::Core::Models::ILayout>& LastSelectedLayout() const override { return layout; }
    std::shared_ptr<PVA::Core::Models::IWidget> GetCurrentWidget() const override { return current; }
    void ReturnToPreviouslyFocusedWidget() override {}
    void Activate() override { journal.push_back("activate"); }
    void UnloadActiveLayout() override { journal.push_back("unload view"); }
    void DrawUnloadedLayout() override { journal.push_back("draw unloaded"); }
    std::shared_ptr<PVA::Core::Models::ILayout> layout;
    std::shared_ptr<PVA::Core::Models::IWidget> current;
    std::vector<std::string> journal;
};

// The edited layout and widget; which controls got their views back.
class EditedWidget final : public PVA::Core::Controllers::EditorController {
public:
    using ControlPtr = std::shared_ptr<PVA::Core::Models::ControlModel>;
    void DeleteControl(const ControlPtr&) override {}
    void CreateControlFacade(const ControlPtr& control) override { restored.push_back(control->Uid()); }
    void Activate(const std::shared_ptr<PVA::Core::Models::IWidget>&, bool) override {}
    void LoadWidget(const std::shared_ptr<PVA::Core::Models::IWidget>&) override {}
    void UnloadDefaultLayout() override {}
    std::shared_ptr<PVA::Core::Models::ILayout> CurrentLayoutModel() const override { return layout; }
    std::shared_ptr<PVA::Core::Models::IWidget> CurrentWidgetModel() const override { return widget; }
    std::shared_ptr<PVA::Core::Models::ILayout> layout;
    std::shared_ptr<PVA::Core::Models::IWidget> widget;
    std::vector<std::string> restored;
};

// The parents laid out again in item order.
class RecordingSorter final : public PVA::Control::Dynamic::IClipboardControlsSorter {
public:
    void SortClipboardControls(const std::shared_ptr<PVA::Core::Models::ControlModel>& parent,
                               const std::shared_ptr<PVA::Core::Models::ControlModel>&,
                               const std::shared_ptr<PVA::Control::Dynamic::DynamicControlCluster>&) override
    {
        sorted.push_back(parent->Uid());
    }
    std::vector<std::string> sorted;
};

// A live facade with a visible view; what makes a control take its cells in a free-place search.
class StubFacade final : public PVA::Core::Models::IControlFacade {
public:
    bool IsDisposed() const override { return false; }
    bool HasView() const override { return true; }
    bool IsViewVisible() const override { return true; }
};

// The grid machine's Default state without its input handling.
class QuietGridState final : public PVA::Core::States::GridState {
public:
    QuietGridState() : GridState(PVA::Core::States::GridStateType::Default) {}
    PVA::Core::States::StateEntityType StateEntityType() const override { return PVA::Core::States::StateEntityType::Editor; }
    void OnUpdate() override {}
    void OnStateEnter(const std::any&) override {}
    void OnStateExit() override {}
    void Dispose() override {}
};

// The orientation, editor and app mode machines, reachable through the state manager.
inline void ComposeModeMachines(engine::Container& container, engine::Application& application, engine::Scene& scene)
{
    container.Bind<engine::Application>().FromInstance(application);
    container.Bind<engine::Scene>().FromInstance(scene);
    container.BindFactory<PVA::Core::States::AppOrientationState::Factory>().FromFactory<PVA::Core::States::AppOrientationState::CustomFactory>();
    container.BindInterfacesAndSelfTo<PVA::Core::Controllers::AppOrientationStateController>().AsSingle();
    container.BindInterfacesAndSelfTo<PVA::Core::Controllers::EditorStateController>().AsSingle();
    container.BindFactory<PVA::Core::States::AppModeState::Factory>().FromFactory<PVA::Core::States::AppModeState::CustomFactory>();
    container.BindInterfacesAndSelfTo<PVA::Core::Controllers::AppModeStateController>().AsSingle();
    container.FinishComposition();
    PVA::Core::StateManager::SetContainer(&container);
}

} // namespace EditorTest
