#include "runtime/dynamic/DynamicRuntimeKit.h"

#include "model/contracts/IAttribute.h"
#include "model/contracts/IProperty.h"
#include "runtime/dynamic/DynamicControlNetworkData.h"
#include "runtime/dynamic/ProcessedDynamicControlNetworkData.h"

#include <gtest/gtest.h>

namespace {

using namespace DynamicTest;

std::string TextOf(const std::shared_ptr<ControlModel>& control)
{
    const auto property = control->GetPropertyEditable(PropertyType::Text);
    const auto attribute = property ? property->GetAttribute(AttributeType::Text) : nullptr;
    const auto& value = attribute ? attribute->GetValue() : nullptr;
    return value ? value->Value.As<std::string>().value_or("") : "";
}

// The label texts of the master's parent's children, in child order.
std::vector<std::string> LabelTexts(const std::shared_ptr<ControlModel>& parent)
{
    std::vector<std::string> texts;
    for (const auto& child : parent->Children()) {
        texts.push_back(child->Children().empty() ? "" : TextOf(child->Children()[0]));
    }
    return texts;
}

class DynamicClusterUpdateTest : public ::testing::Test {
protected:
    int Updates() const { return updates; }

    DynamicRuntime runtime;
    ClusterTree tree;
    int updates = 0;
    engine::Subscription onUpdate = UpdateDynamicControlEvent::SubscribeToken([this](const UpdateDynamicControlEvent::SignalData& data) {
        if (data.Mode == UpdateDynamicControlEvent::UpdateMode::Update) {
            ++updates;
        }
    });
};

TEST(ProcessedDynamicControlNetworkDataTest, IdSetsOfAnUpdate)
{
    ClusterTree tree;
    auto record = std::make_shared<PVA::Control::Dynamic::DynamicControlNetworkData>(tree.label, TextPush("cell-label", Items({"1", "2", "3"}, "2")), true);
    const PVA::Control::Dynamic::ProcessedDynamicControlNetworkData processed(record);
    EXPECT_EQ(processed.UniqDataCount, 3);
    EXPECT_EQ(processed.UniqDynamicIdsToDelete, std::vector<std::string>{"2"});
    EXPECT_EQ(processed.UniqDynamicIdsExcludingDeleted, (std::vector<std::string>{"1", "3"}));
    EXPECT_EQ(processed.CloneCount, 1);
    ASSERT_EQ(processed.ProcessedDynamicControlData.at("3").size(), 1u);
    EXPECT_EQ(processed.ProcessedDynamicControlData.at("3")[0].TargetMasterControlUid, "cell-label");

    for (const bool ascending : {true, false}) {
        auto numbers = std::make_shared<PVA::Control::Dynamic::DynamicControlNetworkData>(tree.label, TextPush("cell-label", Items({"3", "10", "2"})), ascending);
        EXPECT_EQ(PVA::Control::Dynamic::ProcessedDynamicControlNetworkData(numbers).UniqDynamicIds, (std::vector<std::string>{"2", "3", "10"}));
    }
}

TEST(ProcessedDynamicControlNetworkDataTest, WholeNumbersReadInTheDesktopsNumberForms)
{
    using P = PVA::Control::Dynamic::ProcessedDynamicControlNetworkData;
    const std::pair<std::string, std::int32_t> cases[] = {{" 12 ", 12}, {"-3", -3}, {"3-", -3}, {"(4)", -4}, {"1,000", 1000}, {"7.00", 7},
                                                          {"2e2", 200}, {"7.5", 0}, {"a1", 0}, {"99999999999", 0}, {"", 0}};
    for (const auto& [text, number] : cases) {
        EXPECT_EQ(P::ParseWholeNumber(text), number) << text;
    }
}

TEST_F(DynamicClusterUpdateTest, AnArrayOfThreeItemsGivesTheMasterAndTwoCopiesWithTheirValues)
{
    runtime.Push(tree.label, Items({"1", "2", "3"}));
    runtime.Frames(10);
    EXPECT_FALSE(runtime.Cluster("cell")) << "the record waits out the merge window";
    runtime.Frames(1);
    const auto cluster = runtime.Cluster("cell");
    ASSERT_TRUE(cluster);
    EXPECT_FALSE(cluster->IsReady());
    runtime.Frames(1);  // the clone job's frame
    EXPECT_TRUE(cluster->IsReady());
    EXPECT_EQ(ChildIds(tree.mainPanel), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(LabelTexts(tree.mainPanel), (std::vector<std::string>{"v1", "v2", "v3"}));
    const auto& copy = tree.mainPanel->Children()[1];
    EXPECT_EQ(copy->ControlRole(), ControlRole::Slave);
    EXPECT_EQ(copy->MasterControl(), tree.master);
    EXPECT_NE(copy->Uid().find("_dynchild"), std::string::npos);
    EXPECT_EQ(copy->Children()[0]->MasterControl(), tree.label);
    EXPECT_EQ(copy->Position().Value(), (engine::Vector2{2, 1})) << "copies are laid out after the master";
    EXPECT_EQ(Updates(), 1);
}

TEST_F(DynamicClusterUpdateTest, PushesWithinTheMergeWindowGiveOneUpdate)
{
    runtime.Push(tree.label, Items({"1", "2"}));
    runtime.Frames(3);
    runtime.Push(tree.master, Items({"1", "2"}));
    runtime.Frames(12);
    EXPECT_EQ(Updates(), 1);
    EXPECT_EQ(runtime.Cluster("cell")->RawData->DynamicControlUids, (std::vector<std::string>{"cell-label", "cell"}));
    EXPECT_EQ(ChildIds(tree.mainPanel), (std::vector<std::string>{"1", "2"}));
}

TEST_F(DynamicClusterUpdateTest, AShorterPushRemovesTheExtraCopiesAndNewValuesReachTheKeptOnes)
{
    runtime.Push(tree.label, Items({"1", "2", "3"}));
    runtime.Frames(12);
    runtime.Push(tree.label, R"([{"id":"1","value":"one"},{"id":"2","value":"two"}])");
    runtime.Frames(12);
    EXPECT_EQ(ChildIds(tree.mainPanel), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(LabelTexts(tree.mainPanel), (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(runtime.deleter.deleted.size(), 1u);
    EXPECT_EQ(runtime.Cluster("cell")->Controls().size(), 2u);
}

TEST_F(DynamicClusterUpdateTest, AnItemMarkedDeletedTakesItsCopyAwayAndANewIdGetsOne)
{
    runtime.Push(tree.label, Items({"1", "2"}));
    runtime.Frames(12);
    runtime.Push(tree.label, Items({"1", "2", "3"}, "2"));
    runtime.Frames(12);
    EXPECT_EQ(ChildIds(tree.mainPanel), (std::vector<std::string>{"1", "3"}));
    EXPECT_EQ(LabelTexts(tree.mainPanel), (std::vector<std::string>{"v1", "v3"}));
}

TEST_F(DynamicClusterUpdateTest, AnEmptyListHidesTheMasterDeletesTheCopiesAndEndsTheCluster)
{
    runtime.Push(tree.label, Items({"1", "2", "3"}));
    runtime.Frames(12);
    runtime.Push(tree.label, "50");
    runtime.Frames(12);
    EXPECT_FALSE(runtime.Cluster("cell"));
    EXPECT_EQ(ChildIds(tree.mainPanel), std::vector<std::string>{"-"});
    EXPECT_EQ(tree.mainPanel->Children()[0], tree.master);
}

TEST_F(DynamicClusterUpdateTest, ClipboardOrderGivesTheMasterTheHighestItem)
{
    DynamicControlRawDataReceiver clipboardReceiver{runtime.storage, [](const auto&) { return true; }};
    clipboardReceiver.AddToRawDataQueue(tree.label, TextPush("cell-label", Items({"1", "2", "3"})));
    runtime.Frames(12);
    EXPECT_EQ(ChildIds(tree.mainPanel), (std::vector<std::string>{"3", "2", "1"}));
    EXPECT_FALSE(tree.mainPanel->DynamicOrderChildByIdAscending);
}

TEST_F(DynamicClusterUpdateTest, RecordsOfManyClustersEnterOneFrameAtATime)
{
    std::vector<std::unique_ptr<ClusterTree>> trees;
    for (const char* prefix : {"a", "b", "c", "d"}) {
        trees.push_back(std::make_unique<ClusterTree>(prefix));
    }
    for (const auto& other : trees) {
        runtime.Push(other->label, Items({"1"}));
    }
    runtime.Frames(1);
    EXPECT_EQ(runtime.merger.WaitingRecords().size(), 1u);
    runtime.Frames(3);
    EXPECT_EQ(runtime.merger.WaitingRecords().size(), 4u);
    EXPECT_EQ(runtime.storage.Count(), 0u);
}

TEST_F(DynamicClusterUpdateTest, ARecordWhoseMasterIsNotCloneableIsDroppedAfterTheWindow)
{
    runtime.Push(tree.label, Items({"1", "2"}));
    tree.master->SetCloneable(false);
    runtime.Frames(12);
    EXPECT_TRUE(runtime.merger.WaitingRecords().empty());
    EXPECT_FALSE(runtime.Cluster("cell"));
}

TEST_F(DynamicClusterUpdateTest, ASecondUpdateWhileTheFirstCloneJobWaitsCancelsIt)
{
    // Without a live parent the job waits; the next update of the same targets cancels it.
    auto orphanTree = std::make_unique<ClusterTree>();
    orphanTree->mainPanel->RemoveChildModel(orphanTree->master);
    orphanTree->master->SetParent(nullptr);
    runtime.Push(orphanTree->label, Items({"1", "2"}));
    runtime.Frames(12);
    runtime.Push(orphanTree->label, Items({"1", "2", "3"}));
    runtime.Frames(12);
    EXPECT_TRUE(runtime.deleter.deleted.empty()) << "a job that made nothing deletes nothing";
    EXPECT_EQ(runtime.refresher.refreshed, std::vector<std::string>{"none"}) << "the cancelled job's master has no parent to refresh";
    const auto cluster = runtime.Cluster("cell");
    ASSERT_TRUE(cluster);
    EXPECT_EQ(cluster->Controls().size(), 1u);
}

TEST(DynamicClusterRefreshTest, TheMastersParentIsRefreshedOnceItsCopiesAreMadeTwiceWhenItScrolls)
{
    for (const bool scrolls : {false, true}) {
        DynamicRuntime fresh;
        ClusterTree list;
        list.mainPanel->IsScrollable().SetValue(scrolls);
        fresh.Push(list.label, Items({"1", "2", "3"}));
        fresh.Frames(14);
        ASSERT_TRUE(fresh.Cluster("cell")) << scrolls;
        ASSERT_EQ(fresh.Cluster("cell")->Controls().size(), 3u) << scrolls;
        const std::vector<std::string> expected = scrolls ? std::vector<std::string>{"main", "main"} : std::vector<std::string>{"main"};
        EXPECT_EQ(fresh.refresher.refreshed, expected) << "the job refreshes a scrolling parent, then the cloner refreshes it before lining it up";
    }
}

} // namespace

namespace {

using namespace DynamicTest;

TEST(DynamicClusterHooksTest, ACopyDisposedElsewhereLeavesItsClusterForGood)
{
    DynamicRuntime runtime;
    ClusterTree tree;
    runtime.Push(tree.label, Items({"1", "2", "3"}));
    runtime.Frames(12);
    const auto cluster = runtime.Cluster("cell");
    ASSERT_EQ(cluster->Controls().size(), 3u);
    const auto copy = tree.mainPanel->Children()[2];
    copy->Dispose();
    EXPECT_EQ(cluster->Controls().size(), 2u);
    EXPECT_FALSE(cluster->HasControl(copy));
    EXPECT_TRUE(cluster->HasControl(tree.label)) << "a control inside a member counts";

    // The next update does not take the disposed copy back.
    runtime.Push(tree.label, Items({"1", "2"}));
    runtime.Frames(12);
    EXPECT_EQ(cluster->Controls().size(), 2u);
    EXPECT_EQ(cluster->Controls()[1], tree.mainPanel->Children()[1]);
    EXPECT_TRUE(runtime.deleter.deleted.empty());
}

} // namespace
