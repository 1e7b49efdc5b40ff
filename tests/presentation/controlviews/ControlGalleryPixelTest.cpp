/*
 * Draws whole layouts with the Qt renderer and checks them by the colour of single pixels and by
 * the world boxes of view parts; it is compiled only when PVA_WITH_QT is defined. A test adds
 * attributes to the loaded models, renders the layout, steps 60 frames so that animations end, and
 * then lets the renderer make the image. Pixels are addressed in scene coordinates, with y going
 * up, and compared with a tolerance because edges are smoothed. Several tests also save a
 * screenshot below the build directory.
 */
#ifdef PVA_WITH_QT

#include "presentation/controlviews/CheckboxView.h"
#include "presentation/controlviews/ToggleSwitchView.h"

#include "presentation/PresentationHarness.h"

#include "engine/qt/SceneRenderer.h"
#include "engine/qt/ScreenCapture.h"
#include "engine/qt/text/QtTextBackend.h"
#include "engine/media/TextureCodec.h"
#include "engine/scene/Image.h"
#include "foundation/android/AndroidMetrics.h"
#include "foundation/text/StringExtend.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "model/widgets/WidgetTestKit.h"
#include "presentation/controlviews/ProgressBarView.h"
#include "presentation/controlviews/SwitchView.h"
#include "presentation/controlviews/TrackPropertyView.h"
#include "support/PhoneMetrics.h"
#include "support/QtEnvironment.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <filesystem>
#include <map>
#include <optional>
#include <utility>
#include <vector>
#include <string>

namespace ControlGalleryPixelTest {
namespace {

using namespace PresentationTest;
using PVA::GUI::ControlFacade;
using WidgetTest::AddAttribute;

// Every kind of the catalogue, three to a row.
constexpr const char* Gallery = R"({"uid": "gallery", "widgets": [{"uid": "w", "name": "Gallery", "sortingOrder": 1, "pinned": "", "controls": [
  {"uid": "main", "type": "MainPanel", "position": [1, 1], "outerSize": [6, 10], "innerSize": [6, 10], "children": [
    {"uid": "label", "type": "Label", "position": [1, 1], "outerSize": [2, 1], "text": "Label"},
    {"uid": "button", "type": "Button", "position": [3, 1], "outerSize": [2, 2], "text": "Button"},
    {"uid": "panel", "type": "Panel", "position": [5, 1], "outerSize": [2, 2], "innerSize": [2, 2]},
    {"uid": "check", "type": "Checkbox", "position": [1, 2], "outerSize": [2, 1], "text": "Checked"},
    {"uid": "radio", "type": "Radiobutton", "position": [1, 3], "outerSize": [2, 1], "text": "Radio"},
    {"uid": "switch", "type": "Switch", "position": [3, 3], "outerSize": [2, 1]},
    {"uid": "tswitch", "type": "ToggleSwitch", "position": [5, 3], "outerSize": [2, 1], "text": "Toggle"},
    {"uid": "slider", "type": "Slider", "position": [1, 4], "outerSize": [6, 1]},
    {"uid": "progress", "type": "ProgressBar", "position": [1, 5], "outerSize": [6, 1]},
    {"uid": "input", "type": "InputField", "position": [1, 6], "outerSize": [4, 1], "text": "Typed text"},
    {"uid": "line", "type": "Line", "position": [5, 6], "outerSize": [2, 1]},
    {"uid": "pad", "type": "TouchpadInputEmulator", "position": [1, 7], "outerSize": [2, 2]},
    {"uid": "keys", "type": "KeyboardInputEmulator", "position": [3, 7], "outerSize": [2, 1], "innerSize": [2, 1]},
    {"uid": "stepper", "type": "Stepper", "position": [3, 8], "outerSize": [2, 1], "innerSize": [2, 1]},
    {"uid": "toggle", "type": "Toggle", "position": [5, 7], "outerSize": [2, 2], "innerSize": [2, 2]},
    {"uid": "tabs", "type": "Tabs", "position": [1, 9], "outerSize": [2, 2], "innerSize": [2, 2]},
    {"uid": "bar", "type": "ToggleBar", "position": [3, 9], "outerSize": [2, 2], "innerSize": [2, 2]},
    {"uid": "group", "type": "RadioButtonGroup", "position": [5, 9], "outerSize": [2, 2], "innerSize": [2, 2]}
  ]}]}]})";

// Drops the alpha, so it gives the right expectation only for colours drawn opaque. A channel of
// 0.80 becomes 204.
QColor Rgb(engine::Color c)
{
    return QColor::fromRgbF(c.r, c.g, c.b);
}

// Compares channel by channel, not by overall distance. The default of 3 covers rounding on flat
// areas; checks on smoothed edges pass a larger value, and negative checks use a large one to
// demand a clear difference.
bool Near(const QColor& a, const QColor& b, int tolerance = 3)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance && std::abs(a.blue() - b.blue()) <= tolerance;
}

