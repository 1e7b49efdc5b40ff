// The attribute panels in the composed editor over a widget of 100 buttons: opening the
// alignment panel (the state's entry: rent of the made panel, fill, layout), next to the bare rent and return of a control view
// from the view pool; and an alignment edit through the panel machine to the redrawn text, for one
// and for 50 selected buttons, next to setting the same value on the model without a command;
// a step of a colour drag on the picker, written and redrawn over one frame, next to a frame in
// which nothing changed; the presets panel's load of 100 presets up to its first frame, next to
// the same with an empty store, and the whole list built frame by frame.
#include "QtComposedBenchApp.h"
#include "app/installers/ComposedAppTest.h"
#include "editor/services/ControlInputManager.h"
#include "editor/states/EditorStateController.h"
#include "engine/device/FakeDevice.h"
#include "engine/qt/QtPlatform.h"
#include "engine/qt/SceneRenderer.h"
#include "engine/qt/text/QtTextBackend.h"
#include "engine/scene/SceneObject.h"
#include "foundation/android/AndroidBridge.h"
#include "foundation/android/AndroidMetrics.h"
#include "foundation/app/AppModeStateController.h"
#include "model/attributes/Attribute.h"
#include "model/attributes/AttributeFactory.h"
#include "model/contracts/IAttribute.h"
#include "model/contracts/IProperty.h"
#include "model/controls/kinds/LabelModel.h"
#include "model/layouts/LayoutFixtureBuilder.h"
#include "link/info/WidgetInfo.h"
#include "model/presets/ControlPreset.h"
#include "network/ActionCommandParser.h"
#include "network/events/NetworkEvents.h"
#include "network/models/NetworkEntityModel.h"
#include "panels/presets/EditorPanelPresetsState.h"
#include "panels/presets/PresetsMenuPanelView.h"
#include "model/properties/Property.h"
#include "model/values/AttributeValue.h"
#include "engine/scene/PointerEventData.h"
#include "engine/scene/RectTransform.h"
#include "panels/alignment/EditorAttributePanelAlignmentState.h"
#include "panels/colors/ColorPickerView.h"
#include "panels/colors/ColorSlider.h"
#include "panels/colors/EditorAttributePanelColorPickerState.h"
#include "panels/states/EditorAttributePanelState.h"
#include "panels/states/EditorAttributePanelStateController.h"
#include "presentation/facades/ControlFacade.h"
#include "presentation/grid/GridHelper.h"
#include "presentation/rendering/LayoutRenderingService.h"
#include "presentation/views/ControlViewPool.h"

#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace {

using PVA::Core::Models::AttributeType;
using PVA::Core::Models::ControlModel;
using PVA::Core::Models::DynamicValue;
using PVA::Core::Models::PropertyType;

constexpr int kButtons = 100;

nlohmann::json HundredButtons()
{
    nlohmann::json children = nlohmann::json::array();
    for (int i = 0; i < kButtons; ++i) {
        children.push_back({{"uid", "c" + std::to_string(i)}, {"type", "Button"}, {"position", {i % 10 + 1, i / 10 + 1}},
                            {"outerSize", {1, 1}}, {"text", "B" + std::to_string(i)}});
    }
    nlohmann::json main{{"uid", "main"}, {"type", "MainPanel"}, {"position", {1, 1}}, {"outerSize", {10, 10}}, {"innerSize", {10, 10}},
                        {"children", children}};
    nlohmann::json widget{{"uid", "w-bench"}, {"name", "Bench"}, {"sortingOrder", 1}, {"pinned", ""}, {"controls", {main}}};
    return {{"uid", "bench-layout"}, {"widgets", {widget}}};
}

