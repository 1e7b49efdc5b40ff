/*
 * Drives the manager through the events and calls that change a filled cluster: disconnect, layout
 * reload, redraw, opening the editor, a panel shown again, and deletion. Tests on a filled cluster
 * start with Fill, which sends a push through the runtime and runs frames until master and copies
 * exist; then they trigger one change and read the tree, the shared cluster store or the raw
 * queue. Whether frames run after the trigger matters, since a queued record stays in the storage
 * until a frame gives the merger a turn.
 */
#include "runtime/dynamic/DynamicRuntimeKit.h"

#include "foundation/view/IPVAController.h"
#include "model/controls/ControlVisibilityChangedEvent.h"
#include "model/layouts/ApplicationLayoutModel.h"
#include "network/events/NetworkEvents.h"
#include "presentation/events/LayoutFacadeEvents.h"
#include "runtime/dynamic/DynamicControlNetworkData.h"

#include <gtest/gtest.h>

namespace {

using namespace DynamicTest;

// The view controller as far as the manager asks it: the active layout.
struct ActiveLayout final : PVA::Core::Controllers::IPVAController {
    std::shared_ptr<ILayout> GetActiveLayoutModel() const override { return layout; }
    const std::shared_ptr<ILayout>& LastSelectedLayout() const override { return layout; }
    std::shared_ptr<IWidget> GetCurrentWidget() const override { return nullptr; }
    void ReturnToPreviouslyFocusedWidget() override {}
    void Activate() override {}
    void UnloadActiveLayout() override {}
    void DrawUnloadedLayout() override {}
    std::shared_ptr<ILayout> layout;
};

// Links the widget and the layout in both directions, so the widget can be found from the layout
// and the layout from the widget.
std::shared_ptr<ILayout> LayoutOf(const ClusterTree& tree)
{
    auto layout = std::make_shared<ApplicationLayoutModel>();
    layout->SetUid("layout");
    tree.widget->SetParent(layout);
    layout->AddChild(tree.widget);
    return layout;
}

class DynamicControlManagerTest : public ::testing::Test {
protected:
    // Pushes to the label, not to the master, and runs enough frames for the merge wait and the
    // cloning. The master takes the first item itself, so three ids give three children of the
    // main panel: the master and two copies.
    void Fill(const std::initializer_list<std::string>& ids)
    {
        runtime.Push(tree->label, Items(ids));
        runtime.Frames(12);
    }

