/*
 * Checks how attribute values are translated between the form the client uses and the form sent
 * over the network, along with boolean reading, equality, display texts, rounding and uid
 * generation. Most tests are table driven: a row names an attribute type and its values, a loop
 * runs one helper on it, and a failure message names the row. The same input can give different
 * results under different types, so the type is part of each case. The round-trip test joins both
 * directions, and the uid test runs the generator from several threads at once.
 */
#include "../ModelTestKit.h"

#include "foundation/text/UiTextHelper.h"
#include "foundation/utils/BankersRounding.h"
#include "foundation/utils/Color32.h"
#include "model/enums/Orientation.h"
#include "model/services/AttributeHelper.h"
#include "model/services/LegacyNetworkHelper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <thread>

namespace PVA::Core::Models {
// Readable failures: the kind and the text of a value.
static void PrintTo(const DynamicValue& value, std::ostream* out)
{
    *out << value.TypeName() << "(" << value.ToString() << ")";
}
} // namespace PVA::Core::Models

using namespace ModelTest;
using PVA::Core::Services::AttributeHelper;
using PVA::Core::Services::LegacyNetworkHelper;
using V = std::vector<float>;
using T = std::vector<std::string>;

namespace {

// One table row: the attribute type selects the conversion rule, input goes in and expected should
// come out. The round-trip table leaves expected empty, because there the input is its own
// expectation.
struct ConversionCase {
    AttributeType type;
    DynamicValue input;
    DynamicValue expected;
};

// A plain attribute of type Hidden, without the behaviour of the real kind.
class PlainHidden final : public AttributeOf<PlainHidden> {
public:
    PlainHidden() : AttributeOf(AttributeType::Hidden) {}
};

// Appends the marker that the Text conversion has to strip again: Truncated("abc") must be sent as
// "abc". The marker is fetched from the helper, so this test does not depend on its content.
std::string Truncated(const std::string& text)
{
    return text + MerrowinLab::Utils::UiTextHelper::GetSpecialString();
}

// Conversion towards the network does not throw on unreadable input here. Depending on the type,
// it passes the value through, as with the size "wide", or falls back to a default, as with the
// range "[2]", which becomes 0 to 100.
TEST(AttributeConversionTest, ClientToNetworkByType)
{
    // Colour channels are clamped and written as two hex digits: in (2, -1, 0, 0.2) the 2 becomes
    // FF, the -1 becomes 00, and 0.2 * 255 = 51 becomes 33. A size sends only its first number, so
    // (3, 5) gives "3". Whole floats become integers, 4.0 to 4, but 3e9 stays a float because it
    // exceeds a 32-bit integer. For integer types, "5.5" and "99999999999" both end as 0. The flag
    // text "0.0" counts as set and gives 1.
    const ConversionCase cases[] = {
        {AttributeType::None, 5, 5},
        {AttributeType::Placeholder, "hint", "hint"},
        {AttributeType::Color, engine::Color{1, 0.5f, 0, 1}, "FF8000FF"},
        {AttributeType::Color, engine::Color{2, -1, 0, 0.2f}, "FF000033"},
        {AttributeType::ImageColor, "#00ff0080", "00FF0080"},
        {AttributeType::Color, 7, 7},  // not a colour: left as it was
        {AttributeType::Size, GSize{3, 5}, "3"},
        {AttributeType::Size, " 7 ", "7"},
        {AttributeType::Size, "  ", "0"},
        {AttributeType::Size, "wide", "wide"},
        {AttributeType::Font, "Arial", "Arial"},
        {AttributeType::Tag, "t", "t"},
        {static_cast<AttributeType>(45), 1, 1},
        {AttributeType::Text, Truncated("abc"), "abc"},
        {AttributeType::Text, DynamicValue(), ""},
        {AttributeType::NumericValue, 4.0f, 4},
        {AttributeType::NumericValue, -2.5f, -2.5f},
        {AttributeType::NumericValue, 0.125f, 0.125f},
        {AttributeType::NumericValue, "-3", -3},
        {AttributeType::NumericValue, "2.75", 2.75f},
        {AttributeType::NumericValue, "many", 0},
        {AttributeType::NumericValue, 3e9f, 3e9f},
        {AttributeType::CharacterLimit, "12", 12},
        {AttributeType::Step, 5.0f, 5},
        {AttributeType::Thickness, "5.5", 0},
        {AttributeType::DisableCycles, "99999999999", 0},
        {AttributeType::Sign, -7, -7},
        {AttributeType::RangeValue, "[2, 8]", Range(2, 8)},
        {AttributeType::RangeValue, "[2]", Range(0, 100)},
        {AttributeType::RangeValue, "", Range(0, 100)},
        {AttributeType::RangeValue, "[a, b]", Range(0, 100)},
        {AttributeType::RangeValue, Range(-1, 1), Range(-1, 1)},
        {AttributeType::NumericValueArray, "[1.5, -2]", V{1.5f, -2}},
        {AttributeType::NumericValueArray, "{", V{}},
        {AttributeType::NumericValueArray, V{3}, V{3}},
        {AttributeType::TextArray, R"(["a", "b"])", T{"a", "b"}},
        {AttributeType::TextArray, "", T{}},
        {AttributeType::Hidden, true, 1},
        {AttributeType::Enabled, "FALSE", 0},
        {AttributeType::Locked, "0.0", 1},
        {AttributeType::Selected, 2, 1},
        {AttributeType::Focused, DynamicValue(), 0},
        {AttributeType::Offset, engine::Vector2{1, 2.5f}, "[1,2.5]"},
        {AttributeType::Offset, "[1,2]", "[1,2]"},
        {AttributeType::CellSize, GSize{1, 0.1f}, R"({"width":1.0,"height":0.1})"},
        {AttributeType::Alignment, "MiddleCenter", "MiddleCenter"},
        {AttributeType::Orientation, Orientation::Horizontal, "Horizontal"},
        {AttributeType::CloneableSelectedId, DynamicValue(), DynamicValue()},
    };
    for (const auto& c : cases) {
        const auto input = Holder(c.input);
        const auto result = AttributeHelper::ConvertClientAttributeValueToNetwork(input, c.type);
        EXPECT_EQ(result->Value, c.expected) << EnumText(c.type) << " from " << c.input.ToString();
        // A new holder is required even when the value passes through unchanged, so later changes
        // to the result cannot reach the input.
        EXPECT_NE(result, input);
        EXPECT_EQ(input->Value, c.input);  // the input is not changed
    }
}

// The holder's derived type carries the action type, so conversion must keep it as well as the
// inner value. A plain holder stays plain, even when it is converted as an Action.
TEST(AttributeConversionTest, ActionValuesKeepTheirKind)
{
    const auto action = std::make_shared<ActionAttributeValue>(ActionType::Hold, DynamicValue("cmd"));
    const auto converted = AttributeHelper::ConvertClientAttributeValueToNetwork(action, AttributeType::Action);
    const auto* result = dynamic_cast<const ActionAttributeValue*>(converted.get());
    // Ends the test on a failed cast, since the pointer is dereferenced next.
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->ActionType, ActionType::Hold);
    EXPECT_EQ(result->Value, DynamicValue("cmd"));
    const auto plain = AttributeHelper::ConvertClientAttributeValueToNetwork(Holder("x"), AttributeType::Action);
    EXPECT_EQ(dynamic_cast<const ActionAttributeValue*>(plain.get()), nullptr);
}

