// Decoding the compact JSON of a layout of 20 widgets of 100 controls each (a main panel, 9
// panels of 10 buttons, about 1 MB of text) into widget records, next to the JSON library's bare
// parse of the same texts: the decode's target is 30 ms and at most four times the bare parse.
#include "foundation/text/StringExtend.h"
#include "network/converters/SmallJsonConverter.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>
#include <zlib.h>

#include <string>
#include <vector>

namespace {

using namespace PVA::Core::Models;
using PVA::Network::NetworkEntityModel;
using PVA::Network::NetworkWidgetModel;
using PVA::Network::SmallJsonConverter;

constexpr int WidgetCount = 20;
constexpr int PanelCount = 9;
constexpr int ButtonsPerPanel = 10;

// Eight lowercase hex digits, filled from the right: 300 gives 12, 2 and 1 as remainders and so
// 0000012c. Zero leaves all digits 0, and a positive 32-bit int always fits.
std::string Uid(int n)
{
    static const char* digits = "0123456789abcdef";
    std::string uid(8, '0');
    for (int i = 7; i >= 0 && n > 0; --i, n /= 16) {
        uid[static_cast<std::size_t>(i)] = digits[n % 16];
    }
    return uid;
}

NetworkEntityModel Control(ControlType type, int uid, float x, float y, float width, float height)
{
    NetworkEntityModel model;
    model.ControlUid = Uid(uid);
    model.ControlType = type;
    // A second uid derived from the first, different for each control: control 1 gets 10, written
    // 0000000a.
    model.MacrotypeUid = Uid(uid * 7 + 3);
    auto& landscape = model.GetGridProps(PVA::Core::States::ApplicationOrientation::L);
    landscape->SetPosition({x, y});
    landscape->SetOuterSize({width, height});
    landscape->SetInnerSize({width, height});
    // Portrait swaps the axes of the landscape cell: a button at (2.5, 0) of size 1.25 x 2 becomes
    // one at (0, 2.5) of size 2 x 1.25. No inner size is set here.
    auto& portrait = model.GetGridProps(PVA::Core::States::ApplicationOrientation::P);
    portrait->SetPosition({y, x});
    portrait->SetOuterSize({height, width});
    // The desktop may carry attribute records too; a text and an action per control.
    model.Properties.emplace(2);
    // The list already holds two default records, so at(0) and at(1) are in range: the text first,
    // then the action.
    model.Properties->at(0).PropertyType = PropertyType::Text;
    model.Properties->at(0).Attributes.resize(1);
    model.Properties->at(0).Attributes[0].AttributeType = AttributeType::Text;
    model.Properties->at(0).Attributes[0].AttributeValue = std::make_shared<AttributeValue>(DynamicValue("Button " + std::to_string(uid)));
    model.Properties->at(1).PropertyType = PropertyType::Action;
    model.Properties->at(1).Attributes.resize(1);
    model.Properties->at(1).Attributes[0].AttributeType = AttributeType::Action;
    model.Properties->at(1).Attributes[0].ActionType = ActionType::Tap;
    return model;
}

// One text per widget. The uid counter runs on across widgets, so the first uses 1 to 100, the
// second starts at 101, and no control uid repeats among the 2000.
std::vector<std::string> LayoutTexts()
{
    std::vector<std::string> texts;
    int uid = 1;
    for (int w = 0; w < WidgetCount; ++w) {
        NetworkWidgetModel widget;
        auto main = Control(ControlType::MainPanel, uid++, 0, 0, 12, 20);
        // The list of children is optional and must be created before anything is pushed into it.
        main.Children.emplace();
        for (int p = 0; p < PanelCount; ++p) {
            auto panel = Control(ControlType::Panel, uid++, 0, static_cast<float>(p * 2), 12, 2);
            panel.Children.emplace();
            for (int b = 0; b < ButtonsPerPanel; ++b) {
                panel.Children->push_back(Control(ControlType::Button, uid++, b * 1.25f, 0, 1.25f, 2));
            }
            // Moved in only once its ten buttons are there, which saves copying the whole subtree.
            main.Children->push_back(std::move(panel));
        }
        widget.Children.push_back(std::move(main));
        texts.push_back(SmallJsonConverter::ConvertToSmallJson(widget));
    }
    return texts;
}

// Compresses in a single deflate call, which works because the output buffer is sized for the
// worst case beforehand.
std::string GzipBase64(const std::string& text)
{
    // compressBound allows for zlib's own short wrapper; the 32 extra bytes leave room for the
    // longer gzip header and trailer.
    uLongf size = compressBound(static_cast<uLong>(text.size())) + 32;
    std::string out(size, '\0');
    z_stream stream{};
    // 15 is the largest window, and adding 16 makes zlib write a gzip wrapper instead of its own.
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    // The cast only satisfies the type of next_in; deflate reads the input and does not change it.
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    // Cuts the buffer to the bytes written, or the base64 would carry the unused zeros at its end.
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return PVA::Core::StringExtend::ToBase64(out);
}

// Built on the first call and kept, so all benchmarks work on the same texts.
const std::vector<std::string>& Plain()
{
    static const auto texts = LayoutTexts();
    return texts;
}

// Made from Plain in the same order, so entry i holds the same widget in both lists.
const std::vector<std::string>& Compressed()
{
    static const auto texts = [] {
        std::vector<std::string> out;
        for (const auto& text : Plain()) {
            out.push_back(GzipBase64(text));
        }
        return out;
    }();
    return texts;
}

// Sums the length of the texts as they are given to the decoder. For the compressed ones that is
// the base64 length, so their bytes per second do not compare with those of the plain texts.
void Report(benchmark::State& state, const std::vector<std::string>& texts)
{
    std::size_t bytes = 0;
    for (const auto& text : texts) {
        bytes += text.size();
    }
    state.counters["text_bytes"] = static_cast<double>(bytes);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

// Baseline: the JSON library's DOM parse of the same texts, nothing read from it.
void BM_BareParse(benchmark::State& state)
{
    for (auto _ : state) {
        for (const auto& text : Plain()) {
            // The parsed document is a temporary, so freeing it is timed along with the parse; the
            // decoded records below are treated alike.
            benchmark::DoNotOptimize(nlohmann::json::parse(text));
        }
    }
    Report(state, Plain());
}
BENCHMARK(BM_BareParse)->Unit(benchmark::kMillisecond);

void BM_DecodeLayoutJson(benchmark::State& state)
{
    for (auto _ : state) {
        for (const auto& text : Plain()) {
            benchmark::DoNotOptimize(SmallJsonConverter::DeserializeWidgetModel(text));
        }
    }
    Report(state, Plain());
}
BENCHMARK(BM_DecodeLayoutJson)->Unit(benchmark::kMillisecond);

void BM_DecodeLayoutJsonGzipBase64(benchmark::State& state)
{
    for (auto _ : state) {
        for (const auto& text : Compressed()) {
            // The same call as for plain JSON, with nothing said about the format. The extra time
            // over the plain decode is the cost of undoing base64 and gzip, less any saving from
            // the shorter input.
            benchmark::DoNotOptimize(SmallJsonConverter::DeserializeWidgetModel(text));
        }
    }
    Report(state, Compressed());
}
BENCHMARK(BM_DecodeLayoutJsonGzipBase64)->Unit(benchmark::kMillisecond);

void BM_EncodeLayoutJson(benchmark::State& state)
{
    std::vector<NetworkWidgetModel> widgets;
    for (const auto& text : Plain()) {
        // The records come from decoding the texts before the loop, so only the conversion back to
        // JSON is timed.
        widgets.push_back(SmallJsonConverter::DeserializeWidgetModel(text));
    }
    for (auto _ : state) {
        for (const auto& widget : widgets) {
            benchmark::DoNotOptimize(SmallJsonConverter::ConvertToSmallJson(widget));
        }
    }
}
BENCHMARK(BM_EncodeLayoutJson)->Unit(benchmark::kMillisecond);

} // namespace
