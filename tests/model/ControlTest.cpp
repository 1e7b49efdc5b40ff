/*
 * Exercises the control model as a tree: which children are accepted, how walks are ordered, how
 * edit sessions mark controls dirty, how disposal runs, how properties are looked up, and what a
 * clone shares with its source. Many cases start from a four-level chain or from a control
 * carrying one text attribute, and turn walks into lists of uids so that their order can be
 * compared. Event cases subscribe first, then change the model, then compare what was recorded.
 * The subscription objects stay in locals for the whole test, so the handlers may capture other
 * locals by reference.
 */
#include "ModelTestKit.h"
#include "kinds/KindsTestKit.h"

#include "model/events/ControlEvents.h"
#include "foundation/utils/RuntimeHelper.h"
#include "model/controls/ControlFilter.h"
#include "model/controls/ControlModelOrientationProperties.h"
#include "model/controls/ControlVisibilityChangedEvent.h"
#include "model/controls/DynamicControlData.h"

#include <gtest/gtest.h>

#include <vector>

using namespace ModelTest;

namespace {

// main -> panel -> button -> label
struct Tree {
    // The members are built before the constructor body runs, so all four controls exist when the
    // links are made. Besides owning the chain, they let a test reach a middle control directly
    // instead of searching for it.
    std::shared_ptr<DefaultControlModel> main = NewControl("main");
    std::shared_ptr<DefaultControlModel> panel = NewControl("panel");
    std::shared_ptr<DefaultControlModel> button = NewControl("button");
    std::shared_ptr<DefaultControlModel> label = NewControl("label");
    Tree()
    {
        Attach(main, panel);
        Attach(panel, button);
        Attach(button, label);
    }
};

// Walks the sequence to its end, so a lazy walk runs in full here. Two controls with the same uid
// give two equal entries, which the order checks below rely on.
std::vector<std::string> Uids(ControlSequence sequence)
{
    std::vector<std::string> uids;
    for (const auto& control : sequence) {
        uids.push_back(control->Uid());
    }
    return uids;
}

} // namespace

TEST(ControlTreeTest, DuplicateUidIsNotAddedTwice)
{
    auto parent = NewControl("p");
    Attach(parent, NewControl("a"));
    // This is a new object with a uid that is already present. The uid decides, not the pointer,
    // so the count stays at 1. The null child is dropped without an error as well.
    parent->AddChild(NewControl("a"));
    parent->AddChild(nullptr);
    EXPECT_EQ(parent->GetChildrenCount(), 1);
}

TEST(ControlTreeTest, NestingLevelFollowsTheParent)
{
    Tree tree;
    auto top = NewControl("top");
    // The chain below main was linked before top gets it, so the new level has to travel down the
    // finished chain: top 2, main 3, panel 4, button 5, label 6.
    top->NestingLevel().SetValue(2);
    Attach(top, tree.main);
    EXPECT_EQ(tree.main->NestingLevel().Value(), 3);
    EXPECT_EQ(tree.panel->NestingLevel().Value(), 4);
    EXPECT_EQ(tree.label->NestingLevel().Value(), 6);
}

TEST(ControlTreeTest, VisibleChildrenSkipHiddenOnesAndALeafHasNone)
{
    Tree tree;
    // Asked while label is still childless, so that the last check of this test can show that the
    // empty answer is not kept and reused.
    EXPECT_TRUE(Uids(tree.label->GetVisibleChildren()).empty());
    auto second = NewControl("second");
    Attach(tree.main, second);
    EXPECT_EQ(Uids(tree.main->GetVisibleChildren()), (std::vector<std::string>{"panel", "second"}));
    // Hiding a control takes it out of the visible sequence and out of the visible count. The two
    // are asked separately and have to agree.
    second->SetVisibility(false);
    EXPECT_EQ(Uids(tree.main->GetVisibleChildren()), (std::vector<std::string>{"panel"}));
    EXPECT_EQ(tree.main->GetVisibleChildrenCount(), 1);
    // A leaf that gains a child walks it at the next ask.
    Attach(tree.label, NewControl("grandchild"));
    EXPECT_EQ(Uids(tree.label->GetVisibleChildren()), (std::vector<std::string>{"grandchild"}));
}