// Holds the models, the scene and a renderer for the gallery layout. The tests work on the scene's
// boxes and the renderer's image together, so both must come from the same frame: step first, then
// render, then measure.
class ControlGallery : public ::testing::Test {
protected:
    ControlGallery()
    {
        // Connected before any layout is drawn, so captions are measured and drawn with the real
        // fonts from the first frame on.
        text.AttachTo(renderer);
        harness.icons = PVA::Core::Utils::SvgIconBundle::Load(std::string(PVA_SOURCE_DIR) + "/assets/icons");
        // The order of the names is part of the interface: a shape attribute may give a number,
        // which counts from 1 in this list. "4" therefore means CheckmarkShape, and inserting a
        // name before it would change that.
        harness.shapes = PVA::GUI::ShapeAttributeService(
            &harness.logger, {"CircleShape.png", "RectangleShape.png", "TriangleShape.png", "CheckmarkShape.png", "StarShape.png"},
            std::filesystem::path(PVA_SOURCE_DIR) / "assets" / "icons");
        layout = harness.LoadText(Gallery, models);
    }
    // A distinct background per control, so each one's pixels can be told apart.
    engine::Color Background(const std::string& uid, engine::Color color)
    {
        // The colour is handed back so the test can keep it and compare the pixels with it later.
        AddAttribute(models.at(uid), PropertyType::Background, AttributeType::Color, color);
        return color;
    }
    // Scene coordinates count upward from the bottom, image rows downward from the top, so y is
    // flipped: in an image 800 rows high, y 0 is row 799. It reads the last image rendered, so a
    // change in the scene is not seen until renderer.Render() runs again.
    QColor At(float x, float y) const
    {
        const QImage& image = renderer.Image();
        return image.pixelColor(static_cast<int>(x), image.height() - 1 - static_cast<int>(y));
    }
    // Turns two opposite corners into a position and a size, with x and y at the lower left. The
    // result can be fed straight into At().
    engine::Rect Box(engine::SceneObject& object) const
    {
        const auto corners = object.Transform().GetWorldCorners();
        return {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
    }
    // Scene objects are named by their type and uid, as in "Panel_panel", which is how the control
    // is found. The result of Find is dereferenced, so the control must have been rendered.
    engine::Rect BoxOf(const std::string& uid) const { return Box(*harness.Find(EnumText(models.at(uid)->GetControlType()) + "_" + uid)); }

    // The members are built in this order: the phone metrics come before the harness, and the
    // harness before the renderer, which takes its scene. Destruction runs the other way round, so
    // the renderer goes before the scene it draws.
    pva_test::PhoneMetrics phone;
    PresentationHarness harness;
    engine::qt::SceneRenderer renderer{harness.scene.GetScene()};
    engine::qt::QtTextBackend text{PVA_FONT_DIR};
    std::shared_ptr<LayoutModel> layout;
    std::map<std::string, std::shared_ptr<ControlModel>> models;
};

// One picture with nearly the whole catalogue in it. The backgrounds that are checked get distinct
// colours, and the sample points are chosen to miss borders, captions and round corners.
TEST_F(ControlGallery, EveryKindIsDrawnWithItsAttributes)
{
    const engine::Color button = Background("button", {0.80F, 0.25F, 0.20F, 1});
    const engine::Color panel = Background("panel", {0.15F, 0.55F, 0.35F, 1});
    const engine::Color pad = Background("pad", {0.45F, 0.30F, 0.65F, 1});
    const engine::Color tabs = Background("tabs", {0.70F, 0.55F, 0.15F, 1});
    AddAttribute(models.at("button"), PropertyType::Icon, AttributeType::ImageSource, std::string("action_done.svg"));
    AddAttribute(models.at("button"), PropertyType::Text, AttributeType::Alignment, std::string("LowerCenter"));
    AddAttribute(models.at("button"), PropertyType::Border, AttributeType::Size, GSize(6, 6));
    AddAttribute(models.at("button"), PropertyType::Border, AttributeType::Color, engine::Color{1, 0.9F, 0.2F, 1});
    AddAttribute(models.at("label"), PropertyType::Text, AttributeType::Color, engine::Color{1, 0.8F, 0.3F, 1});
    AddAttribute(models.at("label"), PropertyType::Text, AttributeType::Alignment, std::string("MiddleLeft"));
    AddAttribute(models.at("check"), PropertyType::State, AttributeType::Selected, true);
    AddAttribute(models.at("check"), PropertyType::Foreground, AttributeType::Color, engine::Color{0.3F, 0.9F, 0.4F, 1});
    AddAttribute(models.at("radio"), PropertyType::State, AttributeType::Selected, false);
    // Both kinds share the range 0 to 100, so their values below read directly as percentages.
    for (const char* value : {"slider", "progress"}) {
        AddAttribute(models.at(value), PropertyType::Track, AttributeType::RangeValue, Range{0, 100});
    }
    AddAttribute(models.at("slider"), PropertyType::Track, AttributeType::NumericValue, 30);
    AddAttribute(models.at("slider"), PropertyType::Track, AttributeType::Size, GSize(5, 0));
    AddAttribute(models.at("progress"), PropertyType::Track, AttributeType::NumericValue, 70);
    AddAttribute(models.at("line"), PropertyType::Track, AttributeType::Thickness, 8);
    AddAttribute(models.at("line"), PropertyType::Padding, AttributeType::Size, GSize(20, 20));
    harness.Render(layout);
    // A generous number of frames, so that fades and sliding parts have come to rest before the
    // image is made.
    harness.scene.Step(60);
    renderer.Render();

    // Backgrounds in their colours, away from borders and captions.
    for (const auto& [uid, color] : std::map<std::string, engine::Color>{{"panel", panel}, {"pad", pad}, {"tabs", tabs}}) {
        const engine::Rect box = BoxOf(uid);
        // Sampled 10 units in from the left and top edges: far enough in to miss a rounded corner,
        // and away from a caption in the middle.
        EXPECT_TRUE(Near(At(box.x + 10, box.y + box.height - 10), Rgb(color))) << uid;
    }
    const engine::Rect b = BoxOf("button");
    // 12 units in at half height lies behind the border on the left side and before the icon in
    // the middle.
    EXPECT_TRUE(Near(At(b.x + 12, b.y + b.height / 2), Rgb(button))) << "the button's background";
    const QColor borderColor = QColor::fromRgbF(1, 0.9F, 0.2F);
    EXPECT_TRUE(Near(At(b.x + 2, b.y + b.height / 2), borderColor, 6)) << "its 6-unit border";
    // The border follows the body's round corners: it is drawn along each side but not in the
    // control's very corners, where a square frame would stand out of the rounded button.
    for (const auto& [x, y] : std::vector<std::pair<float, float>>{
             {b.x + 1, b.y + 1}, {b.x + b.width - 2, b.y + 1}, {b.x + 1, b.y + b.height - 2}, {b.x + b.width - 2, b.y + b.height - 2}}) {
        // The wide tolerance of 40 makes this strict: even a half blended border pixel in the
        // corner would count as a square corner.
        EXPECT_FALSE(Near(At(x, y), borderColor, 40)) << "a square border corner at " << x << ", " << y;
    }
    // The left side was sampled above; these are the middles of the bottom, top and right sides.
    // Together they prove that the border runs all round and is missing in the corners alone.
    for (const auto& [x, y] : std::vector<std::pair<float, float>>{
             {b.x + b.width / 2, b.y + 2}, {b.x + b.width / 2, b.y + b.height - 3}, {b.x + b.width - 3, b.y + b.height / 2}}) {
        EXPECT_TRUE(Near(At(x, y), borderColor, 6)) << "the border's side at " << x << ", " << y;
    }
    // The caption aligned to the lower edge stands on the body, clear of the border under it.
    const float borderWidth = 6 * pva_test::PhoneMetrics::Density;
    // Searches upward from the bottom edge, row by row, for the first pixel in the caption's
    // colour. It looks at the lower 30 % of the height and the middle 40 % of the width, which
    // keeps the side borders out. The value stays empty if no caption is found.
    std::optional<float> lowestInk;
    for (float y = b.y; y < b.y + b.height * 0.3F && !lowestInk; y += 1) {
        for (float x = b.x + b.width * 0.3F; x < b.x + b.width * 0.7F; x += 1) {
            // The tolerance of 60 accepts smoothed strokes that are mixed with the background,
            // while the button's red stays far outside it.
            if (Near(At(x, y), QColor::fromRgbF(0.96F, 0.97F, 1), 60)) {
                lowestInk = y;
                break;
            }
        }
    }
    ASSERT_TRUE(lowestInk) << "the caption is drawn in the button's lower part";
    // Leaves at least two clear rows between the border and the lowest stroke, so a caption that
    // merely touches the border fails as well.
    EXPECT_GT(*lowestInk, b.y + borderWidth + 2) << "the caption runs into the border";
    // Counts the pixels in the middle fifth of the button that are not the background colour. The
    // icon's own colour does not matter, just that something is drawn there.
    int iconPixels = 0;
    for (float y = b.y + b.height * 0.4F; y < b.y + b.height * 0.6F; y += 1) {
        for (float x = b.x + b.width * 0.4F; x < b.x + b.width * 0.6F; x += 1) {
            iconPixels += Near(At(x, y), Rgb(button), 40) ? 0 : 1;
        }
    }
    EXPECT_GT(iconPixels, 20) << "the check icon in the middle";

    // The checked box shows its green mark; the unchecked radio button none.
    const auto markPixels = [this](const std::string& uid, const QColor& mark) {
        const engine::Rect box = BoxOf(uid);
        int found = 0;
        for (float y = box.y; y < box.y + box.height; y += 1) {
            // Runs over box.height and not box.width, so it covers the square at the left end of
            // the control. The rest of the width, where a caption may stand, is left out.
            for (float x = box.x; x < box.x + box.height; x += 1) {
                found += Near(At(x, y), mark, 8) ? 1 : 0;
            }
        }
        return found;
    };
    EXPECT_GT(markPixels("check", QColor::fromRgbF(0.3F, 0.9F, 0.4F)), 200);
    EXPECT_EQ(markPixels("radio", QColor::fromRgbF(0.3F, 0.9F, 0.4F)), 0);

    // Slider at 30 %, progress bar at 70 %: filled before, empty after.
    const auto& style = harness.templates.Style();
    // Each track is sampled 10 % before its value and 15 % after it. For the slider at 30 % that
    // is 20 % and 45 %, for the bar at 70 % it is 60 % and 85 %. The gap around the value keeps
    // clear of the slider's thumb.
    for (const auto& [uid, fraction] : std::map<std::string, float>{{"slider", 0.3F}, {"progress", 0.7F}}) {
        // The cast covers the slider as well, so its track is reached in the same way as the
        // progress bar's.
        auto* view = dynamic_cast<PVA::GUI::ProgressBarView*>(ControlFacade::Of(*models.at(uid))->GetControlView());
        const engine::Rect track = Box(view->TrackProp.Get()->Background.Get()->Owner());
        const float midY = track.y + track.height / 2;
        EXPECT_TRUE(Near(At(track.x + track.width * (fraction - 0.1F), midY), Rgb(style.trackForeground))) << uid << " filled";
        EXPECT_TRUE(Near(At(track.x + track.width * (fraction + 0.15F), midY), Rgb(style.trackBackground))) << uid << " empty";
    }

    // The line: 8 units thick, its parent's width less 20.
    auto& lineBar = *ControlFacade::Of(*models.at("line"))->GetControlView()->BackgroundProp.Get();
    const engine::Rect line = Box(lineBar);
    EXPECT_NEAR(line.height, 8, 0.5F);
    // The padding of 20 is taken off the parent's width once, not at both ends.
    EXPECT_NEAR(line.width, Box(*lineBar.Parent()).width - 20, 0.5F);
    EXPECT_TRUE(Near(At(line.x + line.width / 2, line.y + line.height / 2), Rgb(style.lineColor)));

    // Does nothing if the directory is already there. It has to run before SavePng, which is
    // checked for success.
    std::filesystem::create_directories(std::string(PVA_SOURCE_DIR) + "/build/screenshots");
    engine::qt::ScreenCapture capture(renderer);
    EXPECT_TRUE(capture.SavePng(std::string(PVA_SOURCE_DIR) + "/build/screenshots/control-kinds.png"));
}

// Two panels and a button showing one square picture: a yellow band along one edge, the rest green
// on the left and blue on the right.
constexpr const char* Backgrounds = R"({"uid": "pictures", "widgets": [{"uid": "w", "name": "Pictures", "sortingOrder": 1, "pinned": "", "controls": [
  {"uid": "main", "type": "MainPanel", "position": [1, 1], "outerSize": [6, 10], "innerSize": [6, 10], "children": [
    {"uid": "wide", "type": "Panel", "position": [1, 1], "outerSize": [6, 3], "innerSize": [6, 3]},
    {"uid": "tall", "type": "Panel", "position": [1, 5], "outerSize": [3, 5], "innerSize": [3, 5]},
    {"uid": "button", "type": "Button", "position": [4, 5], "outerSize": [3, 2]}
  ]}]}]})";

