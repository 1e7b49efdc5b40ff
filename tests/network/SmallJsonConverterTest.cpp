/*
 * Exercises the converter between the desktop's widget JSON and the network models in both
 * directions. Fixture files hold a full desktop widget, plain and compressed, and the text
 * expected when it is written back; short inline JSON covers single rules and errors. Grid
 * placements are compared as text, and a log capture shows what the reader reported while it
 * carried on. Bad input surfaces as an exception from the plain calls and as a result with an
 * error text from the Try form.
 */
#include "network/converters/SmallJsonConverter.h"

#include "engine/log/LogCapture.h"
#include "foundation/text/StringExtend.h"
#include "model/values/ActionAttributeValue.h"
#include "model/values/EmptyAttributeValue.h"
#include "network/NetworkTestKit.h"
#include "network/converters/Compressor.h"
#include "network/converters/JsonSerializationException.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using namespace PVA::Core::Models;
using PVA::Network::ControlFilterMode;
using PVA::Network::JsonSerializationException;
using PVA::Network::NetworkEntityModel;
using PVA::Network::NetworkEntityModelFilter;
using PVA::Network::NetworkWidgetModel;
using PVA::Network::SmallJsonConverter;

NetworkEntityModel Entity(const std::string& json)
{
    return SmallJsonConverter::DeserializeEntityModel(json);
}

// Slot 0 is landscape and slot 1 portrait. GridProps must be set and contain the slot, since
// neither access is checked; an empty entry reads as "absent".
std::string Placement(const NetworkEntityModel& model, std::size_t slot)
{
    const auto& entry = (*model.GridProps)[slot];
    return entry ? entry->ToJson().dump() : "absent";
}

// The desktop's form of a widget: every record kind, older names and forms, keys in other cases.
class DesktopWidgetTest : public ::testing::Test {
protected:
    NetworkWidgetModel widget = SmallJsonConverter::DeserializeWidgetModel(NetworkTestKit::Fixture("widget-desktop.json"));
    // Refers into the widget, so the widget must be declared before it and its Children must not
    // be resized. A widget without children makes at() throw, and the test fails at setup.
    NetworkEntityModel& main = widget.Children.at(0);
    NetworkEntityModel& child(std::size_t i) { return main.Children->at(i); }
};

TEST_F(DesktopWidgetTest, ReadsTheTreeNodeByNode)
{
    ASSERT_EQ(widget.Children.size(), 1u);
    EXPECT_EQ(main.ControlUid, "00c0ffee");
    EXPECT_EQ(main.ControlType, ControlType::MainPanel);
    EXPECT_EQ(main.MacrotypeUid, "5b1f2c3d");
    EXPECT_EQ(Placement(main, 0), R"({"OuterSize":[8.0,12.0]})");
    EXPECT_EQ(Placement(main, 1), R"({"OuterSize":[12.0,8.0]})");
    ASSERT_EQ(main.Children->size(), 4u);

    // "Text" is the older name of Label; placement members in both array and object forms.
    EXPECT_EQ(child(0).ControlType, ControlType::Label);
    EXPECT_EQ(Placement(child(0), 0), R"({"OuterSize":[8.0,1.0]})");
    // Whole-number positions are written as integers and sizes with a decimal point, hence [0,1]
    // next to [4.0,1.0].
    EXPECT_EQ(Placement(child(0), 1), R"({"Position":[0,1],"OuterSize":[4.0,1.0]})");
    // Lists missing from the JSON stay unset, which is not the same as being empty.
    EXPECT_FALSE(child(0).Children);
    EXPECT_FALSE(child(0).Properties);
    EXPECT_FALSE(child(0).Parameters);

    const auto& bar = child(1);
    EXPECT_EQ(bar.ControlType, ControlType::ToggleBar);
    EXPECT_EQ(Placement(bar, 1), R"({"Position":[2.2,3.5],"OuterSize":[4.0,2.0]})");
    ASSERT_TRUE(bar.Parameters);
    EXPECT_EQ(bar.Parameters->Mode, ControlFilterMode::FilterControl);
    EXPECT_EQ(bar.Parameters->Type, ControlFilterType::ContentType);
    EXPECT_EQ(bar.Parameters->TargetPanel, "9f9f9f9f");
    EXPECT_FALSE(bar.Parameters->TargetControl);
    EXPECT_TRUE(bar.Parameters->IsEditable);
    ASSERT_EQ(bar.Children->size(), 2u);
    EXPECT_EQ(bar.Children->at(0).ControlUid, "tmp0000aaaa");
    // The portrait slot is there but empty, so the index still tells the orientation.
    EXPECT_EQ(Placement(bar.Children->at(0), 1), "absent");
    // Lower-case keys and a numeric control type.
    EXPECT_EQ(bar.Children->at(1).ControlType, ControlType::Toggle);
    EXPECT_EQ(bar.Children->at(1).ControlUid, "0000bbbb");
    EXPECT_EQ(Placement(bar.Children->at(1), 0), "absent");
    EXPECT_EQ(Placement(bar.Children->at(1), 1), R"({"OuterSize":[2.0,1.5]})");

    const auto& button = child(2);
    ASSERT_TRUE(button.Properties);
    ASSERT_EQ(button.Properties->size(), 2u);
    const auto& action = button.Properties->at(0).Attributes.at(0);
    EXPECT_EQ(action.AttributeType, AttributeType::Action);
    EXPECT_EQ(action.ActionType, ActionType::Tap);
    // The cast shows that the reader built the derived kind; through the base pointer alone its
    // ActionType could not be seen.
    const auto* value = dynamic_cast<const ActionAttributeValue*>(action.AttributeValue.get());
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->ActionType, ActionType::Tap);
    EXPECT_EQ(value->Value, DynamicValue("open"));
    EXPECT_TRUE(action.IsExternal);
    EXPECT_FALSE(action.IsEditable);
    // Missing flags take the record's defaults.
    const auto& text = button.Properties->at(1).Attributes.at(0);
    EXPECT_EQ(text.AttributeValue->Value, DynamicValue("Play"));
    EXPECT_TRUE(text.IsEnabled);
    EXPECT_FALSE(text.IsExternal);
    EXPECT_TRUE(text.IsEditable);
    // Compares addresses: the lookup returns a pointer into the model's own list, not to a copy.
    EXPECT_EQ(button.GetProperty(PropertyType::Text), &button.Properties->at(1));

    // The older placement members, and the older spelling of the touchpad.
    const auto& touchpad = child(3);
    EXPECT_EQ(touchpad.ControlType, ControlType::TouchpadInputEmulator);
    // The older form puts size and position on the control itself, so they land in the model's own
    // members and the landscape grid slot stays absent.
    EXPECT_EQ(touchpad.OuterSize, (GSize{8, 4}));
    EXPECT_EQ(touchpad.Position, (engine::Vector2{0, 5}));
    EXPECT_EQ(Placement(touchpad, 0), "absent");
}

