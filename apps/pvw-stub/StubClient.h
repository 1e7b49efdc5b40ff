#pragma once

#include "StubSettings.h"

#include <chrono>
#include <iosfwd>

namespace pvwstub {

// The small client of the demo: discovers the stand-in server, connects, completes the handshake
// and prints every status change. Returns 0 once the link is Ready, 1 when the deadline passes.
int RunClient(const StubSettings& settings, std::chrono::seconds deadline, std::ostream& out);

} // namespace pvwstub
