#include "TextTestSupport.h"

#include "engine/loop/Scheduler.h"
#include "engine/qt/SceneRenderer.h"
#include "engine/qt/text/QtTextBackend.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Image.h"
#include "engine/scene/Scene.h"
#include "engine/scene/input/InputField.h"
#include "engine/scene/input/SoftKeyboard.h"
#include "engine/scene/text/Text.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>

namespace engine {
namespace {

// A 320x240 screen drawn headless: a rich text block, a focused input field with its caret, and
// the soft keyboard's covered area drawn as a panel of its height.
class TextRenderTest : public ::testing::Test {
protected:
    static constexpr int Width = 320;
    static constexpr int Height = 240;

    TextRenderTest()
    {
        testing::TextTestPlatform();
        backend_.AttachTo(renderer_);
        scene_.SetScreenSize({Width, Height});
        root_ = &scene_.CreateObject("Canvas");
        root_->AddComponent<Canvas>();
    }

    SceneObject& Place(const std::string& name, SceneObject& parent, float x, float y, float w, float h)
    {
        SceneObject& object = scene_.CreateObject(name, &parent);
        RectTransform& t = object.Transform();
        t.SetAnchorMin({0, 0});
        t.SetAnchorMax({0, 0});
        t.SetPivot({0, 0});
        t.SetSizeDelta({w, h});
        t.SetPosition({x, y});
        return object;
    }

    const QImage& Draw()
    {
        scheduler_.RunFrame();
        renderer_.Render();
        return renderer_.Image();
    }

    // Pixels in screen space (y up) of a region whose colour is near `c`.
    static int CountNear(const QImage& image, QRect screenRegion, QColor c, int tolerance = 60)
    {
        int count = 0;
        for (int y = screenRegion.top(); y <= screenRegion.bottom(); ++y) {
            for (int x = screenRegion.left(); x <= screenRegion.right(); ++x) {
                const QColor p = image.pixelColor(x, Height - 1 - y);
                if (std::abs(p.red() - c.red()) + std::abs(p.green() - c.green()) + std::abs(p.blue() - c.blue()) <= tolerance) {
                    ++count;
                }
            }
        }
        return count;
    }

