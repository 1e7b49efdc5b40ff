#pragma once

#include "engine/loop/Clock.h"

#include <cstddef>
#include <optional>
#include <string>

namespace PVA::Network {

// What the log says of control parameter pushes refused at the app's limits. The first refusal of
// a run is written as it is; the later ones are counted, and the count is written at most once a
// window, so a desktop that floods refused pushes writes a bounded number of lines. Main thread only.
class RefusedPushLog {
public:
    static constexpr const char* FirstLine = "A control parameter push was refused: ";
    static constexpr engine::Duration Window = std::chrono::seconds(10);

    // The line to write for this refusal, if any.
    std::optional<std::string> Take(const std::string& refusal, engine::Duration now);
    // The count of the refusals not written yet, once a window has passed since the last line.
    std::optional<std::string> Flush(engine::Duration now);

private:
    engine::Duration lastLine_{};
    std::size_t untold_ = 0;
    std::string lastRefusal_;
    bool started_ = false;
};

} // namespace PVA::Network
