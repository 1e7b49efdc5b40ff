// A received layout's cost as it grows: one widget of 1k, 2k, 4k and 8k buttons (each with its own
// tap gateway) taken from the desktop's record to its answer (decoded, cells computed, drawn and
// answered), replacing another layout, the same layout again, or a changed one; next to the bare
// model build of the same layouts (the same controls, properties and attributes straight from the
// factories). Then the memory each control holds, for both; and a 20,000-button layout pushed by
// the stand-in desktop on loopback, from its arrival to the app's LayoutDrawEnd, the frames paced
// at 60 Hz. Then a layout's time to be drawn after a flood of parameter pushes, next to the same
// layout with no flood. Last, a layout of 200 buttons each showing its own 1024 x 1024 picture, next
// to the same layout without pictures: time from its push to its LayoutDrawEnd and the peak heap
// (sampled between frames) until every button is drawn.
#include "StubbedAppTest.h"
#include "support/LargeLayout.h"

#include "engine/device/FakeDevice.h"
#include "foundation/android/AndroidBridge.h"
#include "link/info/LayoutInfo.h"
#include "model/contracts/IAttribute.h"
#include "model/contracts/ILayout.h"
#include "model/contracts/IProperty.h"
#include "model/contracts/IWidget.h"
#include "model/controls/ControlModel.h"
#include "model/controls/factory/ControlModelFactory.h"
#include "model/attributes/AttributeFactory.h"
#include "model/properties/PropertyFactory.h"
#include "network/ILegacyLayoutDecoder.h"
#include "network/LayoutParser.h"
#include "network/NetworkConnectionUtils.h"
#include "plugins/ControlMacrotypeManager.h"
#include "plugins/MacrotypeParser.h"
#include "presentation/rendering/LayoutRenderingService.h"
#include "engine/media/TextureCodec.h"
#include "engine/scene/Texture.h"
#include "foundation/text/StringExtend.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <chrono>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using PVA::Core::Models::AttributeType;
using PVA::Core::Models::ControlModel;
using PVA::Core::Models::PropertyType;
using Message = Pavox::Network::Proto::TcpMessage;

NetworkCore::LayoutInfo Record(int buttons, const std::string& uid)
{
    const auto message = pva_test::LargeLayoutMessage(buttons, uid);
    return *NetworkCore::LayoutInfo::Deserialize(&message.layout());
}

std::size_t HeapInUse()
{
    malloc_trim(0);
    return mallinfo2().uordblks;
}

// The app composed over the shipped settings on its manual clock, driven by hand.
class App : public pva_test::ComposedAppTest {
public:
    void TestBody() override {}
    void Open()
    {
        PVA::Network::NetworkConnectionUtils::Reset();
        engine::Scheduler::SetCurrent(&scheduler_);
        PVA::Core::AndroidBridge::SetDevice(&device_);
        SetUp();
        Compose();
        // As a connection reads it before the first layout is built.
        container_->Resolve<PVA::Network::ControlMacrotypeManager>().Parser().ParseAndStore(
            pva_test::ReadWholeFile(std::string(PVA_SOURCE_DIR) + "/assets/macrotypes.json"));
        for (int i = 0; i < 10; ++i) {
            Frame();
        }
    }
    void Close()
    {
        TearDown();
        PVA::Core::AndroidBridge::SetDevice(nullptr);
        engine::Scheduler::SetCurrent(nullptr);
    }
    // The parser's whole work on the record; the frames it took.
    int Receive(const NetworkCore::LayoutInfo& record)
    {
        container_->Resolve<PVA::Network::LayoutParser>().ParseAndRenderLayout(record);
        int frames = 0;
        while (PVA::Network::LayoutParser::IsParsing()) {
            Frame();
            ++frames;
        }
        return frames;
    }
    // Frames until the facade walks have drawn every control of the layout on screen.
    void FinishDrawing(int controls)
    {
        const auto layout = container_->Resolve<PVA::GUI::LayoutRenderingService>().GetLayoutModel();
        const auto drawn = [&] {
            int count = 0;
            for (const auto& control : layout->Children().front()->GetAllControls()) {
                count += control->Facade() ? 1 : 0;
            }
            return count;
        };
        for (int frame = 0; frame < 100000 && drawn() < controls; frame += 50) {
            for (int i = 0; i < 50; ++i) {
                Frame();
            }
        }
    }
    engine::Container& Container() { return *container_; }

private:
    engine::FakeDevice device_;
};

// The shape of a decoded layout's controls: kind, and each property with its attribute kinds.
struct Shape {
    PVA::Core::Models::ControlType type;
    std::vector<std::pair<PropertyType, std::vector<AttributeType>>> properties;
};