    qt::QtTextBackend backend_{PVA_FONT_DIR};
    ManualClock clock_;
    Scheduler scheduler_{clock_};
    Scene scene_{scheduler_};
    qt::SceneRenderer renderer_{scene_};
    SceneObject* root_ = nullptr;
};

TEST_F(TextRenderTest, RichTextFieldCaretAndKeyboardDrawWhereTheMetricsSay)
{
    // Rich block: white "Plain ", red bold "Red", a green link, in the top band (y 180..240).
    Text& block = Place("Block", *root_, 10, 180, 300, 60).AddComponent<Text>();
    block.SetFontSize(24);
    block.SetText("Plain <color=#FF0000><b>Red</b></color>\n<color=#00FF00><link=go>Link</link></color>");

    // A field at y 120..150 on a dark grey box, focused with "Hi" typed.
    SceneObject& fieldObject = Place("Field", *root_, 10, 120, 200, 30);
    fieldObject.AddComponent<Image>().SetColor({0.2f, 0.2f, 0.2f, 1});
    InputField& field = fieldObject.AddComponent<InputField>();
    SceneObject& textObject = scene_.CreateObject("Text", &fieldObject);
    textObject.Transform().StretchToFill();
    Text& fieldText = textObject.AddComponent<Text>();
    fieldText.SetFontSize(20);
    fieldText.SetColor({1, 1, 0, 1});
    field.SetTextComponent(&fieldText);
    field.SetCaretColor({0, 0, 1, 1});
    field.SetCaretWidth(3);

    SoftKeyboard keyboard(80);
    field.ActivateInputField();
    keyboard.HandleKey(KeyPress{KeyPress::Key::Text, "Hi"});
    // The keyboard's covered area, as the app's keyboard view shows it.
    Place("Keyboard", *root_, 0, 0, Width, keyboard.CoveredHeight()).AddComponent<Image>().SetColor({0.5f, 0.5f, 0.5f, 1});

    const QImage& image = Draw();
    ASSERT_EQ(image.size(), QSize(Width, Height));
    const QString out = QDir(QCoreApplication::applicationDirPath()).filePath("text_render.png"); // beside the test binary
    EXPECT_TRUE(image.save(out));

    // Each coloured word draws ink in its own colour, within its measured box.
    const TextLayout& layout = block.Layout();
    auto box = [&](int first, int last) {
        const TextCharacter& a = layout.characters[static_cast<std::size_t>(first)];
        const TextCharacter& b = layout.characters[static_cast<std::size_t>(last)];
        const TextLine& line = layout.lines[static_cast<std::size_t>(a.line)];
        return QRect(static_cast<int>(10 + a.x), static_cast<int>(240 - line.top - line.height),
                     static_cast<int>(b.x + b.width - a.x), static_cast<int>(line.height));
    };
    EXPECT_GT(CountNear(image, box(0, 4), QColor(255, 255, 255)), 30);
    EXPECT_GT(CountNear(image, box(6, 8), QColor(255, 0, 0)), 30);
    EXPECT_EQ(CountNear(image, box(0, 4), QColor(255, 0, 0)), 0);
    EXPECT_GT(CountNear(image, box(10, 13), QColor(0, 255, 0)), 30);
    EXPECT_EQ(block.FindLinkAt({10 + layout.characters[11].x + 2, 240 - layout.lines[1].top - 10}), 0);
    // Nothing right of the text.
    EXPECT_EQ(CountNear(image, QRect(200, 180, 100, 60), QColor(255, 255, 255)), 0);

    // The field: yellow text, then the blue caret just after it.
    const Rect caret = fieldText.Layout().CaretRect(2);
    EXPECT_GT(CountNear(image, QRect(10, 120, static_cast<int>(caret.x), 30), QColor(255, 255, 0)), 20);
    const int caretX = static_cast<int>(10 + caret.x);
    EXPECT_GT(CountNear(image, QRect(caretX - 1, 125, 3, 20), QColor(0, 0, 255), 30), 30);
    EXPECT_EQ(CountNear(image, QRect(caretX + 10, 120, 60, 30), QColor(0, 0, 255), 30), 0);

    // The keyboard panel covers its height and no more.
    EXPECT_EQ(CountNear(image, QRect(0, 0, Width, 80), QColor(128, 128, 128), 6), Width * 80);
    EXPECT_EQ(CountNear(image, QRect(0, 80, Width, 30), QColor(128, 128, 128), 6), 0);
}

// A text that asks for a 300 px glyph in a 200 x 30 element draws near its element and not over its
// neighbours: on an axis it wraps or truncates, within a few pixels; on an axis it may overflow,
// within the element's own size beyond it. A full block fits the element's width; a W is wider,
// and its line, taller than the element too, is drawn clipped rather than cut to an ellipsis that
// falls outside the element.
TEST_F(TextRenderTest, AHugeGlyphStaysNearItsElement)
{
    struct Case {
        const char* name;
        const char* glyph;
        TextAnchor alignment;
        HorizontalWrapMode across;
        VerticalWrapMode down;
        int reachX;
        int reachY;
    };
    constexpr const char* block = "\u2588";
    constexpr TextAnchor top = TextAnchor::UpperLeft;
    constexpr TextAnchor middle = TextAnchor::MiddleCenter;
    for (const Case& c : {Case{"wrapped, overflowing down", block, top, HorizontalWrapMode::Wrap, VerticalWrapMode::Overflow, 4, 30},
                          Case{"overflowing", block, top, HorizontalWrapMode::Overflow, VerticalWrapMode::Overflow, 200, 30},
                          Case{"wrapped, truncated", block, top, HorizontalWrapMode::Wrap, VerticalWrapMode::Truncate, 4, 4},
                          Case{"overflowing across, truncated", block, top, HorizontalWrapMode::Overflow, VerticalWrapMode::Truncate, 200, 4},
                          Case{"a W wider than its element, truncated", "W", middle, HorizontalWrapMode::Wrap, VerticalWrapMode::Truncate, 4, 4},
                          Case{"a W wider than its element, overflowing down", "W", middle, HorizontalWrapMode::Wrap, VerticalWrapMode::Overflow, 4, 30}}) {
        SCOPED_TRACE(c.name);
        SceneObject& object = Place(c.name, *root_, 60, 100, 200, 30);
        Text& text = object.AddComponent<Text>();
        text.SetFontSize(20);
        text.SetAlignment(c.alignment);
        text.SetHorizontalOverflow(c.across);
        text.SetVerticalOverflow(c.down);
        text.SetText(std::string("<size=300>") + c.glyph + "</size>");
        const QImage& image = Draw();
        const QColor white(255, 255, 255);
        EXPECT_GT(CountNear(image, QRect(60, 100, 200, 30), white), 100) << "the glyph draws in its element";
        const QRect reach(60 - c.reachX, 100 - c.reachY, 200 + 2 * c.reachX, 30 + 2 * c.reachY);
        int outside = 0;
        for (int y = 0; y < Height; ++y) {
            for (int x = 0; x < Width; ++x) {
                if (!reach.contains(x, y)) {
                    outside += CountNear(image, QRect(x, y, 1, 1), white);
                }
            }
        }
        EXPECT_EQ(outside, 0) << "ink beyond its element's reach";
        scene_.DestroyImmediate(object);
    }
}

} // namespace
} // namespace engine
