// A finger on a drawn control reaching the desktop: from the pointer-up reaching the scene to the
// request's bytes handed to a loopback socket (baseline: the bare socket write of the same bytes),
// and the per-event work of a touchpad drag at 120 pointer events a second (baseline: the scene
// taking the same pointer moves over a control that is no touchpad).

#include "support/ControlActionRoad.h"
#include "support/PresentationStack.h"

#include "link/codec/WireCodec.h"
#include "link/info/EventInfo.h"
#include "runtime/services/ControlInputAttacher.h"

#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cmath>
#include <memory>
#include <thread>
#include <vector>

namespace {

using namespace PVA::Core::Models;
using Message = Pavox::Network::Proto::TcpMessage;

// A connected TCP pair on 127.0.0.1 whose far end is drained by a thread, so writes never block.
class LoopbackPair {
public:
    LoopbackPair()
    {
        const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        ::listen(listener, 1);
        ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
        writer_ = ::socket(AF_INET, SOCK_STREAM, 0);
        const int noDelay = 1;
        ::setsockopt(writer_, IPPROTO_TCP, TCP_NODELAY, &noDelay, sizeof(noDelay));
        ok_ = ::connect(writer_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
        reader_ = ::accept(listener, nullptr, nullptr);
        ::close(listener);
        ok_ = ok_ && reader_ >= 0;
        drain_ = std::thread([this] {
            std::vector<char> buffer(1 << 16);
            while (::recv(reader_, buffer.data(), buffer.size(), 0) > 0) {
            }
        });
    }
    ~LoopbackPair()
    {
        ::shutdown(writer_, SHUT_RDWR);
        ::close(writer_);
        drain_.join();
        ::close(reader_);
    }
    bool Ok() const { return ok_; }
    void Write(const std::vector<std::uint8_t>& bytes) const { benchmark::DoNotOptimize(::send(writer_, bytes.data(), bytes.size(), 0)); }

private:
    int writer_ = -1;
    int reader_ = -1;
    bool ok_ = false;
    std::thread drain_;
};

// The bytes of request 31 for one EventInfo, as the link's protocol encodes them.
std::vector<std::uint8_t> Frame(const NetworkCore::EventInfo& info)
{
    Message message;
    message.set_request(Message::ClientToServer_EventSet);
    message.set_requestid(0);
    *message.mutable_event() = NetworkCore::EventInfo::Serialize(info, "");
    return NetworkCore::WireCodec::SerializeToBytes(message).bytes;
}

// The button and the touchpad drawn on the headless scene, every control with its input trigger.
struct DrawnControls {
    DrawnControls()
    {
        stack.controlFacades.SetInputAttacher([this](PVA::GUI::ControlFacade& facade) { return attacher.Attach(facade); });
        layout = ControlActionRoad::ButtonAndTouchpad(stack);
        stack.Render(layout, 12);
    }
    ~DrawnControls() { layout->Dispose(); }

    PresentationSupport::PresentationStack stack;
    PVA::GUI::Services::ControlInputAttacher attacher{stack.scene.GetScheduler(), ControlActionRoad::TriggerSettings(stack)};
    std::shared_ptr<ApplicationLayoutModel> layout;
};

// The action road handing each record's bytes to a loopback socket, counting them.
struct RoadToSocket {
    RoadToSocket()
    {
        road = constructor.AddOnEventInfoConstructed([this](const NetworkCore::EventInfo& info) {
            socket.Write(Frame(info));
            ++sent;
        });
    }