TEST(ControlTreeTest, FindsItselfBeforeChildrenAndWalksInOrder)
{
    Tree tree;
    // A second control with the root's uid, placed deeper in the tree. A search for "main" has to
    // return the root itself, which shows that a control is compared before its descendants.
    auto twin = NewControl("main");
    tree.panel->AddChild(twin);
    EXPECT_EQ(tree.main->FindChildByUID("main"), tree.main);
    EXPECT_EQ(tree.main->FindChildByUID("label"), tree.label);
    EXPECT_EQ(tree.main->FindChildByUID("nothing"), nullptr);

    auto second = NewControl("second");
    Attach(tree.main, second);
    // The two walks differ in order, not just in the extra first entry. Without self, the siblings
    // panel and second come before anything deeper. With self, a branch is followed down to label
    // before the walk returns to the twin and then to second.
    EXPECT_EQ(Uids(tree.main->GetChildrenRecursive()), (std::vector<std::string>{"panel", "second", "button", "main", "label"}));
    EXPECT_EQ(Uids(tree.main->GetChildrenAndSelfRecursive()),
              (std::vector<std::string>{"main", "panel", "button", "label", "main", "second"}));
    // The way up begins with the control itself and ends at the root.
    EXPECT_EQ(Uids(tree.label->ParentTree()), (std::vector<std::string>{"label", "button", "panel", "main"}));

    // A caller that stops early leaves the rest of the walk undone.
    auto sequence = tree.main->GetChildrenAndSelfRecursive();
    // Takes just the first element and then lets the sequence go out of scope half used, which has
    // to be possible without finishing the walk.
    auto it = sequence.begin();
    EXPECT_EQ((*it)->Uid(), "main");
}

TEST(ControlTreeTest, ParentRelatives)
{
    Tree tree;
    // Panel does not count main, the root, as a relative although main is its direct parent, while
    // button does count panel. A control also counts as its own relative.
    EXPECT_FALSE(tree.panel->IsParentRelative(tree.main));
    EXPECT_TRUE(tree.button->IsParentRelative(tree.panel));
    EXPECT_TRUE(tree.button->IsParentRelative(tree.button));
    // The match is by uid: a fresh control that was never attached is found because a label with
    // the same uid sits three levels down. Null matches nothing.
    EXPECT_TRUE(tree.main->EqualOrHasChild(NewControl("label")));
    EXPECT_FALSE(tree.panel->EqualOrHasChild(nullptr));
    // The preset mark reaches downwards through button to label, but not upwards to main.
    tree.panel->SetAsPreset(true);
    EXPECT_TRUE(tree.label->IsPartOfPreset(nullptr));
    EXPECT_FALSE(tree.main->IsPartOfPreset(nullptr));
}

TEST(ControlTrackingTest, DirtyMarksCountOnlyWhileTracking)
{
    Tree tree;
    // No edit session has begun yet, so the mark is dropped.
    tree.main->SetDirty(true);
    EXPECT_FALSE(tree.main->IsDirty());

    tree.main->BeginEdit();
    // Beginning the edit on main also put its descendants into tracking. The mark set on label
    // therefore takes, and climbs through button up to main.
    tree.label->SetDirty(true);
    EXPECT_TRUE(tree.button->IsDirty());
    EXPECT_TRUE(tree.main->IsDirty());

    // Ending keeps the control's own mark; the children still track and are reset.
    tree.main->SetDirty(true);
    tree.main->EndEdit();
    EXPECT_TRUE(tree.main->IsDirty());
    EXPECT_FALSE(tree.label->IsDirty());
    EXPECT_TRUE(tree.label->InEditMode());
    // A new session starts clean: beginning it clears the mark that survived the end of the
    // previous one.
    tree.main->BeginEdit();
    EXPECT_FALSE(tree.main->IsDirty());
}

