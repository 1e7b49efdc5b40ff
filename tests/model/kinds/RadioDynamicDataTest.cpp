/*
 * Wires up the dynamic-control runtime around radio buttons and checks how clusters live and end.
 * A cluster groups a master control with its copies and is stored here under the master's uid;
 * disposing the master, removing the data or deleting the last control each takes it out of the
 * store, and the tests watch the update events to see how. The store and the gateway lists are
 * process-wide, so each test has to leave them empty. The last tests follow a radio selection
 * through the stored id to the value of a linked gateway.
 */
#include "model/kinds/KindsTestKit.h"
#include "model/widgets/WidgetTestKit.h"

#include "plugins/GatewayParamItemWrapper.h"
#include "plugins/GatewayParamItemWrapperCollection.h"
#include "runtime/dynamic/DynamicClusterDataRemoveSystem.h"
#include "runtime/dynamic/DynamicClusterLifeCycleHandler.h"
#include "runtime/dynamic/DynamicControlCluster.h"
#include "runtime/dynamic/DynamicControlDataProvider.h"
#include "runtime/dynamic/DynamicControlDataStore.h"
#include "runtime/dynamic/DynamicControlDeleteSystem.h"
#include "runtime/dynamic/DynamicControlException.h"
#include "runtime/dynamic/DynamicControlManager.h"
#include "runtime/dynamic/DynamicControlRawDataReceiver.h"
#include "runtime/dynamic/DynamicControlRawDataStorage.h"
#include "runtime/dynamic/IClipboardControlsSorter.h"
#include "runtime/dynamic/UpdateDynamicControlEvent.h"

#include <gtest/gtest.h>

namespace {

using namespace KindsTest;
using PVA::Control::Dynamic::ControlRole;
using PVA::Control::Dynamic::DynamicClusterDataRemoveSystem;
using PVA::Control::Dynamic::DynamicClusterLifeCycleHandler;
using PVA::Control::Dynamic::DynamicControlCluster;
using PVA::Control::Dynamic::DynamicControlDataProvider;
using PVA::Control::Dynamic::DynamicControlDeleteSystem;
using PVA::Control::Dynamic::DynamicControlException;
using PVA::Control::Dynamic::DynamicControlManager;
using PVA::Control::Dynamic::UpdateDynamicControlEvent;
using PVA::Network::GatewayParamItemWrapper;
using PVA::Network::GatewayParamItemWrapperCollection;

// Remembers what SetViewActive was told, so a test can see that a view was hidden.
class HidingFacade final : public PVA::GUI::ControlFacade {
public:
    bool IsDisposed() const override { return false; }
    bool HasView() const override { return true; }
    bool IsViewVisible() const override { return visible; }
    void SetViewActive(bool active) override { visible = active; }
    bool visible = true;
};

// Sorts nothing; keeps the parent of each call so tests can count the calls and see where they
// went.
class RecordingSorter final : public PVA::Control::Dynamic::IClipboardControlsSorter {
public:
    void SortClipboardControls(const std::shared_ptr<ControlModel>& parent, const std::shared_ptr<ControlModel>&,
                               const std::shared_ptr<DynamicControlCluster>&) override
    {
        parents.push_back(parent);
    }
    std::vector<std::shared_ptr<ControlModel>> parents;
};

class CountingDisposable final : public engine::IDisposable {
public:
    // Counts every call, so a second disposal would show as 2.
    void Dispose() override { ++disposed; }
    int disposed = 0;
};

// The dynamic-control runtime as the app composes it, over the process-wide store.
class DynamicFixture : public ::testing::Test {
protected:
    void TearDown() override
    {
        // Runs while the fixture's members still exist. The store and both gateway lists outlast
        // the fixture, so anything left here would reach the next test.
        DynamicControlDataProvider::Store().RemoveAll();
        GatewayParamItemWrapperCollection::ClearGatewayParams();
        GatewayParamItemWrapperCollection::ClearGatewayParamsToRemove();
    }

    // A master radio button with a facade, in a group, with its cluster stored.
    std::shared_ptr<DynamicControlCluster> StoreMasterCluster()
    {
        Attach(group, master);
        master->SetCloneable(true);
        master->SetFacade(facade);
        auto cluster = std::make_shared<DynamicControlCluster>(master);
        // The key is the master's uid, which the tests look up as "master".
        store().AddCluster(master->Uid(), cluster);
        return cluster;
    }

