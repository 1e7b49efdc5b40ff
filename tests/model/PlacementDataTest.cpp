/*
 * Checks the data that places a control: one slot of position and sizes for each of the
 * orientations L and P, its JSON form, the dynamic data sent for a control, and the control's
 * filter. Slots are filled on their own or from a control, and synchronising writes a slot back to
 * a control, where an unset slot means hidden. The JSON cases cover the exact text written, the
 * looser forms accepted when reading, and the error and log line that bad input has to give.
 */
#include "ModelTestKit.h"

#include "model/controls/ControlFilter.h"
#include "model/controls/ControlModelOrientationProperties.h"
#include "model/controls/DynamicControlData.h"

#include <gtest/gtest.h>

using namespace ModelTest;
using PVA::Control::Dynamic::DynamicControlTargetAttributeData;
using PVA::Core::States::ApplicationOrientation;

namespace {

// Empty braces for an argument give a zero position or size, which the JSON writer treats as not
// set.
ControlPositionData Slot(engine::Vector2 position, GSize outer, GSize inner)
{
    ControlPositionData data;
    data.SetPosition(position);
    data.SetOuterSize(outer);
    data.SetInnerSize(inner);
    return data;
}

} // namespace

TEST(OrientationDataTest, DefaultnessLooksAtSizesOnly)
{
    ControlModelOrientationProperties props(ControlType::Button);
    props.L()->SetPosition({3, 3});
    EXPECT_TRUE(props.IsDataDefault(ApplicationOrientation::L));
    props.L()->SetOuterSize({0, 1});
    // None is answered from the landscape slot: only L was changed, and the result is no longer
    // default. A single side that is not zero, as in {0, 1}, is enough.
    EXPECT_FALSE(props.IsDataDefault(ApplicationOrientation::None));

    // This check goes by whole widths, unlike the one above. The inner width 0.5 is cut to 0, the
    // outer width is 0, and the heights 7 and 9 do not count, so the slot is default. The inner
    // size {1, 0} below ends that, although the outer width is still 0.
    props.P()->SetInnerSize({0.5f, 7});
    props.P()->SetOuterSize({0, 9});
    EXPECT_TRUE(props.IsSizeDataDefault(ApplicationOrientation::P));
    props.P()->SetInnerSize({1, 0});
    EXPECT_FALSE(props.IsSizeDataDefault(ApplicationOrientation::P));
    EXPECT_EQ(props.L()->ForControl(), ControlType::Button);
}

TEST(OrientationDataTest, CopyFromNoneCopiesLandscapeIntoPortrait)
{
    ControlModelOrientationProperties props(ControlType::Panel);
    *props.L() = Slot({1, 2}, {3, 4}, {5, 6});
    // The argument names the side that is copied from, and None stands for landscape. Further
    // down, P as the argument copies portrait into landscape.
    props.CopyFrom(ApplicationOrientation::None);
    EXPECT_EQ(props.P()->Position(), engine::Vector2(1, 2));
    EXPECT_EQ(props.P()->OuterSize, GSize(3, 4));
    props.P()->SetOuterSize({8, 8});
    props.CopyFrom(ApplicationOrientation::P);
    EXPECT_EQ(props.L()->OuterSize, GSize(8, 8));

    const auto clone = props.Clone();
    // The clone has slots of its own, so changing one leaves the source at (8, 8).
    clone->L()->SetOuterSize({1, 1});
    EXPECT_EQ(props.L()->OuterSize, GSize(8, 8));
}

