/*
 * Checks how controls are cloned, copied and given roles, with GoogleTest cases that build small
 * control trees and then inspect both sides of each operation. The clone and copy tests dispose or
 * change one tree and assert that the other is unaffected. The role tests drive the cloneable flag
 * and the role setters, then read back position, role, cluster membership and notifications.
 * Subscriptions stay in locals or in a container while a test counts what it hears.
 */
#include "model/widgets/WidgetTestKit.h"

#include "model/events/ControlEvents.h"
#include "model/controls/ControlFilter.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

using namespace ModelTest;
using namespace WidgetTest;
using PVA::Control::Dynamic::ControlRole;
using PVA::Core::Signals::CloneableAttributeChangedEvent;

namespace {

// A property whose copy cannot be made.
class UncopyableProperty final : public Property {
public:
    UncopyableProperty() : Property(PropertyType::Border) {}
    // Throwing here makes a Clone that reaches this property fail partway, which lets a test
    // interrupt the copy of a deep tree.
    std::shared_ptr<IProperty> Clone() const override { throw std::runtime_error("no copy"); }
};

// Records cloneable change events in order of arrival. The callback captures this, so an instance
// must not be copied or moved while it is subscribed.
struct CloneableEvents {
    std::vector<CloneableAttributeChangedEvent::Data> heard;
    // The list is declared before the token, so it exists before the callback can write to it and
    // is destroyed after the token.
    engine::Subscription token = CloneableAttributeChangedEvent::SubscribeToken(
        [this](const CloneableAttributeChangedEvent::Data& data) { heard.push_back(data); });
};

// Subscribes a counter to a disposal command and stores the subscription in keep, so that it lasts
// beyond this call. The callback writes through the reference, so counter must still be alive
// whenever the command fires.
int Count(const std::shared_ptr<EntityDisposedCommand>& command, int& counter, std::vector<engine::Subscription>& keep)
{
    keep.push_back(command->Subscribe([&counter](const std::shared_ptr<IEntityModel>&) { ++counter; }));
    return counter;
}

} // namespace

TEST(ControlCloneTest, DisposingACloneLeavesTheSourcesDisposalSubscribers)
{
    auto source = NewControl("source");
    Attach(source, NewControl("child"));
    std::vector<engine::Subscription> keep;
    int sourceHeard = 0;
    int childHeard = 0;
    int cloneHeard = 0;
    Count(source->OnDisposed(), sourceHeard, keep);
    // The child is watched as well, because a clone that shared children with its source would
    // dispose them along with itself.
    Count(source->Children()[0]->OnDisposed(), childHeard, keep);

    const auto clone = source->Clone();
    // Separate command objects are what keep the two sets of subscribers apart.
    EXPECT_NE(clone->OnDisposed(), source->OnDisposed());
    Count(clone->OnDisposed(), cloneHeard, keep);
    clone->Dispose();
    EXPECT_EQ(cloneHeard, 1);
    EXPECT_EQ(sourceHeard, 0);
    EXPECT_EQ(childHeard, 0);
    EXPECT_FALSE(source->IsDisposed());

    // Disposing the source afterwards shows that its subscribers were still connected and that
    // disposal reaches the child.
    source->Dispose();
    EXPECT_EQ(sourceHeard, 1);
    EXPECT_EQ(childHeard, 1);
}

// The throwing property sits on the grandchild, so cloning has to descend two levels before it
// fails. Everything checked afterwards belongs to the source: child list, parent links, filter and
// change notifications.
TEST(ControlCloneTest, AFailedCloneLeavesTheSourceWhole)
{
    auto source = NewControl("source");
    auto child = NewControl("child");
    Attach(source, child);
    const auto text = AddAttribute(source, PropertyType::Text, AttributeType::Text, "a");
    auto grandchild = NewControl("grandchild");
    Attach(child, grandchild);
    auto uncopyable = std::make_shared<UncopyableProperty>();
    // The parent is set by hand before the property is added to the grandchild.
    uncopyable->SetParent(grandchild);
    grandchild->AddProperty(uncopyable);
    // The filter is remembered before the attempt, so the same object can be recognised
    // afterwards, along with its link back to the source.
    const auto filter = source->Filter();

    EXPECT_THROW(source->Clone(), std::runtime_error);

    ASSERT_EQ(source->GetChildrenCount(), 1);
    EXPECT_EQ(source->Children()[0], child);
    EXPECT_EQ(child->ParentControl(), source);
    EXPECT_EQ(grandchild->ParentControl(), child);
    EXPECT_EQ(source->Filter(), filter);
    EXPECT_EQ(filter->ControlModel(), source);
    int heard = 0;
    // Subscribing after the failure tests the inner wiring from the text attribute up to the
    // control: one SetValue must give exactly one notification.
    auto changes = source->OnPropertyChanged()->Subscribe([&](const PropertyChangedEventData&) { ++heard; });
    text->SetValue(Holder("b"), true);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(source->FindChildByUID("grandchild"), grandchild);
}

