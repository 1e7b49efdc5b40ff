// One control dragged across a widget of 100 controls in the composed editor: the app's work for
// one pointer event of the drag (the event and the frame it ends in), next to a pointer event over
// no control; and the software frame drawn during the drag, next to an idle frame of the same
// widget.
#include "ComposedBenchApp.h"

#include "engine/qt/QtPlatform.h"
#include "engine/qt/SceneRenderer.h"
#include "engine/qt/text/QtTextBackend.h"
#include "engine/scene/SceneObject.h"
#include "foundation/app/AppModeStateController.h"
#include "model/contracts/IControlFacade.h"
#include "model/layouts/LayoutFixtureBuilder.h"
#include "presentation/grid/GridHelper.h"
#include "presentation/rendering/LayoutRenderingService.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <stdexcept>
#include <string>

namespace {

using PVA::Core::Models::ControlModel;

constexpr int kColumns = 10;
constexpr int kRows = 10;
// The rows below the 100 controls are free to drag through.
constexpr int kFreeRows = 2;

// The Qt application the fonts need, made once for the process.
engine::qt::QtPlatform& Platform()
{
    static auto* platform = new engine::qt::QtPlatform(engine::qt::QtPlatform::Display::Offscreen);
    return *platform;
}

nlohmann::json HundredControls()
{
    nlohmann::json children = nlohmann::json::array();
    for (int i = 0; i < kColumns * kRows; ++i) {
        nlohmann::json child;
        child["uid"] = "c" + std::to_string(i);
        child["type"] = "Button";
        child["position"] = {i % kColumns + 1, i / kColumns + 1};
        child["outerSize"] = {1, 1};
        child["text"] = "B" + std::to_string(i);
        children.push_back(child);
    }
    nlohmann::json main;
    main["uid"] = "main";
    main["type"] = "MainPanel";
    main["position"] = {1, 1};
    main["outerSize"] = {kColumns, kRows + kFreeRows};
    main["innerSize"] = {kColumns, kRows + kFreeRows};
    main["children"] = children;
    nlohmann::json widget;
    widget["uid"] = "w-bench";
    widget["name"] = "Bench";
    widget["sortingOrder"] = 1;
    widget["pinned"] = "";
    widget["controls"] = nlohmann::json::array({main});
    nlohmann::json layout;
    layout["uid"] = "bench-layout";
    layout["widgets"] = nlohmann::json::array({widget});
    return layout;
}

// The composed app in the editor with the widget drawn; the last control of the widget is moved
// to the first free row and selected, ready to drag.
class EditorDrag : public ComposedBenchApp {
public:
    void Open()
    {
        StartComposed();
        Frame();
        layout_ = builder_.Build(HundredControls());
        dragged_ = Find("c99");
        dragged_->Move({1, kRows + 1});
        auto& grid = container_->Resolve<PVA::GUI::GridHelper>();
        layout_->ChildControls_Iterate([&grid](const std::shared_ptr<ControlModel>& control) { grid.RefreshGridCells(control); });
        auto& rendering = container_->Resolve<PVA::GUI::LayoutRenderingService>();
        rendering.Render(layout_);
        Frames(3);
        container_->Resolve<PVA::Core::Controllers::AppModeStateController>().SetAppModeState(PVA::Core::States::AppModeType::Editor,
                                                                                             std::string("w-bench"));
        // Drawn again in the editor, as the editor's widget is; the facades come a batch a frame.
        rendering.Render(layout_);
        for (int frame = 0; frame < 100 && !Drawn(); ++frame) {
            Frame();
        }
        if (engine::SceneObject* menu = scene_.FindObject("NetworkConnectionMenu")) {
            menu->SetActive(false);
        }
        Frame();
        scene_.ForceUpdateCanvases();
        cell_ = Find("main")->CellSize().Value();
        const engine::SceneObject* view = scene_.FindObject("Button_c99");
        if (view == nullptr) {
            throw std::runtime_error("the dragged control was not drawn");
        }
        start_ = Centre(*view);
        scene_.PointerDown(0, start_);
        Frame();
        scene_.PointerUp(0, start_);
        Frames(3);
    }
    void Close() { StopComposed(); }
    void Down(engine::Vector2 at)
    {
        scene_.PointerDown(0, at);
        Frame();
    }
    void Up(engine::Vector2 at)
    {
        scene_.PointerUp(0, at);
        Frames(3);
    }
    // One pointer event and the frame that handles it.
    void MoveTo(engine::Vector2 at)
    {
        scene_.PointerMove(0, at);
        Frame();
    }
    // Step n of a finger going along the free row to the last column and back, a cell a step.
    engine::Vector2 AlongTheFreeRow(int step) const
    {
        const int span = kColumns - 1;
        const int phase = step % (2 * span);
        const int column = phase < span ? phase : 2 * span - phase;
        return {start_.x + static_cast<float>(column) * cell_, start_.y};
    }
    bool Drawn() const
    {
        bool all = true;
        layout_->ChildControls_Iterate([&all](const std::shared_ptr<ControlModel>& control) {
            all = all && control->Facade() && control->Facade()->HasView();
        });
        return all;
    }
    std::shared_ptr<ControlModel> Find(const std::string& uid) const
    {
        std::shared_ptr<ControlModel> found;
        layout_->ChildControls_Iterate([&](const std::shared_ptr<ControlModel>& control) {
            if (control->Uid() == uid) {
                found = control;
            }
        });
        return found;
    }
    static engine::Vector2 Centre(const engine::SceneObject& object)
    {
        const auto corners = object.Transform().GetWorldCorners();
        return (corners[0] + corners[2]) / 2;
    }
    engine::Scene& Scene() { return scene_; }
    const std::shared_ptr<ControlModel>& Dragged() const { return dragged_; }
    engine::Vector2 Start() const { return start_; }
    // Below the widget's grid: no control is there.
    engine::Vector2 Empty() const { return {start_.x, start_.y - 1.5F * cell_}; }

private:
    ModelTest::LayoutFixtureBuilder builder_;
    std::shared_ptr<PVA::Core::Models::LayoutModel> layout_;
    std::shared_ptr<ControlModel> dragged_;
    engine::Vector2 start_;
    float cell_ = 0;
};

void BM_DragPointerEvent(benchmark::State& state)
{
    EditorDrag app;
    app.Open();
    app.Down(app.Start());
    int step = 0;
    for (auto _ : state) {
        app.MoveTo(app.AlongTheFreeRow(++step));
    }
    if (app.Dragged()->Position().Value().y != kRows + 1) {
        state.SkipWithError("the control left the free row");
    }
    state.counters["column"] = app.Dragged()->Position().Value().x;
    app.Up(app.AlongTheFreeRow(step));
    app.Close();
}
BENCHMARK(BM_DragPointerEvent)->Unit(benchmark::kMicrosecond);

// Baseline: a finger moving where no control is, one cell to and fro.
void BM_PointerEventOverNoControlBaseline(benchmark::State& state)
{
    EditorDrag app;
    app.Open();
    const engine::Vector2 empty = app.Empty();
    app.Down(empty);
    int step = 0;
    for (auto _ : state) {
        ++step;
        app.MoveTo({empty.x + static_cast<float>(step % 2) * 10, empty.y});
    }
    app.Up(empty);
    app.Close();
}
BENCHMARK(BM_PointerEventOverNoControlBaseline)->Unit(benchmark::kMicrosecond);

void BM_SoftwareFrameDuringDrag(benchmark::State& state)
{
    EditorDrag app;
    app.Open();
    int step = 0;
    {
        // Gone before the app is torn down.
        Platform();
        engine::qt::SceneRenderer renderer{app.Scene()};
        engine::qt::QtTextBackend text{PVA_FONT_DIR};
        text.AttachTo(renderer);
        app.Down(app.Start());
        for (auto _ : state) {
            state.PauseTiming();
            app.MoveTo(app.AlongTheFreeRow(++step));
            state.ResumeTiming();
            benchmark::DoNotOptimize(renderer.Render());
        }
    }
    app.Up(app.AlongTheFreeRow(step));
    app.Close();
}
BENCHMARK(BM_SoftwareFrameDuringDrag)->Unit(benchmark::kMillisecond);

// Baseline: the same widget drawn with nothing dragged.
void BM_SoftwareIdleFrameBaseline(benchmark::State& state)
{
    EditorDrag app;
    app.Open();
    {
        Platform();
        engine::qt::SceneRenderer renderer{app.Scene()};
        engine::qt::QtTextBackend text{PVA_FONT_DIR};
        text.AttachTo(renderer);
        engine::SceneObject* still = app.Scene().FindObject("Button_c0");
        bool flip = false;
        for (auto _ : state) {
            // A control far from the finger changes a hair, so the whole frame is drawn.
            flip = !flip;
            still->Transform().SetLocalScale({flip ? 0.99F : 1.0F, 1, 1});
            app.Scene().ForceUpdateCanvases();
            benchmark::DoNotOptimize(renderer.Render());
        }
    }
    app.Close();
}
BENCHMARK(BM_SoftwareIdleFrameBaseline)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
