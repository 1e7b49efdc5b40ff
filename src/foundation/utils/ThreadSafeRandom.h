#pragma once

#include <random>

namespace MerrowinLab {

// One generator per thread, so threads never share one.
class ThreadSafeRandom {
public:
    // Created on the thread's first call, seeded with tick count x 31 + the thread's id (wrapping).
    static std::mt19937& ThisThreadsRandom();
};

} // namespace MerrowinLab
