/*
 * Exercises attributes alone and inside a control and property tree: creation through the factory,
 * storage and typed reads, change notices, cloning and disposal. Most tests write with SetValue on
 * an attribute that hangs under a property of a control, then check the holder, the dirty flags or
 * what subscribers heard. A write goes out through the property's change observable, which the
 * control also listens to, and ends in the attribute's own callback. Log texts are part of the
 * tested behaviour, so rewording a message breaks tests here.
 */
#include "ModelTestKit.h"

#include "model/events/LayoutEvents.h"
#include "foundation/logging/TestLogger.h"
#include "model/ObjectDisposedException.h"

#include <gtest/gtest.h>

#include <typeinfo>
#include <vector>

using namespace ModelTest;

namespace {

// GoogleTest builds a new fixture for each test, so the property starts without children every
// time. The factory is constructed from the logger, which therefore has to be declared first.
class AttributeFactoryTest : public ::testing::Test {
protected:
    PVA::Core::Services::TestLogger logger;
    Attribute::CustomFactory factory{logger};
    std::shared_ptr<Property> property = std::make_shared<Property>(PropertyType::Text);
};

} // namespace

TEST_F(AttributeFactoryTest, EveryMemberMakesItsKindOrFallsBack)
{
    const auto& members = MerrowinLab::EnumTraits<AttributeType>::Members;
    // A new enum member fails here first. The next test relies on 42 having no member, so check
    // that number too when the enumeration grows.
    ASSERT_EQ(members.size(), 42u);
    for (const auto& member : members) {
        const AttributeType type = member.Value;
        // A new capture for each kind keeps the message of an unsupported kind out of the
        // empty-log check of the following one.
        engine::LogCapture capture;
        // All kinds attach to the same property, so its child count grows during the loop and only
        // the difference can be checked.
        const int before = property->GetChildrenCount();
        const auto attribute = factory.Create(type, property, nullptr, nullptr);
        ASSERT_NE(attribute, nullptr) << member.Name;
        // For these three the factory still returns an object rather than null, but it has type
        // None and no property, and the log gives the member's name.
        const bool unsupported = type == AttributeType::None || type == AttributeType::BestFit || type == AttributeType::Overflow;
        if (unsupported) {
            EXPECT_TRUE(Logged(capture, "Attribute type " + std::string(member.Name) + " not found")) << member.Name;
            EXPECT_EQ(property->GetChildrenCount(), before) << member.Name;
            EXPECT_EQ(attribute->GetProperty(), nullptr) << member.Name;
            EXPECT_EQ(attribute->GetAttributeType(), AttributeType::None);
        } else {
            // Font is a real, attached attribute that nevertheless reports None. The type alone
            // therefore can't tell it from a fallback; the child count and the property can.
            const AttributeType expected = type == AttributeType::Font ? AttributeType::None : type;
            EXPECT_EQ(attribute->GetAttributeType(), expected) << member.Name;
            EXPECT_EQ(property->GetChildrenCount(), before + 1) << member.Name;
            EXPECT_EQ(attribute->GetProperty(), property) << member.Name;
            EXPECT_TRUE(capture.Texts().empty()) << member.Name;
        }
    }
}

TEST_F(AttributeFactoryTest, NumbersOutsideTheEnumerationFallBack)
{
    engine::LogCapture capture;
    // A number without a member has no name to log, so the message carries the number itself. The
    // fallback is again left unattached, which keeps the child count at 0.
    const auto attribute = factory.Create(static_cast<AttributeType>(42), property, nullptr, nullptr);
    EXPECT_EQ(attribute->GetAttributeType(), AttributeType::None);
    EXPECT_TRUE(Logged(capture, "Attribute type 42 not found"));
    EXPECT_EQ(property->GetChildrenCount(), 0);
}

TEST_F(AttributeFactoryTest, KindsAndDirections)
{
    const auto image = factory.Create(AttributeType::ImageColor, property, nullptr, nullptr);
    // Both casts succeed on one object because the image colour kind derives from the colour kind,
    // so code that handles colours accepts it as well.
    EXPECT_NE(dynamic_cast<ImageColorAttribute*>(image.get()), nullptr);
    EXPECT_NE(dynamic_cast<ColorAttribute*>(image.get()), nullptr);
    // Clone has to keep the most derived class. The temporary clone lives until the end of the
    // statement, so the raw pointer is still valid during the cast.
    EXPECT_NE(dynamic_cast<ImageColorAttribute*>(image->Clone().get()), nullptr);
    EXPECT_EQ(factory.Create(AttributeType::Action, property, nullptr, nullptr)->PluginParamDirection(),
              PVA::Network::PluginParamDirection::Input);
    EXPECT_EQ(image->PluginParamDirection(), PVA::Network::PluginParamDirection::Output);
    EXPECT_EQ(image->Uid().size(), 36u);
}