TEST(ControlTrackingTest, RemovingADefaultChildMarksDirty)
{
    Tree tree;
    tree.panel->BeginEdit();
    auto fresh = NewControl("fresh");
    // A child still in the New state was added during this session, so adding and removing it
    // leaves nothing to save and panel stays clean. Button keeps the lifetime state it was made
    // with, and its removal counts as a change.
    fresh->SetEntityLifetimeState(EntityLifetimeState::New);
    Attach(tree.panel, fresh);
    tree.panel->RemoveChild(fresh);
    EXPECT_FALSE(tree.panel->IsDirty());
    tree.panel->RemoveChild(tree.button);
    EXPECT_TRUE(tree.panel->IsDirty());
    EXPECT_EQ(tree.panel->GetChildrenCount(), 0);
    // Removal takes the child out of the parent's list but leaves the child's own parent link
    // standing. Code that follows the link upwards from a removed control still arrives at panel.
    EXPECT_EQ(tree.button->ParentControl(), tree.panel);
}

TEST(ControlTrackingTest, EditThenCancelRestoresFromTheSessionClone)
{
    auto set = ControlWithAttribute::Make();
    set.attribute->SetDefaultValue(Holder("before"));
    set.control->Position().SetValue({2, 3});

    set.control->BeginEdit();
    // The clone is taken inside the session but before the first change, so it has to hold the
    // text "before" and the position (2, 3) however the source is edited afterwards.
    const auto original = set.control->Clone();
    set.attribute->SetValue(Holder("after"), true);
    set.control->Move({5, 5});
    EXPECT_TRUE(set.control->IsDirty());

    set.control->CancelEdit();
    EXPECT_FALSE(set.control->InEditMode());
    // The session's clone holds the state from before the edit, untouched by it.
    const auto restored = original->GetProperty(PropertyType::Text)->GetAttribute(AttributeType::Text);
    EXPECT_EQ(restored->GetValue<std::string>(), "before");
    EXPECT_EQ(original->Position().Value(), engine::Vector2(2, 3));
    // The control has left edit mode, yet the mark takes. This differs from a control that never
    // began an edit, where the same call is ignored.
    set.control->SetDirty(true);
    EXPECT_TRUE(set.control->IsDirty());
}

TEST(ControlLifecycleTest, DisposesChildrenFirstAndOnce)
{
    Tree tree;
    auto set = ControlWithAttribute::Make();
    Attach(tree.label, set.control);
    std::vector<std::string> order;
    std::vector<engine::Subscription> subscriptions;
    // Button is not subscribed, which is why it is missing from the expected order although it is
    // disposed along with the rest of the chain.
    for (const auto& control : {std::shared_ptr<ControlModel>(tree.main), std::shared_ptr<ControlModel>(tree.panel),
                                std::shared_ptr<ControlModel>(tree.label), std::shared_ptr<ControlModel>(set.control)}) {
        subscriptions.push_back(control->OnDisposed()->Subscribe([&order](const std::shared_ptr<IEntityModel>& node) {
            // The control from ControlWithAttribute is never given a uid, so its empty uid is
            // recorded as "leaf".
            order.push_back(node->Uid().empty() ? "leaf" : node->Uid());
            // Told while the parent link still stands.
            if (node->Uid() == "label") {
                // The cast is valid because this handler is subscribed to controls only. The
                // property below has a handler of its own.
                EXPECT_NE(std::static_pointer_cast<ControlModel>(node)->ParentControl(), nullptr);
            }
        }));
    }
    subscriptions.push_back(set.property->OnDisposed()->Subscribe(
        [&order](const std::shared_ptr<IEntityModel>&) { order.push_back("property"); }));
    int deleted = 0;
    subscriptions.push_back(tree.main->OnControlDeleted()->Subscribe([&] { ++deleted; }));

    // A facade holds its model, so the disposed model must let go of it.
    auto facade = std::make_shared<KindsTest::FakeFacade>();
    tree.label->SetFacade(facade);

    // Only the first call has an effect. The second Delete and the Dispose after it neither
    // announce the deletion again nor add entries to the order.
    tree.main->Delete();
    tree.main->Delete();
    tree.main->Dispose();
    EXPECT_EQ(tree.label->Facade(), nullptr);
    // The one remaining reference is the local variable, so label has released its own.
    EXPECT_EQ(facade.use_count(), 1);
    EXPECT_EQ(deleted, 1);
    // The order runs from the inside out: a property before the control that owns it, and a child
    // before its parent.
    EXPECT_EQ(order, (std::vector<std::string>{"property", "leaf", "label", "panel", "main"}));
    EXPECT_TRUE(tree.main->IsDisposed());
    EXPECT_TRUE(tree.main->IsDeleted());
    EXPECT_EQ(tree.main->GetChildrenCount(), 0);
    EXPECT_TRUE(set.property->IsDisposed());
    EXPECT_TRUE(set.attribute->IsDisposed());
    EXPECT_EQ(tree.label->ParentControl(), nullptr);
}