TEST_F(DesktopWidgetTest, PlainAndGzipBase64InputGiveTheSameModel)
{
    const auto compressed = SmallJsonConverter::DeserializeWidgetModel(NetworkTestKit::Fixture("widget-desktop.json.gz.b64"));
    // Comparing the written texts covers the whole tree but only what the writer puts out, so the
    // child count and an older-form position are checked on the model as well.
    EXPECT_EQ(SmallJsonConverter::ConvertToSmallJson(compressed), SmallJsonConverter::ConvertToSmallJson(widget));
    ASSERT_EQ(compressed.Children.at(0).Children->size(), 4u);
    EXPECT_EQ(compressed.Children.at(0).Children->at(3).Position, (engine::Vector2{0, 5}));
}

TEST_F(DesktopWidgetTest, WritesTheGoldenCompactForm)
{
    const auto written = SmallJsonConverter::ConvertToSmallJson(widget);
    // An exact comparison of text, so key order and number format count too.
    EXPECT_EQ(written, NetworkTestKit::Fixture("widget-written.json"));
    // Our own output reads back to itself.
    EXPECT_EQ(SmallJsonConverter::ConvertToSmallJson(SmallJsonConverter::DeserializeWidgetModel(written)), written);
}

TEST(SmallJsonWriteTest, AControlWithNothingSetHasOnlyItsFourKeys)
{
    NetworkEntityModel model;
    model.ControlUid = "0badf00d";
    model.ControlType = ControlType::Label;
    // The empty list here and the default filter below are set on purpose: the writer leaves them
    // out as if they were unset. The two empty placements do appear, each as 0.
    model.Children.emplace();
    model.Parameters = NetworkEntityModelFilter{};
    EXPECT_EQ(SmallJsonConverter::ConvertToSmallJson(model),
              R"({"ControlType":"Label","MacrotypeUid":"","GridProps":[0,0],"ControlUid":"0badf00d"})");
}