TEST_F(AttributeFactoryTest, FontAttributeStoresButAnnouncesNothing)
{
    int heard = 0;
    auto subscription = property->OnAttributeChanged()->Subscribe([&](const AttributeChangeCommandData&) { ++heard; });
    const auto font = factory.Create(AttributeType::Font, property, nullptr, nullptr);
    // Passing true asks for the dirty mark, yet a subscriber of the property hears nothing from
    // this kind. The value is stored all the same and reads back as 3.
    font->SetValue(Holder(3), true);
    EXPECT_EQ(font->GetValue<int>(), 3);
    EXPECT_EQ(heard, 0);
}

TEST(AttributeValueTypeNamesTest, ByType)
{
    // Checks only that this name is among the accepted ones, while the checks below compare whole
    // sets and fail on an added name.
    EXPECT_EQ(TextAttribute().ValueTypeNames().count("boolean_"), 1u);
    PVA::Core::Services::TestLogger logger;
    EXPECT_EQ(HiddenAttribute(logger, nullptr, nullptr).ValueTypeNames(),
              (ValueTypeNameSet{"boolean", "boolean_"}));
    EXPECT_TRUE(TagAttribute().ValueTypeNames().empty());
    EXPECT_EQ(SortingOrderAttribute().ValueTypeNames(), (ValueTypeNameSet{"integer", "float", "range"}));
}

// Follows the holder object by pointer, not only by value: who owns the stored holder decides
// whether a later write is visible to code that kept it.
TEST(AttributeStoreTest, HolderIsReplacedOnceThenWrittenInto)
{
    auto set = ControlWithAttribute::Make();
    const auto& attribute = set.attribute;
    EXPECT_TRUE(attribute->GetValue()->IsEmptyKind());

    const auto five = Holder(5);
    attribute->SetValue(five, true);
    const auto holder = attribute->GetValue();
    // The first write replaces the empty holder with one of the attribute's own. The caller's
    // holder is not adopted, only its value 5 is taken over.
    EXPECT_NE(holder, five);
    EXPECT_EQ(holder->Value, DynamicValue(5));

    attribute->SetValue(Holder(7), true);
    // From now on plain writes go into the same holder, so the pointer fetched before this write
    // reads 7 instead of 5.
    EXPECT_EQ(attribute->GetValue(), holder);
    EXPECT_EQ(holder->Value, DynamicValue(7));

    const auto action = std::make_shared<ActionAttributeValue>(ActionType::Tap, DynamicValue("x"));
    attribute->SetValue(action, true);
    // An action value also carries an action type, and here the caller's object itself becomes the
    // holder, so later changes to it would show in the attribute.
    EXPECT_EQ(attribute->GetValue(), action);
    EXPECT_EQ(attribute->GetActionType(), ActionType::Tap);
    // Null is refused with an exception; it is not a way to clear the value.
    EXPECT_THROW(attribute->SetValue(nullptr, true), std::invalid_argument);
}

TEST(AttributeStoreTest, DirtyFlagOnlyWhenAsked)
{
    auto set = ControlWithAttribute::Make();
    std::vector<bool> heard;
    // Collects the dirty flag of each notice. Two entries at the end show that a write without the
    // flag is still announced.
    auto subscription = set.property->OnAttributeChanged()->Subscribe(
        [&](const AttributeChangeCommandData& data) { heard.push_back(data.SetDirty); });
    set.control->BeginEdit();

    set.attribute->SetValue(Holder("a"), false);
    EXPECT_FALSE(set.property->IsDirty());
    EXPECT_FALSE(set.control->IsDirty());

    set.attribute->SetValue(Holder("b"), true);
    EXPECT_TRUE(set.property->IsDirty());
    // The mark climbs from the attribute through the property to the control, and only for the
    // write that asked for it.
    EXPECT_TRUE(set.control->IsDirty());
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
}