// CopyFromControl overwrites an existing control in place. The target keeps its uid and name, its
// old property and child are disposed, and it receives its own copies of the values, properties
// and children of base.
TEST(ControlCopyTest, CopiesValuesAndOwnsItsChildren)
{
    auto parent = NewControl("parent");
    auto base = NewControl("base");
    Attach(parent, base);
    base->Position().SetValue({2, 3});
    base->OuterSize().SetValue({4, 5});
    base->SetVisibility(false);
    base->IsCompound = true;
    base->SetCanBeParent(true);
    const auto baseText = AddAttribute(base, PropertyType::Text, AttributeType::Text, "base");
    Attach(base, NewControl("c1"));
    Attach(base, NewControl("c2"));

    auto target = NewControl("target");
    target->Name = "kept";
    const auto oldText = AddAttribute(target, PropertyType::Text, AttributeType::Text, "old");
    // Held before the copy, because afterwards the target no longer gives access to its former
    // property.
    const auto oldProperty = target->Properties()[0];
    auto oldChild = NewControl("old-child");
    Attach(target, oldChild);

    target->CopyFromControl(*base);

    EXPECT_EQ(target->Uid(), "target");
    EXPECT_EQ(target->Name, "kept");
    EXPECT_TRUE(oldProperty->IsDisposed());
    EXPECT_TRUE(oldChild->IsDisposed());
    EXPECT_EQ(target->Position().Value(), engine::Vector2(2, 3));
    // Compares addresses: the values are equal, but each control has its own position object.
    EXPECT_NE(&target->Position(), &base->Position());
    EXPECT_EQ(target->OuterSize().Value(), GSize(4, 5));
    EXPECT_FALSE(target->IsVisible().Value());
    EXPECT_TRUE(target->IsCompound);
    EXPECT_TRUE(target->CanBeParent());
    // The target takes over the parent link of base, yet the parent does not list it: the count
    // stays at 1, which is base alone.
    EXPECT_EQ(target->ParentControl(), parent);
    EXPECT_EQ(parent->GetChildrenCount(), 1);

    // An assertion that ends the test, since the loop below indexes both child lists up to 1.
    ASSERT_EQ(target->GetChildrenCount(), 2);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_NE(target->Children()[i], base->Children()[i]);
        EXPECT_EQ(target->Children()[i]->Uid(), base->Children()[i]->Uid());
        EXPECT_EQ(target->Children()[i]->ParentControl(), target);
        EXPECT_EQ(base->Children()[i]->ParentControl(), base);
    }

    // Copied properties are not subscribed.
    int heard = 0;
    auto changes = target->OnPropertyChanged()->Subscribe([&](const PropertyChangedEventData&) { ++heard; });
    const auto copiedText = target->GetProperty(PropertyType::Text)->GetAttribute(AttributeType::Text);
    ASSERT_NE(copiedText, baseText);
    copiedText->SetValue(Holder("x"), true);
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(baseText->GetValue<std::string>(), "base");

    // Neither side can dispose the other's subtree.
    target->Dispose();
    // The target was disposed together with its copied children, so children shared with base
    // would be disposed here too.
    EXPECT_FALSE(base->Children()[0]->IsDisposed());
    EXPECT_EQ(base->GetChildrenCount(), 2);
}

