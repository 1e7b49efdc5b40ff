#include "TextTestSupport.h"

#include "engine/scene/SceneHarness.h"
#include "engine/scene/text/FixedAdvanceTextMeasurer.h"
#include "engine/scene/text/Text.h"

#include <memory>

namespace engine {
namespace {

// Fixed metrics at size 10: a glyph is 5 px, a blank 2.5 px, a line 10 px (baseline at 8).
class TextLayoutTest : public testing::FixedMetricsTest {
protected:
    // A text whose rect's bottom-left corner is at screen (10, 10).
    Text& MakeText(const std::string& value, float width, float height)
    {
        SceneObject& object = harness_.GetScene().CreateObject("Text", &harness_.RootCanvas());
        RectTransform& t = object.Transform();
        t.SetAnchorMin({0, 0});
        t.SetAnchorMax({0, 0});
        t.SetPivot({0, 0});
        t.SetSizeDelta({width, height});
        t.SetPosition({10, 10});
        Text& text = object.AddComponent<Text>();
        text.SetFontSize(10);
        text.SetText(value);
        return text;
    }
    // Text space (top-left origin, y down) to screen for a text made by MakeText.
    static Vector2 Screen(const Text& text, float x, float y)
    {
        return {10 + x, 10 + text.Transform().GetRect().height - y};
    }