// The opposite direction takes a bare value instead of a holder, and signals an unusable one with
// an empty DynamicValue or a default that depends on the type. Names must match in letter case:
// "MiddleCenter" is accepted, "middlecenter" gives an empty value.
TEST(AttributeConversionTest, NetworkToClientByType)
{
    // A colour without alpha digits is opaque, and "0" means clear. One number fills both sides of
    // a size, so "3" gives (3, 3). A comma in "-1,000.5" is read as a thousands separator. An
    // unreadable range text gives 0 to 100, but the number 5 gives 0 to 0. One bad element empties
    // a whole number array, as in [1, "x"]. An offset may be an array or an object whose extra z
    // is ignored, and a cell size accepts both "Width" and "height" as keys.
    const ConversionCase cases[] = {
        {AttributeType::Color, "0", engine::Color::Clear()},
        {AttributeType::ImageColor, "0", engine::Color::Clear()},
        {AttributeType::Color, "FF000033", engine::Color{1, 0, 0, 0x33 / 255.0f}},
        {AttributeType::ImageColor, "00FF00", engine::Color{0, 1, 0, 1}},
        {AttributeType::Size, "3", GSize{3, 3}},
        {AttributeType::Size, 4, GSize{4, 4}},
        {AttributeType::Size, "x", GSize{0, 0}},
        {AttributeType::Size, "2.5", GSize{2.5f, 2.5f}},
        {AttributeType::Size, GSize{1, 2}, GSize{1, 2}},
        {AttributeType::Alignment, "middlecenter", DynamicValue()},
        {AttributeType::Alignment, "MiddleCenter", "MiddleCenter"},
        {AttributeType::Text, 5, "5"},
        {AttributeType::Action, "cmd:name=x;value=1", "cmd:name=x;value=1"},
        {AttributeType::NumericValue, "2.5", 2.5f},
        {AttributeType::NumericValue, "-1,000.5", -1000.5f},
        {AttributeType::NumericValue, 3, 3.0f},
        {AttributeType::NumericValue, "abc", 0.0f},
        {AttributeType::RangeValue, "", Range(0, 100)},
        {AttributeType::RangeValue, "[1, 9]", Range(1, 9)},
        {AttributeType::RangeValue, "[", Range(0, 100)},
        {AttributeType::RangeValue, 5, Range(0, 0)},
        {AttributeType::RangeValue, Range(3, 4), Range(3, 4)},
        {AttributeType::Orientation, "Vertical", "Vertical"},
        {AttributeType::Orientation, "vertical", DynamicValue()},
        {AttributeType::ContentType, "Pin", "Pin"},
        {AttributeType::ContentType, "Bitmap", DynamicValue()},
        {AttributeType::NumericValueArray, "[1, 2.5]", V{1, 2.5f}},
        {AttributeType::NumericValueArray, "[1, \"x\"]", V{}},
        {AttributeType::NumericValueArray, V{4}, V{4}},
        {AttributeType::NumericValueArray, 3, V{}},
        {AttributeType::TextArray, R"(["a"])", R"(["a"])"},
        {AttributeType::Locked, "1", true},
        {AttributeType::Hidden, 0, false},
        {AttributeType::Cloneable, "off", true},
        {AttributeType::Offset, "[1,2]", engine::Vector2{1, 2}},
        {AttributeType::Offset, R"({"x":3,"y":4,"z":1})", engine::Vector2{3, 4}},
        {AttributeType::CellSize, R"({"Width":2,"height":3.5})", GSize{2, 3.5f}},
        {AttributeType::SortingOrder, "-4", -4},
        {AttributeType::RepeatTimeSpan, "x", 0},
        {AttributeType::Font, "Arial", DynamicValue()},
        {AttributeType::None, "x", DynamicValue()},
        {static_cast<AttributeType>(-1), "x", DynamicValue()},
        {AttributeType::Text, DynamicValue(), DynamicValue()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AttributeHelper::ConvertNetworkAttributeValueToClient(c.type, c.input), c.expected)
            << EnumText(c.type) << " from " << c.input.ToString();
    }
}

