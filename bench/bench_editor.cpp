// Edit commands on a widget of 100 controls: 10,000 attribute commands published, run and stacked,
// then all undone, next to the same value changes made directly on the attributes. Encoding that
// widget for a save, next to writing its compact JSON alone.
#include "editor/commands/EditorUndoRedoStackService.h"
#include "engine/container/Container.h"
#include "editor/commands/SetAttributeValueCommand.h"
#include "model/layouts/ApplicationLayoutModel.h"
#include "network/converters/SmallJsonConverter.h"
#include "plugins/ControlMacrotypeDataDistributor.h"
#include "plugins/ControlMacrotypeManager.h"
#include "model/attributes/AttributeKinds.h"
#include "model/controls/DefaultControlModel.h"
#include "model/events/ExecuteCommandEvent.h"
#include "model/properties/Property.h"
#include "model/values/AttributeValue.h"
#include "model/widgets/WidgetModel.h"
#include "support/SaveEncoderStack.h"

#include "editor/controllers/GridController.h"
#include "editor/services/ControlInputManager.h"
#include "editor/services/GridFacadeHelper.h"
#include "editor/states/GridStateController.h"
#include "engine/loop/Clock.h"
#include "engine/loop/Scheduler.h"
#include "engine/scene/Scene.h"
#include "foundation/states/StateManager.h"
#include "model/kinds/KindsTestKit.h"
#include "presentation/grid/GridHelper.h"
#include "support/ManualGridDrag.h"
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace PVA::Core::Models;

constexpr int kControls = 100;
// With 100 controls this makes 100 commands per control in each iteration.
constexpr int kCommands = 10000;

// A widget in edit mode whose main panel holds 100 controls with one text attribute each.
struct EditedWidget {
    // Links each level in both directions, as SetParent and the add call are made separately.
    // Editing begins once the tree is complete.
    EditedWidget()
    {
        widget->SetUid("bench-widget");
        auto panel = ControlModel::Make<DefaultControlModel>();
        panel->SetUid("main");
        panel->SetParent(widget);
        widget->AddChild(panel);
        for (int i = 0; i < kControls; ++i) {
            auto control = ControlModel::Make<DefaultControlModel>();
            control->SetUid("c" + std::to_string(i));
            control->SetParent(panel);
            panel->AddChild(control);
            auto property = std::make_shared<Property>(PropertyType::Text);
            property->SetParent(control);
            control->AddProperty(property);
            auto attribute = std::make_shared<TextAttribute>();
            property->AddChild(attribute);
            attribute->SetParent(property);
            attributes.push_back(attribute);
        }
        widget->BeginEdit();
        for (int i = 0; i < 2; ++i) {
            // Two values, "value 0" and "value 1", are made once and picked by index in the loops.
            values.push_back(std::make_shared<AttributeValue>(DynamicValue(std::string("value ") + std::to_string(i))));
        }
    }

    std::shared_ptr<WidgetModel> widget = std::make_shared<WidgetModel>();
    // In the order of the controls: index 7 is the text attribute of c7.
    std::vector<std::shared_ptr<IAttribute>> attributes;
    std::vector<std::shared_ptr<AttributeValue>> values;
};

void BM_AttributeCommandsDoUndo(benchmark::State& state)
{
    EditedWidget edited;
    engine::Container container;
    // The loop never hands a command to the service. Commands reach it through
    // ExecuteCommandEvent, so it has to exist before the first Invoke.
    PVA::Core::Services::EditorUndoRedoStackService service(container);
    for (auto _ : state) {
        for (int i = 0; i < kCommands; ++i) {
            // Command i goes to control i % 100 with value i % 2: command 207 sets "value 1" on
            // c7.
            const auto& attribute = edited.attributes[static_cast<std::size_t>(i % kControls)];
            PVA::Core::Signals::ExecuteCommandEvent::Invoke(
                {std::make_shared<PVA::Core::Commands::SetAttributeValueCommand>(attribute, edited.values[static_cast<std::size_t>(i % 2)], false)});
        }
        // One undo for each command published.
        for (int i = 0; i < kCommands; ++i) {
            service.Undo();
        }
        // After as many undos as commands nothing may be left on the stack; a remaining entry
        // marks the run as an error.
        if (service.CanUndo()) {
            state.SkipWithError("a command was not stacked or not undone");
        }
        service.Reset();
    }
}
BENCHMARK(BM_AttributeCommandsDoUndo)->Unit(benchmark::kMillisecond);

