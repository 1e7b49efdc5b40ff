/*
 * Gives each thread its own generator, built by the lambda on that thread's first call and kept
 * until the thread ends. Later calls continue the same sequence, and the reference must not be
 * passed to another thread.
 */
#include "foundation/utils/ThreadSafeRandom.h"

#include "engine/loop/Clock.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <thread>

namespace MerrowinLab {

std::mt19937& ThreadSafeRandom::ThisThreadsRandom()
{
    thread_local std::mt19937 local([] {
        const auto ticks = static_cast<std::uint32_t>(
            std::chrono::duration_cast<std::chrono::milliseconds>(engine::SteadyClock().Now()).count());
        // The id helps to set apart threads that start within the same millisecond.
        const auto threadId = static_cast<std::uint32_t>(std::hash<std::thread::id>{}(std::this_thread::get_id()));
        return static_cast<std::mt19937::result_type>(ticks * 31u + threadId);
    }());
    return local;
}

} // namespace MerrowinLab
