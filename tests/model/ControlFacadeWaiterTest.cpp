// The wait for a control's facade: at once, at the end of the frame the facade appears, or never
// after the time-out; cancelled by disposing it.
#include "model/ModelTestKit.h"

#include "engine/loop/Clock.h"
#include "engine/loop/Scheduler.h"
#include "model/contracts/IControlFacade.h"
#include "model/controls/ControlFacadeWaiter.h"
#include "model/controls/ControlHelper.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

namespace {

using PVA::GUI::ControlFacadeWaiter;
using namespace std::chrono_literals;

// The smallest facade that counts as ready: not disposed, with a view that is visible.
class ViewFacade final : public PVA::Core::Models::IControlFacade {
public:
    bool IsDisposed() const override { return false; }
    bool HasView() const override { return true; }
    bool IsViewVisible() const override { return true; }
};

class ControlFacadeWaiterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The waiter receives no scheduler as an argument, so the current one must be set before a
        // test creates a waiter.
        engine::Scheduler::SetCurrent(&scheduler);
        // The first frame has no length.
        Frame();
    }
    // Clears the global pointer while the scheduler member still exists.
    void TearDown() override { engine::Scheduler::SetCurrent(nullptr); }

    // One frame of a second; the facade may appear during the frame's update.
    void Frame()
    {
        // Time moves only here, and before the frame runs, so that frame already sees the added
        // second.
        clock.Advance(1s);
        scheduler.RunFrame();
    }

    // Must stay above the scheduler, which is constructed from it.
    engine::ManualClock clock;
    engine::Scheduler scheduler{clock};
    std::shared_ptr<PVA::Core::Models::DefaultControlModel> control = ModelTest::ControlWithAttribute::Make().control;
    int calls = 0;
};

TEST_F(ControlFacadeWaiterTest, AControlWithAFacadeCallsBackBeforeTheConstructorReturns)
{
    control->SetFacade(std::make_shared<ViewFacade>());
    // The last argument is the time-out in seconds. No frame has to run for this call.
    const ControlFacadeWaiter waiter(control, [this] { ++calls; }, 10);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(waiter.IsDisposed()) << "never subscribed";
    Frame();
    EXPECT_EQ(calls, 1);
}

TEST_F(ControlFacadeWaiterTest, AFacadeMadeInTheThirdFrameIsReportedOnceAtThatFramesEnd)
{
    const ControlFacadeWaiter waiter(control, [this] { ++calls; }, 10);
    Frame();
    Frame();
    // During the third frame's update, before its end.
    bool calledBeforeEnd = true;
    // Sets the facade once and notes whether the callback had already run. The flag starts as
    // true, so the test also fails if this handler never runs.
    const auto make = scheduler.OnUpdate([&] {
        if (!control->Facade()) {
            control->SetFacade(std::make_shared<ViewFacade>());
            calledBeforeEnd = calls > 0;
        }
    });
    Frame();
    EXPECT_FALSE(calledBeforeEnd);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(waiter.IsDisposed());
    // One more frame shows that the report isn't repeated while the facade stays.
    Frame();
    EXPECT_EQ(calls, 1);
}

TEST_F(ControlFacadeWaiterTest, NoFacadeWithinTheTimeOutEndsWithoutACall)
{
    const ControlFacadeWaiter waiter(control, [this] { ++calls; }, 10);
    // Nine frames make nine seconds, still below the limit of 10; the tenth frame reaches it and
    // ends the wait.
    for (int i = 0; i < 9; ++i) {
        Frame();
    }
    EXPECT_FALSE(waiter.IsDisposed()) << "nine seconds";
    Frame();
    EXPECT_TRUE(waiter.IsDisposed()) << "ten seconds";
    // A facade that comes after the time-out is ignored, since the wait has already ended.
    control->SetFacade(std::make_shared<ViewFacade>());
    Frame();
    EXPECT_EQ(calls, 0);
}

TEST_F(ControlFacadeWaiterTest, DisposingTheWaitCancelsTheCall)
{
    auto wait = PVA::GUI::ControlHelper::WaitForFacadeReady(control, [this] { ++calls; });
    Frame();
    // Disposed before the facade exists, so the next frame finds one but has nobody to tell.
    wait.Dispose();
    control->SetFacade(std::make_shared<ViewFacade>());
    Frame();
    EXPECT_EQ(calls, 0);

    // The control still has its facade, so this wait reports at once. The count of 1 is entirely
    // its own, as the cancelled wait added nothing.
    auto second = PVA::GUI::ControlHelper::WaitForFacadeReady(control, [this] { ++calls; });
    EXPECT_EQ(calls, 1) << "the facade is there now";
}

} // namespace