    static PVA::Control::Dynamic::DynamicControlDataStore& store() { return DynamicControlDataProvider::Store(); }

    CountingLogger logger;
    RecordingSorter sorter;
    DynamicClusterLifeCycleHandler lifeCycle;
    // This and the systems below are built from members above them, so the order of declaration
    // matters. The callback is how the delete system ends a cluster through lifeCycle.
    DynamicControlDeleteSystem deleteSystem{logger, [this](DynamicControlCluster& c) { lifeCycle.DisposeAndRemoveCluster(c); }, sorter};
    DynamicClusterDataRemoveSystem removeSystem{deleteSystem, logger};
    PVA::Control::Dynamic::DynamicControlRawDataStorage rawData;
    PVA::Control::Dynamic::DynamicControlRawDataReceiver receiver{rawData, {}};
    DynamicControlManager manager{rawData, receiver, removeSystem, lifeCycle};
    std::shared_ptr<RadioButtonGroupModel> group = Make<RadioButtonGroupModel>("group");
    std::shared_ptr<RadiobuttonModel> master = MakeRadio("master", "1");
    std::shared_ptr<HidingFacade> facade = std::make_shared<HidingFacade>();
};

TEST_F(DynamicFixture, DisposingAMasterRemovesItsClusterBeforeTheControlGoes)
{
    const auto cluster = StoreMasterCluster();
    std::vector<bool> masterDisposedAtDelete;
    // Notes the master's state at the moment of the event, since afterwards it is disposed in any
    // case.
    const auto token = UpdateDynamicControlEvent::SubscribeToken([&](const UpdateDynamicControlEvent::SignalData& data) {
        if (data.Mode == UpdateDynamicControlEvent::UpdateMode::Delete && data.Cluster == cluster) {
            masterDisposedAtDelete.push_back(master->IsDisposed());
        }
    });

    master->Dispose();

    // One entry, and false: exactly one Delete event came for the cluster, while the master was
    // still alive.
    EXPECT_EQ(masterDisposedAtDelete, std::vector<bool>{false});
    EXPECT_FALSE(store().HasCluster("master"));
    EXPECT_TRUE(master->IsDisposed());
    EXPECT_FALSE(facade->visible);           // the master's own item was taken out and hidden
    EXPECT_EQ(master->DynamicData(), nullptr);
    EXPECT_EQ(logger.errors, 0);
}

TEST_F(DynamicFixture, OnlyAStoredMasterWithAFacadeTouchesTheStore)
{
    struct Case {
        const char* name;
        bool cloneable;
        bool withFacade;
        bool stored;
    };
    // Each row breaks just one of the three conditions, so a failing row points to the condition
    // that was not respected.
    const Case cases[] = {
        {"not a master", false, true, true},
        {"no facade", true, false, true},
        {"no cluster", true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto radio = MakeRadio("r", "1");
        radio->SetCloneable(c.cloneable);
        if (c.withFacade) {
            radio->SetFacade(std::make_shared<HidingFacade>());
        }
        // An unrelated cluster that must survive in every row.
        const auto other = std::make_shared<DynamicControlCluster>(MakeRadio("x", "2"));
        store().AddCluster("other", other);
        if (c.stored) {
            store().AddCluster("r", std::make_shared<DynamicControlCluster>(radio));
        }
        int deletes = 0;
        const auto token = UpdateDynamicControlEvent::SubscribeToken([&](const UpdateDynamicControlEvent::SignalData& data) {
            deletes += data.Mode == UpdateDynamicControlEvent::UpdateMode::Delete ? 1 : 0;
        });

        radio->Dispose();

        EXPECT_EQ(deletes, 0);
        // The cluster stays if it was put there, even though its master is now disposed.
        EXPECT_EQ(store().HasCluster("r"), c.stored);
        EXPECT_TRUE(store().HasCluster("other"));
        EXPECT_TRUE(radio->IsDisposed());
        // The rows reuse the keys "r" and "other", so the store is emptied between them.
        store().RemoveAll();
    }
}

TEST_F(DynamicFixture, RemovingClusterDataHidesTheMasterAndKeepsTheClusterUndisposed)
{
    const auto cluster = StoreMasterCluster();
    const auto slave = MakeRadio("slave", "2");
    Attach(group, slave);
    slave->SetCloneable(true);
    // Makes the second button a copy within the cluster, so the removal has both a master and a
    // slave to deal with.
    slave->SetRole(ControlRole::Slave);
    cluster->AddControl(slave);
    std::vector<UpdateDynamicControlEvent::UpdateMode> modes;
    const auto token = UpdateDynamicControlEvent::SubscribeToken(
        [&](const UpdateDynamicControlEvent::SignalData& data) { modes.push_back(data.Mode); });

    manager.RemoveDynamicControlData(cluster);

    EXPECT_FALSE(facade->visible);
    EXPECT_EQ(cluster->Controls(), std::vector<std::shared_ptr<ControlModel>>{master});  // the live master stays
    EXPECT_EQ(slave->DynamicData(), nullptr);
    EXPECT_EQ(modes, std::vector<UpdateDynamicControlEvent::UpdateMode>{UpdateDynamicControlEvent::UpdateMode::Delete});
    EXPECT_FALSE(store().HasCluster("master"));
    // Removing the data only drops the cluster from the store; the next test shows the path that
    // also disposes it.
    EXPECT_FALSE(cluster->IsDisposed());
    // Two controls in the cluster, two sort calls, the first with the group as parent.
    EXPECT_EQ(sorter.parents.size(), 2u);
    EXPECT_EQ(sorter.parents.front(), group);
}

TEST_F(DynamicFixture, DeletingTheLastControlOfAClusterWithADisposedMasterEndsTheCluster)
{
    const auto panel = ModelTest::NewControl("panel");
    const auto stale = ModelTest::NewControl("stale");
    Attach(panel, stale);
    stale->SetCloneable(true);
    const auto cluster = std::make_shared<DynamicControlCluster>(stale);
    store().AddCluster("stale", cluster);
    const auto hook = std::make_shared<CountingDisposable>();
    // The key gets its hooks set up before any hook is added to it.
    lifeCycle.InitHooksForCluster("stale");
    lifeCycle.AddClusterHook("stale", hook);
    // A null hook must be tolerated, both here and when the cluster ends.
    lifeCycle.AddClusterHook("stale", nullptr);
    // Has to come before the delete, because a live master can't be taken out of its cluster and
    // the cluster would not become empty.
    stale->Dispose();  // a layout reload replaced the master's model
    std::vector<UpdateDynamicControlEvent::UpdateMode> modes;
    const auto token = UpdateDynamicControlEvent::SubscribeToken(
        [&](const UpdateDynamicControlEvent::SignalData& data) { modes.push_back(data.Mode); });

    deleteSystem.DeleteDynamicControl("stale", stale);

    // Deleting a single control is announced as Update, even when it ends the cluster.
    EXPECT_EQ(modes, std::vector<UpdateDynamicControlEvent::UpdateMode>{UpdateDynamicControlEvent::UpdateMode::Update});
    EXPECT_TRUE(cluster->IsDisposed());
    EXPECT_FALSE(store().HasCluster("stale"));
    EXPECT_EQ(hook->disposed, 1);
    EXPECT_TRUE(sorter.parents.empty());
}

TEST_F(DynamicFixture, DeleteReportsOnlyAControlWithoutCloneableChain)
{
    StoreMasterCluster();
    // An unknown key is passed over without an error in the log.
    deleteSystem.DeleteDynamicControl("unknown", master);
    EXPECT_EQ(logger.errors, 0);

    // Neither marked cloneable nor attached to a parent that is, so the delete is refused with an
    // error and its data stays.
    const auto loose = MakeRadio("loose", "9");
    deleteSystem.DeleteDynamicControl("master", loose);
    EXPECT_EQ(logger.errors, 1);
    EXPECT_NE(loose->DynamicData(), nullptr);
    EXPECT_TRUE(store().HasCluster("master"));
}

TEST_F(DynamicFixture, RemoveWithoutMasterLogsAndKeepsTheStore)
{
    // A cluster may be built without a master, but its data can't then be removed: an error is
    // logged and the entry stays in the store.
    const auto orphan = std::make_shared<DynamicControlCluster>(nullptr);
    store().AddCluster("k", orphan);
    removeSystem.RemoveDynamicControlData(orphan);
    EXPECT_EQ(logger.errors, 1);
    EXPECT_TRUE(store().HasCluster("k"));
}

TEST_F(DynamicFixture, StoreLookups)
{
    StoreMasterCluster();
    EXPECT_FALSE(store().HasCluster(""));
    EXPECT_EQ(store().TryGetCluster("missing"), nullptr);
    EXPECT_THROW(store().GetCluster("missing"), DynamicControlException);
    // Calls again to read the text. A call that did not throw would slip past this block, which is
    // why the check above is needed.
    try {
        store().GetCluster("missing");
    } catch (const DynamicControlException& error) {
        EXPECT_STREQ(error.what(), "No cluster found with key - \"missing\"!");
    }
    EXPECT_NE(store().TryGetCluster("master"), nullptr);
    store().RemoveCluster("master");
    EXPECT_FALSE(store().HasCluster("master"));
}

TEST_F(DynamicFixture, ClusterMembership)
{
    DynamicControlCluster cluster(master);
    const auto copy = MakeRadio("copy", "2");
    cluster.AddControl(copy);
    // A repeated add changes nothing; the count of 2 is the master and one copy.
    cluster.AddControl(copy);
    EXPECT_EQ(cluster.Controls().size(), 2u);
    EXPECT_EQ(cluster.GetControlByDataId("2"), copy);
    EXPECT_EQ(cluster.GetControlByDataId("3"), nullptr);

    cluster.RemoveControl(master);  // a live master never leaves
    EXPECT_EQ(cluster.Controls().size(), 2u);
    // Once disposed, the master may leave like any other member, so the cluster can become empty.
    master->Dispose();
    cluster.RemoveControl(master);
    cluster.RemoveControl(copy);
    EXPECT_TRUE(cluster.IsEmpty());

    cluster.Dispose();
    // A second Dispose must be accepted too.
    cluster.Dispose();
    EXPECT_TRUE(cluster.IsDisposed());
    EXPECT_FALSE(cluster.IsReady());
}

// A group on a widget, with the gateway of its stored selection.
class RadioGatewayTest : public DynamicFixture {
protected:
    std::shared_ptr<GatewayParamItemWrapper> LinkSelection(const std::string& controlUid)
    {
        NetworkCore::GatewayParamItem::Values values;
        values.GatewayUId = "g1";
        values.WidgetUId = "w1";
        values.ControlUId = controlUid;
        values.GatewayServiceInCode = "PVA";
        // Names the same property and attribute that SetUp puts on the group. The tests vary only
        // the control uid to make a gateway match the group or not.
        values.IParamName = "Group.CloneableSelectedId";
        auto gateway = std::make_shared<GatewayParamItemWrapper>(NetworkCore::GatewayParamItem(values));
        GatewayParamItemWrapperCollection::AddGatewayParam("w1", gateway);
        return gateway;
    }

    void SetUp() override
    {
        // The widget has the uid w1, the key under which the gateways are filed.
        group->SetParentWidget(widget);
        selectedId = AddAttribute<CloneableSelectedIdAttribute>(group, PropertyType::Group, std::string());
        selectedId->SetIsEditable(true);
        Attach(group, master);
        master->SetRole(ControlRole::Master);
        Attach(group, second);
    }

    std::shared_ptr<WidgetModel> widget = WidgetTest::NewWidget("w1");
    std::shared_ptr<IAttribute> selectedId;
    std::shared_ptr<RadiobuttonModel> second = MakeRadio("second", "2");
};

TEST_F(RadioGatewayTest, SelectingARadioGivesTheLinkedGatewayItsValue)
{
    const auto gateway = LinkSelection("group");
    group->SelectRadiobutton(second);
    // The attribute stores the dynamic id, 2, while the gateway gets the hash, hash2.
    EXPECT_EQ(selectedId->GetValue<std::string>(), "2");
    EXPECT_EQ(gateway->Value(), "hash2");
}

TEST_F(RadioGatewayTest, SelectionWithoutAGatewayOrDataStopsQuietly)
{
    // Filed for the same widget but for another control, so the selection must leave its value
    // alone.
    const auto other = LinkSelection("someone-else");
    group->SelectRadiobutton(second);
    EXPECT_EQ(selectedId->GetValue<std::string>(), "2");
    EXPECT_EQ(other->Value(), "");

    const auto gateway = LinkSelection("group");
    // Now a gateway matches, but the button has no data to send. The stored 2 was already there
    // from the first selection.
    second->SetDynamicData(nullptr);
    group->SelectRadiobutton(second);
    EXPECT_EQ(selectedId->GetValue<std::string>(), "2");
    EXPECT_EQ(gateway->Value(), "");
}

} // namespace