TEST(ControlPropertyTest, EnabledNeedsABooleanTrue)
{
    auto set = ControlWithAttribute::Make<EnabledAttribute>(PropertyType::General);
    EXPECT_FALSE(set.control->IsPropertyEnabled(PropertyType::General));
    // The text "true" is not converted: the value has to be a real boolean. An attribute without a
    // value, as in the check above, counts as not enabled too.
    set.attribute->SetDefaultValue(Holder("true"));
    EXPECT_FALSE(set.control->IsPropertyEnabled(PropertyType::General));
    set.attribute->SetDefaultValue(Holder(true));
    EXPECT_TRUE(set.control->IsPropertyEnabled(PropertyType::General));
    EXPECT_FALSE(set.control->IsPropertyEnabled(PropertyType::Border));
    EXPECT_TRUE(set.control->GetAttributeValueBool(PropertyType::General, AttributeType::Enabled, false));
    // The control has no Border property, so the caller's fallback comes back. The typed getter on
    // the next line takes no fallback and gives 0 for an int.
    EXPECT_TRUE(set.control->GetAttributeValueBool(PropertyType::Border, AttributeType::Enabled, true));
    EXPECT_EQ(set.control->GetAttributeValue<int>(PropertyType::Border, AttributeType::Size), 0);
}

TEST(ControlPropertyTest, EditableLookupDescendsOnlyIntoCompounds)
{
    Tree tree;
    auto child = ControlWithAttribute::Make();
    Attach(tree.panel, child.control);
    EXPECT_EQ(tree.panel->GetPropertyEditable(PropertyType::Text), nullptr);
    // The tree is unchanged between the two lookups; this flag alone opens the way into the
    // children. The recursive list then holds one entry, since the child's Text property is the
    // only property in the tree.
    tree.panel->IsCompound = true;
    EXPECT_EQ(tree.panel->GetPropertyEditable(PropertyType::Text), child.property);
    EXPECT_EQ(tree.panel->GetPropertiesEditableRecurcive().size(), 1u);
    // The property's one attribute is no longer editable, so the lookup passes over the property
    // itself.
    child.attribute->SetIsEditable(false);
    EXPECT_EQ(tree.panel->GetPropertyEditable(PropertyType::Text), nullptr);
    tree.panel->IgnoreChildProperties = true;
    EXPECT_TRUE(tree.panel->GetPropertiesEditableRecurcive().empty());
}

TEST(ControlEqualityTest, ByUidAndComparer)
{
    auto a = NewControl("x");
    auto b = NewControl("x");
    EXPECT_TRUE(a->Equals(b.get()));
    EXPECT_TRUE(a->EqualsObject(a.get()));
    EXPECT_TRUE(a->EqualsObject(b.get()));
    EXPECT_FALSE(a->Equals(nullptr));
    const ControlModelComparer comparer;
    // Two nulls do not count as equal here, unlike two null pointers under ==.
    EXPECT_FALSE(comparer.Equals(nullptr, nullptr));
    EXPECT_TRUE(comparer.Equals(a, b));
    // The hash depends on the uid alone, so controls that are equal by uid also get equal hashes,
    // as a hashed container needs.
    EXPECT_EQ(comparer.GetHashCode(a), MerrowinLab::Utils::RuntimeHelper::GetHashCode32("x"));
    EXPECT_EQ(a->ToString(), "Id:[x], Type:[None], Pos:[(0.00, 0.00)]");
}

