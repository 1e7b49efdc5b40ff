/*
 * Draws the fixture layout into an image through Qt and checks its pixels; without PVA_WITH_QT
 * nothing here is compiled. The harness builds the scene from the layout, the renderer paints that
 * scene, and the helpers translate between scene rectangles and image pixels. A test renders the
 * layout, calls Draw so that animations settle, and only then samples colours. The tests cover the
 * placing and filling of controls, the reuse of views and the skipping of unchanged frames.
 */
#ifdef PVA_WITH_QT

#include "presentation/PresentationHarness.h"

#include "support/QtEnvironment.h"
#include "engine/qt/SceneRenderer.h"
#include "engine/qt/ScreenCapture.h"
#include "engine/qt/text/QtTextBackend.h"

#include "support/PhoneMetrics.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <filesystem>
#include <memory>

namespace PresentationTest {
namespace {

// Alpha is dropped, so the result is the opaque colour expected on screen.
QColor Rgb(engine::Color c)
{
    return QColor::fromRgbF(c.r, c.g, c.b);
}

// Two steps of 255 per channel are allowed for the rounding from float colours to bytes. Alpha is
// not compared.
bool Near(const QColor& a, const QColor& b)
{
    return std::abs(a.red() - b.red()) <= 2 && std::abs(a.green() - b.green()) <= 2 && std::abs(a.blue() - b.blue()) <= 2;
}

// A screen rectangle in pixels from the bottom left.
struct Box {
    float x0;
    float y0;
    float x1;
    float y1;
    bool Contains(float x, float y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
};

class LayoutPixelTest : public ::testing::Test {
protected:
    // The text backend has to be attached before the first draw, or the captions would be missing
    // from the image.
    LayoutPixelTest() { text.AttachTo(renderer); }

