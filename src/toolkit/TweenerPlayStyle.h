#pragma once

namespace PVA::GUI {

// How a tween plays its duration: once to the target; once to the target in half the time; to
// the target and back, each way in half the time.
enum class TweenerPlayStyle { Once = 0, Loop = 1, PingPong = 2 };

} // namespace PVA::GUI