// Baseline: the same 10,000 changes and their reversal set straight on the attributes.
void BM_AttributeDirectSetBaseline(benchmark::State& state)
{
    EditedWidget edited;
    for (auto _ : state) {
        for (int i = 0; i < kCommands; ++i) {
            const auto& attribute = edited.attributes[static_cast<std::size_t>(i % kControls)];
            // Each call gets its own clone, so the attributes don't share the two prepared values.
            // The cost of cloning is part of this baseline.
            attribute->SetValue(edited.values[static_cast<std::size_t>(i % 2)]->Clone(), true);
        }
        // Walks back from the last command with the other value: command 9999 set "value 1" on
        // c99, and here c99 gets "value 0" first.
        for (int i = kCommands - 1; i >= 0; --i) {
            const auto& attribute = edited.attributes[static_cast<std::size_t>(i % kControls)];
            attribute->SetValue(edited.values[static_cast<std::size_t>((i + 1) % 2)]->Clone(), true);
        }
    }
}
BENCHMARK(BM_AttributeDirectSetBaseline)->Unit(benchmark::kMillisecond);

// The encoder with an empty catalogue: the widget's structure, placements and record.
struct SaveEncoding {
    // Puts the edited widget into a layout, linked both ways like the levels below it.
    SaveEncoding()
    {
        layout->SetUid("bench-layout");
        edited.widget->SetParent(layout);
        layout->AddChild(edited.widget);
    }
    EditedWidget edited;
    std::shared_ptr<ApplicationLayoutModel> layout = std::make_shared<ApplicationLayoutModel>();
    // The order of these members is needed: the catalogue is built on the distributor, the encoder
    // stack on the catalogue, and encoder is a reference into that stack.
    PVA::Network::ControlMacrotypeDataDistributor distributor;
    PVA::Network::ControlMacrotypeManager catalogue{distributor, ""};
    pva_test::SaveEncoderStack saving{catalogue};
    PVA::Core::Controllers::LegacyLayoutEncoder& encoder = saving.encoder;
};

void BM_EncodeWidgetForSave(benchmark::State& state)
{
    SaveEncoding encoding;
    for (auto _ : state) {
        auto record = encoding.encoder.Encode(*encoding.edited.widget, {}, {});
        benchmark::DoNotOptimize(record);
    }
}
BENCHMARK(BM_EncodeWidgetForSave)->Unit(benchmark::kMillisecond);

// Baseline: only the compact JSON of the same widget's structure.
void BM_WidgetCompactJsonBaseline(benchmark::State& state)
{
    SaveEncoding encoding;
    PVA::Network::ILegacyLayoutEncoder::GatewayList local;
    // The model is converted once, before the loop, so the timing covers only the writing of its
    // JSON.
    const auto model = encoding.encoder.ConvertWidgetToNetwork_Gateways(*encoding.edited.widget, local);
    for (auto _ : state) {
        auto json = PVA::Network::SmallJsonConverter::ConvertToSmallJson(model);
        benchmark::DoNotOptimize(json);
    }
}
BENCHMARK(BM_WidgetCompactJsonBaseline)->Unit(benchmark::kMillisecond);

// A drag across a panel of 100 controls: the grid machine in Dragging, its steps fed straight in.
using GridDragTest::DrawnFacade;
using GridDragTest::ManualTrackerFactory;

