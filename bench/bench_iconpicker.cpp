// The icon picker over 500 icons: opening it (filling the window of 65 icons, then the frame that
// lays them out) next to the bare view pool's rent and return of the same 65 views; and scrolling
// one screen of its grid, a tenth of a screen per frame, next to a frame in which the pool rents
// and returns one row of views.
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneHarness.h"
#include "shell/iconpicker/AppIconPickerMenuIconView.h"
#include "support/IconPickerStack.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

namespace {

using Tab = PVA::GUI::ToolBarAppIconPickerTabActionType;

struct Picker {
    Picker() { menu = stack.Menu(stack.Sources()); }
    static std::filesystem::path Folder() { return std::filesystem::temp_directory_path() / ("pva-bench-icons-" + std::to_string(::getpid())); }

    engine::SceneHarness harness;
    pva_test::IconPickerStack stack{harness.GetScene(), harness.RootCanvas(), pva_test::IconLibrary(Folder(), 500)};
    std::unique_ptr<PVA::GUI::AppIconPickerMenuController> menu;
};

void BM_OpenIconPickerOver500Icons(benchmark::State& state)
{
    Picker picker;
    for (auto _ : state) {
        picker.menu->UpdateMenu(Tab::Icons);
        picker.harness.Step();
    }
    state.counters["views"] = static_cast<double>(picker.stack.view.MenuItems.size());
}
BENCHMARK(BM_OpenIconPickerOver500Icons)->Unit(benchmark::kMicrosecond);

// Baseline: the pool alone, renting, placing and returning the window's 65 views, then a frame.
void BM_PoolRentAndReturn65IconViews(benchmark::State& state)
{
    Picker picker;
    Merrowin::Utils::ViewObjectPool<PVA::GUI::AppIconPickerMenuIconView> pool(picker.stack.view.ContentRect.Get(),
                                                                              *picker.stack.view.IconTemplate.Get(), 100);
    std::vector<PVA::GUI::AppIconPickerMenuIconView*> rented(65);
    for (auto _ : state) {
        for (std::size_t i = 0; i < rented.size(); ++i) {
            rented[i] = &pool.Rent();
            rented[i]->Owner().SetActive(true);
            rented[i]->SetPosition(static_cast<float>(i % 4) * 100, -static_cast<float>(i / 4) * 100);
        }
        picker.harness.Step();
        for (auto* view : rented) {
            pool.Return(*view);
        }
    }
}
BENCHMARK(BM_PoolRentAndReturn65IconViews)->Unit(benchmark::kMicrosecond);

void BM_ScrollIconPickerOneTenthScreenPerFrame(benchmark::State& state)
{
    Picker picker;
    picker.menu->UpdateMenu(Tab::Icons);
    auto& content = picker.stack.view.ContentRect.Get()->Transform();
    const float screen = picker.stack.view.VisibleHeight();
    const float end = content.SizeDelta().y - screen;
    float y = 0;
    float direction = 1;
    int furthest = 0;
    for (auto _ : state) {
        // Down to the library's end and back, a tenth of a screen each frame.
        y += direction * screen / 10;
        if (y > end || y < 0) {
            direction = -direction;
            y = std::clamp(y, 0.0f, end);
        }
        content.SetAnchoredPosition({0, y});
        picker.menu->OnContentScrolled(y);
        picker.harness.Step();
        furthest = std::max(furthest, picker.menu->Window()->Skip());
    }
    state.counters["furthest_skip"] = furthest;
}
BENCHMARK(BM_ScrollIconPickerOneTenthScreenPerFrame)->Unit(benchmark::kMicrosecond);

// Baseline: a frame of the open picker in which the pool rents and returns one row of views.
void BM_FrameWithARowRentedAndReturned(benchmark::State& state)
{
    Picker picker;
    picker.menu->UpdateMenu(Tab::Icons);
    Merrowin::Utils::ViewObjectPool<PVA::GUI::AppIconPickerMenuIconView> pool(picker.stack.view.ContentRect.Get(),
                                                                              *picker.stack.view.IconTemplate.Get(), 8);
    std::vector<PVA::GUI::AppIconPickerMenuIconView*> row(4);
    for (auto _ : state) {
        for (auto*& view : row) {
            view = &pool.Rent();
            view->Owner().SetActive(true);
        }
        picker.harness.Step();
        for (auto* view : row) {
            pool.Return(*view);
        }
    }
}
BENCHMARK(BM_FrameWithARowRentedAndReturned)->Unit(benchmark::kMicrosecond);

} // namespace
