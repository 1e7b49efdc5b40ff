// Building, cloning and disposing a layout of 20 widgets of 100 controls each (a main panel, 9
// panels of 10 buttons, each control with a text attribute), and the heap it leaves behind.
#include "engine/container/Container.h"
#include "model/attributes/AttributeKinds.h"
#include "model/controls/factory/ControlModelCustomFactory.h"
#include "model/layouts/ApplicationLayoutModel.h"
#include "model/properties/Property.h"
#include "model/widgets/WidgetModel.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <string>
#include <vector>

namespace {

using namespace PVA::Core::Models;
using PVA::Control::Dynamic::ControlRole;

// Each widget has 1 main panel + 9 panels + 9 * 10 buttons = 100 controls, so the layout has 2000.
constexpr int WidgetCount = 20;
constexpr int PanelCount = 9;
constexpr int ButtonsPerPanel = 10;

// Bytes in blocks handed out by malloc and not yet freed; large blocks that malloc maps on their
// own are not in this field. The result is signed so that a difference can go below zero.
long long HeapInUse()
{
    return static_cast<long long>(mallinfo2().uordblks);
}

// Gives the control a text property with one text attribute. Each link is set in both directions
// by hand: the parent gets the child and the child gets its parent.
void AddText(const std::shared_ptr<ControlModel>& control, const std::string& text)
{
    auto property = std::make_shared<Property>(PropertyType::Text);
    property->SetParent(control);
    control->AddProperty(property);
    auto attribute = std::make_shared<TextAttribute>();
    property->AddChild(attribute);
    attribute->SetParent(property);
    attribute->SetDefaultValue(std::make_shared<AttributeValue>(DynamicValue(text)));
}

// Passes the parent to the factory and does not itself add the control to the parent's children.
// The main panel gets the widget twice, as its widget and as its parent.
std::shared_ptr<ControlModel> Make(ControlModel::Factory& factory, ControlType type, const std::shared_ptr<IWidget>& widget,
                                   const std::shared_ptr<IEntityModel>& parent, const std::string& uid)
{
    auto control = factory.Create(type, widget, parent, ControlRole::None);
    control->SetUid(uid);
    AddText(control, uid);
    return control;
}

// Uids are built from the path, as in w3-p4-b5, so no two controls of a layout share one.
std::shared_ptr<LayoutModel> BuildLayout(ControlModel::Factory& factory)
{
    auto layout = std::make_shared<ApplicationLayoutModel>();
    for (int w = 0; w < WidgetCount; ++w) {
        auto widget = std::make_shared<WidgetModel>();
        const auto prefix = "w" + std::to_string(w);
        widget->SetUid(prefix);
        // Ascending values in the order of adding: the later SortWidgets meets a list that is
        // already in order.
        widget->SetSortingOrder(static_cast<float>(w));
        widget->SetParent(layout);
        layout->AddChild(widget);
        const auto main = Make(factory, ControlType::MainPanel, widget, widget, prefix + "-main");
        for (int p = 0; p < PanelCount; ++p) {
            const auto panelUid = prefix + "-p" + std::to_string(p);
            const auto panel = Make(factory, ControlType::Panel, widget, main, panelUid);
            for (int b = 0; b < ButtonsPerPanel; ++b) {
                Make(factory, ControlType::Button, widget, panel, panelUid + "-b" + std::to_string(b));
            }
        }
    }
    return layout;
}

void BM_BuildCloneDisposeLayout(benchmark::State& state)
{
    engine::Container container;
    ControlModel::CustomFactory factory(container, nullptr);
    long long leftOver = 0;
    for (auto _ : state) {
        // Reading the heap walks it: kept out of the timing.
        state.PauseTiming();
        const long long before = HeapInUse();
        state.ResumeTiming();
        {
            // The inner block ends the life of the layout and its clones before the heap is read
            // again; without it their memory would count as left over.
            auto layout = BuildLayout(factory);
            layout->SortWidgets();
            std::vector<std::shared_ptr<IWidget>> clones;
            clones.reserve(layout->Children().size());
            for (const auto& widget : layout->Children()) {
                clones.push_back(widget->Clone());
            }
            benchmark::DoNotOptimize(clones.data());
            // The original is disposed while the clones are still alive, and the clones after it.
            layout->Dispose();
            for (const auto& clone : clones) {
                clone->Dispose();
            }
        }
        state.PauseTiming();
        // Overwritten in every pass, so the counter shows the last one. Memory that only a first
        // pass sets up drops out once there are more passes.
        leftOver = HeapInUse() - before;
        state.ResumeTiming();
    }
    // 20 * (1 + 9 * (1 + 10)) = 2000; the clones are not included.
    state.counters["controls"] = WidgetCount * (1 + PanelCount * (1 + ButtonsPerPanel));
    state.counters["heap_left_bytes"] = static_cast<double>(leftOver);
}

} // namespace

BENCHMARK(BM_BuildCloneDisposeLayout)->Unit(benchmark::kMillisecond);
