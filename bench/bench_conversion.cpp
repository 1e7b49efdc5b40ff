// Converting attribute values from the desktop's wire form to the client form and back, as a
// received layout and its save do: 100,000 values of the common attribute types.
#include "model/services/AttributeHelper.h"

#include <benchmark/benchmark.h>

#include <utility>
#include <vector>

namespace {

using PVA::Core::Models::AttributeType;
using PVA::Core::Models::DynamicValue;
using PVA::Core::Services::AttributeHelper;

// Divides evenly over the 16 entries of the table below, so each entry is converted 6,250 times
// per iteration.
constexpr int kValues = 100000;

// Wire values as stored layouts hold them.
std::vector<std::pair<AttributeType, DynamicValue>> WireValues()
{
    // Enabled and Hidden are stored as integers and the other kinds as strings. NumericValue is
    // listed twice, so that both a whole number and a fraction are parsed.
    const std::pair<AttributeType, DynamicValue> kinds[] = {
        {AttributeType::Text, "Volume up"},
        {AttributeType::Color, "FF8000CC"},
        {AttributeType::ImageColor, "FFFFFFFF"},
        {AttributeType::Size, "2"},
        {AttributeType::Alignment, "MiddleCenter"},
        {AttributeType::NumericValue, "42"},
        {AttributeType::NumericValue, "0.75"},
        {AttributeType::Enabled, 1},
        {AttributeType::Hidden, 0},
        {AttributeType::Step, "5"},
        {AttributeType::Orientation, "Horizontal"},
        {AttributeType::RangeValue, "[0, 100]"},
        {AttributeType::ImageSource, "0cc175b9c0f1b6a831c399e269772661"},
        {AttributeType::Action, "cmd:name=ExitApp;value="},
        {AttributeType::Offset, "[1,2]"},
        {AttributeType::CellSize, R"({"width":1.0,"height":1.0})"},
    };
    std::vector<std::pair<AttributeType, DynamicValue>> values;
    values.reserve(kValues);
    for (int i = 0; i < kValues; ++i) {
        // The index wraps around the table: value 15 is the CellSize entry and value 16 is Text
        // again, so neighbouring conversions differ in type.
        values.push_back(kinds[i % std::size(kinds)]);
    }
    return values;
}

void BM_WireToClientToWire(benchmark::State& state)
{
    // Built once before the loop, so the timing covers the conversions and not the making of the
    // list.
    const auto values = WireValues();
    for (auto _ : state) {
        for (const auto& [type, wire] : values) {
            const auto client = AttributeHelper::ConvertNetworkAttributeValueToClient(type, wire);
            // The two converters take their arguments in opposite order: type first towards the
            // client, value first on the way back.
            auto back = AttributeHelper::ConvertClientAttributeValueToNetwork(client, type);
            benchmark::DoNotOptimize(back);
        }
    }
    // One item is a full round trip, so two conversions.
    state.SetItemsProcessed(state.iterations() * kValues);
}
BENCHMARK(BM_WireToClientToWire)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