// In a QRgb the top byte is the alpha, FF here, followed by red, green and blue. The three colours
// are far apart, so a tolerance of 12 cannot confuse them.
constexpr QRgb Yellow = 0xFFFFDD00, Green = 0xFF20A040, Blue = 0xFF2050D0;

// Makes the test picture in memory and returns it as base64 text of a PNG, the form in which it is
// put into the ImageSource attribute. It is 40 by 40 pixels with a band 8 rows deep, a fifth of
// the side.
std::string BandedPng()
{
    constexpr int side = 40;
    engine::Texture texture;
    texture.width = side;
    texture.height = side;
    texture.rgba.resize(side * side * 4);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // The band is tested first, so it crosses both halves. The pixel at x 5, y 3 is
            // yellow, the one at x 5, y 20 green and the one at x 25, y 20 blue.
            const QRgb rgb = y < 8 ? Yellow : x < side / 2 ? Green : Blue;
            // Four bytes per pixel, row after row: x 5, y 3 starts at (3 * 40 + 5) * 4 = 500. The
            // alpha byte is set to 255, since the buffer starts out as zeros and the picture would
            // otherwise be transparent.
            auto* px = &texture.rgba[static_cast<std::size_t>((y * side + x) * 4)];
            px[0] = static_cast<std::uint8_t>(qRed(rgb));
            px[1] = static_cast<std::uint8_t>(qGreen(rgb));
            px[2] = static_cast<std::uint8_t>(qBlue(rgb));
            px[3] = 255;
        }
    }
    const auto png = engine::TextureCodec::EncodeToPng(texture);
    return PVA::Core::StringExtend::ToBase64(std::string(png.bytes.begin(), png.bytes.end()));
}