// The composed editor with the 100 buttons drawn, each text with an alignment.
class PanelsApp : public QtComposedBenchApp {
public:
    void Open()
    {
        StartComposed();
        layout_ = builder_.Build(HundredButtons());
        auto& factory = container_->Resolve<PVA::Core::Models::Attribute::CustomFactory>();
        layout_->ChildControls_Iterate([&](const std::shared_ptr<ControlModel>& control) {
            if (const auto text = control->GetProperty(PropertyType::Text)) {
                auto alignment = factory.Create(AttributeType::Alignment, text, nullptr, nullptr);
                alignment->SetValue(std::make_shared<PVA::Core::Models::AttributeValue>(DynamicValue("MiddleCenter")), false);
                alignment->BeginEdit();
                alignments_.push_back(alignment);
            }
            if (control->GetControlType() == PVA::Core::Models::ControlType::Button) {
                auto background = control->GetProperty(PropertyType::Background);
                if (!background) {
                    auto made = std::make_shared<PVA::Core::Models::Property>(PropertyType::Background);
                    made->SetParent(control);
                    control->AddProperty(made);
                    background = made;
                }
                auto color = factory.Create(AttributeType::Color, background, nullptr, nullptr);
                color->SetValue(std::make_shared<PVA::Core::Models::AttributeValue>(DynamicValue(engine::Color{0.2f, 0.4f, 0.8f, 1})), false);
                color->BeginEdit();
                colors_.push_back(color);
            }
        });
        auto& grid = container_->Resolve<PVA::GUI::GridHelper>();
        layout_->ChildControls_Iterate([&grid](const std::shared_ptr<ControlModel>& control) { grid.RefreshGridCells(control); });
        auto& rendering = container_->Resolve<PVA::GUI::LayoutRenderingService>();
        rendering.Render(layout_);
        Frames(3);
        container_->Resolve<PVA::Core::Controllers::AppModeStateController>().SetAppModeState(PVA::Core::States::AppModeType::Editor,
                                                                                             std::string("w-bench"));
        rendering.Render(layout_);
        for (int frame = 0; frame < 100 && !Drawn(); ++frame) {
            Frame();
        }
        if (!Drawn() || alignments_.size() != kButtons) {
            throw std::runtime_error("the widget was not drawn");
        }
    }
    void Close()
    {
        alignments_.clear();
        colors_.clear();
        if (layout_ && !layout_->IsDisposed()) {
            layout_->Dispose();
        }
        StopComposed();
    }
    bool Drawn() const
    {
        bool all = true;
        layout_->ChildControls_Iterate([&all](const std::shared_ptr<ControlModel>& control) {
            all = all && control->Facade() && control->Facade()->HasView();
        });
        return all;
    }
    // The first `count` buttons selected and the alignment panel opened for the first one.
    void Select(int count)
    {
        auto& input = container_->Resolve<PVA::Core::Services::ControlInputManager>();
        input.DeselectAllControls();
        for (int i = 0; i < count; ++i) {
            input.SelectControl(PVA::GUI::ControlFacade::Of(*alignments_[static_cast<std::size_t>(i)]->GetParentControl()));
        }
        Panels().SetStateFromStateData(Data());
    }
    PVA::GUI::EditorPanelStateData Data() const
    {
        PVA::GUI::EditorPanelStateData data;
        data.Control = alignments_.front()->GetParentControl();
        data.Attribute = alignments_.front();
        data.EditType = PVA::Core::Models::AttributeEditType::Manual;
        return data;
    }
    // The first button selected and the colour picker opened for its background.
    PVA::GUI::ColorPickerView* OpenPicker()
    {
        auto& input = container_->Resolve<PVA::Core::Services::ControlInputManager>();
        input.DeselectAllControls();
        input.SelectControl(PVA::GUI::ControlFacade::Of(*colors_.front()->GetParentControl()));
        PVA::GUI::EditorPanelStateData data;
        data.Control = colors_.front()->GetParentControl();
        data.Attribute = colors_.front();
        data.EditType = PVA::Core::Models::AttributeEditType::Custom;
        Panels().SetStateFromStateData(data);
        Frames(2);
        const auto* picker = dynamic_cast<const PVA::GUI::EditorAttributePanelColorPickerState*>(Panels().CurrentState());
        return picker != nullptr ? picker->Panel() : nullptr;
    }
    // The desktop's catalogue of `count` button presets arrives.
    static void ReceivePresets(int count)
    {
        std::vector<std::shared_ptr<PVA::Core::Models::IControlModelPreset>> presets;
        for (int i = 0; i < count; ++i) {
            const std::string uid = "p-" + std::to_string(i);
            const PVA::Core::Models::GSize outer{static_cast<float>(1 + i % 3), 1};
            PVA::Network::NetworkEntityModel record;
            record.ControlType = PVA::Core::Models::ControlType::Button;
            record.ControlUid = uid;
            record.OuterSize = outer;
            record.InnerSize = outer;
            record.PresetUidVersion = 1;
            auto widget = std::make_shared<NetworkCore::WidgetInfo>(0, "w-" + uid, uid, "3", "", "", "", 1.0F, "", std::vector<std::string>{}, "");
            auto preset = PVA::Core::Models::ControlPreset::Create(record, widget, nullptr);
            preset->SetOuterSize(outer);
            preset->SetInnerSize(outer);
            preset->SetName("Preset " + uid);
            preset->SetPresetUid(uid);
            presets.push_back(preset);
        }
        PVA::Core::Signals::NetworkEvent::Invoke({presets, PVA::Core::Signals::NetworkEventSignalType::ReceiveControlPresetData});
    }
    // The presets panel opened on all presets, as the presets tab does: the list starts loading.
    PVA::GUI::PresetsMenuPanelView* OpenPresets()
    {
        PVA::GUI::EditorPanelStateData data;
        data.EditorState = PVA::Core::States::EditorStateType::ControlPresets;
        Panels().SetStateFromStateData(data);
        PVA::Core::Signals::ActionCommandEvent::Invoke(PVA::Core::Signals::ActionCommandEventSignalData(
            PVA::Network::ActionCommandParser::ActionCommand("select_presets_tab", "None"), nullptr, ""));
        const auto* presets = dynamic_cast<const PVA::GUI::EditorPanelPresetsState*>(Panels().CurrentState());
        return presets != nullptr ? presets->Panel() : nullptr;
    }
    const std::vector<std::shared_ptr<PVA::Core::Models::IAttribute>>& Colors() const { return colors_; }
    PVA::GUI::EditorAttributePanelStateController& Panels() { return container_->Resolve<PVA::GUI::EditorAttributePanelStateController>(); }
    PVA::GUI::ControlViewPool& Pool() { return container_->Resolve<PVA::GUI::ControlViewPool>(); }
    const std::vector<std::shared_ptr<PVA::Core::Models::IAttribute>>& Alignments() const { return alignments_; }

private:
    ModelTest::LayoutFixtureBuilder builder_;
    std::shared_ptr<PVA::Core::Models::LayoutModel> layout_;
    std::vector<std::shared_ptr<PVA::Core::Models::IAttribute>> alignments_;
    std::vector<std::shared_ptr<PVA::Core::Models::IAttribute>> colors_;
};

