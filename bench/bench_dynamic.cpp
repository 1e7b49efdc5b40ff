// Filling a cloneable list from the desktop: a push of 500 items to one cloneable row, from the
// push until all 500 rows have their views, frame by frame on the headless scene. Reported: the
// frames it took and the longest frame, next to the same push with every copy made in one frame.

#include "support/PresentationStack.h"

#include "foundation/view/IApplicationController.h"
#include "model/layouts/ApplicationLayoutModel.h"
#include "model/widgets/WidgetModel.h"
#include "network/models/LegacyNetworkControlPropertyModel.h"
#include "runtime/clipboard/ClipboardLayoutManager.h"
#include "runtime/dynamic/ClusterDataUpdater.h"
#include "runtime/dynamic/DynamicClusterGridLayout.h"
#include "runtime/dynamic/DynamicClusterLifeCycleHandler.h"
#include "runtime/dynamic/DynamicControlCloner.h"
#include "runtime/dynamic/DynamicControlDataProvider.h"
#include "runtime/dynamic/DynamicControlDataStore.h"
#include "runtime/dynamic/DynamicControlDeleteSystem.h"
#include "runtime/dynamic/DynamicControlRawDataReceiver.h"
#include "runtime/dynamic/DynamicControlRawDataStorage.h"
#include "runtime/dynamic/RawDataMerger.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