std::vector<Shape> ShapeOf(const std::shared_ptr<PVA::Core::Models::IWidget>& widget)
{
    std::vector<Shape> shapes;
    for (const auto& control : widget->GetAllControls()) {
        Shape shape{control->GetControlType(), {}};
        for (const auto& property : control->Properties()) {
            std::vector<AttributeType> attributes;
            for (const auto& attribute : property->GetAttributes()) {
                attributes.push_back(attribute->GetAttributeType());
            }
            shape.properties.emplace_back(property->GetPropertyType(), std::move(attributes));
        }
        shapes.push_back(std::move(shape));
    }
    return shapes;
}

// The same controls under one panel of the widget, straight from the factories: no catalogue,
// no gateways, no cells, nothing drawn.
std::shared_ptr<ControlModel> BareBuild(engine::Container& c, const std::shared_ptr<PVA::Core::Models::IWidget>& widget,
                                        const std::vector<Shape>& shapes)
{
    auto& controls = c.Resolve<ControlModel::Factory>();
    auto& properties = c.Resolve<PVA::Core::Models::Property::CustomFactory>();
    auto& attributes = c.Resolve<PVA::Core::Models::Attribute::CustomFactory>();
    std::shared_ptr<ControlModel> panel;
    for (const auto& shape : shapes) {
        const std::shared_ptr<PVA::Core::Models::IEntityModel> parent = panel ? std::static_pointer_cast<PVA::Core::Models::IEntityModel>(panel)
                                                                              : std::static_pointer_cast<PVA::Core::Models::IEntityModel>(widget);
        auto control = controls.Create(shape.type, widget, parent, PVA::Control::Dynamic::ControlRole::None);
        for (const auto& [type, kinds] : shape.properties) {
            const auto property = properties.Create(type, control);
            for (const auto kind : kinds) {
                attributes.Create(kind, property, nullptr, nullptr);
            }
        }
        if (!panel) {
            panel = control;
        }
    }
    return panel;
}

const std::vector<std::int64_t> Sizes{1000, 2000, 4000, 8000};

// Baseline: the bare model build of the layout.
void BM_BareModelBuild(benchmark::State& state)
{
    const int buttons = static_cast<int>(state.range(0));
    App app;
    app.Open();
    const auto record = Record(buttons, "bare");
    const auto layout = app.Container().Resolve<PVA::Network::ILegacyLayoutDecoder>().Decode(&record);
    const auto widget = layout->Children().front();
    const auto shapes = ShapeOf(widget);
    for (auto _ : state) {
        auto panel = BareBuild(app.Container(), widget, shapes);
        benchmark::DoNotOptimize(panel);
        state.PauseTiming();
        panel->Dispose();
        panel.reset();
        state.ResumeTiming();
    }
    app.Close();
}
BENCHMARK(BM_BareModelBuild)->ArgsProduct({Sizes})->Unit(benchmark::kMillisecond)->Iterations(3);

// The received layout from its record to the answer, replacing the one before; the frames the
// build was spread over.
void BM_ReceivedLayoutToAnswer(benchmark::State& state)
{
    const int buttons = static_cast<int>(state.range(0));
    App app;
    app.Open();
    const std::vector<NetworkCore::LayoutInfo> records{Record(buttons, "first"), Record(buttons, "second")};
    app.Receive(records[1]);
    int frames = 0;
    std::size_t next = 0;
    for (auto _ : state) {
        frames = app.Receive(records[next]);
        next = 1 - next;
    }
    state.counters["frames"] = frames;
    app.Close();
}
BENCHMARK(BM_ReceivedLayoutToAnswer)->ArgsProduct({Sizes})->Unit(benchmark::kMillisecond)->Iterations(3);

// The same layout received again, as when the desktop sends it anew: the widgets on screen have
// the uids of the new ones, so every gateway's link finds its control in the layout on screen.
void BM_SameLayoutReceivedAgain(benchmark::State& state)
{
    const int buttons = static_cast<int>(state.range(0));
    App app;
    app.Open();
    const auto record = Record(buttons, "again");
    app.Receive(record);
    for (auto _ : state) {
        app.Receive(record);
    }
    app.Close();
}
BENCHMARK(BM_SameLayoutReceivedAgain)->ArgsProduct({Sizes})->Unit(benchmark::kMillisecond)->Iterations(3);