    SceneHarness harness_{{400, 400}};
};

struct WrapCase {
    const char* text;
    float width;
    int lines;
    std::vector<int> starts;
};

class TextWrapTest : public TextLayoutTest, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(TextWrapTest, BreaksAtBlanksOnly)
{
    const WrapCase& c = GetParam();
    Text& text = MakeText(c.text, c.width, 200);
    const TextLayout& layout = text.Layout();
    ASSERT_EQ(layout.LineCount(), c.lines);
    for (std::size_t i = 0; i < c.starts.size(); ++i) {
        EXPECT_EQ(layout.lines[i].startCharIdx, c.starts[i]) << "line " << i;
    }
    EXPECT_FLOAT_EQ(text.PreferredHeight(), 10.0f * static_cast<float>(c.lines));
}

INSTANTIATE_TEST_SUITE_P(Lines, TextWrapTest,
    ::testing::Values(WrapCase{"abc def", 100, 1, {0}},
                      WrapCase{"abc def", 20, 2, {0, 4}},
                      WrapCase{"abc   def", 20, 2, {0, 6}},   // blanks hang at the line end
                      WrapCase{"abcdefgh", 20, 1, {0}},       // a long word is not broken
                      WrapCase{"ab cdefghij", 20, 2, {0, 3}},
                      WrapCase{"a\nb", 100, 2, {0, 2}},
                      WrapCase{"a\n", 100, 2, {0, 2}},        // a trailing line feed opens an empty line
                      WrapCase{"", 100, 1, {0}}));

TEST_F(TextLayoutTest, PreferredWidthIsTheWidestUnwrappedLine)
{
    Text& text = MakeText("abc def\nab", 10, 10);
    EXPECT_FLOAT_EQ(text.PreferredWidth(), 32.5f);
    text.SetLetterSpacing(1);
    EXPECT_FLOAT_EQ(text.PreferredWidth(), 32.5f + 6); // one pixel after each character but the last
    text.SetFontStyle(FontStyle::Bold);
    EXPECT_FLOAT_EQ(text.PreferredWidth(), 6 * 6 + 2.5f + 6);
}

TEST_F(TextLayoutTest, HorizontalOverflowKeepsOneLine)
{
    Text& text = MakeText("abc def ghi", 20, 100);
    text.SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    EXPECT_EQ(text.LineCount(), 1);
    EXPECT_FLOAT_EQ(text.Layout().contentSize.x, 50);
}

struct AlignCase {
    TextAnchor anchor;
    float x;
    float top;
};

class TextAlignTest : public TextLayoutTest, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(TextAlignTest, PlacesTheBlockInItsBox)
{
    Text& text = MakeText("ab", 40, 20); // a 10x10 line in a 40x20 box
    text.SetAlignment(GetParam().anchor);
    const TextLine& line = text.Layout().lines[0];
    EXPECT_FLOAT_EQ(line.x, GetParam().x);
    EXPECT_FLOAT_EQ(line.top, GetParam().top);
    EXPECT_FLOAT_EQ(line.baseline, GetParam().top + 8);
    EXPECT_FLOAT_EQ(text.Layout().characters[1].x, GetParam().x + 5);
}

INSTANTIATE_TEST_SUITE_P(Anchors, TextAlignTest,
    ::testing::Values(AlignCase{TextAnchor::UpperLeft, 0, 0}, AlignCase{TextAnchor::UpperCenter, 15, 0},
                      AlignCase{TextAnchor::UpperRight, 30, 0}, AlignCase{TextAnchor::MiddleLeft, 0, 5},
                      AlignCase{TextAnchor::MiddleCenter, 15, 5}, AlignCase{TextAnchor::LowerRight, 30, 10}));

TEST_F(TextLayoutTest, LineSpacingSpreadsTheLines)
{
    Text& text = MakeText("a\nb\nc", 100, 100);
    text.SetLineSpacing(2);
    const TextLayout& layout = text.Layout();
    EXPECT_FLOAT_EQ(layout.lines[1].top, 20);
    EXPECT_FLOAT_EQ(layout.lines[2].top, 40);
    EXPECT_FLOAT_EQ(text.PreferredHeight(), 50);
}

TEST_F(TextLayoutTest, TruncateHidesTheLinesBelowTheBox)
{
    Text& text = MakeText("one\ntwo\nthree", 100, 25);
    EXPECT_EQ(text.LineCount(), 3);
    EXPECT_EQ(text.Layout().visibleLineCount, 2);
    EXPECT_EQ(text.Layout().visibleCharacterCount, 8);
    EXPECT_TRUE(text.IsTruncated());
    ASSERT_EQ(text.Layout().runs.size(), 2u); // a run per drawn line
    EXPECT_EQ(text.Layout().runs[1].codePoints, U"two\u2026"); // the last line shown says more follows

    text.SetVerticalOverflow(VerticalWrapMode::Overflow);
    EXPECT_EQ(text.Layout().visibleLineCount, 3);
    EXPECT_FALSE(text.IsTruncated());
}

struct EllipsisCase {
    const char* text;
    float width;
    float height;
    std::vector<std::u32string> drawn; // each drawn line's code points
};

class TextEllipsisTest : public TextLayoutTest, public ::testing::WithParamInterface<EllipsisCase> {};

// Where the box clips, the cut line ends in an ellipsis inside the box.
TEST_P(TextEllipsisTest, CutLinesEndInAnEllipsisInsideTheBox)
{
    const EllipsisCase& c = GetParam();
    Text& text = MakeText(c.text, c.width, c.height);
    const TextLayout& layout = text.Layout();
    ASSERT_EQ(layout.runs.size(), c.drawn.size());
    for (std::size_t i = 0; i < c.drawn.size(); ++i) {
        EXPECT_EQ(layout.runs[i].codePoints, c.drawn[i]) << "line " << i;
        const TextLine& line = layout.lines[i];
        EXPECT_LE(line.x + line.width, c.width + 0.01f) << "line " << i;
        EXPECT_GE(layout.runs[i].positions.back().x + 5, line.x + line.width - 0.01f) << "the ellipsis ends the line";
    }
}

INSTANTIATE_TEST_SUITE_P(Cuts, TextEllipsisTest,
    ::testing::Values(EllipsisCase{"abcdefgh", 20, 100, {U"abc\u2026"}},            // a word longer than the line
                      EllipsisCase{"ab cdefghij", 20, 100, {U"ab", U"cde\u2026"}},
                      EllipsisCase{"ab cd ef", 20, 10, {U"ab\u2026"}},              // the lines below are hidden
                      EllipsisCase{"ab..\n", 20, 10, {U"ab.."}},                  // a closing break hides nothing
                      EllipsisCase{"ab\n \n\xEF\xBB\xBF", 20, 10, {U"ab"}},      // nor do blank lines
                      EllipsisCase{"ab\n\ncd", 20, 10, {U"ab\u2026"}},            // text after an empty line does
                      EllipsisCase{"abc", 20, 100, {U"abc"}}));                    // what fits is drawn whole

TEST_F(TextLayoutTest, TheFirstLineShowsEvenInAFlatBox)
{
    Text& text = MakeText("tall", 100, 4);
    EXPECT_EQ(text.Layout().visibleLineCount, 1);
    EXPECT_FALSE(text.IsTruncated());
}

struct BestFitCase {
    const char* text;
    Vector2 box;
    float min;
    float max;
    float chosen;
};

class TextBestFitTest : public TextLayoutTest, public ::testing::WithParamInterface<BestFitCase> {};

TEST_P(TextBestFitTest, PicksTheLargestSizeThatFits)
{
    const BestFitCase& c = GetParam();
    Text& text = MakeText(c.text, c.box.x, c.box.y);
    text.SetResizeTextForBestFit(true);
    text.SetResizeTextMinSize(c.min);
    text.SetResizeTextMaxSize(c.max);
    EXPECT_FLOAT_EQ(text.BestFitFontSize(), c.chosen);
    EXPECT_FLOAT_EQ(text.FontSize(), 10); // the authored size stays
}

INSTANTIATE_TEST_SUITE_P(Sizes, TextBestFitTest,
    ::testing::Values(BestFitCase{"abcd", {40, 20}, 5, 30, 20},     // height and width both allow 20
                      BestFitCase{"abcd", {40, 100}, 5, 30, 20},    // a word is not split to fit
                      BestFitCase{"ab cd", {40, 100}, 5, 30, 30},   // it may wrap into two lines at 30
                      BestFitCase{"abcd", {400, 400}, 5, 30, 30},   // capped at the maximum
                      BestFitCase{"abcd", {4, 4}, 5, 30, 5}));      // nothing fits: the minimum

TEST_F(TextLayoutTest, CharacterAndLinkUnderAPointIgnoreTags)
{
    Text& text = MakeText("go <link=\"next\"><b>here</b></link> now", 200, 20);
    // Visible "go here now": g0 o5 _10 h12.5 e18.5 r24.5 e30.5 (bold 6 px) _36.5 n39
    EXPECT_EQ(text.FindCharacterAt(Screen(text, 1, 5)), 0);
    EXPECT_EQ(text.FindCharacterAt(Screen(text, 13, 5)), 3);
    EXPECT_EQ(text.FindCharacterAt(Screen(text, 40, 5)), 8);
    EXPECT_EQ(text.FindCharacterAt(Screen(text, 100, 5)), -1);
    EXPECT_EQ(text.FindCharacterAt(Screen(text, 1, 15)), -1); // below the line

    EXPECT_EQ(text.FindLinkAt(Screen(text, 20, 5)), 0);
    EXPECT_EQ(text.Layout().links[0].id, "next");
    EXPECT_EQ(text.FindLinkAt(Screen(text, 1, 5)), -1);
    EXPECT_EQ(text.FindLinkAt(Screen(text, 40, 5)), -1);
    EXPECT_EQ(text.Layout().characters[3].sourceIndex, 19);
}

TEST_F(TextLayoutTest, CursorIndexIsTheNearestBoundary)
{
    Text& text = MakeText("abc\ndef", 100, 40);
    EXPECT_EQ(text.CursorIndexAt(Screen(text, 0, 5)), 0);
    EXPECT_EQ(text.CursorIndexAt(Screen(text, 3, 5)), 1);
    EXPECT_EQ(text.CursorIndexAt(Screen(text, 90, 5)), 3);   // end of the first line, before its line feed
    EXPECT_EQ(text.CursorIndexAt(Screen(text, 6, 15)), 5);
    EXPECT_EQ(text.CursorIndexAt(Screen(text, 90, 35)), 7);  // below the text: the last line
    EXPECT_EQ(text.Layout().CaretRect(5), (Rect{5, 10, 0, 10}));
    EXPECT_EQ(text.Layout().CaretRect(7), (Rect{15, 10, 0, 10}));
}

TEST_F(TextLayoutTest, SurrogatePairsTakeTwoUnitsAndOneAdvance)
{
    Text& text = MakeText("a\xF0\x9F\x98\x80" "b", 100, 20);
    const TextLayout& layout = text.Layout();
    ASSERT_EQ(layout.CharacterCount(), 4);
    EXPECT_FLOAT_EQ(layout.characters[1].width, 5);
    EXPECT_FLOAT_EQ(layout.characters[2].width, 0);
    EXPECT_FLOAT_EQ(layout.characters[3].x, 10);
    EXPECT_EQ(layout.runs[0].codePoints, U"a\U0001F600b");
}

TEST_F(TextLayoutTest, MeasuresAgainWhenTheBoxTheTextOrTheMeasurerChanges)
{
    Text& text = MakeText("abc def", 100, 50);
    const TextLayout* first = &text.Layout();
    EXPECT_EQ(text.LineCount(), 1);
    EXPECT_EQ(&text.Layout(), first);

    text.Transform().SetSizeDelta({20, 50});
    EXPECT_EQ(text.LineCount(), 2);
    text.SetText("abc");
    EXPECT_EQ(text.LineCount(), 1);

    // Twice as wide glyphs: the cached layout is not reused under another measurer.
    class Wide : public FixedAdvanceTextMeasurer {
        void Advances(const FontFace& f, std::span<const char32_t> cps, std::span<float> out) override
        {
            FixedAdvanceTextMeasurer::Advances(f, cps, out);
            for (float& a : out) {
                a *= 2;
            }
        }
    };
    TextMeasurers::Install(std::make_shared<Wide>());
    EXPECT_EQ(text.Layout().runs[0].codePoints, U"a\u2026") << "now wider than its box: cut with an ellipsis";
    EXPECT_FLOAT_EQ(text.PreferredWidth(), 30);
    TextMeasurers::Reset();
}

TEST_F(TextLayoutTest, RunsCarryTagColoursAndSizes)
{
    Text& text = MakeText("a<color=#FF0000>b</color><size=20>c</size>", 100, 40);
    const TextLayout& layout = text.Layout();
    ASSERT_EQ(layout.runs.size(), 3u);
    EXPECT_FALSE(layout.runs[0].ownColor);
    EXPECT_TRUE(layout.runs[1].ownColor);
    EXPECT_EQ(layout.runs[1].color, (Color{1, 0, 0, 1}));
    EXPECT_FLOAT_EQ(layout.runs[2].size, 20);
    EXPECT_FLOAT_EQ(layout.lines[0].height, 20); // the tallest character decides
    EXPECT_FLOAT_EQ(layout.runs[0].positions[0].y, 16);
}

TEST_F(TextLayoutTest, ServesLayoutGroupsAsALayoutElement)
{
    Text& text = MakeText("abcd", 100, 100);
    const ILayoutElement& element = text;
    EXPECT_FLOAT_EQ(element.PreferredWidth(), 20);
    EXPECT_FLOAT_EQ(element.PreferredHeight(), 10);
    EXPECT_LT(element.FlexibleWidth(), 0);
}

} // namespace
} // namespace engine
