// Speed of the link's wire codec: a small event frame each way, and a large layout frame.
#include "link/codec/WireCodec.h"
#include "link/info/EventInfo.h"

#include "TcpMessage.pb.h"

#include <benchmark/benchmark.h>

namespace {

using NetworkCore::WireCodec;
using Pavox::Network::Proto::TcpMessage;

// Measures how fast messages turn into wire bytes and back. EventMessage builds one small tap
// event that the first benchmark encodes and decodes in each pass. LayoutFrame builds and encodes
// a large layout once per benchmark run, and its bytes feed two decode benchmarks: one through
// WireCodec, one through protobuf alone. Comparing those two shows what the codec adds on top of
// the protobuf parse. The inputs are made before the timed loops, so building them is not
// measured.
TcpMessage EventMessage()
{
    const NetworkCore::ControlParamItem param("a1b2c3d4", "e5f6a7b8", "c9d0e1f2", "Button", "0f1e2d3c", "Action",
        "cmd:name=TakeScreenshot;value=", "string");
    const NetworkCore::EventInfo event(TcpMessage::LayoutEvent, TcpMessage::ControlTapSingle,
        TcpMessage::LayoutApplication, "a1b2c3d4", "e5f6a7b8", "", false, param);
    TcpMessage message;
    message.set_request(TcpMessage::ClientToServer_EventSet);
    *message.mutable_event() = NetworkCore::EventInfo::Serialize(event, std::string());
    return message;
}

void BM_EventEncodeDecode(benchmark::State& state)
{
    TcpMessage message = EventMessage();
    for (auto _ : state) {
        // Both directions run in the same pass, so the reported time is the sum of one encode and
        // one decode. The destruction of the two results at the end of the pass is included.
        auto encoded = WireCodec::SerializeToBytes(message);
        auto decoded = WireCodec::Deserialize<TcpMessage>(encoded.bytes);
        benchmark::DoNotOptimize(decoded);
    }
}
BENCHMARK(BM_EventEncodeDecode)->Repetitions(9)->ReportAggregatesOnly(true);

// About 1 MB: 400 widgets with JSON content, control parameters and gateways.
std::vector<std::uint8_t> LayoutFrame()
{
    TcpMessage message;
    message.set_request(TcpMessage::ServerToClient_LayoutSet);
    auto& layout = *message.mutable_layout();
    for (auto* text : {layout.mutable_passportuid(), layout.mutable_passporthash(), layout.mutable_uid(),
             layout.mutable_name(), layout.mutable_description()}) {
        *text = "0123abcd";
    }
    // The JSON makes up most of the frame: 400 widgets times 1,500 characters is 600,000 bytes
    // before any other field.
    const std::string json(1500, 'j');
    for (int w = 0; w < 400; ++w) {
        auto& widget = *layout.add_widgets();
        const std::string uid = "w" + std::to_string(w);
        for (auto* text : {widget.mutable_uid(), widget.mutable_name(), widget.mutable_version(),
                 widget.mutable_description(), widget.mutable_pinnedlayoutuid(), widget.mutable_versionupdated()}) {
            *text = uid;
        }
        auto& metadata = *widget.add_metadata();
        for (auto* text : {metadata.mutable_uid(), metadata.mutable_name(), metadata.mutable_hash(),
                 metadata.mutable_description()}) {
            *text = uid;
        }
        metadata.set_json(json);
        // 400 widgets with 8 parameters of 9 strings each give 28,800 short strings, so the decode
        // is also loaded with many small fields, not just a few long ones.
        for (int p = 0; p < 8; ++p) {
            auto& param = *widget.add_controlparams();
            for (auto* text : {param.mutable_layoutuid(), param.mutable_widgetuid(), param.mutable_controluid(),
                     param.mutable_controltype(), param.mutable_controlparamuid(), param.mutable_paramname(),
                     param.mutable_paramvalue(), param.mutable_paramtype(), param.mutable_email()}) {
                *text = "abcdef01";
            }
        }
        auto& gateway = *widget.add_gatewayparams();
        gateway.set_gatewayuid("g" + uid);
        gateway.set_iparamname("Volume");
        gateway.set_oparamname("Volume");
        gateway.set_uiversionpva("3");
    }
    return WireCodec::SerializeToBytes(message).bytes;
}

void BM_LayoutDecodeWireCodec(benchmark::State& state)
{
    const auto frame = LayoutFrame();
    for (auto _ : state) {
        auto decoded = WireCodec::Deserialize<TcpMessage>(frame);
        benchmark::DoNotOptimize(decoded);
    }
    // A plain value rather than a rate, set once after the loop: the encoded size, for relating
    // the decode time to the amount of data.
    state.counters["bytes"] = static_cast<double>(frame.size());
}
BENCHMARK(BM_LayoutDecodeWireCodec)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_LayoutDecodeProtobufOnly(benchmark::State& state)
{
    const auto frame = LayoutFrame();
    for (auto _ : state) {
        // A new message in each pass, so the parse cannot reuse memory from the pass before, just
        // as the codec benchmark gets a new object from each Deserialize.
        TcpMessage message;
        // The partial parse skips protobuf's check for missing required fields. Passing the result
        // to DoNotOptimize keeps the call from being removed.
        benchmark::DoNotOptimize(message.ParsePartialFromArray(frame.data(), static_cast<int>(frame.size())));
    }
}
BENCHMARK(BM_LayoutDecodeProtobufOnly)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