void BM_ViewPoolRentAndReturn(benchmark::State& state)
{
    PanelsApp app;
    app.Open();
    auto model = ControlModel::Make<PVA::Core::Models::LabelModel>();
    model->SetUid("pool-bench");
    for (auto _ : state) {
        auto facade = app.Pool().Rent(model, nullptr);
        benchmark::DoNotOptimize(facade.get());
        facade->Dispose();
    }
    app.Close();
}
BENCHMARK(BM_ViewPoolRentAndReturn)->Unit(benchmark::kMicrosecond);

void BM_OpenAlignmentPanel(benchmark::State& state)
{
    PanelsApp app;
    app.Open();
    app.Select(1);
    for (auto _ : state) {
        app.Panels().SetStateFromStateData(app.Data());
        benchmark::DoNotOptimize(app.Panels().CurrentState());
    }
    const auto* shown = dynamic_cast<const PVA::GUI::EditorAttributePanelAlignmentState*>(app.Panels().CurrentState());
    if (shown == nullptr || shown->Panel() == nullptr) {
        state.SkipWithError("the alignment panel did not open");
    }
    app.Close();
}
BENCHMARK(BM_OpenAlignmentPanel)->Unit(benchmark::kMicrosecond);

void BM_ModelValueOnly(benchmark::State& state)
{
    PanelsApp app;
    app.Open();
    const auto& attribute = app.Alignments().front();
    bool left = false;
    for (auto _ : state) {
        left = !left;
        attribute->SetValue(std::make_shared<PVA::Core::Models::AttributeValue>(DynamicValue(left ? "MiddleLeft" : "MiddleRight")), false);
    }
    app.Close();
}
BENCHMARK(BM_ModelValueOnly)->Unit(benchmark::kMicrosecond);