// These two types throw on unreadable text, unlike a size or a range, which fall back to a
// default. Code that converts network data of these types has to be ready for an exception.
TEST(AttributeConversionTest, UnreadableOffsetsAndCellSizesAreLeftToTheCaller)
{
    EXPECT_ANY_THROW(AttributeHelper::ConvertNetworkAttributeValueToClient(AttributeType::Offset, "nope"));
    // The text is valid JSON, but an array does not serve as a cell size, which needs named width
    // and height.
    EXPECT_ANY_THROW(AttributeHelper::ConvertNetworkAttributeValueToClient(AttributeType::CellSize, "[1, 2]"));
}

// Sends each value to the network form and back, and expects the same value and the same kind.
// NumericValue shows why the kind matters: -12.0 travels as the integer -12 and must return as a
// float.
TEST(AttributeConversionTest, ClientValuesSurviveTheRoundTrip)
{
    // The size row is square on purpose of the format: only one number is sent, so (3, 5) would
    // come back as (3, 3). Colour 0.2 becomes 51 of 255 on the way.
    const ConversionCase cases[] = {
        {AttributeType::Color, engine::Color{1, 0, 0.2f, 1}, {}},
        {AttributeType::Size, GSize{4, 4}, {}},
        {AttributeType::Text, "hello", {}},
        {AttributeType::NumericValue, 0.3f, {}},
        {AttributeType::NumericValue, -12.0f, {}},
        {AttributeType::RangeValue, Range(-5, 7.5f), {}},
        {AttributeType::NumericValueArray, V{1, 2.5f}, {}},
        {AttributeType::Enabled, true, {}},
        {AttributeType::Hidden, false, {}},
        {AttributeType::Offset, engine::Vector2{2, -3}, {}},
        {AttributeType::CellSize, GSize{1.5f, 2}, {}},
        {AttributeType::Alignment, "LowerRight", {}},
        {AttributeType::Shape, "Circle", {}},
        {AttributeType::Step, 3, {}},
    };
    for (const auto& c : cases) {
        const auto network = AttributeHelper::ConvertClientAttributeValueToNetwork(c.input, c.type);
        auto back = AttributeHelper::ConvertNetworkAttributeValueToClient(c.type, network->Value);
        // get_if yields null for other kinds, so only colours take this branch. They are compared
        // after rounding to 8 bits, and the exact comparison below is skipped.
        if (const auto* color = std::get_if<engine::Color>(&c.input.Get())) {
            // Colours travel as 8-bit channels.
            EXPECT_EQ(MerrowinLab::Utils::Color32::FromColor(back.GetUnsafe<engine::Color>()),
                      MerrowinLab::Utils::Color32::FromColor(*color));
            continue;
        }
        EXPECT_EQ(back, c.input) << EnumText(c.type) << " via " << network->Value.ToString();
    }
}

