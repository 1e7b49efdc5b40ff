#pragma once

#include "engine/loop/Clock.h"

#include <cstddef>
#include <optional>
#include <string>

namespace PVA::Network {

// How many desktop notices (messages, warnings, infos) are shown in each window of time; the rest
// of a window are dropped, so a desktop that floods them neither keeps the main thread making
// toasts nor grows their pool. Main thread only.
class NoticeRateLimit {
public:
    static constexpr std::size_t PerWindow = 5;
    static constexpr engine::Duration Window = std::chrono::seconds(1);

    struct Verdict {
        bool shown = true;
        // Said for the first notice a window drops.
        std::optional<std::string> line;
    };
    Verdict Take(engine::Duration now);

private:
    engine::Duration windowStart_{};
    std::size_t taken_ = 0;
    bool started_ = false;
};

} // namespace PVA::Network