TEST(OrientationDataTest, DefaultSlotHidesTheControlAndMainPanelsStay)
{
    auto control = NewControl("c");
    control->Move({2, 2});
    control->ResizeOuter({3, 3});
    // The portrait slot was never filled. Synchronising from it overwrites the position and size
    // just set with zeros and hides the control.
    control->OrientationProperties()->SynchronizeOrientationPropertiesFromPropertyToControl(*control, ApplicationOrientation::P);
    EXPECT_EQ(control->Position().Value(), engine::Vector2(0, 0));
    EXPECT_EQ(control->OuterSize().Value(), GSize::Zero);
    EXPECT_FALSE(control->IsVisible().Value());

    *control->OrientationProperties()->L() = Slot({4, 1}, {2, 2}, {6, 6});
    // A filled slot also turns visibility back on, undoing the hiding above without a separate
    // call.
    control->OrientationProperties()->SynchronizeOrientationPropertiesFromPropertyToControl(*control, ApplicationOrientation::L);
    EXPECT_EQ(control->Position().Value(), engine::Vector2(4, 1));
    EXPECT_EQ(control->InnerSize().Value(), GSize(6, 6));
    EXPECT_TRUE(control->IsVisible().Value());

    // The type is what matters here: a control made as ControlType::MainPanel is exempt from the
    // rule above, and keeps its place although its landscape slot is just as empty.
    struct MainPanel final : ControlModelOf<MainPanel> {
        MainPanel() : ControlModelOf("main", ControlType::MainPanel) {}
    };
    auto panel = ControlModel::Make<MainPanel>();
    panel->Position().SetValue({1, 1});
    panel->OuterSize().SetValue({5, 5});
    panel->OrientationProperties()->SynchronizeOrientationPropertiesFromPropertyToControl(*panel, ApplicationOrientation::L);
    EXPECT_EQ(panel->Position().Value(), engine::Vector2(1, 1));
    EXPECT_EQ(panel->OuterSize().Value(), GSize(5, 5));
}

TEST(OrientationDataTest, SyncIgnoresPositionNoise)
{
    auto control = NewControl("c");
    auto slot = Slot({1, 1}, {}, {});
    // The position is off by 0.000001, which does not count as a move, so the slot keeps (1, 1).
    // The size is compared separately and is still taken over. The later shift of 0.5 is a real
    // move and is copied.
    control->Position().SetValue({1.000001f, 1});
    control->OuterSize().SetValue({2, 2});
    slot.SyncValuesFrom(*control);
    EXPECT_EQ(slot.Position(), engine::Vector2(1, 1));
    EXPECT_EQ(slot.OuterSize, GSize(2, 2));
    control->Position().SetValue({1.5f, 1});
    slot.SyncValuesFrom(*control);
    EXPECT_EQ(slot.Position(), engine::Vector2(1.5f, 1));
}

TEST(PositionJsonTest, WritesOnlyWhatIsSet)
{
    // Numbers are written with at most one decimal and halves are not rounded up: 0.25 gives 0.2
    // and 1.25 gives 1.2. Whole position values have no fraction, while sizes keep one, as in 2.0.
    // Zero members are left out, and a position of 0.000001 counts as zero.
    const std::pair<ControlPositionData, const char*> cases[] = {
        {Slot({2, 3}, {2, 1.5f}, {4, 4}), R"({"Position":[2,3],"OuterSize":[2.0,1.5],"InnerSize":[4.0,4.0]})"},
        {Slot({0.25f, 1}, {1.25f, 0.35f}, {}), R"({"Position":[0.2,1],"OuterSize":[1.2,0.3]})"},
        {Slot({}, {}, {}), "{}"},
        {Slot({0.000001f, 0}, {}, {1, 1}), R"({"InnerSize":[1.0,1.0]})"},
    };
    for (const auto& [data, text] : cases) {
        // Compares the dumped text, so the order of the keys and the form of the numbers are part
        // of what is fixed here.
        EXPECT_EQ(data.ToJson().dump(), text);
    }
}

TEST(PositionJsonTest, RoundTripsAndAcceptsTheOtherForms)
{
    // These values have no more than one decimal, so writing them loses nothing and the result can
    // be compared exactly.
    const auto data = Slot({2, 3}, {2, 1.5f}, {4, 4});
    const auto back = ControlPositionData::FromJson(data.ToJson());
    ASSERT_TRUE(back.Ok());
    EXPECT_EQ(back.Value->Position(), data.Position());
    EXPECT_EQ(back.Value->OuterSize, data.OuterSize);
    EXPECT_EQ(back.Value->InnerSize, data.InnerSize);

    // Keys match in any case, and vectors and sizes may be objects as well as arrays. The surplus
    // z and the unknown key are skipped, and null leaves the size at zero.
    const auto other = ControlPositionData::FromJsonText(
        R"({"position":{"x":1,"y":2,"z":9},"OUTERSIZE":{"width":3,"height":4},"InnerSize":null,"extra":[1]})");
    ASSERT_TRUE(other.Ok());
    EXPECT_EQ(other.Value->Position(), engine::Vector2(1, 2));
    EXPECT_EQ(other.Value->OuterSize, GSize(3, 4));
    EXPECT_EQ(other.Value->InnerSize, GSize::Zero);
}

