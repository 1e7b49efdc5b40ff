/*
 * Checks the static helpers that search and walk a control tree, mostly on one five-control
 * fixture. The tests set roles, master links, dynamic data or attributes on chosen nodes, then
 * call a helper on a node above, below or at them. Expected lists are compared in order, so the
 * traversal order is part of what is tested. Several tests change the tree between assertions,
 * which makes later expectations depend on the earlier steps.
 */
#include "model/widgets/WidgetTestKit.h"

#include "model/controls/ControlFilter.h"
#include "model/controls/DynamicControlData.h"
#include "model/controls/extensions/ControlModelExtensions.h"
#include "model/controls/extensions/ControlModelReplacer.h"

#include <gtest/gtest.h>

#include <vector>

using namespace ModelTest;
using namespace WidgetTest;
using PVA::Control::Dynamic::ControlRole;
using Ext = PVA::Core::Models::ControlModelExtensions;

namespace {

// Reduces a sequence of controls to their uids, so that a failed comparison prints readable names
// in order. Elements must not be null, as each is dereferenced.
template <class Sequence>
std::vector<std::string> Uids(Sequence&& sequence)
{
    std::vector<std::string> uids;
    for (const auto& each : sequence) {
        uids.push_back(each->Uid());
    }
    return uids;
}

// root -> a -> (a1 -> a11), b
struct Tree {
    std::shared_ptr<DefaultControlModel> root = NewControl("root");
    std::shared_ptr<DefaultControlModel> a = NewControl("a");
    std::shared_ptr<DefaultControlModel> a1 = NewControl("a1");
    std::shared_ptr<DefaultControlModel> a11 = NewControl("a11");
    std::shared_ptr<DefaultControlModel> b = NewControl("b");
    // The member initialisers have already created the controls when this body runs. The attach
    // order matters: a comes before b under root, and the walk tests rely on it.
    Tree()
    {
        Attach(root, a);
        Attach(a, a1);
        Attach(a1, a11);
        Attach(root, b);
    }
};

} // namespace

// A slave leads to its master, and from there upwards to the cloneable panel whose uid is the
// cluster key. Here the slave points to a1, a1 lies in a, and so the key is "a".
TEST(ControlExtensionsTest, ClusterKeyFollowsTheMasterIntoACloneablePanel)
{
    Tree tree;
    tree.a->SetCloneable(true);
    auto slave = NewControl("slave");
    slave->SetRole(ControlRole::Slave);
    slave->SetMasterControl(tree.a1); // a1 is not cloneable; its panel a is
    EXPECT_EQ(Ext::GetDynamicClusterKey(slave), "a");
    EXPECT_EQ(Ext::GetDynamicClusterMasterControl(slave), tree.a);
    // Null and a control outside a cluster both give an empty optional, not an empty string.
    EXPECT_EQ(Ext::GetDynamicClusterKey(nullptr), std::nullopt);
    EXPECT_EQ(Ext::GetDynamicClusterKey(tree.b), std::nullopt);
    EXPECT_EQ(Ext::GetMasterControl(tree.a), tree.a);
    // Returns the direct master a1, unlike the cluster lookup above, which goes on to the panel a.
    EXPECT_EQ(Ext::GetMasterControl(slave), tree.a1);
    EXPECT_TRUE(Ext::IsDynamicSelfOrChildOfDynamic(tree.a11));
    EXPECT_FALSE(Ext::IsDynamicSelfOrChildOfDynamic(tree.b));
    // True for root because the cloneable a lies below it. The control a is cloneable itself but
    // has no cloneable control below, so it does not count.
    EXPECT_TRUE(Ext::IsDynamicParent(tree.root));
    EXPECT_FALSE(Ext::IsDynamicParent(tree.a));

    Attach(tree.root, slave);
    EXPECT_EQ(Uids(Ext::GetSlaves(tree.root)), std::vector<std::string>{"slave"});

    std::shared_ptr<ControlModel> replaced = slave;
    // The argument is passed by reference and replaced in place.
    ControlModelReplacer::ReplaceSlaveToParentOfMaster(replaced);
    EXPECT_EQ(replaced, tree.a1); // a1 has role None, so it stands for the slave
    replaced = tree.a;
    ControlModelReplacer::ReplaceSlaveToParentOfMaster(replaced);
    // The control a has the Master role, so its parent takes its place.
    EXPECT_EQ(replaced, tree.root);
    replaced = nullptr;
    ControlModelReplacer::ReplaceSlaveToParentOfMaster(replaced);
    EXPECT_EQ(replaced, nullptr);
}