// Only a change from not cloneable to cloneable moves the control: (3, 4) becomes (1, 1) on the
// first call, while a repeated true leaves (3, 4) alone. The repeated call is still announced,
// with PreviousValue true.
TEST(ControlRoleTest, CloneableMovesToTheOriginOnceAndAnnouncesEveryCall)
{
    auto parent = NewControl("parent");
    auto control = NewControl("c");
    Attach(parent, control);
    control->MoveForce({3, 4});
    CloneableEvents events;

    control->SetCloneable(true);
    EXPECT_EQ(control->Position().Value(), engine::Vector2(1, 1));
    EXPECT_EQ(control->ControlRole(), ControlRole::Master);
    EXPECT_TRUE(control->CanClone());
    ASSERT_EQ(events.heard.size(), 1u);
    EXPECT_EQ(events.heard[0].Control, control);
    EXPECT_TRUE(events.heard[0].IsCloneable);
    EXPECT_FALSE(events.heard[0].PreviousValue);

    control->MoveForce({3, 4});
    control->SetCloneable(true);
    ASSERT_EQ(events.heard.size(), 2u);
    EXPECT_TRUE(events.heard[1].PreviousValue);
    EXPECT_EQ(control->Position().Value(), engine::Vector2(3, 4));

    // Switching off resets the role to None but does not move the control back or elsewhere.
    control->SetCloneable(false);
    EXPECT_EQ(control->ControlRole(), ControlRole::None);
    EXPECT_EQ(control->Position().Value(), engine::Vector2(3, 4));
    EXPECT_EQ(events.heard.size(), 3u);

    auto slave = NewControl("s");
    slave->SetRole(ControlRole::Slave);
    // A slave refuses to become cloneable, and the refusal raises no event, so the count stays at
    // 3.
    slave->SetCloneable(true);
    EXPECT_FALSE(slave->IsCloneable());
    EXPECT_EQ(events.heard.size(), 3u);
}

// The dummy notification fires on taking the Slave role and again on SetDummyMode, but not on
// taking the Master role.
TEST(ControlRoleTest, SlaveRoleAndDummyModeTellTheirListeners)
{
    auto control = NewControl("c");
    int heard = 0;
    auto token = control->OnDummyModEnabled()->Subscribe([&] { ++heard; });
    control->SetRole(ControlRole::Master);
    EXPECT_EQ(heard, 0);
    control->SetRole(ControlRole::Slave);
    EXPECT_EQ(heard, 1);
    control->SetDummyMode();
    EXPECT_EQ(heard, 2);
    EXPECT_EQ(control->EntityLifetimeState(), EntityLifetimeState::Temporary);
    auto master = NewControl("m");
    control->SetMasterControl(master);
    EXPECT_EQ(control->MasterControl(), master);
}

// The flag counts only when the General property holds a real boolean, so the text "true" on the
// first child is ignored.
TEST(ControlRoleTest, CloneableFromTheGeneralAttribute)
{
    auto panel = NewControl("panel");
    auto first = NewControl("first");
    auto second = NewControl("second");
    Attach(panel, first);
    Attach(panel, second);
    EXPECT_FALSE(panel->HasCloneableChildren());
    AddAttribute(first, PropertyType::General, AttributeType::Cloneable, "true");
    EXPECT_FALSE(panel->HasCloneableChildren()); // a text is not the boolean true
    const auto flag = AddAttribute(second, PropertyType::General, AttributeType::Cloneable, true);
    EXPECT_TRUE(panel->HasCloneableChildren());

    second->InitializeCloneableFromAttribute();
    EXPECT_TRUE(second->IsCloneable());
    flag->SetIsEditable(false); // not found through the editable lookup any more
    // Initialising again with no attribute found clears the flag instead of keeping the earlier
    // true.
    second->InitializeCloneableFromAttribute();
    EXPECT_FALSE(second->IsCloneable());
}

// The chain is root, hidden, master, inner, with only master cloneable. The walk down passes
// through the invisible control, and the upward lookups differ in whether they include the control
// they start from.
TEST(ControlRoleTest, ClusterQueries)
{
    auto root = NewControl("root");
    auto hidden = NewControl("hidden");
    auto master = NewControl("master");
    auto inner = NewControl("inner");
    Attach(root, hidden);
    Attach(hidden, master);
    Attach(master, inner);
    hidden->SetVisibility(false);
    master->SetCloneable(true);

    std::vector<std::string> reached;
    root->IterateCloneableSelfOrChildren([&](const auto& control) { reached.push_back(control->Uid()); });
    EXPECT_EQ(reached, std::vector<std::string>{"master"});

    EXPECT_EQ(inner->GetSelfOrParentCloneable(), master);
    EXPECT_EQ(master->GetSelfOrParentCloneable(), master);
    // The search starts above master, and neither hidden nor root is cloneable.
    EXPECT_EQ(master->GetParentCloneable(), nullptr);
    EXPECT_EQ(inner->GetParentCloneable(), master);

    // The parent's visible children decide.
    EXPECT_TRUE(master->CanCloneableHighlight());
    // With the sibling, hidden has two visible children instead of one, which ends the highlight
    // for master.
    Attach(hidden, NewControl("sibling"));
    EXPECT_FALSE(master->CanCloneableHighlight());
    EXPECT_FALSE(inner->CanCloneableHighlight());
}