namespace {

// Records when its own change callback runs and raises a bus event there, as behaviour kinds do.
class RecordingAttribute final : public AttributeOf<RecordingAttribute> {
public:
    RecordingAttribute() : AttributeOf(AttributeType::Hidden) {}
    // Not owned. The callback uses it without a check, so a test must set it before the first
    // write.
    std::vector<std::string>* order = nullptr;

protected:
    void OnAttributeChangedCallback(const AttributeChangeCommandData&) override
    {
        // Recorded before the event is raised, because the bus handler appends to the same list
        // during the call below.
        order->push_back("callback");
        PVA::Core::Signals::WidgetHiddenChangeEvent::Invoke({nullptr, nullptr, true});
    }
};

// The bus handler is a plain function that can't capture a test's local list, so it reaches the
// list through this pointer.
std::vector<std::string>* g_order = nullptr;
void OnHidden(const PVA::Core::Signals::WidgetHiddenChangeEvent::SignalData&)
{
    g_order->push_back("bus");
}

} // namespace

TEST(AttributeNotifyTest, ReactiveSubscribersThenCommandsThenBus)
{
    auto set = ControlWithAttribute::Make<RecordingAttribute>(PropertyType::General);
    std::vector<std::string> order;
    g_order = &order;
    // The cast is valid because Make was asked for exactly this class.
    static_cast<RecordingAttribute&>(*set.attribute).order = &order;
    auto viewSubscription = set.property->OnAttributeChanged()->Subscribe([&](const AttributeChangeCommandData& data) {
        // The attribute has never been written, so the previous value is an empty one.
        EXPECT_EQ(data.PrevValue, DynamicValue());
        EXPECT_EQ(data.CurrentValue, DynamicValue(true));
        EXPECT_EQ(data.PropertyType, PropertyType::General);
        EXPECT_EQ(data.Link, set.attribute);
        order.push_back("property");
    });
    auto controlSubscription = set.control->OnPropertyChanged()->Subscribe([&](const PropertyChangedEventData& data) {
        EXPECT_EQ(data, (PropertyChangedEventData{PropertyType::General, AttributeType::Hidden}));
        order.push_back("control");
    });
    PVA::Core::Signals::WidgetHiddenChangeEvent::Subscribe(&OnHidden);

    set.attribute->SetValue(Holder(true), true);
    // The event isn't owned by the test, so a handler left registered would later write through a
    // pointer to a destroyed list.
    PVA::Core::Signals::WidgetHiddenChangeEvent::Unsubscribe(&OnHidden);

    // The control subscribed when the property was added, so it hears first; the attribute's own
    // callback (and the bus event it raises) comes after every command subscriber.
    EXPECT_EQ(order, (std::vector<std::string>{"control", "property", "callback", "bus"}));
}

TEST(AttributeNotifyTest, DisposedPropertyStoresSilently)
{
    auto set = ControlWithAttribute::Make();
    int heard = 0;
    auto subscription = set.control->OnPropertyChanged()->Subscribe([&](const PropertyChangedEventData&) { ++heard; });
    // Cuts the path between property and control. A write afterwards must neither throw nor reach
    // the control, but the value is kept.
    set.property->OnAttributeChanged()->Dispose();
    set.attribute->SetValue(Holder("late"), true);
    EXPECT_EQ(set.attribute->GetValue<std::string>(), "late");
    EXPECT_EQ(heard, 0);
}

TEST(AttributeReadTest, TypedReads)
{
    auto set = ControlWithAttribute::Make<OrientationAttribute>();
    const auto& attribute = set.attribute;
    // An attribute that was never written reads as the default of the requested type.
    EXPECT_EQ(attribute->GetValue<bool>(), false);

    attribute->SetValue(Holder("Horizontal"), true);
    // The argument is the default. Enumerations may be held as a member's name, as a number in
    // text or as the enum value itself, and each form has to be readable.
    EXPECT_EQ(attribute->GetEnumValue(Orientation::Vertical), Orientation::Horizontal);
    attribute->SetValue(Holder("1"), true);
    EXPECT_EQ(attribute->GetEnumValue(Orientation::Vertical), Orientation::Vertical);
    attribute->SetValue(Holder(Orientation::Horizontal), true);
    EXPECT_EQ(attribute->GetEnumValue(Orientation::Vertical), Orientation::Horizontal);
    EXPECT_EQ(attribute->GetValue<Orientation>(), Orientation::Horizontal);

    engine::LogCapture capture;
    attribute->SetValue(Holder("text"), true);
    EXPECT_EQ(attribute->GetValue<int>(), 0);
    // A failed typed read returns the default and logs the wanted type, the attribute's type, the
    // value and the type it has. The unsafe read throws instead.
    EXPECT_TRUE(Logged(capture, "GetValue<Int32> failed for Orientation with value text of type String"));
    EXPECT_THROW(attribute->GetValueUnsafe<int>(), std::bad_variant_access);
}

