#pragma once

#include "engine/loop/Clock.h"
#include "engine/loop/Scheduler.h"
#include "engine/reactive/UnhandledErrors.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace engine::test {

// A current scheduler on a manual clock, with the first frame already run (time 0), and the
// unhandled errors collected instead of printed.
class LoopFixture : public ::testing::Test {
protected:
    LoopFixture()
    {
        Scheduler::SetCurrent(&scheduler);
        UnhandledErrors::SetHandler([this](std::exception_ptr error, std::string_view where) {
            errors.push_back(std::string(where) + ": " + UnhandledErrors::Describe(error));
        });
        scheduler.RunFrame();
    }
    ~LoopFixture() override
    {
        UnhandledErrors::SetHandler({});
        Scheduler::SetCurrent(nullptr);
    }

    // One frame after the clock moved by `step`.
    void Frame(Duration step = std::chrono::milliseconds(16))
    {
        clock.Advance(step);
        scheduler.RunFrame();
    }

    ManualClock clock;
    Scheduler scheduler{clock};
    std::vector<std::string> log;
    std::vector<std::string> errors;
};

} // namespace engine::test