    PVA::Network::NetworkControlActionInfoConstructor constructor{ControlActionRoad::Lookups()};
    LoopbackPair socket;
    std::size_t sent = 0;
    engine::Subscription road;
};

// The bare write of one tap's bytes to a loopback socket, in a tight loop; or paced like taps:
// timing paused around a tap that sends nothing, so the far end's reader has gone to sleep and
// each write, of bytes encoded anew, pays its wake-up as each tap's write does.
void WriteTapFrames(benchmark::State& state, bool paced)
{
    DrawnControls drawn;
    PVA::Network::NetworkControlActionInfoConstructor constructor{ControlActionRoad::Lookups()};
    const auto info = constructor.Construct({ControlActionRoad::ModelOf(drawn.stack, "Button_button"), ActionType::Tap, {}});
    const LoopbackPair socket;
    if (!info || !socket.Ok()) {
        state.SkipWithError("no frame or no loopback socket");
        return;
    }
    const auto bytes = Frame(*info);
    const engine::Vector2 button = ControlActionRoad::CentreOf(drawn.stack, "Button_button");
    for (auto _ : state) {
        if (!paced) {
            socket.Write(bytes);
            continue;
        }
        state.PauseTiming();
        drawn.stack.scene.PointerDown(button);
        drawn.stack.scene.PointerUp(button);
        state.ResumeTiming();
        socket.Write(Frame(*info));
    }
}

void BM_TapToSocket_Baseline_BareSocketWrite(benchmark::State& state) { WriteTapFrames(state, false); }
void BM_TapToSocket_Baseline_PacedSocketWrite(benchmark::State& state) { WriteTapFrames(state, true); }

// Down outside the timing, then the up reaching the scene, the frame that turns it into a tap, the
// EventInfo, its bytes and their write. Target: at most 1 ms, at most 50x the baseline.
void BM_TapToSocket(benchmark::State& state)
{
    DrawnControls drawn;
    RoadToSocket road;
    const engine::Vector2 button = ControlActionRoad::CentreOf(drawn.stack, "Button_button");
    for (auto _ : state) {
        state.PauseTiming();
        drawn.stack.scene.PointerDown(button);
        state.ResumeTiming();
        drawn.stack.scene.PointerUp(button);
    }
    if (road.sent != static_cast<std::size_t>(state.iterations())) {
        state.SkipWithError("a tap did not reach the socket");
    }
}

// One pointer move of a finger dragging over the touchpad and the frame that sends it: 120 a
// second for 60 s. Target: at most 100 us of the app's work per event.
void DragOver(benchmark::State& state, const std::string& name, bool expectSends)
{
    DrawnControls drawn;
    RoadToSocket road;
    const engine::Vector2 centre = ControlActionRoad::CentreOf(drawn.stack, name);
    constexpr int EventsPerMinute = 120 * 60;
    for (auto _ : state) {
        state.PauseTiming();
        drawn.stack.scene.PointerDown(centre);
        state.ResumeTiming();
        for (int i = 0; i < EventsPerMinute; ++i) {
            // A small circle around the centre: every event moves the finger.
            const float angle = static_cast<float>(i) * 0.05F;
            drawn.stack.scene.PointerMove(centre + engine::Vector2{40 * std::cos(angle), 40 * std::sin(angle)});
        }
        state.PauseTiming();
        drawn.stack.scene.PointerUp(centre);
        state.ResumeTiming();
    }
    // Seconds of the app's work per pointer event.
    state.counters["per_event"] = benchmark::Counter(EventsPerMinute, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    if (expectSends && road.sent < static_cast<std::size_t>(state.iterations()) * (EventsPerMinute - 10)) {
        state.SkipWithError("the drag did not reach the socket");
    }
}

void BM_TouchpadDragMinute_Baseline_DragOverAButton(benchmark::State& state) { DragOver(state, "Button_button", false); }
void BM_TouchpadDragMinute(benchmark::State& state) { DragOver(state, "TouchpadInputEmulator_pad", true); }

BENCHMARK(BM_TapToSocket_Baseline_BareSocketWrite);
BENCHMARK(BM_TapToSocket_Baseline_PacedSocketWrite);
BENCHMARK(BM_TapToSocket);
BENCHMARK(BM_TouchpadDragMinute_Baseline_DragOverAButton)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_TouchpadDragMinute)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
