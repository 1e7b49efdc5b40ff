// Scene-only costs at 1080 x 1920: a scrolling list of 100 rows, each a horizontal group of
// 5 images and 5 text-like elements (1000 graphics), with fitters on the list.

#include "engine/scene/ContentSizeFitter.h"
#include "engine/scene/EventSystem.h"
#include "engine/scene/Graphic.h"
#include "engine/scene/HorizontalLayoutGroup.h"
#include "engine/scene/ILayoutElement.h"
#include "engine/scene/Image.h"
#include "engine/scene/RectMask2D.h"
#include "engine/scene/SceneHarness.h"
#include "engine/scene/ScrollRect.h"
#include "engine/scene/VerticalLayoutGroup.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

// Stands in for a text label: a graphic that asks for a size like a line of text would.
class TextLike : public engine::Graphic, public engine::ILayoutElement {
public:
    // The preferred width is the one measure that differs between instances; the other answers are
    // fixed, so the layout groups get different widths without any text being measured.
    explicit TextLike(float width) : width_(width) {}
    // The copy keeps width_, so a cloned element asks for the same size.
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<TextLike>(*this); }
    float MinWidth() const override { return 0; }
    float PreferredWidth() const override { return width_; }
    float FlexibleWidth() const override { return -1; }
    float MinHeight() const override { return 0; }
    float PreferredHeight() const override { return 40; }
    float FlexibleHeight() const override { return -1; }
    int LayoutPriority() const override { return 0; }

private:
    float width_;
};

// Builds a masked scroll view holding the list, the list's rows and their ten children, then
// settles it, so the benchmarks start from a finished layout.
struct ListScene {
    ListScene()
    {
        engine::Scene& scene = harness.GetScene();
        engine::SceneObject& view = scene.CreateObject("View", &harness.RootCanvas());
        view.Transform().StretchToFill();
        view.AddComponent<engine::Image>();
        view.AddComponent<engine::RectMask2D>();
        auto& scroll = view.AddComponent<engine::ScrollRect>();
        list = &scene.CreateObject("List", &view);
        // The anchors span the parent's full width at its y = 1 edge. With the pivot also at y =
        // 1, that edge stays in place while the list changes height.
        list->Transform().SetAnchorMin({0, 1});
        list->Transform().SetAnchorMax({1, 1});
        list->Transform().SetPivot({0.5f, 1});
        list->Transform().SetSizeDelta({0, 0});
        auto& column = list->AddComponent<engine::VerticalLayoutGroup>();
        // 100 rows have 99 gaps, so spacing alone adds 792 to the list's height.
        column.SetSpacing(8);
        column.SetChildForceExpandHeight(false);
        // Only the vertical fit is set: the height follows the rows, while the width stays free
        // for BM_LayoutPass to change.
        list->AddComponent<engine::ContentSizeFitter>().SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
        scroll.SetContent(list);
        scroll.SetHorizontal(false);
        // One sprite is shared by all 500 icons. It is given a 48 x 48 rect and no texture, as
        // these benchmarks draw no pixels.
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->rect = {0, 0, 48, 48};
        for (int r = 0; r < 100; ++r) {
            engine::SceneObject& row = scene.CreateObject("Row" + std::to_string(r), list);
            auto& rowLayout = row.AddComponent<engine::HorizontalLayoutGroup>();
            rowLayout.SetSpacing(4);
            rowLayout.SetPadding({8, 8, 4, 4});
            rowLayout.SetChildForceExpandWidth(false);
            for (int i = 0; i < 5; ++i) {
                scene.CreateObject("Icon", &row).AddComponent<engine::Image>().SetSprite(sprite);
                // The five labels of a row ask for 60, 70, 80, 90 and 100, which is 400 in total.
                scene.CreateObject("Label", &row).AddComponent<TextLike>(60.0f + static_cast<float>(i * 10));
            }
        }
        // The first layout and the first draw list are done here, so that their cost does not fall
        // into a timed loop.
        harness.Step();
        scene.BuildDrawList();
    }

    // The harness owns the scene that list points into, so the pointer is good only as long as
    // this struct lives.
    engine::SceneHarness harness{{1080, 1920}, 1};
    engine::SceneObject* list = nullptr;
};

void BM_LayoutPass(benchmark::State& state)
{
    ListScene s;
    engine::Scene& scene = s.harness.GetScene();
    float width = 0;
    for (auto _ : state) {
        // Alternates between -10 and 0, starting with -10, so each pass has a new list width to
        // lay out. The exact comparison with 0 works because only these two literals are ever
        // stored.
        width = width == 0 ? -10.0f : 0.0f;
        // The current y is written back, so the height set by the fitter is kept and only the
        // width changes.
        s.list->Transform().SetSizeDelta({width, s.list->Transform().SizeDelta().y});
        scene.ForceUpdateCanvases();
    }
    // Read after the loop, so it costs no measured time; the number comes from the scene's own
    // graphic order.
    state.counters["graphics"] = static_cast<double>(scene.GraphicOrder().items.size());
}
BENCHMARK(BM_LayoutPass)->Unit(benchmark::kMicrosecond);

void BM_UnchangedFrame(benchmark::State& state)
{
    ListScene s;
    for (auto _ : state) {
        s.harness.Step();
    }
    // Checks the premise of the benchmark: if idle frames left a redraw pending, the run is
    // reported as an error and not as a valid figure.
    if (s.harness.GetScene().NeedsRedraw()) {
        state.SkipWithError("an unchanged frame asked for a redraw");
    }
}
BENCHMARK(BM_UnchangedFrame)->Unit(benchmark::kMicrosecond);

void BM_BuildDrawList(benchmark::State& state)
{
    ListScene s;
    engine::Scene& scene = s.harness.GetScene();
    // Takes the last entry of the graphic order once, before timing, so the loop does not pay for
    // finding it.
    engine::Graphic* first = scene.GraphicOrder().items.back().graphic;
    float alpha = 1;
    for (auto _ : state) {
        // Switches between 0.5 and 1, so the alpha differs from the previous iteration and each
        // draw list follows a real change.
        alpha = alpha == 1 ? 0.5f : 1.0f;
        first->SetAlpha(alpha);
        benchmark::DoNotOptimize(scene.BuildDrawList().items.size());
    }
}
BENCHMARK(BM_BuildDrawList)->Unit(benchmark::kMicrosecond);

void BM_RaycastAll(benchmark::State& state)
{
    ListScene s;
    engine::Scene& scene = s.harness.GetScene();
    for (auto _ : state) {
        // The point lies within the 1080 x 1920 screen and the scene stays unchanged, so each
        // iteration repeats the same query. Using the result's size keeps the call from being
        // optimised away.
        benchmark::DoNotOptimize(scene.Events().RaycastAll({300, 1800}).size());
    }
}
BENCHMARK(BM_RaycastAll)->Unit(benchmark::kMicrosecond);

} // namespace