// One row: a value of some kind and the truth it should be read as.
struct BooleanCase {
    DynamicValue value;
    bool expected;
};

// Numbers are true unless zero, and an empty value is false. Texts are not parsed as numbers: "0"
// is false, but "0.0" is true, and so is "no".
TEST(AttributeConversionTest, BooleansFromAnyValue)
{
    const BooleanCase cases[] = {
        {2, true}, {0, false}, {-1, true}, {"FALSE", false}, {"false", false}, {"0", false},  {"0.0", true},
        {"no", true}, {"", false}, {DynamicValue(), false}, {true, true}, {false, false}, {1.5f, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AttributeHelper::GetBooleanValue(c.value), c.expected) << c.value.ToString();
        // The legacy form is exactly 0 or 1, so an input of 2 gives 1 and not 2.
        EXPECT_EQ(AttributeHelper::GetLegacyBooleanValue(c.value), c.expected ? 1 : 0);
    }
}

// One row: two values that may differ in kind, and whether they count as equal under the given
// type.
struct EqualityCase {
    AttributeType type;
    DynamicValue a;
    DynamicValue b;
    bool equal;
};

// Values of different kinds can be equal when they mean the same for the type, such as a colour
// and its hex text, or 1 and true for Locked. Numeric texts are stricter: "5" equals the integer 5
// but not "5.0". An unreadable cell size such as "junk" makes the comparison false instead of
// throwing, and an empty text equals a missing one.
TEST(AttributeConversionTest, EqualityByType)
{
    const EqualityCase cases[] = {
        {AttributeType::NumericValue, "5", "5.0", false},
        {AttributeType::NumericValue, "5", 5, true},
        {AttributeType::Locked, 1, 1, true},
        {AttributeType::Locked, 1, true, true},
        {AttributeType::Locked, 1, "False", false},
        {AttributeType::Color, engine::Color{1, 0, 0, 1}, "FF0000FF", true},
        {AttributeType::RangeValue, "[1, 2]", Range(1, 2), true},
        {AttributeType::CellSize, R"({"width":1,"height":2})", GSize{1, 2}, true},
        {AttributeType::CellSize, R"({"width":1,"height":2})", "junk", false},
        {AttributeType::Offset, "[1,2]", engine::Vector2{1, 2}, true},
        {AttributeType::Offset, "[1,2]", "[1,3]", false},
        {AttributeType::NumericValueArray, "[1,2]", V{1, 2}, true},
        {AttributeType::Text, "", DynamicValue(), true},
        {AttributeType::Text, "", "x", false},
        {AttributeType::Alignment, "UpperLeft", "upperleft", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AttributeHelper::IsAttributeValuesEqual(c.a, c.b, c.type), c.equal)
            << EnumText(c.type) << ": " << c.a.ToString() << " vs " << c.b.ToString();
    }
}