    DynamicRuntime runtime;
    std::unique_ptr<ClusterTree> tree = std::make_unique<ClusterTree>();
};

TEST_F(DynamicControlManagerTest, ADisconnectDeletesEveryCopyClearsTheMasterAndEmptiesTheStore)
{
    Fill({"1", "2", "3"});
    ASSERT_EQ(tree->mainPanel->Children().size(), 3u);
    // No frame runs between this event and the checks, so the cleanup has to be finished when
    // Invoke returns.
    PVA::Core::Signals::NetworkDisconnectedEvent::Invoke({});
    EXPECT_EQ(tree->mainPanel->Children().size(), 1u);
    EXPECT_FALSE(tree->master->DynamicData());
    EXPECT_TRUE(DynamicControlDataProvider::Store().GetAllClusters().empty());
    EXPECT_FALSE(runtime.manager.IsExistedDynamicControl("cell"));
}

TEST_F(DynamicControlManagerTest, AReloadedLayoutRebuildsTheClusterFromItsStoredData)
{
    Fill({"1", "2"});
    const auto oldMaster = tree->master;
    // The desktop's layout again: new models with the same uids.
    auto reloaded = std::make_unique<ClusterTree>();
    ActiveLayout pva;
    // The layout has to be in place before the event below, because the rebuild finds its new
    // master there.
    pva.layout = LayoutOf(*reloaded);
    tree->widget->Dispose();
    oldMaster->Dispose();
    PVA::Core::Signals::LayoutActiveEvent::Invoke({});
    EXPECT_FALSE(runtime.Cluster("cell")) << "the old cluster ended";
    // Nothing is pushed for the new tree, so ids 1 and 2 have to come from the data that was
    // stored for the old cluster.
    runtime.Frames(2);
    const auto cluster = runtime.Cluster("cell");
    ASSERT_TRUE(cluster);
    EXPECT_EQ(cluster->MasterControlModel(), reloaded->master);
    EXPECT_EQ(ChildIds(reloaded->mainPanel), (std::vector<std::string>{"1", "2"}));
    EXPECT_TRUE(runtime.manager.IsDynamicControlInitialized(reloaded->master));
    // A label inside a copy counts as initialized too, not just the copy itself.
    EXPECT_TRUE(runtime.manager.IsDynamicControlInitialized(reloaded->mainPanel->Children()[1]->Children()[0]));
}

TEST_F(DynamicControlManagerTest, ARedrawLeavesAClusterWhoseWidgetIsNotLoaded)
{
    Fill({"1", "2"});
    ActiveLayout pva;
    // The prefix makes the widget uid xw1, so the active layout has no w1. A disposed master alone
    // must not end the cluster while its widget is absent.
    ClusterTree elsewhere("x");
    pva.layout = LayoutOf(elsewhere);
    tree->master->Dispose();
    runtime.manager.RedrawAllDynamicClusters();
    EXPECT_TRUE(runtime.Cluster("cell"));
}

TEST_F(DynamicControlManagerTest, OpeningTheEditorPutsTheMasterInTheFirstCell)
{
    Fill({"1", "2"});
    const auto copy = tree->mainPanel->Children()[1];
    // The master shows item 1 and the copy item 2, so after these two moves the first cell, {1,
    // 1}, holds item 2.
    tree->master->Move({2, 1});
    copy->Move({1, 1});
    runtime.manager.SortClusterControlsByCloneableRules();
    EXPECT_EQ(tree->master->Position().Value(), (engine::Vector2{1, 1}));
    EXPECT_EQ(copy->Position().Value(), (engine::Vector2{2, 1}));
    // The two controls trade items as well as cells. The master enters {1, 1} and takes item 2, so
    // the cell still shows the same item as before the sort.
    EXPECT_EQ(runtime.manager.GetDynamicControlNetworkId(tree->master), "2");
    EXPECT_EQ(runtime.manager.GetDynamicControlNetworkId(copy), "1");

    // With {1, 1} empty there is no control to trade with, so the master has to stay at {3, 1}.
    tree->master->Move({3, 1});
    copy->Move({2, 1});
    runtime.manager.SortClusterControlsByCloneableRules();
    EXPECT_EQ(tree->master->Position().Value(), (engine::Vector2{3, 1})) << "nothing sits in the first cell";
    EXPECT_EQ(runtime.manager.GetDynamicControlNetworkId(WidgetTest::NewTyped("loose", ControlType::Label)), "");
    EXPECT_EQ(runtime.manager.GetDynamicControlNetworkId(nullptr), "");
}

TEST_F(DynamicControlManagerTest, AMasterShownAgainQueuesItsFirstPushAnew)
{
    Fill({"1", "2"});
    // The frames of Fill have already emptied the queue, so a record counted from here on comes
    // from these events.
    PVA::Control::ControlVisibilityChangedEvent::Invoke({tree->mainPanel, false});
    PVA::Control::ControlVisibilityChangedEvent::Invoke({tree->label, true});
    EXPECT_EQ(runtime.storage.Count(), 0u) << "hidden, or not a cloneable master";
    PVA::Control::ControlVisibilityChangedEvent::Invoke({tree->mainPanel, true});
    ASSERT_EQ(runtime.storage.Count(), 1u);
    std::shared_ptr<DynamicControlNetworkData> record;
    // Taken by hand before another frame runs; the merger would otherwise consume the record.
    ASSERT_TRUE(runtime.storage.TryGetDataFromRawQueue(record));
    EXPECT_EQ(record->ClusterKey, "cell");
    EXPECT_EQ(record->GetDynamicIds(), (std::vector<std::string>{"1", "2"}));
}

TEST_F(DynamicControlManagerTest, ARadioGroupsOwnItemsAreQueuedEvenWhenEmpty)
{
    // The receiver refuses an ordinary push of [], so this path has to queue the record in spite
    // of the empty list.
    runtime.manager.ReceiveStaticRadioButtonGroupData(tree->label, "[]");
    ASSERT_EQ(runtime.storage.Count(), 1u);
    std::shared_ptr<DynamicControlNetworkData> record;
    ASSERT_TRUE(runtime.storage.TryGetDataFromRawQueue(record));
    EXPECT_EQ(record->ClusterKey, "cell");
    EXPECT_TRUE(record->SortByIdAsc());
}

TEST_F(DynamicControlManagerTest, DeletingACopyForgetsItsItemAndDeletingTheMastersItemKeepsTheMaster)
{
    Fill({"1", "2", "3"});
    const auto cluster = runtime.Cluster("cell");
    // Child 0 is the master with item 1, child 1 the copy with item 2; hence 1 and 3 remain after
    // the first deletion.
    const auto copy = tree->mainPanel->Children()[1];
    runtime.deleteSystem.DeleteDynamicControl("cell", copy->Children()[0]);  // a child resolves to its copy
    EXPECT_TRUE(copy->IsDisposed());
    EXPECT_EQ(cluster->RawData->GetDynamicIds(), (std::vector<std::string>{"1", "3"}));
    // The master is what copies are cloned from, so its item 1 goes while the control stays in the
    // cluster.
    runtime.deleteSystem.DeleteDynamicControl("cell", tree->master);
    EXPECT_FALSE(tree->master->IsDisposed());
    EXPECT_TRUE(cluster->HasControl(tree->master));
    EXPECT_FALSE(tree->master->DynamicData());
    EXPECT_EQ(cluster->RawData->GetDynamicIds(), std::vector<std::string>{"3"});

    runtime.deleteSystem.DeleteDynamicControl("cell", WidgetTest::NewTyped("loose", ControlType::Label));
    // A count of one also shows that the two deletions above logged no error.
    ASSERT_EQ(runtime.logger.errors.size(), 1u);
    EXPECT_EQ(runtime.logger.errors[0], "[DeleteDynamicControl] Dynamic control for deletion not found. ClusterKey - cell.");
}

} // namespace