TEST(SmallJsonWriteTest, PlacementsTakeTheirCompactForms)
{
    NetworkEntityModel model;
    model.ControlType = ControlType::Button;
    // This and the portrait one are references into the model, so the changes further down reach
    // it directly.
    auto& landscape = model.GetGridProps(PVA::Core::States::ApplicationOrientation::L);
    landscape->SetPosition({2.25f, 3.5f});
    landscape->SetOuterSize({1, 1});
    auto& portrait = model.GetGridProps(PVA::Core::States::ApplicationOrientation::P);
    portrait->SetPosition({3, 4});  // sizes (0, 0): written as 0, the position is lost
    // Positions keep one decimal: 2.25 is written as 2.2 and 3.5 stays as it is.
    EXPECT_EQ(SmallJsonConverter::ConvertToSmallJson(model),
              R"({"ControlType":"Button","MacrotypeUid":"","GridProps":[{"Position":[2.2,3.5],"OuterSize":[1.0,1.0]},0],"ControlUid":""})");

    landscape->SetPosition({2, 3});
    // With a size the portrait placement is written in full, and its position (3, 4) comes back:
    // it had been left out of the text, not out of the model. The landscape position is now whole
    // and so is written as [2,3].
    portrait->SetOuterSize({2.5f, 1});
    const auto read = Entity(SmallJsonConverter::ConvertToSmallJson(model));
    EXPECT_EQ(Placement(read, 0), R"({"Position":[2,3],"OuterSize":[1.0,1.0]})");
    EXPECT_EQ(read.GridProps->at(1)->Position(), (engine::Vector2{3, 4}));
}

TEST(SmallJsonWriteTest, AttributeValuesOfDerivedKindsNameTheirKind)
{
    NetworkEntityModel model;
    model.Properties = std::vector<PVA::Network::NetworkEntityModelProperty>(1);
    auto& property = model.Properties->front();
    property.PropertyType = PropertyType::Action;
    property.Attributes.resize(2);
    property.Attributes[0].AttributeType = AttributeType::Action;
    property.Attributes[0].ActionType = ActionType::LongTap;
    // The float 0.1f must be written as 0.1 and not with the extra digits it gains when widened to
    // double.
    property.Attributes[0].AttributeValue = std::make_shared<ActionAttributeValue>(ActionType::LongTap, DynamicValue(0.1f));
    property.Attributes[1].AttributeValue = std::make_shared<EmptyAttributeValue>();
    const auto json = SmallJsonConverter::ConvertToSmallJson(model);
    // The attribute's own ActionType is written as a number, 2, while the one inside the value is
    // written by name, LongTap.
    EXPECT_NE(json.find(R"({"AttributeType":"Action","ActionType":2,"AttributeValue":{"$type":"PVA.Core.Models.ActionAttributeValue","ActionType":"LongTap","Value":0.1},"IsEnabled":true,"IsExternal":false,"IsEditable":true})"),
              std::string::npos)
        << json;

    const auto read = Entity(json);
    const auto& attributes = read.Properties->front().Attributes;
    // A cast to a reference throws when the kind is wrong, so the test fails cleanly instead of
    // following a null pointer.
    EXPECT_EQ(dynamic_cast<const ActionAttributeValue&>(*attributes[0].AttributeValue).ActionType, ActionType::LongTap);
    EXPECT_TRUE(attributes[1].AttributeValue->IsEmptyKind());
}

// One row of the read table. The last field serves both outcomes, and whether the reading throws
// decides how it is compared.
struct ReadCase {
    const char* name;
    const char* json;
    const char* placements;  // landscape | portrait, or the error's text
};

class SmallJsonReadTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(SmallJsonReadTest, ReadsOrFailsAsTheDesktopReader)
{
    engine::LogCapture log;
    const auto& c = GetParam();
    try {
        const auto model = Entity(c.json);
        std::string placements;
        // GridProps can be unset, and then the text stays empty. The separator goes before every
        // slot but the first, so a single slot has none.
        for (std::size_t i = 0; model.GridProps && i < model.GridProps->size(); ++i) {
            placements += (i ? " | " : "") + Placement(model, i);
        }
        // An input meant to fail that reads after all ends up here, where its placements do not
        // match the error text, so the case still fails.
        EXPECT_EQ(placements, c.placements);
    } catch (const JsonSerializationException& error) {
        EXPECT_NE(std::string(error.what()).find(c.placements), std::string::npos) << error.what();
    }
}