TEST(ControlCloneTest, DeepCopyWithOwnReactivesAndCommands)
{
    Tree tree;
    auto set = ControlWithAttribute::Make();
    Attach(tree.panel, set.control);
    tree.panel->Position().SetValue({3, 4});
    // Dynamic data is shared, not copied: the clone has to return this same pointer, so a change
    // made through one side is seen by the other.
    auto data = std::make_shared<DynamicControlData>("1", "v", "h", false);
    tree.panel->SetDynamicData(data);

    const auto clone = tree.panel->Clone();
    EXPECT_EQ(clone->Uid(), "panel");
    EXPECT_EQ(clone->Position().Value(), engine::Vector2(3, 4));
    // Compares addresses: the clone needs a position object of its own, otherwise subscribers of
    // the source would hear changes made to the clone.
    EXPECT_NE(&clone->Position(), &tree.panel->Position());
    EXPECT_EQ(clone->DynamicData(), data);
    EXPECT_EQ(clone->Facade(), nullptr);
    // The clone still points at the source's parent, while its children point at the clone and not
    // at the source panel.
    EXPECT_EQ(clone->ParentControl(), tree.main);
    ASSERT_EQ(clone->GetChildrenCount(), 2);
    EXPECT_EQ(clone->Children()[0]->ParentControl(), clone);
    EXPECT_EQ(clone->Children()[0]->NestingLevel().Value(), clone->NestingLevel().Value() + 1);

    int sourceHeard = 0;
    int cloneHeard = 0;
    // The current value is not delivered on subscribing, so the counter is still 0 when the clone
    // is moved.
    auto sourcePosition = tree.panel->Position().SubscribeSkipCurrent([&](const engine::Vector2&) { ++sourceHeard; });
    clone->Position().SetValue({9, 9});
    EXPECT_EQ(sourceHeard, 0);

    // Button was attached before set.control, so index 1 is the copy of the control with the text
    // attribute.
    const auto clonedControl = clone->Children()[1];
    auto sourceChanges = set.control->OnPropertyChanged()->Subscribe([&](const PropertyChangedEventData&) { ++sourceHeard; });
    auto cloneChanges = clonedControl->OnPropertyChanged()->Subscribe([&](const PropertyChangedEventData&) { ++cloneHeard; });
    const auto clonedAttribute = clonedControl->GetProperty(PropertyType::Text)->GetAttribute(AttributeType::Text);
    clonedAttribute->SetValue(Holder("c"), true);
    EXPECT_EQ(sourceHeard, 0);
    EXPECT_EQ(cloneHeard, 1);

    // Disposing the whole source tree must not cut the clone's event links: its counter still goes
    // from 1 to 2.
    tree.main->Dispose();
    clonedAttribute->SetValue(Holder("d"), true);
    EXPECT_EQ(cloneHeard, 2);
}

TEST(ControlGridTest, ReactiveSubscribersHearBeforeTheBusAndDirtyComesLast)
{
    auto control = NewControl("c");
    control->BeginEdit();
    std::vector<std::string> order;
    // Both handlers read the dirty flag while the change is in progress and record it in the
    // label, so a flag set too early would show up as "reactive-dirty" or "bus-dirty".
    auto reactive = control->OuterSize().SubscribeSkipCurrent([&](const GSize&) {
        order.push_back(control->IsDirty() ? "reactive-dirty" : "reactive");
    });
    auto bus = PVA::Core::Signals::ControlGridPropertyChangedEvent::SubscribeToken(
        [&](const PVA::Core::Signals::ControlGridPropertyChangedEvent::SignalData& data) {
            EXPECT_EQ(data.PropType, GridPropType::OuterSize);
            order.push_back(control->IsDirty() ? "bus-dirty" : "bus");
        });
    EXPECT_TRUE(control->ResizeOuter({2, 1}));
    // Resizing to the size already set returns false and announces nothing, so the list below
    // still holds just two entries.
    EXPECT_FALSE(control->ResizeOuter({2, 1}));
    EXPECT_EQ(order, (std::vector<std::string>{"reactive", "bus"}));
    EXPECT_TRUE(control->IsDirty());
}

TEST(ControlGridTest, VisibilityIsAnnouncedOnChangeOnly)
{
    auto control = NewControl("c");
    std::vector<bool> heard;
    // The handler takes events from whichever control sends them, so nothing else in this test may
    // change a visibility. The repeated call with false has to stay silent.
    auto bus = PVA::Control::ControlVisibilityChangedEvent::SubscribeToken(
        [&](const PVA::Control::ControlVisibilityChangedEvent::Data& data) { heard.push_back(data.Visible); });
    control->SetVisibility(false);
    control->SetVisibility(false);
    EXPECT_EQ(heard, (std::vector<bool>{false}));
    EXPECT_TRUE(control->IsHidden());
}