TEST(PositionJsonTest, MalformedInputGivesAnErrorAndALogLine)
{
    // The second column is a part of the expected message. The rows go from a member of the wrong
    // kind, through a document that is not an object, to text that cannot be parsed, including
    // empty text.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Position":"1,2"})", "Unexpected token for Vector2"},
        {R"({"Position":[1]})", "Unexpected token for Vector2"},
        {R"({"Position":[1,"a"]})", "Unexpected token for Vector2"},
        {R"({"OuterSize":true})", "Unexpected token for GSize"},
        {R"({"InnerSize":{"width":"x"}})", "Unexpected token for GSize"},
        {"[1,2]", "expected an object"},
        {R"({"Position":[1,2)", "malformed JSON"},
        {"", "malformed JSON"},
    };
    for (const auto& [text, error] : cases) {
        // A new capture in each round keeps a line logged for an earlier row from satisfying this
        // one. It has to exist before the text is parsed.
        engine::LogCapture capture;
        const auto result = ControlPositionData::FromJsonText(text);
        EXPECT_FALSE(result.Ok()) << text;
        EXPECT_NE(result.Error.find(error), std::string::npos) << text << " -> " << result.Error;
        EXPECT_TRUE(Logged(capture, error)) << text;
    }
}

TEST(DynamicDataTest, MergeKeepsOldTextsForEmptyOnes)
{
    DynamicControlData data("1", "one", "h1", true);
    // Empty texts mean "no change", so the id and hash stay. The delete flag has no empty state,
    // so false from the incoming data replaces true.
    data.MergeWith(DynamicControlData("", "uno", "", false));
    EXPECT_EQ(data.Id(), "1");
    EXPECT_EQ(data.Value(), "uno");
    EXPECT_EQ(data.Hash(), "h1");
    EXPECT_FALSE(data.Delete());
    EXPECT_TRUE(data.Equals(&data));
    EXPECT_FALSE(data.Equals(nullptr));
    // Value, hash and delete flag all differ here, so the id alone decides equality. The temporary
    // lives until the end of the full expression, which keeps the raw pointer valid during the
    // call.
    EXPECT_TRUE(data.Equals(std::make_unique<DynamicControlData>("1", "x", "y", true).get()));
}

TEST(DynamicDataTest, TargetAttributeOfTheSameTypesIsReplaced)
{
    DynamicControlData data("1", "", "", false);
    data.AddOrUpdateDynamicAttribute({PropertyType::Text, AttributeType::Text, Holder("a"), "c1", "raw-a"});
    data.AddOrUpdateDynamicAttribute({PropertyType::Text, AttributeType::Color, Holder("b"), "c1", "raw-b"});
    // Property type and attribute type together form the key. The control uid is not part of it:
    // the entry for c1 is replaced in place by the one for c2, and the Color entry stays.
    const DynamicControlTargetAttributeData update(PropertyType::Text, AttributeType::Text, Holder("z"), "c2", "raw-z");
    data.AddOrUpdateDynamicAttribute(update);
    ASSERT_EQ(data.TargetAttributes().size(), 2u);
    EXPECT_EQ(data.TargetAttributes()[0].AttributeValue, update.AttributeValue);
    EXPECT_EQ(data.TargetAttributes()[0].TargetControlUid, "c2");

    const DynamicControlData copy(data);
    // The list keeps the holder it was given, but copying the data clones it: another pointer with
    // the same value "z".
    EXPECT_NE(copy.TargetAttributes()[0].AttributeValue, update.AttributeValue);
    EXPECT_EQ(copy.TargetAttributes()[0].AttributeValue->Value, DynamicValue("z"));
    // The first four lines take 6 + 8 + 7 + 13 = 34 characters, and 12 more reach into the heading
    // of the list. The rest of the text is not fixed by this test.
    EXPECT_EQ(data.ToString().substr(0, 46), "Id: 1\nValue: \nHash: \nDelete False\nTargetAttrib");
}

