/*
 * Keeps one process-wide integer in an atomic, so threads may read and set it without a data race;
 * the relaxed order publishes no other data along with it.
 */
#include "foundation/utils/PlatformInfo.h"

#include <atomic>

namespace PVA::Core::States {
namespace {

std::atomic<int> sdkLevel{0};

} // namespace

int PlatformInfo::GetSDKLevel() { return sdkLevel.load(std::memory_order_relaxed); }

void PlatformInfo::SetSDKLevel(int level) { sdkLevel.store(level, std::memory_order_relaxed); }

} // namespace PVA::Core::States