    // Lets the kinds' animations (at most 0.2 s on a first draw) come to rest.
    const QImage& Draw()
    {
        harness.scene.Step(15);
        renderer.Render();
        // The result is the renderer's own image, which the next Draw changes. Copy it to compare
        // two draws.
        return renderer.Image();
    }
    QColor At(float x, float y) const
    {
        const QImage& image = renderer.Image();
        // Scene y grows upwards from the bottom while image rows count down from the top: in an
        // image 1920 high, y = 0 is row 1919.
        return image.pixelColor(static_cast<int>(x), image.height() - 1 - static_cast<int>(y));
    }
    Box BoxOf(const std::string& name) const
    {
        // The object must exist, as the result of Find is used unchecked. Corner 0 is the bottom
        // left and corner 2 the top right.
        const auto corners = harness.Find(name)->Transform().GetWorldCorners();
        return {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
    }

    pva_test::PhoneMetrics phone;
    PresentationHarness harness;
    // Built from the harness's scene, so it must stay declared after the harness.
    engine::qt::SceneRenderer renderer{harness.scene.GetScene()};
    engine::qt::QtTextBackend text{PVA_FONT_DIR};
};

TEST_F(LayoutPixelTest, ButtonsFillTheirCellsWithTheirCaptionInsideAndHiddenControlsDrawNothing)
{
    auto layout = harness.Load("presentation-layout.json");
    harness.Render(layout);
    Draw();
    const auto& style = harness.templates.Style();

    // The lights button: its fill inside its cells, the caption's pixels only inside it.
    const Box lights = BoxOf("Button_h-lights");
    // Far enough in to be past the border, so that the samples hit the fill.
    const float inset = style.borderWidth + 4;
    EXPECT_TRUE(Near(At(lights.x0 + inset, lights.y0 + inset), Rgb(style.buttonBackground)));
    EXPECT_TRUE(Near(At(lights.x1 - inset, lights.y1 - inset), Rgb(style.buttonBackground)));
    EXPECT_TRUE(Near(At(lights.x0 + style.controlInset + 1, (lights.y0 + lights.y1) / 2), Rgb(style.buttonBackground)))
        << "no outline until the layout gives the border a width";
    EXPECT_FALSE(Near(At(lights.x0 + style.controlInset / 2, (lights.y0 + lights.y1) / 2), Rgb(style.buttonBackground)))
        << "a gap to the neighbour";
    // Counts the pixels that differ from the fill. Inside the border these can only come from the
    // caption.
    int caption = 0;
    for (float y = lights.y0 + inset; y < lights.y1 - inset; y += 1) {
        for (float x = lights.x0 + inset; x < lights.x1 - inset; x += 1) {
            caption += Near(At(x, y), Rgb(style.buttonBackground)) ? 0 : 1;
        }
    }
    EXPECT_GT(caption, 100) << "the caption is drawn inside the button";
    const float midY = (lights.y0 + lights.y1) / 2;
    EXPECT_TRUE(Near(At((lights.x0 + lights.x1) / 2, lights.y1 + 3), Rgb(style.mainPanelBackground))) << "nothing above it";
    // Three points 20 pixels apart, because a single one could fall into a gap between letters.
    // One of them differing from the fill is enough.
    EXPECT_FALSE(Near(At((lights.x0 + lights.x1) / 2, midY), Rgb(style.buttonBackground)) &&
                 Near(At((lights.x0 + lights.x1) / 2 + 20, midY), Rgb(style.buttonBackground)) &&
                 Near(At((lights.x0 + lights.x1) / 2 - 20, midY), Rgb(style.buttonBackground)))
        << "the caption crosses the button's middle";

    // The hidden button's cells show the panel it would have been in.
    const Box scenes = BoxOf("Panel_h-scenes");
    // The cell size of the portrait screen: the smaller of 1070 / 6 = 178.33 and 1910 / 10 = 191.
    const float cs = 178.33F;
    // The area starts three cells from the panel's left edge and covers its two lowest rows.
    const Box secret{scenes.x0 + 3 * cs, scenes.y0, scenes.x1, scenes.y0 + 2 * cs};
    EXPECT_TRUE(Near(At((secret.x0 + secret.x1) / 2, (secret.y0 + secret.y1) / 2), Rgb(style.panelBackground)));

    std::filesystem::create_directories(std::string(PVA_SOURCE_DIR) + "/build/screenshots");
    engine::qt::ScreenCapture capture(renderer);
    EXPECT_TRUE(capture.SavePng(std::string(PVA_SOURCE_DIR) + "/build/screenshots/presentation-fixture.png"));
}

TEST_F(LayoutPixelTest, PooledViewsLookTheSameWhenTheLayoutComesAgain)
{
    harness.Render(harness.Load("presentation-layout.json"));
    const QImage first = Draw().copy();
    harness.Render(harness.Load("presentation-layout.json"));
    const QImage& second = Draw();
    int differing = 0;
    // Starts as a null rectangle, so joining the differing pixels to it gives their bounding box
    // for the failure message.
    QRect where;
    for (int y = 0; y < first.height(); ++y) {
        for (int x = 0; x < first.width(); ++x) {
            // Compared exactly, unlike Near: a reused view may not differ by even one colour step.
            if (first.pixel(x, y) != second.pixel(x, y)) {
                ++differing;
                where |= QRect(x, y, 1, 1);
            }
        }
    }
    EXPECT_EQ(differing, 0) << "a reset view draws as a new one; different in " << where.x() << "," << where.y() << " "
                            << where.width() << "x" << where.height();
}

TEST_F(LayoutPixelTest, AFrameInWhichNothingChangedIsNotDrawnAgain)
{
    auto layout = harness.Load("presentation-layout.json");
    harness.Render(layout);
    // The settling draw comes first, since a running animation would be a change and would make
    // the next frame draw.
    Draw();
    harness.scene.Step();
    // Render returns whether it drew.
    EXPECT_FALSE(renderer.Render());
}

} // namespace
} // namespace PresentationTest

#endif