// A layout on screen replaced by a changed one, as when the desktop sends an edited layout: the
// same widget uid at another version (so it is built anew, not kept), one button fewer, every
// other control and gateway of the same uid; the two alternate.
void BM_LayoutReplacedByAChangedOne(benchmark::State& state)
{
    const int buttons = static_cast<int>(state.range(0));
    App app;
    app.Open();
    auto changed = pva_test::LargeLayoutMessage(buttons - 1, "changed");
    changed.mutable_layout()->mutable_widgets(0)->set_version("2");
    const std::vector<NetworkCore::LayoutInfo> records{Record(buttons, "changed"),
                                                       *NetworkCore::LayoutInfo::Deserialize(&changed.layout())};
    app.Receive(records[1]);
    std::size_t next = 0;
    for (auto _ : state) {
        app.Receive(records[next]);
        next = 1 - next;
    }
    app.Close();
}
BENCHMARK(BM_LayoutReplacedByAChangedOne)->ArgsProduct({Sizes})->Unit(benchmark::kMillisecond)->Iterations(3);

// Heap bytes per control: the bare models; the decoded layout's models (cells computed, not
// drawn); and the drawn layout with every control's facade and view.
void BM_MemoryPerControl(benchmark::State& state)
{
    const int buttons = static_cast<int>(state.range(0));
    double bare = 0;
    double models = 0;
    double drawn = 0;
    for (auto _ : state) {
        App app;
        app.Open();
        const auto record = Record(buttons, "memory");
        {
            const auto layout = app.Container().Resolve<PVA::Network::ILegacyLayoutDecoder>().Decode(&record);
            const auto shapes = ShapeOf(layout->Children().front());
            const std::size_t before = HeapInUse();
            auto panel = BareBuild(app.Container(), layout->Children().front(), shapes);
            bare = static_cast<double>(HeapInUse() - before) / buttons;
            panel->Dispose();
        }
        {
            const std::size_t before = HeapInUse();
            const auto layout = app.Container().Resolve<PVA::Network::ILegacyLayoutDecoder>().Decode(&record);
            models = static_cast<double>(HeapInUse() - before) / buttons;
        }
        const std::size_t before = HeapInUse();
        app.Receive(record);
        app.FinishDrawing(buttons + 1);
        drawn = static_cast<double>(HeapInUse() - before) / buttons;
        app.Close();
    }
    state.counters["bare_model_bytes"] = bare;
    state.counters["decoded_bytes"] = models;
    state.counters["drawn_bytes"] = drawn;
}
BENCHMARK(BM_MemoryPerControl)->Arg(4000)->Unit(benchmark::kMillisecond)->Iterations(1);

// The app connected to the stand-in desktop; frames paced at 60 Hz in real time, the manual
// clock advanced by the real time that passed.
class StubbedApp : public pva_test::StubbedAppTest {
public:
    StubbedApp() : StubbedAppTest("bench-layout-scale-requests.jsonl") {}
    void TestBody() override {}
    void Open() { SetUp(); }
    void Close() { TearDown(); }
    // Paced frames until the condition holds or the time is up; false then.
    bool PacedUntil(const std::function<bool()>& condition, std::chrono::steady_clock::duration limit)
    {
        const auto end = std::chrono::steady_clock::now() + limit;
        auto last = std::chrono::steady_clock::now();
        auto next = last;
        while (!condition()) {
            if (std::chrono::steady_clock::now() > end) {
                return false;
            }
            next += std::chrono::microseconds(16667);
            std::this_thread::sleep_until(next);
            const auto now = std::chrono::steady_clock::now();
            Frame(std::chrono::duration_cast<engine::Duration>(now - last));
            last = now;
        }
        return true;
    }
    std::size_t Answers() const { return DrawEnds().size(); }
    // Opens the app and waits for the stub's sample layout on connect; false, with the run marked
    // skipped and the app closed, when it is not drawn.
    bool OpenUntilSampleDrawn(benchmark::State& state)
    {
        Open();
        if (PacedUntil([&] { return Answers() == 1; }, 30s)) {
            return true;
        }
        state.SkipWithError("the app did not draw the stub's sample layout");
        Close();
        return false;
    }
    using StubbedAppTest::Drawn;
    pvwstub::StubServer& Stub() { return *stub_; }
};

