// Putting a received layout on screen: 20 widgets of 100 controls each rendered into facades and
// views (first render, and again with pooled views), and drawing one widget of 100 controls at
// 1080 x 1920 in software. Each target is reported next to a baseline from the same run.

#include "support/PresentationStack.h"

#include "engine/qt/QtPlatform.h"
#include "engine/qt/SceneRenderer.h"
#include "engine/qt/text/QtTextBackend.h"
#include "engine/scene/HeapTuning.h"
#include "model/layouts/ApplicationLayoutModel.h"
#include "model/widgets/WidgetModel.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <memory>

namespace {

using namespace PVA::Core::Models;
using PresentationSupport::PresentationStack;

engine::qt::QtPlatform& Platform()
{
    static auto* platform = new engine::qt::QtPlatform(engine::qt::QtPlatform::Display::Offscreen);
    return *platform;
}

// Each widget: a 10 x 10 main panel with 99 one-cell controls of mixed kinds.
std::shared_ptr<LayoutModel> BigLayout(PresentationStack& stack, int widgets)
{
    static const ControlType kinds[] = {ControlType::Button, ControlType::Label, ControlType::Switch,
                                        ControlType::Checkbox, ControlType::Slider, ControlType::Panel};
    auto layout = std::make_shared<ApplicationLayoutModel>();
    layout->SetUid("bench");
    for (int w = 0; w < widgets; ++w) {
        auto widget = std::make_shared<WidgetModel>();
        widget->SetUid("w" + std::to_string(w));
        widget->SetSortingOrder(static_cast<float>(w));
        widget->SetParent(layout);
        layout->AddChild(widget);
        auto main = stack.controlModels.Create(ControlType::MainPanel, widget, widget, PVA::Control::Dynamic::ControlRole::None);
        main->SetUid("m" + std::to_string(w));
        main->ResizeInner({10, 10});
        for (int i = 0; i < 99; ++i) {
            auto control = stack.controlModels.Create(kinds[i % 6], widget, main, PVA::Control::Dynamic::ControlRole::None);
            control->SetUid("c" + std::to_string(w) + "_" + std::to_string(i));
            control->Position().SetValue({static_cast<float>(i % 10 + 1), static_cast<float>(i / 10 + 1)});
            control->OuterSize().SetValue({1, 1});
        }
    }
    stack.RefreshCells(*layout);
    return layout;
}

// Frames until every walk has made its facades (99 children at 10 per frame), then one more.
constexpr int RenderFrames = 12;

std::size_t HeapInUse()
{
    return mallinfo2().uordblks;
}

void BM_BuildLayoutModel_Baseline(benchmark::State& state)
{
    PresentationStack stack;
    for (auto _ : state) {
        auto layout = BigLayout(stack, 20);
        benchmark::DoNotOptimize(layout.get());
        state.PauseTiming();
        layout->Dispose();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildLayoutModel_Baseline)->Unit(benchmark::kMillisecond);

void BM_RenderReceivedLayout_First(benchmark::State& state)
{
    double heapMb = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto stack = std::make_unique<PresentationStack>();
        auto layout = BigLayout(*stack, 20);
        const std::size_t before = HeapInUse();
        state.ResumeTiming();
        stack->Render(layout, RenderFrames);
        state.PauseTiming();
        heapMb = static_cast<double>(HeapInUse() - before) / (1024.0 * 1024.0);
        stack.reset();
        state.ResumeTiming();
    }
    state.counters["heap_MB"] = heapMb;
}
BENCHMARK(BM_RenderReceivedLayout_First)->Unit(benchmark::kMillisecond);

// A layout of that many widgets rendered once, then received and rendered again and again.
void RenderAgain(benchmark::State& state, int widgets)
{
    PresentationStack stack;
    stack.Render(BigLayout(stack, widgets), RenderFrames);
    for (auto _ : state) {
        state.PauseTiming();
        auto layout = BigLayout(stack, widgets);
        state.ResumeTiming();
        stack.Render(layout, RenderFrames);
    }
}

void BM_RenderReceivedLayout_Again(benchmark::State& state)
{
    RenderAgain(state, 20);
}
BENCHMARK(BM_RenderReceivedLayout_Again)->Unit(benchmark::kMillisecond);

// The same work for one widget, whose facades, models and views stay in the processor's cache
// from one render to the next: twenty times this is what the twenty widgets would take if their
// objects fitted there too, so the ratio shows how much of the figure above is cache misses.
void BM_RenderOneWidgetAgain_Baseline(benchmark::State& state)
{
    RenderAgain(state, 1);
}
BENCHMARK(BM_RenderOneWidgetAgain_Baseline)->Unit(benchmark::kMillisecond);

// The frames alone, with nothing to build: what the render's frames cost by themselves.
void BM_StepFramesOfARenderedLayout_Baseline(benchmark::State& state)
{
    PresentationStack stack;
    stack.Render(BigLayout(stack, 20), RenderFrames);
    for (auto _ : state) {
        stack.scene.Step(RenderFrames);
    }
}
BENCHMARK(BM_StepFramesOfARenderedLayout_Baseline)->Unit(benchmark::kMillisecond);

struct DrawnWidget {
    DrawnWidget()
    {
        text.AttachTo(renderer);
        stack.Render(BigLayout(stack, 1), RenderFrames);
        renderer.Render();
    }
    engine::qt::QtPlatform& platform = Platform();
    PresentationStack stack;
    engine::qt::SceneRenderer renderer{stack.scene.GetScene()};
    engine::qt::QtTextBackend text{PVA_FONT_DIR};
};

void BM_DrawWidgetOf100Controls(benchmark::State& state)
{
    DrawnWidget drawn;
    auto* title = drawn.stack.Find("Button_c0_0");
    bool flip = false;
    for (auto _ : state) {
        // One control moves a little, so the frame must be drawn.
        flip = !flip;
        title->Transform().SetLocalScale({flip ? 0.99F : 1.0F, 1, 1});
        drawn.stack.scene.GetScene().ForceUpdateCanvases();
        benchmark::DoNotOptimize(drawn.renderer.Render());
    }
}
BENCHMARK(BM_DrawWidgetOf100Controls)->Unit(benchmark::kMillisecond);

void BM_DrawUnchangedFrame(benchmark::State& state)
{
    DrawnWidget drawn;
    for (auto _ : state) {
        drawn.stack.scene.GetScene().ForceUpdateCanvases();
        benchmark::DoNotOptimize(drawn.renderer.Render());
    }
}
BENCHMARK(BM_DrawUnchangedFrame)->Unit(benchmark::kMicrosecond);

// Baseline of the draw: the same screen with nothing on it.
void BM_DrawEmptyScreen_Baseline(benchmark::State& state)
{
    engine::qt::QtPlatform& platform = Platform();
    (void)platform;
    PresentationStack stack;
    engine::qt::SceneRenderer renderer{stack.scene.GetScene()};
    bool flip = false;
    for (auto _ : state) {
        flip = !flip;
        stack.layer->Transform().SetLocalScale({flip ? 0.99F : 1.0F, 1, 1});
        stack.scene.GetScene().ForceUpdateCanvases();
        benchmark::DoNotOptimize(renderer.Render());
    }
}
BENCHMARK(BM_DrawEmptyScreen_Baseline)->Unit(benchmark::kMillisecond);

} // namespace

// The app's own allocator setting, so the figures are the app's.
int main(int argc, char** argv)
{
    engine::TuneHeapForSceneChurn();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
