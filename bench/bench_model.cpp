// Building, cloning and the memory of a widget-sized control tree: 1,000 controls, each with
// five properties and twelve attributes made by the attribute factory.
#include "foundation/logging/TestLogger.h"
#include "model/attributes/AttributeFactory.h"
#include "model/controls/DefaultControlModel.h"
#include "model/properties/Property.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <malloc.h>
#include <new>

namespace {

// Times building, cloning and opening for edit a tree of 1,000 controls, and reports the heap
// memory the first two leave in use. The replaced global operator new and delete keep this running
// total for the whole program. BuildTree makes the tree and AddProperties fills each control from
// kPlan. The build and clone benchmarks read the total before and after the timed step and report
// the difference, so temporaries freed on the way cancel out.
std::atomic<long long> g_liveBytes{0};

} // namespace

// Counts live heap bytes, so the benchmark can report what the tree holds.
void* operator new(std::size_t size)
{
    // malloc may return null for zero bytes, while operator new must return a usable pointer, so
    // an empty request asks for one byte.
    void* memory = std::malloc(size == 0 ? 1 : size);
    if (memory == nullptr) {
        throw std::bad_alloc();
    }
    // Counts the usable block size, which can be larger than the requested one. Delete asks for
    // the same figure, so each block subtracts exactly what it added. Relaxed order is enough
    // because no other data depends on this counter.
    g_liveBytes.fetch_add(static_cast<long long>(malloc_usable_size(memory)), std::memory_order_relaxed);
    return memory;
}

// The counting operator new takes its memory from malloc, so free is the matching release.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* memory) noexcept
{
    if (memory != nullptr) {
        // The size must be read before free, as the block may not be queried afterwards.
        g_liveBytes.fetch_sub(static_cast<long long>(malloc_usable_size(memory)), std::memory_order_relaxed);
        std::free(memory);
    }
}
#pragma GCC diagnostic pop

// The compiler may call this sized form instead. The size is ignored, since the total was raised
// by the usable size and must fall by the same amount.
void operator delete(void* memory, std::size_t) noexcept
{
    operator delete(memory);
}

namespace {

using namespace PVA::Core::Models;

constexpr int kControls = 1000;
constexpr int kPanels = 10;

// An initializer_list only refers to its elements. This works because kPlan has static storage, so
// the lists behind it live as long as the program.
struct PropertyPlan {
    PropertyType property;
    std::initializer_list<AttributeType> attributes;
};

// A button-like control: 5 properties, 12 attributes.
const PropertyPlan kPlan[] = {
    {PropertyType::Background, {AttributeType::Color, AttributeType::ImageSource, AttributeType::ImageColor}},
    {PropertyType::Border, {AttributeType::Color, AttributeType::Size}},
    {PropertyType::Text, {AttributeType::Text, AttributeType::Color, AttributeType::Alignment}},
    {PropertyType::Action, {AttributeType::Action, AttributeType::Action}},
    {PropertyType::General, {AttributeType::Enabled, AttributeType::Locked}},
};

void AddProperties(const std::shared_ptr<ControlModel>& control, Attribute::CustomFactory& factory)
{
    for (const auto& plan : kPlan) {
        auto property = std::make_shared<Property>(plan.property);
        property->SetParent(control);
        control->AddProperty(property);
        for (const AttributeType type : plan.attributes) {
            const auto attribute = factory.Create(type, property, nullptr, nullptr);
            // Each attribute gets a value object of its own, so the full tree holds 12,000 of them
            // and they count towards its memory.
            attribute->SetDefaultValue(std::make_shared<AttributeValue>(DynamicValue(std::string("value"))));
        }
    }
}

std::shared_ptr<ControlModel> BuildTree(Attribute::CustomFactory& factory)
{
    auto main = ControlModel::Make<DefaultControlModel>();
    main->SetUid("main");
    AddProperties(main, factory);
    int made = 1;
    // The main control and the panels are part of the 1,000, so (1000 - 1 - 10) / 10 gives 98
    // controls per panel, with 9 left over.
    const int perPanel = (kControls - 1 - kPanels) / kPanels;
    for (int p = 0; p < kPanels; ++p) {
        auto panel = ControlModel::Make<DefaultControlModel>();
        panel->SetUid("p" + std::to_string(p));
        panel->SetParent(main);
        main->AddChild(panel);
        AddProperties(panel, factory);
        ++made;
        // The last panel takes the remainder: it starts its controls with made at 893 and goes on
        // to 1,000, which gives it 107 instead of 98.
        for (int c = 0; c < perPanel || (p == kPanels - 1 && made < kControls); ++c) {
            auto control = ControlModel::Make<DefaultControlModel>();
            control->SetUid("c" + std::to_string(made));
            control->SetParent(panel);
            panel->AddChild(control);
            AddProperties(control, factory);
            // Places the controls in rows of eight using integer division: c = 10 lands in column
            // 2, row 1.
            control->Move({static_cast<float>(c % 8), static_cast<float>(c / 8)});
            control->ResizeOuter({1, 1});
            ++made;
        }
    }
    return main;
}

void BM_BuildTree(benchmark::State& state)
{
    PVA::Core::Services::TestLogger logger;
    Attribute::CustomFactory factory(logger);
    long long bytes = 0;
    for (auto _ : state) {
        const long long before = g_liveBytes.load();
        auto tree = BuildTree(factory);
        // Overwritten in each pass, so the counter shows the size of the last tree, not a sum over
        // passes.
        bytes = g_liveBytes.load() - before;
        benchmark::DoNotOptimize(tree);
        // Taking the tree down is kept out of the timing, and it happens before the next pass
        // reads its starting total.
        state.PauseTiming();
        tree->Dispose();
        tree.reset();
        state.ResumeTiming();
    }
    state.counters["tree_MB"] = static_cast<double>(bytes) / (1024.0 * 1024.0);
}
BENCHMARK(BM_BuildTree)->Unit(benchmark::kMillisecond);

void BM_CloneTreeForEdit(benchmark::State& state)
{
    PVA::Core::Services::TestLogger logger;
    Attribute::CustomFactory factory(logger);
    // Built once and cloned in each pass, so only the clone is timed and measured.
    const auto tree = BuildTree(factory);
    long long bytes = 0;
    for (auto _ : state) {
        const long long before = g_liveBytes.load();
        auto original = tree->Clone();
        bytes = g_liveBytes.load() - before;
        benchmark::DoNotOptimize(original);
        state.PauseTiming();
        // The next clone reuses the heap this one leaves, as a new edit session does.
        original.reset();
        state.ResumeTiming();
    }
    state.counters["clone_MB"] = static_cast<double>(bytes) / (1024.0 * 1024.0);
}
BENCHMARK(BM_CloneTreeForEdit)->Unit(benchmark::kMillisecond);

// Opening the edit session on the tree: tracking switched on through the whole subtree.
void BM_BeginEditTree(benchmark::State& state)
{
    PVA::Core::Services::TestLogger logger;
    Attribute::CustomFactory factory(logger);
    const auto tree = BuildTree(factory);
    for (auto _ : state) {
        tree->BeginEdit();
        state.PauseTiming();
        // Closes the session untimed, so the next BeginEdit starts from a tree that is not being
        // edited.
        tree->EndEdit();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BeginEditTree)->Unit(benchmark::kMillisecond);

} // namespace