namespace {

using namespace PVA::Core::Models;
using namespace PVA::Control::Dynamic;
using PresentationSupport::PresentationStack;
using Clock = std::chrono::steady_clock;

// Used in three places that have to agree: the size of the push, the row count that ends the run,
// and the copies per frame of the baseline.
constexpr int Items = 500;
// Bounds the wait for the rows. A fill that never completes ends after 60 frames, and the frames
// counter then reads 60.
constexpr int FrameLimit = 60;

struct Deleter final : PVA::Core::Controllers::IApplicationController {
    void DeleteControl(const std::shared_ptr<ControlModel>& control) override
    {
        if (const auto parent = control->ParentControl()) {
            parent->RemoveChildModel(control);
        }
        control->Dispose();
    }
};

// The layout: a main panel with a scrolling list panel holding one cloneable row with a label.
struct ListLayout {
    // Builds the tree from the top down, since Create takes the widget and the parent of each new
    // control. The list's inner grid is 3 by 10 and a row is 3 by 1, so ten rows fill it. The
    // cells are refreshed last, when every size is set.
    explicit ListLayout(PresentationStack& stack)
    {
        layout->SetUid("bench");
        auto widget = std::make_shared<WidgetModel>();
        widget->SetUid("w");
        widget->SetParent(layout);
        layout->AddChild(widget);
        auto main = stack.controlModels.Create(ControlType::MainPanel, widget, widget, ControlRole::None);
        main->SetUid("main");
        main->ResizeInner({6, 10});
        list = stack.controlModels.Create(ControlType::Panel, widget, main, ControlRole::None);
        list->SetUid("list");
        list->OuterSize().SetValue({6, 10});
        list->ResizeInner({3, 10});
        master = stack.controlModels.Create(ControlType::Panel, widget, list, ControlRole::None);
        master->SetUid("row");
        master->OuterSize().SetValue({3, 1});
        auto label = stack.controlModels.Create(ControlType::Label, widget, master, ControlRole::None);
        // Push addresses the label by this uid, so the two strings have to change together.
        label->SetUid("row-label");
        label->OuterSize().SetValue({3, 1});
        master->SetCloneable(true);
        stack.RefreshCells(*layout);
    }
    std::shared_ptr<ApplicationLayoutModel> layout = std::make_shared<ApplicationLayoutModel>();
    std::shared_ptr<ControlModel> list;
    std::shared_ptr<ControlModel> master;
};

// Builds the message as the desktop sends it, a JSON array with ids counted from 1. Push(2)
// carries [{"id":"1","value":"row 1"},{"id":"2","value":"row 2"}], and Push(0) carries an empty
// array.
std::shared_ptr<PVA::Network::LegacyNetworkControlPropertyModel> Push(int items)
{
    std::string json = "[";
    for (int i = 1; i <= items; ++i) {
        json += (i > 1 ? "," : "") + std::string(R"({"id":")") + std::to_string(i) + R"(","value":"row )" + std::to_string(i) + R"("})";
    }
    json += "]";
    auto push = std::make_shared<PVA::Network::LegacyNetworkControlPropertyModel>();
    push->ControlUID = "row-label";
    push->PropertyType = PropertyType::Text;
    push->AttributeType = AttributeType::Text;
    push->ControlAttributeType = PVA::Network::ControlAttributeType::Array;
    push->LegacyParamItem = NetworkCore::ControlParamItem("bench", "w", "row-label", "Label", "p", "Text.Text", json, "string[]");
    return push;
}

// The dynamic controls over the stack's scheduler and facades.
struct Dynamic {
    // Members are built in the order they are declared, not in the order of this list: the cloner
    // needs lifeCycle and layout before it, and the merger needs storage and updater. The data
    // store is static and outlives each instance, so it is emptied here and again in the
    // destructor, and no iteration sees the rows of the one before.
    Dynamic(PresentationStack& stack, int copiesPerFrame)
        : cloner{lifeCycle, layout, {&stack.scene.GetScheduler(), &stack.controlFacades, {"_dynchild", "_dyntarget", std::chrono::seconds(5), copiesPerFrame, &stack.grid}}},
          merger{stack.scene.GetScheduler(), updater, storage}
    {
        DynamicControlDataProvider::Store().RemoveAll();
    }
    ~Dynamic() { DynamicControlDataProvider::Store().RemoveAll(); }

    Deleter deleter;
    PresentationSupport::QuietLogger logger;
    DynamicClusterLifeCycleHandler lifeCycle;
    DynamicClusterGridLayout layout;
    PVA::Clipboard::ClipboardLayoutManager clipboardLayout{layout};
    DynamicControlRawDataStorage storage;
    DynamicControlRawDataReceiver receiver{storage, {}};
    // The lambda keeps this pointer, so the struct has to stay at the address where it was built.
    DynamicControlDeleteSystem deleteSystem{logger, [this](DynamicControlCluster& c) { lifeCycle.DisposeAndRemoveCluster(c); }, clipboardLayout};
    DynamicControlCloner cloner;
    ClusterDataUpdater updater{deleteSystem, cloner};
    RawDataMerger merger;
};

// The list starts with the row alone, so an unfinished fill mostly fails on the cheap count. Only
// with exactly 500 children is each one's view looked up, by the name Panel_ and the row's uid.
bool AllRowsDrawn(const PresentationStack& stack, const ControlModel& list)
{
    if (list.Children().size() != static_cast<std::size_t>(Items)) {
        return false;
    }
    return std::all_of(list.Children().begin(), list.Children().end(),
                       [&](const auto& row) { return stack.ViewOf("Panel_" + row->Uid()) != nullptr; });
}

// Runs one scene step and returns its wall time in milliseconds.
double FrameMs(PresentationStack& stack)
{
    const auto start = Clock::now();
    stack.scene.Step(1);
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The argument: how many copies the clone job makes per frame (the app's setting, and all of
// them in one frame as the baseline).
void PushOf500ItemsToOneList(benchmark::State& state)
{
    double frames = 0;
    double longest = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A filled list can't be filled again, so every iteration starts from a new stack. The
        // order of the locals matters: dynamic holds pointers into the stack and so has to be
        // destroyed before it.
        PresentationStack stack;
        Dynamic dynamic(stack, static_cast<int>(state.range(0)));
        ListLayout tree(stack);
        stack.Render(tree.layout);
        const auto push = Push(Items);
        state.ResumeTiming();

        const auto start = Clock::now();
        // The push goes to the label, the row's first child, and not to the row itself.
        dynamic.receiver.AddToRawDataQueue(tree.master->Children()[0], push);
        int frame = 0;
        double worst = 0;
        // The check comes before the step, so frames counts just the steps that were needed: if
        // the rows were all there after the third step, the loop ends with 3.
        while (frame < FrameLimit && !AllRowsDrawn(stack, *tree.list)) {
            worst = std::max(worst, FrameMs(stack));
            ++frame;
        }
        // With UseManualTime this is the time reported, in seconds. It spans the queuing of the
        // push, the frames and the checks between them.
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        frames = frame;
        // The longest frame is the maximum over all iterations, while frames keeps the count of
        // the last one.
        longest = std::max(longest, worst);

        state.PauseTiming();
        tree.layout->Dispose();
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
    state.counters["longest_frame_ms"] = longest;
}
// Both wrappers run the same body, so that the output names the runs apart. They differ only in
// the argument: here 500 copies per frame, enough for the whole push at once.
void BM_PushOf500Items_AllCopiesInOneFrame_Baseline(benchmark::State& state) { PushOf500ItemsToOneList(state); }
BENCHMARK(BM_PushOf500Items_AllCopiesInOneFrame_Baseline)->Arg(Items)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_PushOf500ItemsToOneList(benchmark::State& state) { PushOf500ItemsToOneList(state); }
// Takes the number from the job's default settings, so the benchmark follows when that default
// changes.
BENCHMARK(BM_PushOf500ItemsToOneList)->Arg(DynamicControlCloneJob::Settings{}.CopiesPerFrame)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
