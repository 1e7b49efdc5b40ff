/*
 * Waits one frame before starting a new share; cancellation throws before the restart.
 */
#include "engine/loop/FrameBudget.h"

#include "engine/loop/Awaitables.h"

namespace engine {

Task<> FrameBudget::NextShare()
{
    co_await NextFrame(token_);
    Restart();
}

} // namespace engine