// Works like the gallery fixture but with its own layout and a density set by hand. The pixel
// helpers are repeated because the two fixtures share no base class.
class PanelBackgrounds : public ::testing::Test {
protected:
    static constexpr float Density = 2.625F;

    PanelBackgrounds()
    {
        // Set before the layout is loaded, so that everything measured from it uses the same
        // density.
        PVA::Core::AndroidMetrics::SetDensity(Density);
        text.AttachTo(renderer);
        layout = harness.LoadText(Backgrounds, models);
    }
    // The density is static state, so it is put back to 1 whether the test passed or not. A later
    // test that counts on 1 would otherwise get wrong sizes.
    ~PanelBackgrounds() override { PVA::Core::AndroidMetrics::SetDensity(1); }

    // Flips y, since the scene counts upward and the image downward.
    QColor At(float x, float y) const
    {
        const QImage& image = renderer.Image();
        return image.pixelColor(static_cast<int>(x), image.height() - 1 - static_cast<int>(y));
    }
    engine::Rect BoxOf(const std::string& uid) const
    {
        const auto corners = harness.Find(EnumText(models.at(uid)->GetControlType()) + "_" + uid)->Transform().GetWorldCorners();
        return {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
    }
    // How the picture meets a panel's edges: the colour just inside each edge's middle, and
    // whether the yellow band shows along the top or bottom edge.
    struct Edges {
        // The whole colours are kept, not just a verdict, so a failure can print what was found at
        // the edge.
        QColor left, right;
        bool band;
    };
    // Samples four points just inside the edges. Green on the left and blue on the right together
    // mean that the picture reaches both sides and has not been shifted so far that one half fills
    // the panel.
    Edges EdgesOf(const std::string& uid) const
    {
        const engine::Rect box = BoxOf(uid);
        // Deep enough to miss the smoothed edge, and shallow enough that a band of a fifth of the
        // picture still covers the point when it is shown whole.
        const float inset = 6;
        // A little off the middle, far from the band, which can only lie along the top or the
        // bottom.
        const float midY = box.y + box.height * 0.55F;
        const QColor top = At(box.x + box.width / 2, box.y + box.height - inset);
        const QColor bottom = At(box.x + box.width / 2, box.y + inset);
        // Accepts the band at either edge, so the test does not depend on which end of the picture
        // the first row is drawn at.
        return {At(box.x + inset, midY), At(box.x + box.width - inset, midY), Near(top, QColor(Yellow), 12) || Near(bottom, QColor(Yellow), 12)};
    }
    // Does the whole cycle from the models to a saved picture. It may be called again on the same
    // layout, which is how the test sees the effect of a resize.
    void Draw(const std::string& picture)
    {
        harness.Render(layout);
        harness.scene.Step(60);
        renderer.Render();
        std::filesystem::create_directories(std::string(PVA_SOURCE_DIR) + "/build/screenshots");
        engine::qt::ScreenCapture capture(renderer);
        EXPECT_TRUE(capture.SavePng(std::string(PVA_SOURCE_DIR) + "/build/screenshots/" + picture));
    }

    PresentationHarness harness;
    engine::qt::SceneRenderer renderer{harness.scene.GetScene()};
    engine::qt::QtTextBackend text{PVA_FONT_DIR};
    std::shared_ptr<LayoutModel> layout;
    std::map<std::string, std::shared_ptr<ControlModel>> models;
};

// A panel's picture fills it edge to edge, its middle kept: the wide panel loses the band, the
// tall one keeps it; once the wide panel is made square the whole picture shows.
TEST_F(PanelBackgrounds, APictureFillsEachPanelCroppedToItsShapeAndAgainAfterAResize)
{
    // The same picture goes to all the controls, so any difference in what they show comes from
    // their shape.
    const std::string picture = BandedPng();
    for (const char* uid : {"wide", "tall", "button"}) {
        AddAttribute(models.at(uid), PropertyType::Background, AttributeType::ImageSource, picture);
    }
    Draw("panel-background-cropped.png");
    struct Case {
        const char* uid;
        bool band;
    };
    // The picture is scaled to cover the panel and cut equally on both sides. In a panel twice as
    // wide as high, rows 10 to 30 of 40 stay, so the band in rows 0 to 7 is gone. In one twice as
    // high as wide, columns 10 to 30 stay with all rows, so the band and both halves show.
    for (const auto& c : {Case{"wide", false}, Case{"tall", true}}) {
        const Edges edges = EdgesOf(c.uid);
        EXPECT_TRUE(Near(edges.left, QColor(Green), 12)) << c.uid << " filled to its left edge, " << edges.left.name().toStdString();
        EXPECT_TRUE(Near(edges.right, QColor(Blue), 12)) << c.uid << " filled to its right edge, " << edges.right.name().toStdString();
        EXPECT_EQ(edges.band, c.band) << c.uid;
    }

    // Outer and inner size change together so the panel stays consistent. The new size is seen
    // only after the next Draw, and the picture must then be cut anew and not kept as cropped for
    // the wide shape.
    models.at("wide")->ResizeOuter({3, 3});
    models.at("wide")->ResizeInner({3, 3});
    Draw("panel-background-resized.png");
    const Edges square = EdgesOf("wide");
    EXPECT_TRUE(Near(square.left, QColor(Green), 12)) << square.left.name().toStdString();
    EXPECT_TRUE(Near(square.right, QColor(Blue), 12)) << square.right.name().toStdString();
    EXPECT_TRUE(square.band) << "the whole square picture, band and all";
}

// A line the layout gives no thickness: a thin line across its middle in the line colour, not a
// block filling its cells, ending where its neighbours' grounds end.
TEST_F(ControlGallery, ALineWithNoAuthoredThicknessIsAThinLineAcrossItsMiddle)
{
    harness.Render(layout);
    harness.scene.Step(60);
    renderer.Render();

    const auto& style = harness.templates.Style();
    const engine::Rect line = Box(*ControlFacade::Of(*models.at("line"))->GetControlView()->BackgroundProp.Get());
    const engine::Rect control = BoxOf("line");
    // No attribute was added, so the thickness must come from the style. The line is measured on
    // its own object, while the control's cell is measured apart for the checks on its width and
    // place.
    EXPECT_NEAR(line.height, style.lineThickness, 0.5F);
    EXPECT_NEAR(line.width, control.width - 2 * style.controlInset, 1) << "across the control, in from its sides as every background is";
    // The line runs through the middle of the cell, so the centre has its colour. A quarter of the
    // way up must not have it, which fails if the line fills its cell.
    EXPECT_TRUE(Near(At(control.x + control.width / 2, control.y + control.height / 2), Rgb(style.lineColor))) << "the line";
    EXPECT_FALSE(Near(At(control.x + control.width / 2, control.y + control.height / 4), Rgb(style.lineColor), 10)) << "nothing below it";
}

// A switch the layout gives no look of its own: a track with a round thumb at its off end, not a
// bare box.
TEST_F(ControlGallery, ASwitchWithNoAuthoredLookIsATrackWithARoundThumb)
{
    // Rendered without any added attribute, so everything seen here comes from the templates and
    // the style.
    harness.Render(layout);
    harness.scene.Step(60);
    renderer.Render();

    const auto& style = harness.templates.Style();
    auto* view = dynamic_cast<PVA::GUI::SwitchView*>(ControlFacade::Of(*models.at("switch"))->GetControlView());
    // Stops here if the view is of another kind or has no thumb, since the boxes below are read
    // through both pointers.
    ASSERT_TRUE(view && view->ForegroundProp.Get());
    const engine::Rect thumb = Box(*view->ForegroundProp.Get());
    // The track is the switch's background, fitted and centred in its cell.
    const engine::Rect control = Box(*view->BackgroundProp.Get());
    EXPECT_NEAR(thumb.width, thumb.height, 1) << "a round thumb as wide as it is high";
    // An unselected switch has its thumb at the left. The gap to the track's left end must be less
    // than half the thumb's height, which leaves room for a small margin.
    EXPECT_LT(thumb.x - control.x, thumb.height / 2) << "at the off end";
    EXPECT_TRUE(Near(At(thumb.x + thumb.width / 2, thumb.y + thumb.height / 2), Rgb(style.switchForeground))) << "the thumb";
    // A round thumb leaves the corners of its bounding box free. The point 2 units in from the
    // corner would have the thumb's colour if it were drawn as a square.
    EXPECT_FALSE(Near(At(thumb.x + 2, thumb.y + 2), Rgb(style.switchForeground), 40)) << "the thumb's corners cut round";
    // At three quarters of the width the point is to the right of the thumb and still left of the
    // track's rounded end.
    EXPECT_TRUE(Near(At(control.x + control.width * 0.75F, control.y + control.height / 2), Rgb(style.trackBackground))) << "the track beside it";
    EXPECT_FALSE(Near(At(control.x + 1, control.y + 1), Rgb(style.trackBackground), 10)) << "the track's ends cut round";
}

// A switch keeps a switch's size in a large cell (not a track across the cell with a knob like a
// plate) and shrinks into a small one, centred in both.
constexpr const char* SwitchCells = R"({"uid": "cells", "widgets": [{"uid": "w", "name": "Cells", "sortingOrder": 1, "pinned": "", "controls": [
  {"uid": "main", "type": "MainPanel", "position": [1, 1], "outerSize": [6, 10], "innerSize": [6, 10], "children": [
    {"uid": "large", "type": "Switch", "position": [1, 1], "outerSize": [4, 4]},
    {"uid": "small", "type": "Switch", "position": [5, 1], "outerSize": [1, 1]}
  ]}]}]})";