// An edit as the panel makes it: one undoable step, the texts redrawn.
void BM_PanelEdit(benchmark::State& state)
{
    PanelsApp app;
    app.Open();
    app.Select(static_cast<int>(state.range(0)));
    auto* panel = app.Panels().CurrentState();
    bool left = false;
    for (auto _ : state) {
        left = !left;
        panel->ChangeAttributeValue(DynamicValue(left ? "MiddleLeft" : "MiddleRight"));
    }
    if (app.Alignments()[static_cast<std::size_t>(state.range(0) - 1)]->GetValue()->Value.ToString() != (left ? "MiddleLeft" : "MiddleRight")) {
        state.SkipWithError("the last selected button was not written");
    }
    app.Close();
}
BENCHMARK(BM_PanelEdit)->Arg(1)->Arg(50)->Unit(benchmark::kMicrosecond);

// The baseline of the drag: a frame of the editor with the picker open and nothing changed.
void BM_UnchangedFrame(benchmark::State& state)
{
    PanelsApp app;
    app.Open();
    if (app.OpenPicker() == nullptr) {
        state.SkipWithError("the colour picker did not open");
    }
    for (auto _ : state) {
        app.Frames(1);
    }
    app.Close();
}
BENCHMARK(BM_UnchangedFrame)->Unit(benchmark::kMicrosecond);

// One step of a finger dragging along the picker's hue track: the new colour written to the
// selected button as an undoable step, then the frame that redraws it.
void BM_ColorPickerDragStep(benchmark::State& state)
{
    PanelsApp app;
    app.Open();
    auto* picker = app.OpenPicker();
    if (picker == nullptr) {
        state.SkipWithError("the colour picker did not open");
        app.Close();
        return;
    }
    auto& slider = picker->Slider(PVA::GUI::ColorChannel::H);
    const auto corners = slider.Owner().Transform().GetWorldCorners();
    engine::PointerEventData finger;
    int step = 0;
    for (auto _ : state) {
        const float share = static_cast<float>(step++ % 100) / 100;
        finger.position = {corners[0].x + (corners[2].x - corners[0].x) * share, (corners[0].y + corners[2].y) / 2};
        slider.OnDrag(finger);
        app.Frames(1);
    }
    const auto written = app.Colors().front()->GetValue()->Value.As<engine::Color>();
    if (!written || *written == engine::Color{0.2f, 0.4f, 0.8f, 1}) {
        state.SkipWithError("the drag wrote no colour");
    }
    app.Close();
}
BENCHMARK(BM_ColorPickerDragStep)->Unit(benchmark::kMicrosecond);

// Opening the presets panel on a catalogue of range(0) presets up to its first frame: the previews
// come a few per frame, so 100 presets cost the first frame about what an empty store does.
void BM_PresetsPanelFirstFrame(benchmark::State& state)
{
    PanelsApp app;
    app.Open();
    PanelsApp::ReceivePresets(static_cast<int>(state.range(0)));
    std::size_t shown = 0;
    for (auto _ : state) {
        auto* panel = app.OpenPresets();
        app.Frames(1);
        shown = panel != nullptr ? panel->Items().size() : 0;
        state.PauseTiming();
        app.Panels().ResetStateToDefault();
        app.Frames(1);
        state.ResumeTiming();
    }
    if (state.range(0) > 0 && shown == 0) {
        state.SkipWithError("no preview was built");
    }
    state.counters["previews"] = static_cast<double>(shown);
    app.Close();
}
BENCHMARK(BM_PresetsPanelFirstFrame)->Arg(0)->Arg(100)->Unit(benchmark::kMicrosecond);

// The whole list of 100 previews, frame by frame until the last one is built.
void BM_PresetsPanelWholeList(benchmark::State& state)
{
    PanelsApp app;
    app.Open();
    constexpr int kPresets = 100;
    PanelsApp::ReceivePresets(kPresets);
    int frames = 0;
    for (auto _ : state) {
        auto* panel = app.OpenPresets();
        frames = 0;
        while (panel != nullptr && panel->Items().size() < kPresets && frames < 1000) {
            app.Frames(1);
            ++frames;
        }
        state.PauseTiming();
        app.Panels().ResetStateToDefault();
        app.Frames(1);
        state.ResumeTiming();
    }
    if (frames >= 1000) {
        state.SkipWithError("the list was not built");
    }
    state.counters["frames"] = frames;
    app.Close();
}
BENCHMARK(BM_PresetsPanelWholeList)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
