// Opening a dialog to its first frame in the composed app (the request and the frame that shows
// it), beside showing an empty popup over a bare window to its first frame in the same process.
#include "ComposedBenchApp.h"

#include "menus/popups/Popup.h"
#include "menus/popups/PopupView.h"
#include "shell/GUIView.h"
#include "shell/GuiRect.h"
#include "shell/states/DialogMenuStateController.h"

#include <benchmark/benchmark.h>

namespace {

class EmptyPopup final : public PVA::GUI::Popup {
public:
    EmptyPopup(PVA::GUI::PopupView& view, engine::Scene& scene)
        : Popup(view, PVA::Core::Signals::PopupType::PresetsMenu, PVA::GUI::PopupMode::Popup, scene)
    {
    }
    void OrientationChangedListener() override {}
};

// The composition fixture of the tests, driven by hand.
class ComposedApp : public ComposedBenchApp {
public:
    void Open()
    {
        StartComposed();
        Settle();
    }
    void Close() { StopComposed(); }
    PVA::GUI::DialogMenuStateController& Dialogs() { return container_->Resolve<PVA::GUI::DialogMenuStateController>(); }
    engine::Scene& Scene() { return scene_; }
    engine::SceneObject& Layer() { return container_->Resolve<PVA::GUI::GUIView>().Owner(); }
    // One frame and the layout of every canvas it changed, as the renderer would ask for it.
    void OneFrame()
    {
        Frame();
        scene_.ForceUpdateCanvases();
    }
    void Settle() { Frames(20); }
};

void BM_OpenDialogFirstFrame(benchmark::State& state)
{
    const auto type = static_cast<PVA::GUI::DialogMenuStateType>(state.range(0));
    ComposedApp app;
    app.Open();
    for (auto _ : state) {
        app.Dialogs().SetState(type);
        app.OneFrame();
        state.PauseTiming();
        if (app.Dialogs().CurrentType() != type) {
            state.SkipWithError("the dialog did not open");
            break;
        }
        app.Dialogs().SetState(PVA::GUI::DialogMenuStateType::Default);
        app.Settle();
        state.ResumeTiming();
    }
    app.Close();
}
BENCHMARK(BM_OpenDialogFirstFrame)
    ->Arg(static_cast<int>(PVA::GUI::DialogMenuStateType::Unsubscribe))
    ->Arg(static_cast<int>(PVA::GUI::DialogMenuStateType::ShareWidget))
    ->Arg(static_cast<int>(PVA::GUI::DialogMenuStateType::SendToEmail))
    ->Arg(static_cast<int>(PVA::GUI::DialogMenuStateType::Support))
    ->Unit(benchmark::kMicrosecond);

// The baseline: an empty popup over a bare window in the same composed app.
void BM_EmptyPopupFirstFrame(benchmark::State& state)
{
    ComposedApp app;
    app.Open();
    auto& owner = PVA::GUI::GuiRect::Create(app.Scene(), "EmptyPopup", app.Layer(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto& view = owner.AddComponent<PVA::GUI::PopupView>();
    auto& window = PVA::GUI::GuiRect::Create(app.Scene(), "Window", owner, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 400});
    window.SetActive(false);
    view.Window = &window;
    EmptyPopup popup(view, app.Scene());
    for (auto _ : state) {
        popup.Show(true, {}, nullptr);
        app.OneFrame();
        state.PauseTiming();
        popup.Show(false, {}, nullptr);
        app.Settle();
        state.ResumeTiming();
    }
    app.Close();
}
BENCHMARK(BM_EmptyPopupFirstFrame)->Unit(benchmark::kMicrosecond);

} // namespace
