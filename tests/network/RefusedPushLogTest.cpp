/*
 * Runs the log limiter for refused pushes through tables of timed steps, passing the time in as a
 * value so that nothing waits. A step either takes a refusal or flushes a frame, and states the
 * line expected back, if one is. Every case starts with a fresh log, because the answer to a step
 * depends on the steps before it.
 */
#include "network/RefusedPushLog.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using PVA::Network::RefusedPushLog;

// Each run of refusals on the app's clock, and what the log says at each step.
TEST(RefusedPushLogTest, TheFirstRefusalOfARunIsWrittenAsItIsAndTheRestAreCountedOnceAWindow)
{
    struct Step {
        // Time on the case's clock, not the gap since the previous step.
        int second;
        const char* refusal; // none: the frame's flush
        std::optional<std::string> line;
    };
    const std::string first = RefusedPushLog::FirstLine;
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    // In the first case "a" is written at 0 s, "b" and "c" are held, 9 s is still within the
    // window and 10 s writes 2, since "a" was already written. At 11 s nothing is left. The second
    // case shows that the line gives the time really passed, 12 s, not the window's length.
    const std::vector<Case> cases = {
        {"a flood is counted and the count waits for its window",
         {{0, "a", first + "a"}, {1, "b", std::nullopt}, {2, "c", std::nullopt}, {9, nullptr, std::nullopt},
          {10, nullptr, "2 more control parameter push(es) were refused in the last 10 s; the last: c"}, {11, nullptr, std::nullopt}}},
        {"the refusal after the window writes the count that includes it",
         {{0, "a", first + "a"}, {5, "b", std::nullopt}, {12, "c", "2 more control parameter push(es) were refused in the last 12 s; the last: c"}}},
        {"within the window after a count the refusals are counted again",
         {{0, "a", first + "a"}, {1, "b", std::nullopt}, {10, nullptr, "1 more control parameter push(es) were refused in the last 10 s; the last: b"},
          {11, "c", std::nullopt}, {20, nullptr, "1 more control parameter push(es) were refused in the last 10 s; the last: c"}}},
        {"a refusal after a quiet window is written as it is again", {{0, "a", first + "a"}, {30, "b", first + "b"}}},
        {"a clock set back starts a new run", {{100, "a", first + "a"}, {50, "b", first + "b"}}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        RefusedPushLog log;
        for (const Step& step : each.steps) {
            const engine::Duration now = std::chrono::seconds(step.second);
            EXPECT_EQ(step.refusal ? log.Take(step.refusal, now) : log.Flush(now), step.line) << "at " << step.second << " s";
        }
    }
}

} // namespace