void BM_LargeLayoutArrivalToAnswer(benchmark::State& state)
{
    const int buttons = static_cast<int>(state.range(0));
    const auto message = pva_test::LargeLayoutMessage(buttons);
    double ms = 0;
    double pings = 0;
    for (auto _ : state) {
        StubbedApp app;
        // The sample layout on connect first: the large one replaces it.
        if (!app.OpenUntilSampleDrawn(state)) {
            return;
        }
        const std::size_t pingsBefore = app.Stub().CountOf(Message::ClientToServer_PingRequest);
        const auto pushed = std::chrono::steady_clock::now();
        app.Stub().Push(message);
        const bool answered = app.PacedUntil([&] { return app.Answers() == 2; }, 30s);
        ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - pushed).count();
        pings = static_cast<double>(app.Stub().CountOf(Message::ClientToServer_PingRequest) - pingsBefore);
        app.Close();
        if (!answered) {
            state.SkipWithError("no LayoutDrawEnd for the large layout");
            return;
        }
    }
    state.counters["arrival_to_answer_ms"] = ms;
    state.counters["pings_meanwhile"] = pings;
}
BENCHMARK(BM_LargeLayoutArrivalToAnswer)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// A hostile desktop's flood: one message of N parameter pushes for controls that do not exist, then
// the desktop's own layout again under a new uid; the time from that layout's push to its
// LayoutDrawEnd. N = 0 is the baseline: the same layout with nothing before it. The target is a
// second after a flood of 100,000.
Message ParamFlood(int count)
{
    Message message;
    message.set_request(Message::ServerToClient_ControlParamsSet);
    for (int i = 0; i < count; ++i) {
        auto* param = message.add_controlparams();
        param->set_layoutuid("stub-layout");
        param->set_widgetuid("5a11e001");
        param->set_controluid("nc" + std::to_string(i));
        param->set_controltype("Label");
        param->set_controlparamuid("p0500001");
        param->set_paramname("General.Text");
        param->set_paramvalue("v");
        param->set_paramtype("string");
    }
    return message;
}

void BM_LayoutAfterParamFlood(benchmark::State& state)
{
    const auto flood = ParamFlood(static_cast<int>(state.range(0)));
    double ms = 0;
    for (auto _ : state) {
        StubbedApp app;
        if (!app.OpenUntilSampleDrawn(state)) {
            return;
        }
        Message layout;
        for (auto message : app.Stub().OnConnectMessages()) {
            if (message.has_layout()) {
                layout = std::move(message);
            }
        }
        layout.mutable_layout()->set_uid("after-flood");
        if (state.range(0) > 0) {
            app.Stub().Push(flood);
        }
        const auto pushed = std::chrono::steady_clock::now();
        app.Stub().Push(layout);
        const bool drawn = app.PacedUntil([&] { return app.Drawn("after-flood"); }, 60s);
        ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - pushed).count();
        app.Close();
        if (!drawn) {
            state.SkipWithError("the layout after the flood was not drawn");
            return;
        }
    }
    state.counters["layout_push_to_drawn_ms"] = ms;
}
BENCHMARK(BM_LayoutAfterParamFlood)->Arg(0)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// The base64 PNG of a 1024 x 1024 picture of one colour, the colour told by i.
std::string Picture(int i)
{
    engine::Texture texture;
    texture.width = 1024;
    texture.height = 1024;
    texture.rgba.resize(std::size_t{1024} * 1024 * 4);
    for (std::size_t p = 0; p < texture.rgba.size(); p += 4) {
        texture.rgba[p] = static_cast<std::uint8_t>(i);
        texture.rgba[p + 1] = static_cast<std::uint8_t>(i >> 8);
        texture.rgba[p + 2] = 0x80;
        texture.rgba[p + 3] = 0xFF;
    }
    const auto png = engine::TextureCodec::EncodeToPng(texture);
    return PVA::Core::StringExtend::ToBase64(std::string_view(reinterpret_cast<const char*>(png.bytes.data()), png.bytes.size()));
}

void BM_LayoutWithPictures(benchmark::State& state)
{
    constexpr int Buttons = 200;
    std::vector<std::string> pictures;
    for (int i = 0; state.range(0) && i < Buttons; ++i) {
        pictures.push_back(Picture(i));
    }
    const auto message =
        pva_test::LargeLayoutMessage(Buttons, "pictures", [&](int i) { return pictures.empty() ? std::string() : pictures[i]; });
    pictures.clear();
    double ms = 0;
    double peak = 0;
    for (auto _ : state) {
        StubbedApp app;
        if (!app.OpenUntilSampleDrawn(state)) {
            return;
        }
        const std::size_t before = HeapInUse();
        std::size_t most = before;
        const auto sample = [&] {
            const auto info = mallinfo2();
            most = std::max(most, info.uordblks + info.hblkhd);
        };
        const auto pushed = std::chrono::steady_clock::now();
        app.Stub().Push(message);
        const bool drawn = app.PacedUntil([&] { sample(); return app.Drawn("pictures"); }, 60s);
        ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - pushed).count();
        // The buttons' pictures are drawn over the next frames.
        int frames = 0;
        app.PacedUntil([&] { sample(); return ++frames > 120; }, 10s);
        peak = static_cast<double>(most - std::min(most, before)) / (1 << 20);
        app.Close();
        if (!drawn) {
            state.SkipWithError("the layout with pictures was not drawn");
            return;
        }
    }
    state.counters["push_to_drawn_ms"] = ms;
    state.counters["peak_heap_growth_mb"] = peak;
}
BENCHMARK(BM_LayoutWithPictures)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

} // namespace
