/*
 * Checks how properties are made, searched, tracked, cloned and disposed. The tests hang
 * attributes on a property, often with AddTo, may give it a control as parent, and then read the
 * effects: which attribute a lookup finds, which control turns dirty, which subscribers hear an
 * event. Sub-properties stand apart throughout: they are not counted as children, their attributes
 * are not found by the search, and marking one dirty does not mark the control.
 */
#include "../ModelTestKit.h"

#include "model/ObjectDisposedException.h"
#include "model/properties/PropertyFactory.h"
#include "model/properties/PropertyKinds.h"

#include <gtest/gtest.h>

#include <typeinfo>

using namespace ModelTest;

namespace {

class TypedControl final : public ControlModelOf<TypedControl> {
public:
    explicit TypedControl(ControlType type) : ControlModelOf("", type) {}
    TypedControl(const TypedControl&) = default;
};

// A plain attribute of type Cloneable, without the behaviour of the real kind.
class PlainCloneable final : public AttributeOf<PlainCloneable> {
public:
    PlainCloneable() : AttributeOf(AttributeType::Cloneable) {}
};

// Links both ways: the property lists the attribute, and the attribute knows its property.
// Returning the pointer lets callers go on configuring the new attribute in the same expression.
std::shared_ptr<IAttribute> AddTo(const std::shared_ptr<Property>& property, std::shared_ptr<Attribute> attribute)
{
    property->AddChild(attribute);
    attribute->SetParent(property);
    return attribute;
}

bool InList(const ControlModel& control, const std::shared_ptr<IProperty>& property)
{
    const auto& list = control.Properties();
    return std::find(list.begin(), list.end(), property) != list.end();
}

// One row of the factory table. kind refers to a type_info, which cannot be copied and lives as
// long as the program. made is the type the result reports, which differs from the requested one
// when the factory falls back.
struct FactoryCase {
    PropertyType type;
    const std::type_info& kind;
    PropertyType made;
    bool attached;
};

TEST(PropertyFactoryTest, MakesTheKindOfEachTypeAndAttachesIt)
{
    // Types that get a DefaultProperty report None and stay unattached, even though an owner is
    // passed: a request for Image yields None. The number 99, cast to the enum, ends the same way.
    const FactoryCase cases[] = {
        {PropertyType::Text, typeid(TextProperty), PropertyType::Text, true},
        {PropertyType::Border, typeid(BorderProperty), PropertyType::Border, true},
        {PropertyType::IsEliminated, typeid(IsEliminatedProperty), PropertyType::IsEliminated, true},
        {PropertyType::Repeat, typeid(RepeatProperty), PropertyType::Repeat, true},
        {PropertyType::State0, typeid(StateOptionProperty), PropertyType::State0, true},
        {PropertyType::State1, typeid(StateOptionProperty), PropertyType::State1, true},
        {PropertyType::Image, typeid(DefaultProperty), PropertyType::None, false},
        {PropertyType::CellDensity, typeid(DefaultProperty), PropertyType::None, false},
        {PropertyType::RippleFX, typeid(DefaultProperty), PropertyType::None, false},
        {static_cast<PropertyType>(99), typeid(DefaultProperty), PropertyType::None, false},
    };
    Property::CustomFactory factory;
    for (const auto& c : cases) {
        // A new control for each row, so a property attached by an earlier row cannot be found by
        // this one.
        auto control = NewControl("c");
        const auto property = factory.Create(c.type, control);
        ASSERT_TRUE(property);
        EXPECT_EQ(typeid(*property), c.kind) << static_cast<int>(c.type);
        EXPECT_EQ(property->GetPropertyType(), c.made);
        EXPECT_EQ(InList(*control, property), c.attached);
        EXPECT_EQ(property->GetParent(), c.attached ? control : nullptr);
        EXPECT_EQ(property->GetParentControl(), c.attached ? control : nullptr);
    }
}

TEST(PropertyFactoryTest, StateOptionsAreSubPropertiesAndANullOwnerIsFine)
{
    Property::CustomFactory factory;
    const auto option = factory.Create(PropertyType::State1, nullptr);
    EXPECT_EQ(option->GetEntityType(), EntityType::SubProperty);
    EXPECT_TRUE(option->IsSubProperty());
    // The index picks the type: 0 reports State0, while 7 falls back to the general State.
    EXPECT_EQ(StateOptionProperty(7).GetPropertyType(), PropertyType::State);

    const auto border = factory.Create(PropertyType::Border, nullptr);
    EXPECT_EQ(border->GetParent(), nullptr);
    EXPECT_FALSE(border->IsSubProperty());
    EXPECT_FALSE(IsEliminatedProperty().CanEdit());
    EXPECT_TRUE(TextProperty().CanEdit());
}

TEST(PropertyLookupTest, FirstMatchInInsertionOrder)
{
    auto property = std::make_shared<Property>(PropertyType::Text);
    const auto first = AddTo(property, std::make_shared<TextAttribute>());
    AddTo(property, std::make_shared<TextAttribute>());
    auto tap = std::make_shared<TextAttribute>();
    // The action is given only in the default value, and the lookup by action still finds it. The
    // attribute type is Text as with the other two, so a lookup by type alone stops at first.
    tap->SetDefaultValue(std::make_shared<ActionAttributeValue>(ActionType::Tap, DynamicValue("x")));
    AddTo(property, tap);
    first->SetControlParamUID("p1");

    EXPECT_EQ(property->GetAttribute(AttributeType::Text), first);
    EXPECT_EQ(property->GetAction(ActionType::Tap), tap);
    EXPECT_EQ(property->GetAttribute(AttributeType::Text, ActionType::Tap), tap);
    EXPECT_EQ(property->GetAttributeByMacrotypeUid("p1"), first);
    EXPECT_EQ(property->GetAttribute(AttributeType::Color), nullptr);
    EXPECT_EQ(property->GetAction(ActionType::Hold), nullptr);

    // Removes only the first match: of three Text attributes two remain, and the next lookup
    // returns another one. Removing an absent type, as below, changes nothing and does not throw.
    property->RemoveAttribute(AttributeType::Text);
    EXPECT_EQ(property->GetChildrenCount(), 2);
    EXPECT_NE(property->GetAttribute(AttributeType::Text), first);
    property->RemoveAttribute(AttributeType::Color);
    EXPECT_EQ(property->GetChildrenCount(), 2);
}

TEST(PropertyLookupTest, EditableListLeavesOutCloneablesOutsidePanelsOnly)
{
    // The type of the control's parent decides. Three attributes are added, and the one set as not
    // editable is left out in both rounds; the cloneable one stays only inside a panel, so the
    // size is 2 there and 1 under a label.
    for (const auto parentType : {ControlType::Label, ControlType::Panel}) {
        auto parent = ControlModel::Make<TypedControl>(parentType);
        parent->SetUid("parent");
        auto control = NewControl("c");
        Attach(parent, control);
        // This property kind is itself not editable, yet its attributes are still listed.
        auto property = std::make_shared<IsEliminatedProperty>();
        property->SetParent(control);
        control->AddProperty(property);
        AddTo(property, std::make_shared<TextAttribute>());
        AddTo(property, std::make_shared<PlainCloneable>());
        AddTo(property, std::make_shared<TextAttribute>())->SetIsEditable(false);
        const auto editable = property->GetAttributesEditable();
        EXPECT_EQ(editable.size(), parentType == ControlType::Panel ? 2u : 1u);
    }
}

TEST(PropertyTreeTest, ChildrenAndSearchIgnoreSubProperties)
{
    auto state = std::make_shared<StateProperty>();
    AddTo(state, std::make_shared<TextAttribute>())->SetUid("a1");
    auto option = std::make_shared<StateOptionProperty>(0);
    AddTo(option, std::make_shared<TextAttribute>())->SetUid("sub");
    state->AddSubProperty(option);
    option->SetParent(state);
    EXPECT_EQ(state->GetChildrenCount(), 1);
    EXPECT_EQ(state->GetChildren().size(), 1u);
    EXPECT_NE(state->FindChildByUID("a1"), nullptr);
    EXPECT_EQ(state->FindChildByUID("sub"), nullptr);
    EXPECT_EQ(state->GetSubProperty(PropertyType::State0), option);
    // A property takes attributes as children; a control fails the cast and throws instead of
    // being ignored.
    EXPECT_THROW(state->AddChild(NewControl("x")), std::bad_cast);
    EXPECT_EQ(state->ToString(), "PropertyType: State; AttributeCount: 1");
}

TEST(PropertyTrackingTest, OnlyAControlPropertyMarksItsControl)
{
    auto set = ControlWithAttribute::Make();
    set.control->BeginEdit();
    auto option = std::make_shared<StateOptionProperty>(1);
    option->SetParent(set.property);
    set.control->AddProperty(option, set.property);
    // Closing and reopening the edit separates the setup from the check, so the control starts out
    // unmarked before the option is made dirty.
    set.control->EndEdit();
    set.control->BeginEdit();

    // The option reaches the control through its parent property but leaves it unmarked; the
    // property directly on the control does pass the mark on.
    option->SetDirty(true);
    EXPECT_TRUE(option->IsDirty());
    EXPECT_FALSE(set.control->IsDirty());
    EXPECT_EQ(option->GetParentControl(), set.control);

    set.property->SetDirty(true);
    EXPECT_TRUE(set.control->IsDirty());
}

TEST(PropertyCloneTest, SameClassOwnCommandsAndReparentedAttributes)
{
    auto set = ControlWithAttribute::Make<TextAttribute>();
    auto source = std::make_shared<GroupProperty>();
    source->SetParent(set.control);
    const auto attribute = AddTo(source, std::make_shared<TextAttribute>());
    auto option = std::make_shared<StateOptionProperty>(0);
    option->SetParent(source);
    source->AddSubProperty(option);

    int sourceHeard = 0;
    int cloneHeard = 0;
    auto sourceToken = source->OnAttributeChanged()->Subscribe([&](const AttributeChangeCommandData&) { ++sourceHeard; });
    const auto clone = std::dynamic_pointer_cast<Property>(source->Clone());
    ASSERT_TRUE(clone);
    EXPECT_EQ(typeid(*clone), typeid(GroupProperty));
    EXPECT_EQ(clone->GetParent(), set.control);
    EXPECT_NE(clone->OnDisposed(), source->OnDisposed());
    auto cloneToken = clone->OnAttributeChanged()->Subscribe([&](const AttributeChangeCommandData&) { ++cloneHeard; });

    const auto clonedAttribute = clone->GetAttributes().front();
    EXPECT_NE(clonedAttribute, attribute);
    // A change to an attribute is announced by its property. If the cloned attribute still pointed
    // at source, the change below would be heard there and not at the clone.
    EXPECT_EQ(clonedAttribute->GetProperty(), clone);
    ASSERT_EQ(clone->GetSubProperties().size(), 1u);
    EXPECT_EQ(typeid(*clone->GetSubProperties().front()), typeid(StateOptionProperty));
    EXPECT_EQ(clone->GetSubProperties().front()->GetParent(), clone);

    clonedAttribute->SetValue(Holder("new"), false);
    EXPECT_EQ(cloneHeard, 1);
    EXPECT_EQ(sourceHeard, 0);
}

TEST(PropertyLifecycleTest, DisposingACloneDoesNotTellTheSourcesSubscribers)
{
    auto set = ControlWithAttribute::Make();
    int sourceHeard = 0;
    auto token = set.property->OnDisposed()->Subscribe([&](const std::shared_ptr<IEntityModel>&) { ++sourceHeard; });
    const auto clone = set.property->Clone();
    clone->Dispose();
    EXPECT_EQ(sourceHeard, 0);
    // The clone has attributes of its own, so disposing it leaves the source's attribute alone.
    EXPECT_FALSE(set.attribute->IsDisposed());
    set.property->Dispose();
    EXPECT_EQ(sourceHeard, 1);
}

TEST(PropertyLifecycleTest, DisposesOnceAndEnableIsAnnounced)
{
    auto set = ControlWithAttribute::Make();
    int disposedHeard = 0;
    auto token = set.property->OnDisposed()->Subscribe([&](const std::shared_ptr<IEntityModel>&) { ++disposedHeard; });
    std::vector<bool> enabled;
    auto enableToken = set.property->OnEnable()->Subscribe([&](bool value) { enabled.push_back(value); });
    set.property->Enable(false);
    EXPECT_FALSE(set.property->IsEnabled());
    EXPECT_EQ(enabled, (std::vector<bool>{false}));

    // Besides the announcement, disposal goes down to the attributes, empties the list and drops
    // the parent.
    set.property->Dispose();
    EXPECT_EQ(disposedHeard, 1);
    EXPECT_TRUE(set.attribute->IsDisposed());
    EXPECT_EQ(set.property->GetChildrenCount(), 0);
    EXPECT_EQ(set.property->GetParent(), nullptr);
    try {
        set.property->Dispose();
        FAIL() << "disposed twice";
    } catch (const ObjectDisposedException& error) {
        // The name reflects the state after the first Dispose emptied the property, hence a count
        // of 0.
        EXPECT_EQ(error.ObjectName(), "PropertyType: Text; AttributeCount: 0");
    }
}

} // namespace