// The uid abc-1 occurs at depths one, two and three. With false the lookup returns only the one at
// depth three, and with true only those at depths one and two.
TEST(ControlExtensionsTest, SlavesByMasterUidMatchOwnUidsOnlyBelowTheGrandchildren)
{
    // Each level holds a control with uid abc-1 and no master.
    auto root = NewControl("root");
    auto child = NewControl("abc-1");
    auto grandchild = NewControl("abc-1");
    auto greatGrandchild = NewControl("abc-1");
    auto holder1 = NewControl("h1");
    auto holder2 = NewControl("h2");
    Attach(root, child);
    Attach(root, holder1);
    Attach(holder1, grandchild);
    Attach(holder1, holder2);
    Attach(holder2, greatGrandchild);

    EXPECT_EQ(Ext::GetSlaveChildrenByMasterUid(root, "abc", false),
              std::vector<std::shared_ptr<ControlModel>>{greatGrandchild});
    EXPECT_EQ(Ext::GetSlaveChildrenByMasterUid(root, "abc", true),
              (std::vector<std::shared_ptr<ControlModel>>{child, grandchild}));

    auto master = NewControl("abc-master");
    auto slave = NewControl("s");
    // The master is not attached to the tree, so the searches below can find the slave only
    // through its master link. The text "master" is just a part of the uid abc-master, so a
    // partial match is enough.
    slave->SetMasterControl(master);
    Attach(holder2, slave);
    EXPECT_EQ(Ext::SearchInSelfOrChildrenByMasterUid(slave, "master"), slave);
    EXPECT_EQ(Ext::SearchInChildrenByMasterUid(holder2, "master", false), slave);
    EXPECT_EQ(Ext::SearchInSelfOrChildrenByMasterUid(root, "zzz"), nullptr);
}

// The full walks go depth first, parent before children, and leave out the starting control: a,
// a1, a11, b.
TEST(ControlExtensionsTest, WalksInTheirOrders)
{
    Tree tree;
    EXPECT_EQ(Uids(Ext::GetAllAllControlsRecursive(tree.root)), (std::vector<std::string>{"a", "a1", "a11", "b"}));
    std::vector<std::string> visited;
    Ext::IterateAllControlsRecursive(tree.root, [&](const auto& control) { visited.push_back(control->Uid()); });
    EXPECT_EQ(visited, (std::vector<std::string>{"a", "a1", "a11", "b"}));

    tree.a1->SetCloneable(true);
    std::vector<std::shared_ptr<ControlModel>> all;
    // This variant leaves out the cloneable a1 and also a11 beneath it, whereas the walk above
    // listed both. Results go into the list passed in.
    Ext::GetAllControlsRecursive(tree.root, all);
    EXPECT_EQ(Uids(all), (std::vector<std::string>{"a", "b"}));

    // An action that removes the remaining siblings ends the walk instead of reading past the list.
    visited.clear();
    Ext::IterateAllControlsRecursive(tree.root, [&](const auto& control) {
        visited.push_back(control->Uid());
        if (control == tree.a) {
            // Removes b while a is being visited, so the child list of root shrinks from two
            // entries to one. The subtree of a is still walked afterwards.
            tree.root->RemoveChild(tree.b);
        }
    });
    EXPECT_EQ(visited, (std::vector<std::string>{"a", "a1", "a11"}));

    AddAttribute(tree.root, PropertyType::Text, AttributeType::Text, "r");
    AddAttribute(tree.a11, PropertyType::Text, AttributeType::Tag, "t");
    std::vector<AttributeType> types;
    // Unlike the control walks, this one includes the starting control, so the Text attribute of
    // root comes first.
    for (const auto& attribute : Ext::GetAllAttributesRecursive(tree.root)) {
        types.push_back(attribute->GetAttributeType());
    }
    EXPECT_EQ(types, (std::vector<AttributeType>{AttributeType::Text, AttributeType::Tag}));
    EXPECT_TRUE(Ext::ContainsControlWithUid(tree.root, "a11"));
    // The trailing space must prevent a match with a1, since uids are compared exactly.
    EXPECT_FALSE(Ext::ContainsControlWithUid(tree.root, "a1 "));
    EXPECT_TRUE(Ext::HasChildren(tree.a));
    EXPECT_FALSE(Ext::HasChildren(tree.a11));
}

