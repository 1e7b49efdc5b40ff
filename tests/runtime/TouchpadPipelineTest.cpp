// The touchpad's second pipeline: the step rules (which movement makes a command, and which text),
// the long tap's wait, and that following a touch never sends anything of its own.
#include "runtime/touchpad/TouchpadDeltaValidator.h"
#include "runtime/touchpad/TouchpadLongTapSystem.h"
#include "runtime/touchpad/TouchpadMoveCommandCalculator.h"
#include "runtime/touchpad/TouchpadService.h"

#include "engine/loop/Clock.h"
#include "engine/loop/Scheduler.h"
#include "model/events/ControlEvents.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace PVA::Scripts::Core::TouchpadEmulator;
using namespace std::chrono_literals;

TEST(TouchpadStepRulesTest, AStepMakesACommandOnlyWhenItsMovementCounts)
{
    struct Case {
        const char* name;
        engine::Vector2 delta;
        int touches;
        std::optional<std::string> command;
    };
    const std::vector<Case> cases{
        {"one finger, both axes: scaled, y up", {10, 20}, 1, "7 -14"},
        {"one finger, left and up", {-10, -5}, 1, "-7 3.5"},
        {"one finger along one axis only", {10, 0}, 1, std::nullopt},
        {"one finger, up only", {0, -8}, 1, std::nullopt},
        {"two fingers past 10 px down", {0, 11}, 2, "S+"},
        {"two fingers past 10 px up", {3, -11}, 2, "S-"},
        {"two fingers at 10 px", {40, 10}, 2, std::nullopt},
        {"three fingers move like one", {10, 20}, 3, "7 -14"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const bool valid = TouchpadDeltaValidator::IsValid(c.delta, c.touches);
        EXPECT_EQ(valid, c.command.has_value());
        if (valid) {
            EXPECT_EQ(TouchpadMoveCommandCalculator::Calculate(c.delta, c.touches), *c.command);
        }
    }
}

TEST(TouchpadLongTapTest, AStillTouchOfHalfASecondIsALongTapAndBlocksTheTap)
{
    enum class Then { Nothing, Move, Cancel, LetGo };
    struct Case {
        const char* name;
        Then then;
        std::chrono::milliseconds wait;
        bool longTap;
    };
    const std::vector<Case> cases{
        {"held still for 500 ms", Then::Nothing, 500ms, true},
        {"held still for 480 ms", Then::Nothing, 480ms, false},
        {"moved while held", Then::Move, 600ms, false},
        {"lifted before the time", Then::Cancel, 600ms, false},
        {"the touch is gone", Then::LetGo, 600ms, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::ManualClock clock;
        engine::Scheduler scheduler{clock};
        int detected = 0;
        TouchpadLongTapSystem system{scheduler, [&detected] { ++detected; }};
        auto touch = std::make_shared<TouchpadTouchInput>(TouchpadTouchInput{{5, 5}, {5, 5}, false});
        scheduler.RunFrame();
        system.Start(touch);
        switch (c.then) {
        case Then::Nothing: break;
        case Then::Move: touch->CachedPointerPosition = {9, 5}; break;
        case Then::Cancel: system.Cancel(); break;
        case Then::LetGo: touch.reset(); break;
        }
        for (auto waited = 0ms; waited < c.wait; waited += 20ms) {
            clock.Advance(20ms);
            scheduler.RunFrame();
        }
        EXPECT_EQ(detected, c.longTap ? 1 : 0);
        if (touch) {
            EXPECT_EQ(touch->IsBlockRegularTapOnRelease, c.longTap);
        }
    }
}

// The pipeline follows a touch on the pad, long or moving, with one or two fingers, and sends
// nothing: the desktop hears only the control trigger.
TEST(TouchpadServiceTest, FollowingTouchesOnThePadSendsNothing)
{
    engine::ManualClock clock;
    engine::Scheduler scheduler{clock};
    std::vector<engine::TouchState> touches;
    TouchpadService service{scheduler, [&touches]() -> const std::vector<engine::TouchState>& { return touches; }};
    service.Initialize();
    int sent = 0;
    auto actions = PVA::Core::Signals::ControlActionEvent::SubscribeToken([&sent](const auto&) { ++sent; });
    for (int fingers : {1, 2}) {
        touches.assign(static_cast<std::size_t>(fingers), engine::TouchState{});
        PVA::Core::Signals::TouchpadEmulatorTapDownEvent::Invoke({{0, 0}, nullptr});
        for (int frame = 0; frame < 40; ++frame) {
            for (auto& touch : touches) {
                touch.position = {static_cast<float>(frame * 15), static_cast<float>(frame * 15)};
                touch.phase = engine::TouchPhase::Moved;
            }
            clock.Advance(20ms);
            scheduler.RunFrame();
        }
        PVA::Core::Signals::TouchpadEmulatorTapUpEvent::Invoke({touches.front().position, nullptr});
        touches.clear();
        clock.Advance(20ms);
        scheduler.RunFrame();
    }
    EXPECT_EQ(sent, 0);
    service.Dispose();
    PVA::Core::Signals::TouchpadEmulatorTapDownEvent::Invoke({{0, 0}, nullptr});
    clock.Advance(1s);
    scheduler.RunFrame();
    EXPECT_EQ(sent, 0);
}

} // namespace