// The track is twice as wide as it is high, limited by the cell and by a cap on its height. The
// cell of 4 by 4 runs into the cap, while the cell of 1 by 1 may force the track smaller. Both
// cases go through the same checks.
TEST_F(ControlGallery, ASwitchKeepsItsProportionsCentredInLargeAndSmallCells)
{
    // A second set of models beside the fixture's own. The gallery layout is loaded but not
    // rendered in this test, so BoxOf, which uses the fixture's models, is not used here.
    std::map<std::string, std::shared_ptr<ControlModel>> cells;
    const auto cellLayout = harness.LoadText(SwitchCells, cells);
    harness.Render(cellLayout);
    harness.scene.Step(60);
    renderer.Render();
    const auto& style = harness.templates.Style();
    // The height limit follows from the style's thumb size: a thumb size of 40 would allow a track
    // 60 high and so 120 wide. Taking it from the style keeps the test valid when the style
    // changes.
    const float cap = style.thumbSize * 1.5F;
    for (const char* uid : {"large", "small"}) {
        // Adds the uid to the failure messages of the checks in this turn, as they are the same
        // for both cells.
        SCOPED_TRACE(uid);
        auto* view = dynamic_cast<PVA::GUI::SwitchView*>(ControlFacade::Of(*cells.at(uid))->GetControlView());
        ASSERT_TRUE(view && view->ForegroundProp.Get() && view->BackgroundProp.Get());
        const engine::Rect control = Box(*harness.Find(std::string("Switch_") + uid));
        const engine::Rect track = Box(*view->BackgroundProp.Get());
        const engine::Rect thumb = Box(*view->ForegroundProp.Get());
        EXPECT_LE(track.height, cap + 0.5F) << "no higher than a switch";
        EXPECT_LE(track.width, control.width + 0.5F) << "inside its cell";
        EXPECT_LE(track.height, control.height + 0.5F) << "inside its cell";
        EXPECT_NEAR(track.width, track.height * 2, 1) << "a switch's proportions";
        EXPECT_NEAR(track.x + track.width / 2, control.x + control.width / 2, 1) << "centred across";
        EXPECT_NEAR(track.y + track.height / 2, control.y + control.height / 2, 1) << "centred down";
        EXPECT_LT(thumb.height, track.height) << "the knob inside its track";
        EXPECT_GE(thumb.x, track.x) << "the knob inside its track";
        // The whole knob lies in the left half of the track, the off end, with 1 unit allowed for
        // rounding.
        EXPECT_LE(thumb.x + thumb.width, track.x + track.width / 2 + 1) << "the knob at the off end";
        EXPECT_TRUE(Near(At(thumb.x + thumb.width / 2, thumb.y + thumb.height / 2), Rgb(style.switchForeground))) << "the knob";
        // 80 % along the track is clear of the knob, which stays in the left half.
        EXPECT_TRUE(Near(At(track.x + track.width * 0.8F, track.y + track.height / 2), Rgb(style.trackBackground))) << "the track";
    }
    const engine::Rect large = Box(*harness.Find("Switch_large"));
    auto* view = dynamic_cast<PVA::GUI::SwitchView*>(ControlFacade::Of(*cells.at("large"))->GetControlView());
    const engine::Rect track = Box(*view->BackgroundProp.Get());
    // The cell is far wider than a switch needs. A track that grew with its cell would take more
    // than half of it.
    EXPECT_LT(track.width, large.width / 2) << "a switch's size, not the large cell's";
    // Samples 4 units above the track's upper edge, in the middle of the large cell. Neither the
    // knob's nor the track's colour may be there, which catches parts that are drawn larger than
    // the boxes measured above.
    EXPECT_FALSE(Near(At(large.x + large.width / 2, track.y + track.height + 4), Rgb(style.switchForeground), 20)) << "no knob above the track";
    EXPECT_FALSE(Near(At(large.x + large.width / 2, track.y + track.height + 4), Rgb(style.trackBackground), 4)) << "no track above the track";
    std::filesystem::create_directories(std::string(PVA_SOURCE_DIR) + "/build/screenshots");
    engine::qt::ScreenCapture capture(renderer);
    EXPECT_TRUE(capture.SavePng(std::string(PVA_SOURCE_DIR) + "/build/screenshots/switch-cells.png"));
}