TEST(DynamicDataJsonTest, RoundTripAndLooseReading)
{
    const DynamicControlData data("3", "Three", "abc", true);
    EXPECT_EQ(data.ToJson().dump(), R"({"id":"3","value":"Three","hash":"abc","delete":true})");
    const auto back = DynamicControlData::FromJson(data.ToJson());
    ASSERT_TRUE(back.Ok());
    EXPECT_EQ(back.Value->ToJson(), data.ToJson());

    // Reading is more tolerant than writing: keys match in any case, the number 7 becomes the text
    // "7", null becomes an empty text, and the text "True" is taken as a boolean.
    const auto loose = DynamicControlData::FromJsonText(R"({"ID":7,"Value":null,"other":{},"Delete":"True"})");
    ASSERT_TRUE(loose.Ok());
    EXPECT_EQ(loose.Value->Id(), "7");
    EXPECT_EQ(loose.Value->Value(), "");
    EXPECT_TRUE(loose.Value->Delete());
}

TEST(DynamicDataJsonTest, MalformedInputGivesAnErrorAndALogLine)
{
    // A null member is accepted, but a document that is null as a whole is not. Neither is an
    // array as id, a delete text that is no boolean, a bare string or a document cut short.
    for (const char* text : {R"({"id":[1]})", R"({"delete":"maybe"})", R"("id")", R"({"id":)", "null"}) {
        engine::LogCapture capture;
        const auto result = DynamicControlData::FromJsonText(text);
        EXPECT_FALSE(result.Ok()) << text;
        EXPECT_FALSE(result.Error.empty());
        EXPECT_TRUE(Logged(capture, "DynamicControlData not read")) << text;
    }
}

TEST(ControlFilterTest, DisposeDropsLinksAndModeOnly)
{
    auto owner = NewControl("owner");
    auto panel = NewControl("panel");
    const auto& filter = owner->Filter();
    EXPECT_EQ(filter->ControlModel(), owner);
    filter->SetFilter(PVA::Network::ControlFilterMode::FilterControl, ControlFilterType::ApplicationHash, "hash", panel, panel);
    // This second call adds the content type. Its filter type None does not erase ApplicationHash,
    // as the checks after Dispose show.
    filter->SetFilter(ControlFilterType::None, ContentType::Bitmap);
    EXPECT_EQ(filter->GetTargetPanel(), panel);

    // The clone refers to the same target panel but has an ApplyFilter object of its own.
    const auto clone = filter->Clone();
    EXPECT_EQ(clone->TargetPanel(), panel);
    EXPECT_NE(clone->ApplyFilter(), filter->ApplyFilter());

    // Disposal clears the owner link, the target panel and the mode. The filter type, the hash and
    // the content type can still be read afterwards.
    filter->Dispose();
    EXPECT_EQ(filter->ControlModel(), nullptr);
    EXPECT_EQ(filter->TargetPanel(), nullptr);
    EXPECT_EQ(filter->Mode, PVA::Network::ControlFilterMode::None);
    EXPECT_EQ(filter->FilterType, ControlFilterType::ApplicationHash);
    EXPECT_EQ(filter->ApplicationHash(), "hash");
    EXPECT_EQ(filter->ContentType(), ContentType::Bitmap);
}

TEST(ControlFilterTest, ReceiverInChildren)
{
    auto owner = NewControl("owner");
    auto child = NewControl("child");
    Attach(owner, child);
    EXPECT_FALSE(owner->Filter()->IsReceiverSelfOrInChildren());
    // Only the child is switched to receiver. The owner's answer changes because the question goes
    // down through the children.
    child->Filter()->Mode = PVA::Network::ControlFilterMode::ReceiverControl;
    EXPECT_TRUE(owner->Filter()->IsReceiverSelfOrInChildren());
}
