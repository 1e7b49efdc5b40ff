/*
 * Pins down the text helpers: colours to and from hex, marker strings, Base64, readable enum
 * names, an inclusive range check and the labels of the attribute editor. The helpers are called
 * as static functions with literal inputs, so the tests need no common fixture; only the label
 * lookup creates a service object. Most of the cases concern what happens to incomplete or
 * malformed input, where the helpers answer with a fallback or an empty optional.
 */
#include "foundation/text/HexConverter.h"
#include "foundation/text/InputFieldExtensions.h"
#include "foundation/text/StringExtend.h"
#include "model/services/TextLookupService.h"
#include "foundation/text/UiTextHelper.h"

#include <gtest/gtest.h>

namespace {

using MerrowinLab::Utils::UiTextHelper;
using PVA::Core::StringExtend;
using PVA::Core::Utils::HexConverter;

// One input text and the colour expected from it, with channels from 0 to 1.
struct HexCase {
    const char* text;
    engine::Color expected;
};

class HexToColorTest : public ::testing::TestWithParam<HexCase> {};

TEST_P(HexToColorTest, ReadsTheChannelsThatAreThere)
{
    const auto& [text, expected] = GetParam();
    EXPECT_EQ(HexConverter::HexToColor(text), expected) << text;
}

// Hash signs, brackets, quotes and spaces are dropped before reading. Missing colour channels
// become 0 and a missing alpha becomes 1, so "FF00" is opaque red and a lone "F" opaque black. "0"
// is a case of its own with alpha 0, and text with non-hex characters gives white. In the quoted
// case the last pair, 80, is 128 of 255.
INSTANTIATE_TEST_SUITE_P(Texts, HexToColorTest,
                         ::testing::Values(HexCase{"0", {0, 0, 0, 0}}, HexCase{"#FF0000", {1, 0, 0, 1}},
                                           HexCase{"[00FF00]", {0, 1, 0, 1}}, HexCase{"FF00", {1, 0, 0, 1}},
                                           HexCase{"F", {0, 0, 0, 1}}, HexCase{"GG0000", {1, 1, 1, 1}},
                                           HexCase{"\"0000FF80\"", {0, 0, 1, 128 / 255.0f}},
                                           HexCase{"FF 00 00 00", {1, 0, 0, 0}}, HexCase{"-1", {1, 1, 1, 1}}));

TEST(HexConverterTest, WritesUpperCaseRgbaAndReadsItBack)
{
    EXPECT_EQ(HexConverter::ColorToHex({255, 0, 0, 255}), "FF0000FF");
    // Each channel takes exactly two digits: 10 is written as 0A, not A.
    EXPECT_EQ(HexConverter::ColorToHex({10, 171, 205, 0}), "0AABCD00");
    // 18, 52, 86, 120 is 12345678 in hex, so a swapped channel would show. The way back passes
    // through float channels and must still land on the same bytes.
    const MerrowinLab::Utils::Color32 colour{18, 52, 86, 120};
    EXPECT_EQ(MerrowinLab::Utils::Color32::FromColor(HexConverter::HexToColor(HexConverter::ColorToHex(colour))), colour);
}

TEST(UiTextHelperTest, MarkersAndTheirCutLengths)
{
    EXPECT_EQ(UiTextHelper::GetSpecialString(), "\xEF\xBB\xBF..\n");
    EXPECT_EQ(UiTextHelper::GetSimpleSpecialString(), "\xEF\xBB\xBF..");
    // The cut lengths are values of their own and not the byte sizes of the markers, which are 6
    // and 5.
    EXPECT_EQ(UiTextHelper::GetSpecialStringLength(), 2);
    EXPECT_EQ(UiTextHelper::GetSimpleSpecialStringLength(), 3);
}

TEST(UiTextHelperTest, ClearingRemovesOnlyWholeMarkers)
{
    // Dots and line breaks without the three leading bytes are ordinary text and must survive.
    EXPECT_EQ(UiTextHelper::ClearSpecialString("plain.. text..\n"), "plain.. text..\n");
    EXPECT_EQ(UiTextHelper::ClearSpecialString("Long te" + UiTextHelper::GetSpecialString()), "Long te");
    EXPECT_EQ(UiTextHelper::ClearSpecialString(UiTextHelper::GetSpecialString() + "a" + UiTextHelper::GetSpecialString()), "a");
    EXPECT_EQ(UiTextHelper::ClearSimpleSpecialString("ab" + UiTextHelper::GetSimpleSpecialString()), "ab");
    // Each bar becomes its own line break, so two in a row leave an empty line.
    EXPECT_EQ(UiTextHelper::ReplaceMaskWithNewLine("a|b||c"), "a\nb\n\nc");
}

TEST(StringExtendTest, Base64RoundTripsUtf8)
{
    EXPECT_EQ(StringExtend::ToBase64(""), "");
    EXPECT_EQ(StringExtend::ToBase64("hello"), "aGVsbG8=");
    const std::string text = "Grüße, ✓ 😀";
    EXPECT_EQ(StringExtend::TryParseBase64(StringExtend::ToBase64(text)), text);
    EXPECT_EQ(StringExtend::TryParseBase64("aGVs\r\nbG8="), "hello") << "white space is ignored";
}

TEST(StringExtendTest, TextThatIsNotBase64GivesNoResult)
{
    // The cases cover empty text, foreign characters, a length of 7 that is no multiple of 4,
    // padding in the middle, and too much padding.
    for (const char* text : {"", "not base64!", "aGVsbG8", "aGVs=G8=", "====", "a==="}) {
        EXPECT_EQ(StringExtend::TryParseBase64(text), std::nullopt) << text;
    }
    // This is valid Base64 for the single byte 0xFF, so decoding succeeds and only the text
    // conversion substitutes a character.
    EXPECT_EQ(StringExtend::TryParseBase64("/w=="), "\xEF\xBF\xBD") << "invalid UTF-8 becomes U+FFFD";
}

TEST(StringExtendTest, EnumNamesBecomeSentences)
{
    EXPECT_EQ(StringExtend::ConvertEnumToReadableString("ControlPropertyName"), "Control property name");
    // Every capital after the first letter starts a new lower-case word, so an abbreviation falls
    // apart into letters. A lower-case first letter is not raised.
    EXPECT_EQ(StringExtend::ConvertEnumToReadableString("RippleFX"), "Ripple f x");
    EXPECT_EQ(StringExtend::ConvertEnumToReadableString("lower"), "lower");
    EXPECT_EQ(StringExtend::ConvertEnumToReadableString(""), "");
}

TEST(InputFieldExtensionsTest, RangeIncludesBothEnds)
{
    using PVA::Core::Extensions::InputFieldExtensions;
    // The arguments are start, length and position: 2 with length 3 accepts 2 to 5, as the end 2 +
    // 3 counts as inside.
    EXPECT_TRUE(InputFieldExtensions::IsInside(2, 3, 2));
    EXPECT_TRUE(InputFieldExtensions::IsInside(2, 3, 5));
    EXPECT_FALSE(InputFieldExtensions::IsInside(2, 3, 1));
    EXPECT_FALSE(InputFieldExtensions::IsInside(2, 3, 6));
}

TEST(TextLookupServiceTest, LabelsOfTheAttributeEditor)
{
    using namespace PVA::Core::Models;
    PVA::Localization::TextLookupService service;
    // Constructing the service is enough to make it the shared instance.
    EXPECT_EQ(PVA::Localization::TextLookupService::Instance(), &service);
    EXPECT_EQ(service.GetPropertyUiName(PropertyType::Text), "Caption");
    // Capitals split the name but keep their case here, unlike in the sentence conversion above;
    // digits do not split, and a value without a name is shown as its number.
    EXPECT_EQ(service.GetPropertyUiName(PropertyType::RippleFX), "Ripple F X");
    EXPECT_EQ(service.GetPropertyUiName(PropertyType::State0), "State0");
    EXPECT_EQ(service.GetPropertyUiName(static_cast<PropertyType>(999)), "999");
    EXPECT_EQ(service.GetAttributeUiName(PropertyType::Border, AttributeType::Size, ActionType{}), "Width");
    // For the Action property the label comes from the action type, even though the attribute type
    // passed is Size. For Border the same attribute type reads "Width".
    EXPECT_EQ(service.GetAttributeUiName(PropertyType::Action, AttributeType::Size, ActionType::LongTap), "Long Tap");
    EXPECT_EQ(service.GetAttributeUiName(PropertyType::Text, AttributeType::CloneableSelectedId, ActionType{}),
              "Cloneable Selected Id");
    EXPECT_EQ(service.GetAttributeEditText(AttributeEditTypeLegacy::OpenUrl), "Open URL");
    EXPECT_EQ(service.GetAttributeEditText(AttributeEditTypeLegacy::SetPopupMenu), "Set Popup Menu");
}

} // namespace