// The selection kinds drawn as their shapes: a check mark, not a filled square, in the checked
// box; a toggle switch with a track and a round knob at the end of its state; a toggle that is on
// outlined and tinted inside its round corners, not in a square.
TEST_F(ControlGallery, SelectionKindsShowTheirStateInTheirShapes)
{
    // All three controls are switched on before the first draw, so the test sees their on state
    // without any tap.
    AddAttribute(models.at("check"), PropertyType::State, AttributeType::Selected, true);
    AddAttribute(models.at("check"), PropertyType::Foreground, AttributeType::Color, engine::Color{0.3F, 0.9F, 0.4F, 1});
    AddAttribute(models.at("tswitch"), PropertyType::State, AttributeType::Selected, true);
    AddAttribute(models.at("toggle"), PropertyType::State, AttributeType::Selected, true);
    harness.Render(layout);
    harness.scene.Step(60);
    renderer.Render();
    const auto& style = harness.templates.Style();

    // The mark fills some of the box's middle, not all of it: a check's strokes.
    auto* check = dynamic_cast<PVA::GUI::CheckboxView*>(ControlFacade::Of(*models.at("check"))->GetControlView());
    // An ASSERT, because the mark's box is read through this pointer next.
    ASSERT_TRUE(check && check->Switch.Get());
    const engine::Rect mark = Box(*check->Switch.Get()->ForegroundProp.Get());
    int marked = 0;
    int all = 0;
    // Starts and ends 1 unit inside the box, so smoothed edge pixels do not count towards either
    // number.
    for (float y = mark.y + 1; y < mark.y + mark.height - 1; y += 1) {
        for (float x = mark.x + 1; x < mark.x + mark.width - 1; x += 1) {
            marked += Near(At(x, y), QColor::fromRgbF(0.3F, 0.9F, 0.4F), 40) ? 1 : 0;
            ++all;
        }
    }
    // The share of coloured pixels tells a stroke from a filled area. In a box of 40 by 40, 38 *
    // 38 = 1444 pixels are looked at, so a check must colour more than 180 and fewer than 722.
    EXPECT_GT(marked, all / 8) << "a mark is drawn";
    EXPECT_LT(marked, all / 2) << "a check, not a filled square";

    // The knob at the track's on end, the track in the fill colour.
    auto* toggleSwitch = dynamic_cast<PVA::GUI::ToggleSwitchView*>(ControlFacade::Of(*models.at("tswitch"))->GetControlView());
    ASSERT_TRUE(toggleSwitch && toggleSwitch->SwitchTrack.Get() && toggleSwitch->SwitchKnob.Get());
    // The state as the view knows it, checked before the pixels, so a failure shows whether the
    // state or the drawing is wrong.
    EXPECT_TRUE(toggleSwitch->ShowsOn());
    const engine::Rect track = Box(toggleSwitch->SwitchTrack.Get()->Owner());
    const engine::Rect knob = Box(*toggleSwitch->SwitchKnob.Get());
    // Compares the right ends: when on, the knob sits flush with the track's end, within 1 unit.
    EXPECT_NEAR(knob.x + knob.width, track.x + track.width, 1) << "the knob at the on end";
    EXPECT_TRUE(Near(At(knob.x + knob.width / 2, knob.y + knob.height / 2), Rgb(style.switchForeground))) << "the knob";
    // Sampled at the far left, where the knob cannot cover the track. It is close to the rounded
    // end, hence the wider tolerance of 8.
    EXPECT_TRUE(Near(At(track.x + 3, track.y + track.height / 2), Rgb(style.trackForeground), 8)) << "the track, on";
    const engine::Rect caption = Box(*toggleSwitch->TextProp.Get());
    EXPECT_GE(caption.x, track.x + track.width) << "the caption beside the switch, not over it";

    // The toggle's outline follows its background's round corners.
    auto* toggle = ControlFacade::Of(*models.at("toggle"))->GetControlView();
    // Two boxes: the background and the whole control. The outline is tested at the control's
    // corner, the tint at the background's corner.
    const engine::Rect ground = Box(*toggle->BackgroundProp.Get());
    const engine::Rect whole = BoxOf("toggle");
    // The outline's colour is taken from the picture, in the middle of the lower edge, and not
    // from the style. The corner is then compared with that sample, so the check holds for any
    // outline colour.
    const QColor outline = At(whole.x + whole.width / 2, whole.y + 1);
    EXPECT_FALSE(Near(At(whole.x + 1, whole.y + 1), outline, 30)) << "no square corner on the outline";
    EXPECT_FALSE(Near(At(ground.x + 1, ground.y + 1), At(ground.x + ground.width / 2, ground.y + ground.height / 2), 6))
        << "no square corner on the tint";
}