// The objects that take part in a drag, wired by hand through a container. The members are
// complete when the constructor body runs, so they can be bound as instances, and the container
// refers to them rather than creating its own.
struct DragBench {
    DragBench()
    {
        container.Bind<engine::Scene>().FromInstance(scene);
        container.Bind<PVA::GUI::GridHelper>().FromInstance(helper);
        container.Bind<PVA::Core::Controllers::GridController>().FromInstance(grid);
        container.Bind<PVA::Core::Controllers::ControlsController>().FromInstance(controls);
        // Replaces the pointer tracking of the drag with a manual one, which lets the benchmark
        // feed in steps without a pointer.
        container.BindFactory<PVA::GUI::IGridDraggHelper::Factory>().FromFactory<ManualTrackerFactory>();
        container.Bind<PVA::Core::Controllers::GridStateController>().FromInstance(machine);
        container.Bind<PVA::Core::Services::ControlInputManager>().FromInstance(input);
        container.Bind<PVA::Core::Services::GridFacadeHelper>().FromInstance(drop);
        // StateManager keeps this pointer statically. It is set before the state change below, and
        // the destructor clears it so that it doesn't outlive the container.
        PVA::Core::StateManager::SetContainer(&container);
        panel->ResizeInner({10, 12});
        panel->SetFacade(std::make_shared<DrawnFacade>());
        for (int i = 0; i < kControls; ++i) {
            auto control = ControlModel::Make<DefaultControlModel>();
            control->SetUid("c" + std::to_string(i));
            ModelTest::Attach(panel, control);
            // Fills the panel row by row, counted from 1: control 0 is at (1, 1), 37 at (8, 4) and
            // 99 at (10, 10). The last two of the 12 rows stay empty.
            control->Position().SetValue({static_cast<float>(i % 10 + 1), static_cast<float>(i / 10 + 1)});
            control->OuterSize().SetValue({1, 1});
            control->SetFacade(std::make_shared<DrawnFacade>());
        }
        dragged = panel->Children().front();
        // Comes last, since the drag starts from the finished panel: bindings, positions and
        // facades are in place by then. The dragged control is c0 at (1, 1).
        machine.SetState(PVA::Core::States::GridStateType::Dragging, dragged);
    }
    ~DragBench() { PVA::Core::StateManager::SetContainer(nullptr); }

    engine::Container container;
    // Each of these is built on the one before, clock, scheduler, scene, so they can't be
    // reordered.
    engine::ManualClock clock;
    engine::Scheduler scheduler{clock};
    engine::Scene scene{scheduler};
    PVA::GUI::GridHelper helper{nullptr, PVA::GUI::GridSettings{1, {1, 1}, {24, 24}, {4, 4}, {2, 2}}};
    PVA::Core::Controllers::GridController grid{helper};
    KindsTest::FakeControlsController controls;
    PVA::Core::Controllers::GridStateController machine{container};
    PVA::Core::Services::ControlInputManager input{machine};
    PVA::Core::Services::GridFacadeHelper drop{helper, grid, machine, input};
    std::shared_ptr<ControlModel> panel = ControlModel::Make<DefaultControlModel>();
    std::shared_ptr<ControlModel> dragged;
};

// One pointer step each: right along the row and back, across the other controls.
void BM_DragStepAcrossHundredControls(benchmark::State& state)
{
    DragBench bench;
    int i = 0;
    for (auto _ : state) {
        // Nine steps to the right, then nine to the left: i from 0 to 8 gives 1, 9 to 17 gives -1,
        // and 18 starts over. The step goes through the static last and not through bench, which
        // has to stay alive for the whole loop.
        ManualTrackerFactory::last->step({(i++ / 9) % 2 == 0 ? 1.0F : -1.0F, 0});
    }
    benchmark::DoNotOptimize(bench.dragged->Position().Value());
}
BENCHMARK(BM_DragStepAcrossHundredControls)->Unit(benchmark::kMicrosecond);

// Baseline: the same moves set straight on the model.
void BM_DragStepDirectMoveBaseline(benchmark::State& state)
{
    DragBench bench;
    int i = 0;
    for (auto _ : state) {
        // The column runs from 1 to 9 and starts again: i = 8 gives 9 and i = 9 gives 1.
        const float x = static_cast<float>((i++ % 9) + 1);
        // Moves the model without going through the tracker, though the grid machine is in
        // Dragging here as well.
        bench.dragged->Move({x, 1});
    }
    benchmark::DoNotOptimize(bench.dragged->Position().Value());
}
BENCHMARK(BM_DragStepDirectMoveBaseline)->Unit(benchmark::kMicrosecond);

} // namespace
