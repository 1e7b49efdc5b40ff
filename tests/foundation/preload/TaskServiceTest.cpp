/*
 * Steps a task's procedure frame by frame under a hand-advanced clock and checks when steps run,
 * when the awaiter reports done, and how cancelling or a throwing step ends the task.
 */
#include "engine/loop/Clock.h"
#include "engine/loop/Scheduler.h"
#include "foundation/preload/TaskService.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using PVA::Core::Services::TaskService;

class TaskServiceTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Scheduler::SetCurrent(&scheduler_); }
    void TearDown() override { engine::Scheduler::SetCurrent(nullptr); }
    void Frame()
    {
        clock_.Advance(std::chrono::milliseconds(16));
        scheduler_.RunFrame();
    }

    engine::ManualClock clock_;
    engine::Scheduler scheduler_{clock_};
    TaskService service_;
};

// A procedure of `steps` steps that counts the ones run.
TaskService::Procedure Counting(int steps, int& ran)
{
    // Returns true while steps remain: with 4 steps, true after 1, 2 and 3, false after 4. The
    // counter is held by reference and must outlive the task.
    return [steps, &ran]() {
        ++ran;
        return ran < steps;
    };
}

TEST_F(TaskServiceTest, OneStepPerFrameAndDoneInTheFrameOfTheLastStep)
{
    int ran = 0;
    auto task = service_.StartTask(Counting(4, ran));
    // The first step runs inside StartTask, before any frame, so two frames bring the count to 3
    // and the third to 4.
    EXPECT_EQ(ran, 1);
    Frame();
    Frame();
    EXPECT_EQ(ran, 3);
    EXPECT_FALSE(task.Awaiter.IsDone());
    Frame();
    EXPECT_EQ(ran, 4);
    EXPECT_TRUE(task.Awaiter.IsDone());
    Frame();
    EXPECT_EQ(ran, 4);
    EXPECT_NO_THROW(task.Awaiter.Result());
}

TEST_F(TaskServiceTest, CancellingLetsExactlyOneMoreStepRun)
{
    int ran = 0;
    auto task = service_.StartTask(Counting(100, ran));
    Frame();
    EXPECT_EQ(ran, 2);
    task.Token->Cancel();
    Frame();
    EXPECT_EQ(ran, 3);
    EXPECT_TRUE(task.Awaiter.IsDone());
    Frame();
    EXPECT_EQ(ran, 3);
}

TEST_F(TaskServiceTest, AFailingStepFailsTheTask)
{
    int ran = 0;
    auto task = service_.StartTask([&ran]() -> bool {
        // Step 2 throws inside Frame, which returns normally; the exception surfaces only from
        // Result().
        if (++ran == 2) {
            throw std::runtime_error("step failed");
        }
        return true;
    });
    Frame();
    ASSERT_TRUE(task.Awaiter.IsDone());
    EXPECT_THROW(task.Awaiter.Result(), std::runtime_error);
}

} // namespace