// Display texts are read from an attribute object, so every case first places one in a control and
// gives it a default value. The formats differ from the network ones: a flag reads "True" instead
// of 1, and a colour gains a leading #.
TEST(AttributeConversionTest, DisplayValues)
{
    auto hidden = ControlWithAttribute::Make<PlainHidden>(PropertyType::General);
    hidden.attribute->SetDefaultValue(Holder(true));
    EXPECT_EQ(AttributeHelper::GetUiAttributeValue(*hidden.attribute), "True");

    auto color = ControlWithAttribute::Make<ColorAttribute>(PropertyType::Background);
    color.attribute->SetDefaultValue(Holder(engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(AttributeHelper::GetUiAttributeValue(*color.attribute), "#FF0000FF");

    auto size = ControlWithAttribute::Make<SizeAttribute>(PropertyType::Border);
    size.attribute->SetDefaultValue(Holder(GSize{4, 4}));
    EXPECT_EQ(AttributeHelper::GetUiAttributeValue(*size.attribute), "4");

    auto text = ControlWithAttribute::Make<TextAttribute>();
    text.attribute->SetDefaultValue(Holder(""));
    // An empty text is shown as the word None, so the user interface does not get a blank.
    EXPECT_EQ(AttributeHelper::GetUiAttributeValue(*text.attribute), "None");

    auto action = ControlWithAttribute::Make<ActionAttribute>(PropertyType::Action);
    action.attribute->SetDefaultValue(std::make_shared<ActionAttributeValue>(ActionType::Tap, DynamicValue("x")));
    // The action also shows None, although its value holds the text "x".
    EXPECT_EQ(AttributeHelper::GetUiAttributeValue(*action.attribute), "None");
}

// The text and image names are taken from the helper's own getters, so the checks hold whatever
// those names are. An array type needs both brackets: "string[]" passes and "string[" does not.
TEST(AttributeConversionTest, PluginValueTypeTexts)
{
    EXPECT_TRUE(AttributeHelper::IsTextType(AttributeHelper::GetTextType()));
    EXPECT_FALSE(AttributeHelper::IsTextType("Caption"));
    EXPECT_TRUE(AttributeHelper::IsImageType(AttributeHelper::GetImageType()));
    EXPECT_TRUE(AttributeHelper::IsArrayType("string[]"));
    EXPECT_FALSE(AttributeHelper::IsArrayType("string["));
}

TEST(BankersRoundingTest, HalvesGoToEven)
{
    using MerrowinLab::Utils::BankersRounding;
    EXPECT_EQ(BankersRounding::Round(2.5), 2.0);
    EXPECT_EQ(BankersRounding::Round(3.5), 4.0);
    EXPECT_EQ(BankersRounding::Round(-2.5), -2.0);
    EXPECT_EQ(BankersRounding::Round(2.6), 3.0);
    EXPECT_DOUBLE_EQ(BankersRounding::Round(0.125, 2), 0.12);
    EXPECT_DOUBLE_EQ(BankersRounding::Round(0.135, 2), 0.14);
    EXPECT_DOUBLE_EQ(BankersRounding::Round(1.2345, 3), 1.234);
}

// Accepts exactly eight lower-case hex digits. The length check is needed because all_of is true
// for an empty string.
bool IsShortUid(const std::string& uid)
{
    return uid.size() == 8 &&
           std::all_of(uid.begin(), uid.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// A temporary uid is the prefix tmp followed by a short uid, 3 + 8 = 11 characters. The second
// part draws 500 uids in each of four threads and looks for repeats.
TEST(UidTest, ShortAndTemporaryUidsFromAnyThread)
{
    const auto tmp = LegacyNetworkHelper::GetTmpUId();
    EXPECT_EQ(tmp.size(), 11u);
    EXPECT_EQ(tmp.substr(0, 3), "tmp");
    EXPECT_TRUE(IsShortUid(tmp.substr(3)));

    // Sized before the threads start, so the references they capture stay valid. Each thread
    // appends to its own list, and no lock is needed.
    std::vector<std::vector<std::string>> made(4);
    std::vector<std::thread> threads;
    for (auto& list : made) {
        threads.emplace_back([&list] {
            for (int i = 0; i < 500; ++i) {
                list.push_back(LegacyNetworkHelper::GetUId());
            }
        });
    }
    for (auto& thread : threads) {
        // Joining all threads first is what makes reading their lists below free of data races.
        thread.join();
    }
    std::vector<std::string> all;
    for (const auto& list : made) {
        for (const auto& uid : list) {
            EXPECT_TRUE(IsShortUid(uid)) << uid;
            all.push_back(uid);
        }
    }
    // unique only detects equal neighbours, so the list must be sorted first. With 2000 draws
    // there are 1999000 pairs, which puts the chance of a random repeat near 0.05 percent.
    std::sort(all.begin(), all.end());
    // 2000 draws from 2^32: a repeat would point at shared state, not chance.
    EXPECT_EQ(std::unique(all.begin(), all.end()), all.end());
}

} // namespace
