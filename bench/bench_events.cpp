// Raising an event to 1 and to 10 member-function handlers; allocations are counted per raise.
#include "foundation/events/EventBase.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

namespace {

// Counts each call of the replaced operator new in the whole program, not just those of an event,
// so a reading only means something as the difference of two loads.
std::atomic<long long> allocations{0};

} // namespace

void* operator new(std::size_t size)
{
    // Relaxed order is enough: the total must be exact, but no other data is published through it.
    allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would look like exhausted memory here, so an empty request
    // asks for one byte.
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}
// GCC 12 takes free() inside a replaced operator delete for a mismatch; here new is malloc.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

struct Payload {
    int Value = 0;
};

class BenchPlainEvent : public MerrowinLab::Events::EventBase<BenchPlainEvent> {};
class BenchPayloadEvent : public MerrowinLab::Events::EventBase<BenchPayloadEvent, Payload> {};

struct Receiver {
    long long Sum = 0;
    void OnPlain() { ++Sum; }
    void OnPayload(const Payload& payload) { Sum += payload.Value; }
};

template <class E, class M, class... A>
void RaiseTo(benchmark::State& state, M method, const A&... payload)
{
    // Sized once and never grown, so the addresses given to Subscribe stay valid until
    // Unsubscribe.
    std::vector<Receiver> receivers(static_cast<std::size_t>(state.range(0)));
    for (auto& r : receivers) {
        E::Subscribe(&r, method);
    }
    // Read after subscribing, which keeps the cost of the subscriptions out of the count.
    const long long before = allocations.load();
    for (auto _ : state) {
        E::Invoke(payload...);
    }
    // The figure is per raise, not per handler: one allocation for each of 10 handlers would show
    // as 10.
    state.counters["allocs_per_raise"] =
        static_cast<double>(allocations.load() - before) / static_cast<double>(state.iterations());
    // The handlers must go before the vector does, or a later run would raise the event to
    // destroyed receivers.
    for (auto& r : receivers) {
        benchmark::DoNotOptimize(r.Sum);
        E::Unsubscribe(&r, method);
    }
}

void BM_RaisePlain(benchmark::State& state) { RaiseTo<BenchPlainEvent>(state, &Receiver::OnPlain); }
void BM_RaisePayload(benchmark::State& state)
{
    RaiseTo<BenchPayloadEvent>(state, &Receiver::OnPayload, Payload{3});
}

} // namespace

BENCHMARK(BM_RaisePlain)->Arg(1)->Arg(10);
BENCHMARK(BM_RaisePayload)->Arg(1)->Arg(10);