// A background may name its shape or give its number; the shape becomes the sprite of the
// background image and cuts it to its outline. An unknown name gives no sprite, and the border
// takes no sprite from its own Shape attribute.
TEST_F(ControlGallery, AShapeCutsABackgroundToItsSprite)
{
    const engine::Color panel = Background("panel", {0.15F, 0.55F, 0.35F, 1});
    AddAttribute(models.at("panel"), PropertyType::Background, AttributeType::Shape, std::string("Star"));
    AddAttribute(models.at("button"), PropertyType::Background, AttributeType::Shape, std::string("4"));
    AddAttribute(models.at("button"), PropertyType::Border, AttributeType::Shape, std::string("Circle"));
    AddAttribute(models.at("tabs"), PropertyType::Background, AttributeType::Shape, std::string("Hexagon"));
    harness.Render(layout);
    harness.scene.Step(60);
    renderer.Render();

    // The part of the view is chosen by a pointer to member, so background and border share one
    // lookup. It gives "none" both when the part has no image component and when the image has no
    // sprite, which the checks below treat alike.
    const auto sprite = [this](const std::string& uid, engine::ObjectHandle PVA::GUI::ControlView::*part) {
        const auto* image = (ControlFacade::Of(*models.at(uid))->GetControlView()->*part).Get()->GetComponent<engine::Image>();
        return image && image->GetSprite() ? image->GetSprite()->name : std::string("none");
    };
    EXPECT_EQ(sprite("panel", &PVA::GUI::ControlView::BackgroundProp), "StarShape");
    // The fourth name in the list the fixture passes to the shape service, counted from 1.
    EXPECT_EQ(sprite("button", &PVA::GUI::ControlView::BackgroundProp), "CheckmarkShape") << "by number";
    EXPECT_NE(sprite("button", &PVA::GUI::ControlView::BorderProp), "CircleShape") << "a border draws no shape";
    EXPECT_EQ(sprite("tabs", &PVA::GUI::ControlView::BackgroundProp), "none") << "an unknown shape is none";

    // The star's middle in the panel's colour; its corner is the main panel's background.
    const engine::Rect box = BoxOf("panel");
    // The star covers the centre of its box but not a point 8 units in from the upper left corner.
    // The second check fails if the sprite is set but the background is still drawn as a full
    // rectangle.
    EXPECT_TRUE(Near(At(box.x + box.width / 2, box.y + box.height / 2), Rgb(panel)));
    EXPECT_FALSE(Near(At(box.x + 8, box.y + box.height - 8), Rgb(panel), 20));
    std::filesystem::create_directories(std::string(PVA_SOURCE_DIR) + "/build/screenshots");
    engine::qt::ScreenCapture capture(renderer);
    EXPECT_TRUE(capture.SavePng(std::string(PVA_SOURCE_DIR) + "/build/screenshots/control-shapes.png"));

    // An empty value takes the sprite off again.
    auto shape = models.at("panel")->GetProperty(PropertyType::Background)->GetAttribute(AttributeType::Shape);
    shape->SetValue(std::make_shared<PVA::Core::Models::AttributeValue>(std::string()), true);
    // Just two frames and no new Render of the layout, so the changed attribute has to reach the
    // drawn view by itself. The lambda fetches the image again, so it sees the current sprite.
    harness.scene.Step(2);
    EXPECT_EQ(sprite("panel", &PVA::GUI::ControlView::BackgroundProp), "none");
}

} // namespace
} // namespace ControlGalleryPixelTest

#endif
