/*
 * Checks how marked-up text becomes visible UTF-16 text with parallel arrays of styles and source
 * positions, plus a list of links. The table-driven cases enter and leave as UTF-8, so they pass
 * through both Utf16 conversions as well as the parser, while the other parser tests feed UTF-16
 * literals directly. Indexes into the result count visible characters, not source ones, and a tag
 * the parser does not accept is expected to stay in the text as typed. The last test pins down the
 * conversions themselves, malformed bytes included.
 */
#include "engine/scene/text/RichTextParser.h"
#include "engine/scene/text/Utf16.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

struct StripCase {
    const char* source;
    const char* visible;
};

class RichTextStripTest : public ::testing::TestWithParam<StripCase> {};

TEST_P(RichTextStripTest, TakesOutKnownTagsAndKeepsTheRest)
{
    const RichText parsed = RichTextParser::Parse(Utf16::FromUtf8(GetParam().source), true);
    EXPECT_EQ(Utf16::ToUtf8(parsed.text), GetParam().visible);
    // One entry per UTF-16 unit of the visible text, so a single index serves all three arrays.
    EXPECT_EQ(parsed.sourceIndex.size(), parsed.text.size());
    EXPECT_EQ(parsed.styleIndex.size(), parsed.text.size());
}

// A rejected opener leaves its closer with nothing to close, so both stay, as with <color=red>.
// Crossed tags all come out, because </b> still finds its <b> open behind the <i>.
INSTANTIATE_TEST_SUITE_P(Tags, RichTextStripTest,
    ::testing::Values(StripCase{"plain", "plain"},
                      StripCase{"<b>bold</b> and <i>it</i>", "bold and it"},
                      StripCase{"<color=#ff0000>red</color>", "red"},
                      StripCase{"<color=\"#F00A\">red</color>", "red"},
                      StripCase{"<size=20>big</size><size=50%>small</size>", "bigsmall"},
                      StripCase{"<link=\"url\">here</link>", "here"},
                      StripCase{"a < b > c", "a < b > c"},
                      StripCase{"<u>unknown</u>", "<u>unknown</u>"},
                      StripCase{"<color=red>name</color>", "<color=red>name</color>"},
                      StripCase{"<size=abc>x", "<size=abc>x"},
                      StripCase{"</b>closing", "</b>closing"},
                      StripCase{"open <b", "open <b"},
                      StripCase{"<b><i>both</b></i>", "both"}));

TEST(RichTextParserTest, StylesFollowNestingAndClosing)
{
    const RichText parsed = RichTextParser::Parse(u"a<b>b<i>c</b>d</i>e", true);
    ASSERT_EQ(parsed.text, u"abcde");
    EXPECT_FALSE(parsed.StyleAt(0).bold);
    EXPECT_TRUE(parsed.StyleAt(1).bold);
    EXPECT_TRUE(parsed.StyleAt(2).bold && parsed.StyleAt(2).italic);
    EXPECT_TRUE(!parsed.StyleAt(3).bold && parsed.StyleAt(3).italic); // </b> leaves the inner <i> open
    EXPECT_FALSE(parsed.StyleAt(4).bold || parsed.StyleAt(4).italic);
    // The visible c is at index 2 but at 8 in the source, after a, <b>, b and <i> (1 + 3 + 1 + 3
    // units).
    EXPECT_EQ(parsed.sourceIndex[2], 8);
}

TEST(RichTextParserTest, ColoursAndSizesNestAndRestore)
{
    const RichText parsed = RichTextParser::Parse(u"<color=#00FF00>g<color=#0000FF80>b</color>g</color>w<size=30>L</size>", true);
    ASSERT_EQ(parsed.text, u"gbgwL");
    EXPECT_EQ(parsed.StyleAt(0).color, (Color{0, 1, 0, 1}));
    const Color blue = *parsed.StyleAt(1).color;
    EXPECT_FLOAT_EQ(blue.b, 1);
    // Hex 80 is 128 of 255, about 0.502, so the alpha is not exactly one half.
    EXPECT_NEAR(blue.a, 128.0f / 255, 1e-6);
    // Closing the inner colour brings back the outer green, not the uncoloured default.
    EXPECT_EQ(parsed.StyleAt(2).color, (Color{0, 1, 0, 1}));
    EXPECT_FALSE(parsed.StyleAt(3).color.has_value());
    EXPECT_FLOAT_EQ(parsed.StyleAt(4).SizeFor(14), 30);
    // Without a size tag the style hands back the base size it is given.
    EXPECT_FLOAT_EQ(parsed.StyleAt(3).SizeFor(14), 14);
}

