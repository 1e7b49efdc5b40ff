#pragma once

#include <chrono>
#include <cstdint>
#include <thread>

namespace NetworkCore {

// A few busy spins, then yielding; after a long idle stretch every step sleeps ~1 ms, so an idle
// link costs almost no processor time. Reset() on activity.
class SpinWait {
public:
    void SpinOnce()
    {
        ++count_;
        if (count_ <= kSpinSteps) {
            for (std::uint32_t i = 0; i < (1u << count_); ++i) {
                CpuRelax();
            }
        } else if (count_ > kIdleSteps) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        } else {
            std::this_thread::yield();
        }
    }
    void Reset() { count_ = 0; }

private:
    static constexpr std::uint32_t kSpinSteps = 10;
    static constexpr std::uint32_t kIdleSteps = 20000;

    static void CpuRelax()
    {
#if defined(__x86_64__) || defined(__i386__)
        __builtin_ia32_pause();
#elif defined(__aarch64__)
        asm volatile("yield");
#endif
    }

    std::uint32_t count_ = 0;
};

} // namespace NetworkCore