// Some rows rest on the number of slots. In [5,"x",null] the number and the text give no slot and
// null gives an empty one, so the result is a single "absent". A GridProps that is no array leaves
// two blank placements, "{} | {}". The names become test names, so they must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, SmallJsonReadTest,
    ::testing::Values(
        ReadCase{"SizeForms", R"({"GridProps":[{"OuterSize":[1,1],"InnerSize":{"width":1,"height":1}},{"OuterSize":null}]})",
                 R"({"OuterSize":[1.0,1.0],"InnerSize":[1.0,1.0]} | {})"},
        ReadCase{"SizeAsText", R"({"GridProps":[{"OuterSize":"1,1"}]})", "Unexpected token for GSize"},
        ReadCase{"PositionAsText", R"({"Position":"0,0"})", "Unexpected token for Vector2"},
        ReadCase{"ZeroAndPortrait", R"({"GridProps":[0,{"OuterSize":[2.0,1.0]}]})", R"(absent | {"OuterSize":[2.0,1.0]})"},
        ReadCase{"OtherTokensSkipped", R"({"GridProps":[5,"x",null]})", "absent"},
        ReadCase{"NotAnArray", R"({"GridProps":{"OuterSize":[2.0,1.0]}})", "{} | {}"},
        ReadCase{"UnknownControlName", R"({"ControlType":"Gizmo"})", "Gizmo"},
        ReadCase{"ForeignType", R"({"Properties":[{"Attributes":[{"AttributeValue":{"$type":"System.IO.FileInfo, mscorlib","Value":1}}]}]})",
                 "System.IO.FileInfo"},
        ReadCase{"Malformed", R"({"ControlUid":)", "parse error"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SmallJsonReadLogTest, UnexpectedPlacementTokensAreLoggedByKind)
{
    // Must exist before the reading starts, or the line it looks for would be missed.
    engine::LogCapture log;
    const auto model = Entity(R"({"GridProps":[5]})");
    // The 5 is skipped without leaving a slot, unlike 0, which stands for an absent placement.
    EXPECT_TRUE(model.GridProps->empty());
    EXPECT_TRUE(NetworkTestKit::Logged(log, "Unexpected token: Integer"));

    // Clears the first reading's lines, so the next check can be met only by the second one.
    log.Clear();
    Entity(R"({"GridProps":"x"})");
    EXPECT_TRUE(NetworkTestKit::Logged(log, "Expected StartArray token, but got: String"));
}

TEST(SmallJsonReadLogTest, ControlTypeNamesOfEveryForm)
{
    // Names match whatever their letter case.
    EXPECT_EQ(Entity(R"({"ControlType":"touchpadinputemulator"})").ControlType, ControlType::TouchpadInputEmulator);
    // Digits inside a string are taken as the type's number, not as a name.
    EXPECT_EQ(Entity(R"({"ControlType":"26"})").ControlType, ControlType::Tabs);
    EXPECT_EQ(Entity(R"({"ControlType":"slider"})").ControlType, ControlType::Slider);
}

TEST(SmallJsonReadLogTest, PlainListsNamedByTheirTypeAreAccepted)
{
    // A "$type" that names a plain list of strings is unwrapped to its "$values". The ForeignType
    // row above shows another type name being refused, so it is the named type that decides.
    const auto model = Entity(
        R"({"Properties":[{"Attributes":[{"AttributeValue":{"Value":{"$type":"System.Collections.Generic.List`1[[System.String, mscorlib]], mscorlib","$values":["a","b"]}}}]}]})");
    EXPECT_EQ(model.Properties->at(0).Attributes.at(0).AttributeValue->Value, DynamicValue(std::vector<std::string>{"a", "b"}));
}

TEST(SmallJsonReadLogTest, AnEmptyWidgetAndFailuresThroughTheTryForm)
{
    // No children is a valid widget, not an error.
    EXPECT_TRUE(SmallJsonConverter::DeserializeWidgetModel(R"({"Children":[]})").Children.empty());

    engine::LogCapture log;
    // A boolean is no control type. The Try form turns the failure into a result that is not Ok
    // and a log line, so nothing is thrown at the caller.
    const auto failed = SmallJsonConverter::TryDeserializeWidgetModel(R"({"Children":[{"ControlType":true}]})");
    EXPECT_FALSE(failed.Ok());
    EXPECT_TRUE(NetworkTestKit::Logged(log, "Widget JSON not read"));

    // The limit is static and applies to the whole process, so it is put back right after the one
    // call that needs it; otherwise later readings of compressed widgets would be refused as well.
    PVA::Network::Compressor::SetMaxInflatedBytes(100);
    // The text is 13 + 200 + 2 = 215 bytes, over the limit of 100, yet the run of spaces packs
    // into far fewer. It is the inflated size that gets it refused.
    const auto big = PVA::Core::StringExtend::ToBase64(NetworkTestKit::Gzip(R"({"Children":[)" + std::string(200, ' ') + "]}"));
    const auto refused = SmallJsonConverter::TryDeserializeWidgetModel(big);
    PVA::Network::Compressor::SetMaxInflatedBytes(PVA::Network::Compressor::DefaultMaxInflatedBytes);
    EXPECT_FALSE(refused.Ok());
    EXPECT_NE(refused.Error.find("compressed JSON refused"), std::string::npos);

    // The brackets are balanced, so the JSON is well formed and only its depth, 600 against 512,
    // can be the reason.
    const auto deep = SmallJsonConverter::TryDeserializeWidgetModel(std::string(600, '[') + std::string(600, ']'));
    EXPECT_NE(deep.Error.find("nested deeper than 512"), std::string::npos);
    // Brackets inside texts do not count.
    EXPECT_TRUE(SmallJsonConverter::TryDeserializeWidgetModel(R"({"x":")" + std::string(600, '[') + R"(","Children":[]})").Ok());
}

} // namespace