TEST(RichTextParserTest, LinksGiveIdAndVisibleRange)
{
    const RichText parsed = RichTextParser::Parse(u"see <link=\"https://a.example\">docs</link> or <link=42>more", true);
    ASSERT_EQ(parsed.links.size(), 2u);
    EXPECT_EQ(parsed.links[0].id, "https://a.example");
    EXPECT_EQ(parsed.links[0].firstCharacter, 4);
    EXPECT_EQ(parsed.links[0].length, 4);
    EXPECT_EQ(parsed.links[1].id, "42");
    // "see " fills 0 to 3, "docs" 4 to 7 and " or " 8 to 11, so "more" starts at 12.
    EXPECT_EQ(parsed.links[1].firstCharacter, 12);
    EXPECT_EQ(parsed.links[1].length, 4); // left open: runs to the end
    EXPECT_EQ(parsed.StyleAt(5).link, 0);
    // Index 9 is the o of "or", between the links; -1 stands for no link.
    EXPECT_EQ(parsed.StyleAt(9).link, -1);
}

TEST(RichTextParserTest, TagsStayTextWhenRichTextIsOff)
{
    const RichText parsed = RichTextParser::Parse(u"<b>x</b>", false);
    EXPECT_EQ(parsed.text, u"<b>x</b>");
    EXPECT_TRUE(parsed.links.empty());
}

// Sizes come in texts from peers too: each is held within the bounds, and one that is not a
// finite positive number is a malformed tag that stays in the text.
TEST(RichTextParserTest, SizesAreHeldWithinTheBoundsAndNonFiniteOnesStayText)
{
    struct Case {
        const char* tag;
        bool parsed;
        // The size in effect at the W when the text's own size is 14.
        float sizeFor14;
    };
    // A percentage scales the base size, so 50% of 14 gives 7, and its cap is on the scale: 1e30%
    // ends at 14 times MaxSizeScale, not at MaxSize.
    for (const Case& c : {Case{"20", true, 20}, Case{"4000", true, RichTextParser::MaxSize}, Case{"1e30", true, RichTextParser::MaxSize},
                          Case{"50%", true, 7}, Case{"1e30%", true, 14 * RichTextParser::MaxSizeScale}, Case{"inf", false, 14},
                          Case{"nan", false, 14}, Case{"infinity%", false, 14}, Case{"-5", false, 14}, Case{"0", false, 14}}) {
        SCOPED_TRACE(c.tag);
        const std::string source = std::string("<size=") + c.tag + ">W</size>";
        const RichText parsed = RichTextParser::Parse(Utf16::FromUtf8(source), true);
        EXPECT_EQ(Utf16::ToUtf8(parsed.text), c.parsed ? "W" : "<size=" + std::string(c.tag) + ">W</size>");
        // A rejected tag stays in front of the W, which moves its visible index. The source is
        // plain ASCII, so the byte offset from find is also the UTF-16 index.
        const std::size_t w = c.parsed ? 0 : source.find('W');
        EXPECT_FLOAT_EQ(parsed.StyleAt(w).SizeFor(14), c.sizeFor14);
    }
}

TEST(RichTextParserTest, HexColourForms)
{
    EXPECT_EQ(RichTextParser::ParseHexColor(u"#fff"), (Color{1, 1, 1, 1}));
    EXPECT_EQ(RichTextParser::ParseHexColor(u"#0000"), (Color{0, 0, 0, 0}));
    // Alpha is the last pair: FF 00 00 00 is red at zero alpha.
    EXPECT_EQ(RichTextParser::ParseHexColor(u"#FF000000"), (Color{1, 0, 0, 0}));
    EXPECT_FALSE(RichTextParser::ParseHexColor(u"fff"));
    // Five digits fit none of the accepted lengths.
    EXPECT_FALSE(RichTextParser::ParseHexColor(u"#ffff0"));
    EXPECT_FALSE(RichTextParser::ParseHexColor(u"#gg0000"));
}

TEST(Utf16Test, RoundTripsAndReplacesMalformedBytes)
{
    // The four-byte sequence becomes a surrogate pair, so seven bytes turn into four UTF-16 units.
    EXPECT_EQ(Utf16::FromUtf8("a\xC3\xA9\xF0\x9F\x98\x80"), u"a\u00e9\U0001F600");
    EXPECT_EQ(Utf16::ToUtf8(u"a\u00e9\U0001F600"), "a\xC3\xA9\xF0\x9F\x98\x80");
    EXPECT_EQ(Utf16::FromUtf8("x\xFFy"), u"x\uFFFDy");
    // A three-byte sequence cut after two bytes yields one replacement character, not one per
    // byte.
    EXPECT_EQ(Utf16::FromUtf8("\xE2\x82"), u"\uFFFD");
}

} // namespace
} // namespace engine
