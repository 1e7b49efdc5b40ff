/*
 * Measures text in the DejaVu fonts through the Qt text backend and compares line counts, widths,
 * heights and best-fit sizes with known numbers and with Qt's own measurements. The tests place
 * Text objects in a scene, set their font properties and read the sizes back, mostly with a small
 * tolerance because glyph widths are fractions of a pixel.
 */
#include "TextTestSupport.h"

#include "engine/qt/text/QtFontLibrary.h"
#include "engine/qt/text/QtTextBackend.h"
#include "engine/scene/SceneHarness.h"
#include "engine/scene/text/Text.h"

#include <QFontDatabase>
#include <QFontMetricsF>

#include <memory>

namespace engine {
namespace {

// Metrics from the DejaVu files themselves.
class QtTextMetricsTest : public ::testing::Test {
protected:
    QtTextMetricsTest() { testing::TextTestPlatform(); }

    Text& MakeText(const std::string& value, float size, float width, float height)
    {
        SceneObject& object = harness_.GetScene().CreateObject("Text", &harness_.RootCanvas());
        RectTransform& t = object.Transform();
        t.SetAnchorMin({0, 0});
        t.SetAnchorMax({0, 0});
        t.SetPivot({0, 0});
        t.SetSizeDelta({width, height});
        t.SetPosition({0, 0});
        Text& text = object.AddComponent<Text>();
        text.SetFontSize(size);
        text.SetText(value);
        return text;
    }

    // The same file through Qt's own shaping, as an independent check of the widths.
    static double QtWidth(const QString& text, int pixelSize)
    {
        // Being static, the font file is registered with Qt once and not on every call.
        static const int id = QFontDatabase::addApplicationFont(PVA_FONT_DIR "/DejaVuSans.ttf");
        QFont font(QFontDatabase::applicationFontFamilies(id).value(0));
        font.setPixelSize(pixelSize);
        // Hinting can round glyph widths to whole pixels, and kerning moves pairs of letters
        // together. Both are off, so the result is the plain sum of the scaled widths.
        font.setHintingPreference(QFont::PreferNoHinting);
        font.setKerning(false);
        return QFontMetricsF(font).horizontalAdvance(text);
    }

    qt::QtTextBackend backend_{PVA_FONT_DIR};
    SceneHarness harness_{{800, 800}};
};

struct MetricCase {
    const char* text;
    float size;
    float width;      // the box
    int lines;
    float preferredWidth;
    float preferredHeight;
};

class QtTextMetricTable : public QtTextMetricsTest, public ::testing::WithParamInterface<MetricCase> {};

TEST_P(QtTextMetricTable, LineCountsAndPreferredSizes)
{
    const MetricCase& c = GetParam();
    Text& text = MakeText(c.text, c.size, c.width, 500);
    EXPECT_EQ(text.LineCount(), c.lines);
    // The preferred width ignores wrapping: "Hello world" at 14 gives 78.48 in a box of 300 and in
    // one of 50. The height follows the wrapped lines, 16.30 for one and 32.60 for two. With a
    // line feed in the text the widest line counts, here "Settings" with 4.1015 x 28 = 114.84.
    EXPECT_NEAR(text.PreferredWidth(), c.preferredWidth, 0.05);
    EXPECT_NEAR(text.PreferredHeight(), c.preferredHeight, 0.05);
}

// DejaVuSans: a line is 1.1641 em (ascent 0.9282, descent 0.2359).
INSTANTIATE_TEST_SUITE_P(DejaVuSans, QtTextMetricTable,
    ::testing::Values(MetricCase{"Hello", 20, 300, 1, 50.69f, 23.28f},
                      MetricCase{"Hello world", 14, 300, 1, 78.48f, 16.30f},
                      MetricCase{"Hello world", 14, 50, 2, 78.48f, 32.60f},
                      MetricCase{"The quick brown fox jumps over the lazy dog", 16, 120, 4, 360.71f, 74.50f},
                      MetricCase{"Layout\nSettings", 28, 300, 2, 114.84f, 65.19f},
                      MetricCase{"WWWWWWWWWW", 10, 300, 1, 98.88f, 11.64f}));

TEST_F(QtTextMetricsTest, WidthsAgreeWithQtShapingWithoutKerning)
{
    for (const char* sample : {"Hello", "Hello world", "Settings", "0123456789", "mmmm iiii"}) {
        for (int size : {10, 14, 28}) {
            Text& text = MakeText(sample, static_cast<float>(size), 500, 100);
            // The tolerance grows with the font size, from 0.5 px at 10 to 1.4 px at 28.
            EXPECT_NEAR(text.PreferredWidth(), QtWidth(QString::fromUtf8(sample), size), 0.05 * size) << sample << " @" << size;
        }
    }
}

TEST_F(QtTextMetricsTest, BestFitPicksTheLargestSizeThatFitsTheBox)
{
    // "Settings" is 4.1015 em wide and a line 1.1641 em high: 100 px wide allows 24, 30 high 25.
    Text& text = MakeText("Settings", 14, 100, 30);
    text.SetResizeTextForBestFit(true);
    text.SetResizeTextMinSize(10);
    text.SetResizeTextMaxSize(60);
    // The width allows 100 / 4.1015 = 24.4 and the height 30 / 1.1641 = 25.8. Sizes are whole
    // numbers, so the tighter one gives 24; the 14 set at first plays no part.
    EXPECT_FLOAT_EQ(text.BestFitFontSize(), 24);
    EXPECT_LE(text.Layout().contentSize.x, 100);
}

// Themes name fonts by file: such a name reaches that file, and a bold style reaches the bold
// face; bold DejaVu is wider than the regular one, which is how the widths tell them apart.
TEST_F(QtTextMetricsTest, AFontFileNameAndTheBoldStyleReachTheBoldFace)
{
    // A new Text for each call keeps one font or style from carrying over to the next, and the box
    // is wide enough that the word stays on one line.
    const auto width = [this](const std::string& font, FontStyle style) {
        Text& text = MakeText("Toggles", 20, 500, 100);
        text.SetFont(font);
        text.SetFontStyle(style);
        return text.PreferredWidth();
    };
    const float regular = width("DejaVuSans", FontStyle::Normal);
    const float bold = width("DejaVuSans", FontStyle::Bold);
    // Demands a clear gap of 5 percent. Without it the comparisons below would also pass if both
    // styles used the same face.
    EXPECT_GT(bold, regular * 1.05F);
    EXPECT_FLOAT_EQ(width("DejaVuSans.ttf", FontStyle::Normal), regular);
    EXPECT_FLOAT_EQ(width("DejaVuSans-Bold.ttf", FontStyle::Normal), bold);
    EXPECT_FLOAT_EQ(width("DejaVuSans-Bold.ttf", FontStyle::Bold), bold) << "a bold file asked for in bold stays bold";
    EXPECT_FLOAT_EQ(width("DejaVuSans.ttf", FontStyle::Bold), bold);
}

} // namespace
} // namespace engine
