#include "engine/scene/Handle.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {

namespace {

constexpr std::size_t BlockSlots = 4096;
constexpr int Batch = 64;

// Shared by all threads; made once and never destroyed, since objects may end their lives while
// statics are torn down. The blocks stay listed here, so leak checkers see them reachable.
struct SharedSlots {
    std::mutex mutex;
    std::vector<std::unique_ptr<std::uint32_t[]>> blocks;
    std::size_t usedInLastBlock = BlockSlots;
    std::vector<std::uint32_t*> free;
};

SharedSlots& Shared()
{
    static auto* shared = new SharedSlots;
    return *shared;
}

// Each thread takes and gives back slots in batches, so most objects made or destroyed take no
// lock. Trivially destructible: a slot released after the thread's other locals are gone still
// finds it intact. A thread that ends keeps the few slots it held; in the app only the main
// thread makes scene objects.
struct LocalSlots {
    std::uint32_t* slots[2 * Batch];
    int count;
};
thread_local LocalSlots local{};

void Refill(LocalSlots& slots)
{
    SharedSlots& shared = Shared();
    const std::lock_guard lock(shared.mutex);
    while (slots.count < Batch && !shared.free.empty()) {
        slots.slots[slots.count++] = shared.free.back();
        shared.free.pop_back();
    }
    while (slots.count < Batch) {
        if (shared.usedInLastBlock == BlockSlots) {
            shared.blocks.push_back(std::make_unique<std::uint32_t[]>(BlockSlots));
            shared.usedInLastBlock = 0;
        }
        slots.slots[slots.count++] = &shared.blocks.back()[shared.usedInLastBlock++];
    }
    // Handed out from the top of the list: put them so the first comes first.
    std::reverse(slots.slots, slots.slots + slots.count);
}

void Spill(LocalSlots& slots)
{
    SharedSlots& shared = Shared();
    const std::lock_guard lock(shared.mutex);
    while (slots.count > Batch) {
        shared.free.push_back(slots.slots[--slots.count]);
    }
}

} // namespace

std::uint32_t* LifeSlots::Acquire()
{
    LocalSlots& slots = local;
    if (slots.count == 0) {
        Refill(slots);
    }
    return slots.slots[--slots.count];
}

void LifeSlots::Release(std::uint32_t* slot)
{
    LocalSlots& slots = local;
    if (slots.count == 2 * Batch) {
        Spill(slots);
    }
    slots.slots[slots.count++] = slot;
}

} // namespace engine