TEST(AttributeReadTest, ParseTakesWholeNumbersAndSizeWidths)
{
    TextAttribute attribute;
    // Parse yields 0 for what it can't take: "12.5" is not cut to 12, 99999999999 exceeds the
    // 32-bit maximum 2147483647, and true does not become 1. Spaces around a number are ignored,
    // and a size gives its width without the fraction, 3.7 becoming 3.
    const std::pair<DynamicValue, int> cases[] = {
        {DynamicValue("12.5"), 0}, {DynamicValue(GSize(3.7f, 1)), 3}, {DynamicValue(" 42 "), 42},
        {DynamicValue("-7"), -7},  {DynamicValue(""), 0},               {DynamicValue("99999999999"), 0},
        {DynamicValue(12), 12},    {DynamicValue(true), 0},
    };
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(attribute.Parse(value), expected) << value.ToString();
    }
}

TEST(AttributeOriginalTest, RememberedValueIsForgottenByAnySet)
{
    auto set = ControlWithAttribute::Make<ColorAttribute>();
    const auto& attribute = set.attribute;
    attribute->SetValue(Holder("real"), true);
    attribute->RememberOriginalValue(Holder("a"));
    // This ordinary write discards the remembered "a", so the restore below has nothing to bring
    // back and "b" stays.
    attribute->SetValue(Holder("b"), true);
    attribute->SetOriginalValue();
    EXPECT_EQ(attribute->GetValue<std::string>(), "b");

    attribute->RememberOriginalValue(Holder("real"));
    // SetValues, unlike SetValue, leaves the remembered value in place: "dimmed" is shown until
    // the restore brings back "real". Restoring once more changes nothing.
    attribute->SetValues(Holder("dimmed"));
    attribute->SetOriginalValue();
    EXPECT_EQ(attribute->GetValue<std::string>(), "real");
    attribute->SetOriginalValue();
    EXPECT_EQ(attribute->GetValue<std::string>(), "real");

    attribute->SetValues(Holder("pushed"), true);
    EXPECT_TRUE(attribute->IsExternal());
}

TEST(AttributeLifetimeTest, CloneKeepsOriginalSubscriptionsAndOwnHolder)
{
    auto set = ControlWithAttribute::Make();
    set.attribute->SetValue(Holder("v"), true);
    int disposedCount = 0;
    auto onDisposed = set.attribute->OnDisposed()->Subscribe([&](const std::shared_ptr<IEntityModel>&) { ++disposedCount; });

    const auto clone = set.attribute->Clone();
    EXPECT_EQ(clone->Uid(), set.attribute->Uid());
    // The clone shares the identifier but neither the holder nor the disposal observable, so
    // writing to it or disposing it leaves the source alone.
    EXPECT_NE(clone->GetValue(), set.attribute->GetValue());
    EXPECT_EQ(clone->GetValue<std::string>(), "v");
    EXPECT_NE(clone->OnDisposed(), set.attribute->OnDisposed());
    EXPECT_FALSE(clone->InEditMode());

    clone->SetDefaultValue(Holder("other"));
    EXPECT_EQ(set.attribute->GetValue<std::string>(), "v");

    clone->Dispose();
    EXPECT_EQ(disposedCount, 0) << "disposing a clone told the source's subscribers";
    set.attribute->Dispose();
    EXPECT_EQ(disposedCount, 1);
    EXPECT_TRUE(set.attribute->IsDisposed());
    EXPECT_EQ(set.attribute->GetProperty(), nullptr);
    // Disposal is not repeatable: the first call notifies once and drops the property, the second
    // throws.
    EXPECT_THROW(set.attribute->Dispose(), ObjectDisposedException);
}

TEST(AttributeTreeTest, ParentMustBeAProperty)
{
    auto attribute = std::make_shared<TextAttribute>();
    // A control is refused as a parent with a failed cast; only a property is accepted.
    EXPECT_THROW(attribute->SetParent(NewControl("c")), std::bad_cast);
    const auto group = std::make_shared<Property>(PropertyType::Group);
    attribute->SetParent(group);
    // The answer comes from the parent, a property of the group type. The search below starts with
    // the attribute itself, so it finds its own identifier.
    EXPECT_TRUE(attribute->IsArrayType());
    EXPECT_EQ(attribute->FindChildByUID(attribute->Uid()), attribute);
}
