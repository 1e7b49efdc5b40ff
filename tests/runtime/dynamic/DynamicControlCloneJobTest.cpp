/*
 * Steps a clone job through frames of a manual clock and checks three outcomes: copies spread over
 * frames, a cancel that takes back finished copies, and a timeout when the master has no parent.
 * The fixture's job reports through callbacks that write completed and cancelled, so a test starts
 * the job, runs frames and reads those two fields.
 */
#include "runtime/dynamic/DynamicRuntimeKit.h"

#include "engine/loop/CancellationSource.h"
#include "runtime/dynamic/DynamicControlCloneJob.h"

#include <gtest/gtest.h>

namespace {

using namespace DynamicTest;

class DynamicControlCloneJobTest : public ::testing::Test {
protected:
    std::shared_ptr<DynamicControlCloneJob> Job(int count)
    {
        // The last two settings drive the expected numbers: a wait of 5 s for a parent, and 2
        // copies a frame, so 5 copies take three frames as 2 + 2 + 1.
        DynamicControlCloneJob::Settings settings{"_dynchild", "_dyntarget", std::chrono::seconds(5), 2};
        return std::make_shared<DynamicControlCloneJob>(
            runtime.scheduler, nullptr, settings, tree.master, count, token,
            [this](const std::vector<std::shared_ptr<ControlModel>>& slaves) { completed = static_cast<int>(slaves.size()); },
            [this](const std::string& reason) { cancelled = reason; }, [] {});
    }

    DynamicRuntime runtime;
    ClusterTree tree;
    std::shared_ptr<engine::CancellationSource> token = std::make_shared<engine::CancellationSource>();
    // -1 means the completion callback has not run; 0 could be a real result, an empty list.
    int completed = -1;
    std::string cancelled;
};

TEST_F(DynamicControlCloneJobTest, ALongListIsCopiedOverSeveralFrames)
{
    auto job = Job(5);
    job->Start();
    runtime.Frames(1);
    EXPECT_EQ(tree.mainPanel->Children().size(), 3u) << "the master and the first two copies";
    EXPECT_EQ(completed, -1);
    runtime.Frames(2);
    EXPECT_EQ(completed, 5);
    EXPECT_EQ(tree.mainPanel->Children().size(), 6u);
    EXPECT_FALSE(job->IsRunning());
    for (const auto& copy : tree.mainPanel->Children()) {
        EXPECT_FALSE(copy->DynamicData()) << "a copy never shares its master's item";
    }
}

TEST_F(DynamicControlCloneJobTest, ACancelledJobDeletesTheCopiesOfEarlierFrames)
{
    auto job = Job(5);
    job->Start();
    runtime.Frames(1);
    ASSERT_EQ(tree.mainPanel->Children().size(), 3u);
    token->Cancel();
    runtime.Frames(1);
    EXPECT_EQ(cancelled, DynamicControlCloneJob::CancelReasonToken);
    EXPECT_EQ(tree.mainPanel->Children().size(), 1u);
    EXPECT_EQ(runtime.deleter.deleted.size(), 2u);
    EXPECT_EQ(completed, -1);
}

TEST_F(DynamicControlCloneJobTest, AMasterWithoutAParentGivesUpAfterTheWait)
{
    tree.mainPanel->RemoveChildModel(tree.master);
    tree.master->SetParent(nullptr);
    auto job = Job(2);
    job->Start();
    runtime.Frames(300);  // 4.8 s of 16 ms frames
    EXPECT_EQ(cancelled, "");
    // 320 frames of 16 ms make 5.12 s, just past the 5 s wait.
    runtime.Frames(20);
    EXPECT_EQ(cancelled, DynamicControlCloneJob::CancelReasonParentFacade);
}

} // namespace
