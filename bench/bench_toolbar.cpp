// The tool bar: rebuilding the property tabs of a control with ten properties, next to the bare
// view pool's rent and return of the same ten tabs; and switching widgets by a tab tap in the
// composed app, next to a frame of the same app with nothing to do. The tap's figure counts the
// frames until the chosen widget is drawn (the desktop's answer, the active widget changing, is
// given at once).
#include "app/installers/ComposedLayoutPointerFixture.h"
#include "model/widgets/WidgetTestKit.h"
#include "presentation/facades/WidgetFacade.h"
#include "shell/ToolBarFixture.h"
#include "shell/states/ToolBarControlPropsStateModel.h"
#include "shell/toolbar/ToolBarViewBuilder.h"

#include <benchmark/benchmark.h>

namespace {

using PVA::Core::Models::PropertyType;

class Bar final : public ToolBarTest::ToolBarFixture {
public:
    void TestBody() override {}
    PVA::GUI::ToolBarController& Controller() { return *controller_; }
    PVA::GUI::ToolBarView& View() { return *bar_; }
};

// A button with ten properties that each have a tab.
std::shared_ptr<PVA::Core::Models::ControlModel> TenPropertyControl()
{
    auto control = WidgetTest::NewTyped("c-10", PVA::Core::Models::ControlType::Button);
    for (const auto type : {PropertyType::Border, PropertyType::Background, PropertyType::Text, PropertyType::Action, PropertyType::Image,
                            PropertyType::Foreground, PropertyType::General, PropertyType::Icon, PropertyType::Corner, PropertyType::Padding}) {
        WidgetTest::AddAttribute(control, type, PVA::Core::Models::AttributeType::Enabled, PVA::Core::Models::DynamicValue(true));
    }
    return control;
}

void BM_RebuildTenPropertyTabs(benchmark::State& state)
{
    Bar bar;
    const PVA::Core::States::ToolBarControlPropsStateModel model({TenPropertyControl()});
    for (auto _ : state) {
        bar.Controller().UpdateControlPropsToolBar(model);
    }
    state.counters["tabs"] = static_cast<double>(bar.View().Tabs().size());
}
BENCHMARK(BM_RebuildTenPropertyTabs)->Unit(benchmark::kMicrosecond);

// Baseline: the pool alone, renting, showing and returning as many tabs.
void BM_PoolRentAndReturnTheSameTabs(benchmark::State& state)
{
    Bar bar;
    // As many tabs as the rebuild shows: the presets tab and the property tabs.
    bar.Controller().UpdateControlPropsToolBar(PVA::Core::States::ToolBarControlPropsStateModel({TenPropertyControl()}));
    const std::size_t tabs = bar.View().Tabs().size();
    bar.Controller().ClearOldTabsAndUpdateBar();
    auto* content = bar.View().ScrollContent.Get();
    PVA::GUI::ToolBarTabPool pool(content, *PVA::GUI::ToolBarViewBuilder::PinnedTemplate(bar.View()), 3);
    std::vector<PVA::GUI::ToolBarTabView*> rented(tabs);
    for (auto _ : state) {
        for (auto& tab : rented) {
            tab = &pool.Rent();
            tab->Owner().SetActive(true);
        }
        for (auto* tab : rented) {
            pool.Return(*tab);
        }
    }
    state.counters["tabs"] = static_cast<double>(tabs);
}
BENCHMARK(BM_PoolRentAndReturnTheSameTabs)->Unit(benchmark::kMicrosecond);

class ComposedView final : public pva_test::ComposedLayoutPointerFixture {
public:
    void TestBody() override {}
    void Open()
    {
        SetUpLayout(false);
        PutConnectionScreenAway();
        container_->Resolve<PVA::GUI::ToolBarStateController>().SetState(PVA::GUI::ToolBarStateType::View);
        Frames(3);
    }
    void Close() { TearDown(); }
    PVA::GUI::ToolBarView& Bar() { return container_->Resolve<PVA::GUI::ToolBarView>(); }
    void Step() { Frame(); }
    std::shared_ptr<PVA::Core::Models::LayoutModel> Layout() { return layout_; }
};

void BM_SwitchWidgetByTabTap(benchmark::State& state)
{
    ComposedView app;
    app.Open();
    const auto widgets = app.Layout()->GetVisibleWidgets();
    std::size_t next = 1;
    int frames = 0;
    int switches = 0;
    for (auto _ : state) {
        const auto target = widgets[next % widgets.size()];
        PVA::GUI::ToolBarTabView* tab = nullptr;
        for (auto* candidate : app.Bar().Tabs()) {
            if (candidate->Model() && candidate->Model()->TabText == target->Name()) {
                tab = candidate;
            }
        }
        tab->OnClick.Invoke(*tab);
        app.Layout()->SetActiveWidget(target);
        int drawn = 0;
        do {
            app.Step();
            ++drawn;
        } while (drawn < 10 && !(tab->Model()->IsActive() && target->Facade()));
        frames += drawn;
        ++switches;
        ++next;
    }
    state.counters["frames_per_switch"] = switches ? static_cast<double>(frames) / switches : 0;
    app.Close();
}
BENCHMARK(BM_SwitchWidgetByTabTap)->Unit(benchmark::kMicrosecond)->Iterations(60);

// Baseline: a frame of the same composed app with nothing to do.
void BM_ComposedViewFrame(benchmark::State& state)
{
    ComposedView app;
    app.Open();
    for (auto _ : state) {
        app.Step();
    }
    app.Close();
}
BENCHMARK(BM_ComposedViewFrame)->Unit(benchmark::kMicrosecond)->Iterations(60);

} // namespace

BENCHMARK_MAIN();