// Applying from root reaches a1 two levels down. The dynamic value changes the attribute and
// notifies listeners, but does not mark the edited root as dirty.
TEST(ControlExtensionsTest, DynamicDataIsAppliedWithoutDirtyAndCleared)
{
    Tree tree;
    const auto text = AddAttribute(tree.a1, PropertyType::Text, AttributeType::Text, "old");
    auto data = std::make_shared<DynamicControlData>("1", "v", "", false);
    data->AddOrUpdateDynamicAttribute({PropertyType::Text, AttributeType::Text, Holder("new"), "a1", "new"});
    // The control a1 was given neither a Border colour nor a Text tag, so these two entries have
    // no target. Only the first entry takes effect, which is why one notification is expected.
    data->AddOrUpdateDynamicAttribute({PropertyType::Border, AttributeType::Color, Holder("x"), "a1", "x"});
    data->AddOrUpdateDynamicAttribute({PropertyType::Text, AttributeType::Tag, Holder(DynamicValue()), "a1", ""});
    tree.a1->SetDynamicData(data);
    tree.a11->SetDynamicData(std::make_shared<DynamicControlData>("2", "v", "hash-2", false));
    tree.root->BeginEdit();
    int heard = 0;
    auto changes = tree.a1->OnPropertyChanged()->Subscribe([&](const PropertyChangedEventData&) { ++heard; });

    Ext::TryApplyDynamicAttributeData(tree.root);
    EXPECT_EQ(text->GetValue<std::string>(), "new");
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(tree.root->IsDirty());

    EXPECT_TRUE(Ext::IsDynamicDataInitialized(tree.a1));
    // The data on a1 has an empty hash, so the search continues to a11 and returns the hash found
    // there.
    EXPECT_EQ(Ext::FindDynamicHashInSelfAndChildren(tree.root), "hash-2");
    Ext::ClearDynamicData(tree.root);
    EXPECT_FALSE(Ext::IsDynamicDataInitialized(tree.a11));
    EXPECT_EQ(Ext::FindDynamicHashInSelfAndChildren(tree.root), "");
}

// A filter control needs both the filter mode and a place inside a dynamic cluster: a1 qualifies
// only once a is cloneable.
TEST(ControlExtensionsTest, FilterAndCompoundLookups)
{
    Tree tree;
    tree.a1->Filter()->Mode = PVA::Network::ControlFilterMode::FilterControl;
    EXPECT_FALSE(Ext::IsFilterControl(tree.a1)); // not inside a dynamic cluster
    tree.a->SetCloneable(true);
    EXPECT_TRUE(Ext::IsFilterControl(tree.a1));
    EXPECT_FALSE(Ext::IsFilterControl(nullptr));
    EXPECT_EQ(Ext::TryGetFilterControl(tree.root), tree.a1);

    EXPECT_EQ(Ext::GetCompoundBaseControl(tree.a11), nullptr);
    tree.a->IsCompound = true;
    EXPECT_EQ(Ext::GetCompoundBaseControl(tree.a11), tree.a);
    const auto isRoot = [&](const std::shared_ptr<ControlModel>& control) { return control == tree.root; };
    EXPECT_EQ(Ext::GetThisOrAnyBaseControl(tree.a11, isRoot), tree.root);
    const auto never = [](const std::shared_ptr<ControlModel>&) { return false; };
    // When no control matches, the lookup falls back to the starting control, while the compound
    // lookup above returns null.
    EXPECT_EQ(Ext::GetThisOrAnyBaseControl(tree.a11, never), tree.a11);
    EXPECT_FALSE(Ext::IsParentCompoundAllowSelectingChild(tree.a));
    tree.root->IsCompoundAllowSelectingChild = true;
    EXPECT_TRUE(Ext::IsParentCompoundAllowSelectingChild(tree.a));
    // The flag is read from the parent, so root does not benefit from its own flag.
    EXPECT_FALSE(Ext::IsParentCompoundAllowSelectingChild(tree.root));
}

TEST(ControlExtensionsTest, IndexLockAndSizes)
{
    // Capturing starts before the lookups, so the message about the missing parent is recorded.
    engine::LogCapture log;
    auto panel = NewTyped("panel", ControlType::Panel);
    auto label = NewTyped("label", ControlType::Label);
    auto button1 = NewTyped("button1", ControlType::Button);
    auto button2 = NewTyped("button2", ControlType::Button);
    Attach(panel, label);
    Attach(panel, button1);
    Attach(panel, button2);
    // As third child of the panel, button2 still has index 1, because the label is not counted
    // with the buttons.
    EXPECT_EQ(Ext::GetIndexOfControl(button2), 1);
    EXPECT_EQ(Ext::GetIndexOfControl(label), 0);
    EXPECT_EQ(Ext::GetIndexOfControl(panel), -1);
    EXPECT_TRUE(Logged(log, "Control parent is null"));

    EXPECT_FALSE(Ext::IsLocked(button1));
    AddAttribute(panel, PropertyType::General, AttributeType::Locked, true);
    // The lock is set on the panel and inherited by the button inside it.
    EXPECT_TRUE(Ext::IsLocked(button1));
    EXPECT_FALSE(Ext::IsUnlocked(panel));

    EXPECT_EQ(Ext::GetBackgroundColor(label), std::nullopt);
    AddAttribute(label, PropertyType::Background, AttributeType::Color, engine::Color{0.5f, 0, 0, 1});
    EXPECT_EQ(Ext::GetBackgroundColor(label), (engine::Color{0.5f, 0, 0, 1}));

    // A line may shrink to nothing, while a label keeps at least one unit each way.
    EXPECT_EQ(Ext::GetMinOutherSize(NewTyped("line", ControlType::Line)), GSize(0, 0));
    EXPECT_EQ(Ext::GetMinOutherSize(label), GSize(1, 1));
}
