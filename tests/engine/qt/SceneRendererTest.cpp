/*
 * Draws small scenes through SceneRenderer and checks the pixels that come out. Most tests place
 * objects under the fixture's root canvas, call Draw(), which runs a scheduler frame and then
 * renders, and probe single pixels with At(), whose y counts from the bottom. The tall-screen
 * tests instead compare whole frames with what a plain QPainter draws over the same backdrop. The
 * last ones cover when Render() draws at all and how graphics of an unknown type reach the
 * registered painters.
 */
#include "SceneFixture.h"

#include "engine/scene/CanvasGroup.h"
#include "engine/scene/LineMesh.h"
#include "engine/scene/Mask.h"
#include "engine/scene/RawImage.h"
#include "engine/scene/RectMask2D.h"
#include "engine/scene/SvgImage.h"
#include "engine/qt/ImageCodec.h"
#include "engine/qt/QtColor.h"

#include <QPainter>
#include <QPen>

namespace engine::qt {
namespace {

using testing::QBlack;
using testing::QBlue;
using testing::QGreen;
using testing::QRed;
using testing::Blue;
using testing::Green;
using testing::Red;
using testing::MakeTexture;
using testing::SetTexel;

class SceneRendererTest : public testing::SceneFixture {};

TEST_F(SceneRendererTest, DrawsSiblingsBackToFrontOverABlackScreen)
{
    SolidImage("back", *root_, 10, 10, 100, 50, Red);
    SolidImage("front", *root_, 60, 10, 100, 50, Blue);
    const QImage& image = Draw();

    ASSERT_EQ(image.size(), QSize(Width, Height));
    EXPECT_EQ(At(20, 30), QRed);
    // x 80 lies in both rects (red 10..110, blue 60..160), so blue here means the later sibling is
    // on top.
    EXPECT_EQ(At(80, 30), QBlue);
    EXPECT_EQ(At(150, 30), QBlue);
    EXPECT_EQ(At(5, 5), QBlack);
    // Just above the rects, which end at y 60. With y flipped they would cover 40..90 and this
    // pixel would be red.
    EXPECT_EQ(At(20, 65), QBlack);
}

TEST_F(SceneRendererTest, CanvasesDrawInSortingOrderWhateverTheirPlaceInTheTree)
{
    // Created first but sorted last: its graphic ends on top.
    SceneObject& topCanvas = scene_.CreateObject("TopCanvas");
    Canvas& top = topCanvas.AddComponent<Canvas>();
    top.SetSortingOrder(10);
    SolidImage("green", topCanvas, 50, 20, 100, 60, Green);

    SolidImage("red", *root_, 0, 0, 200, 100, Red);

    // A nested canvas that overrides sorting below the root's order draws under it.
    SceneObject& under = Place("Under", *root_, 0, 0, 200, 100);
    Canvas& nested = under.AddComponent<Canvas>();
    nested.SetOverrideSorting(true);
    nested.SetSortingOrder(-5);
    SolidImage("blue", under, 0, 0, 40, 40, Blue);

    Draw();
    EXPECT_EQ(At(100, 50), QGreen);
    // Blue covers this pixel too, and Under is a later sibling of the red image, so only its
    // sorting order of -5 keeps blue hidden.
    EXPECT_EQ(At(10, 10), QRed);
    // Outside the green rect, which spans 50..150 by 20..80.
    EXPECT_EQ(At(190, 90), QRed);
}

// The expected grey is 255 times the three alphas: for "product", 255 × 0.5 × 0.5 = 63.75, so 64.
struct AlphaCase {
    const char* name;
    float colorAlpha;
    float groupAlpha;
    float rendererAlpha;
    int expectedGrey;
};

class AlphaTest : public SceneRendererTest, public ::testing::WithParamInterface<AlphaCase> {};

TEST_P(AlphaTest, BlendsWhiteOverBlackByTheProductOfAlphas)
{
    const AlphaCase& c = GetParam();
    SceneObject& group = Place("group", *root_, 0, 0, Width, Height);
    group.AddComponent<CanvasGroup>().SetAlpha(c.groupAlpha);
    Image& image = SolidImage("white", group, 0, 0, Width, Height, Color{1, 1, 1, c.colorAlpha});
    image.SetRendererAlpha(c.rendererAlpha);
    Draw();
    const QColor pixel = At(100, 50);
    // The tolerance absorbs rounding in the blend; the channels must still agree exactly, since
    // white over black has no tint.
    EXPECT_NEAR(pixel.red(), c.expectedGrey, 2);
    EXPECT_EQ(pixel.red(), pixel.green());
    EXPECT_EQ(pixel.red(), pixel.blue());
}

INSTANTIATE_TEST_SUITE_P(Alphas, AlphaTest,
    ::testing::Values(AlphaCase{"opaque", 1, 1, 1, 255}, AlphaCase{"half", 0.5f, 1, 1, 128},
                      AlphaCase{"group", 1, 0.5f, 1, 128}, AlphaCase{"product", 0.5f, 0.5f, 1, 64},
                      AlphaCase{"renderer", 1, 1, 0.25f, 64}, AlphaCase{"invisible", 0, 1, 1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneRendererTest, TranslucentImageBlendsWithWhatIsBelow)
{
    SolidImage("red", *root_, 0, 0, Width, Height, Red);
    SolidImage("blue", *root_, 0, 0, Width, Height, Color{0, 0, 1, 0.5f});
    Draw();
    const QColor pixel = At(100, 50);
    // Half-transparent blue leaves half of the red, 255 × 0.5 = 127.5, which may round either way.
    EXPECT_NEAR(pixel.red(), 127, 2);
    EXPECT_EQ(pixel.green(), 0);
    EXPECT_NEAR(pixel.blue(), 128, 2);
}

// showGraphic matters only for Mask. The RectMask2D panel has no Image of its own, so its
// uncovered strip is expected black, as with a hidden mask graphic.
struct MaskCase {
    const char* name;
    bool rectMask;
    bool showGraphic;
};

class MaskTest : public SceneRendererTest, public ::testing::WithParamInterface<MaskCase> {};

TEST_P(MaskTest, ClipsARedImageToThePanel)
{
    const MaskCase& c = GetParam();
    SceneObject& panel = Place("panel", *root_, 50, 25, 100, 50);
    if (c.rectMask) {
        panel.AddComponent<RectMask2D>();
    } else {
        panel.AddComponent<Image>().SetColor(Blue);
        panel.AddComponent<Mask>().SetShowMaskGraphic(c.showGraphic);
    }
    // Reaches out of the panel on every side, leaving a strip of the panel uncovered on the left.
    SolidImage("red", panel, 60, 0, 200, 100, Red);
    Draw();

    EXPECT_EQ(At(100, 50), QRed);
    // The last pixel inside the panel's top-right corner: the panel spans 50..150 by 25..75. The
    // next probe is the first red pixel on the panel's bottom row.
    EXPECT_EQ(At(149, 74), QRed);
    EXPECT_EQ(At(60, 25), QRed);
    // The red image starts at x 60, so the strip 50..60 shows the panel itself or nothing.
    EXPECT_EQ(At(55, 50), c.showGraphic ? QBlue : QBlack);
    // All six points are outside the panel. The four with x of 100 or more lie under the red image
    // and are black only because the mask cuts it; the other two lie left of it.
    for (auto [x, y] : {std::pair{45, 50}, {100, 20}, {100, 80}, {155, 50}, {190, 95}, {59, 90}}) {
        EXPECT_EQ(At(x, y), QBlack) << "at " << x << "," << y;
    }
}

INSTANTIATE_TEST_SUITE_P(Masks, MaskTest,
    ::testing::Values(MaskCase{"RectMask", true, false}, MaskCase{"MaskShown", false, true},
                      MaskCase{"MaskHidden", false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneRendererTest, RotatedMaskClipsAlongItsEdges)
{
    SceneObject& panel = Place("panel", *root_, 0, 0, 40, 40);
    RectTransform& t = panel.Transform();
    t.SetPivot({0.5f, 0.5f});
    // The position says where the pivot lands, so with the pivot in the middle the panel is
    // centred on (100, 50) and turns about that point.
    t.SetPosition({100, 50});
    t.SetLocalRotation(45);
    panel.AddComponent<RectMask2D>();
    SceneObject& red = scene_.CreateObject("red", &panel); // centred on the panel, far larger
    red.Transform().SetSizeDelta({300, 300});
    red.AddComponent<Image>().SetColor(Red);
    Draw();

    // Half the diagonal of a 40 px square is 20 × √2 = 28.3, and a point is inside the diamond
    // while |dx| + |dy| stays below that. (0, 26) passes; (18, 18) sums to 36 and fails, although
    // the unrotated square would hold it.
    EXPECT_EQ(At(100, 50), QRed);
    EXPECT_EQ(At(100, 76), QRed);  // the diamond reaches 28 px up
    EXPECT_EQ(At(118, 68), QBlack); // the upright square's corner is cut off
    EXPECT_EQ(At(100, 82), QBlack);
}

TEST_F(SceneRendererTest, RotationAndScaleComeFromTheRectTransform)
{
    SceneObject& bar = Place("bar", *root_, 0, 0, 80, 10);
    RectTransform& t = bar.Transform();
    t.SetPivot({0.5f, 0.5f});
    t.SetPosition({100, 50});
    t.SetLocalRotation(90);
    t.SetLocalScale({1, 2, 1});
    bar.AddComponent<Image>().SetColor(Red);
    Draw();

    // Standing upright: 80 tall, 20 wide.
    EXPECT_EQ(At(100, 85), QRed);
    EXPECT_EQ(At(100, 15), QRed);
    // Inside only if the scale acts on the bar's own height before the turn: 10 × 2 = 20 gives x
    // 90..110. Without the scale the bar would end at 105.
    EXPECT_EQ(At(108, 50), QRed);
    EXPECT_EQ(At(113, 50), QBlack);
    // The bar would cover this pixel if it had not been rotated, since lying flat it spans
    // 60..140.
    EXPECT_EQ(At(130, 50), QBlack);
}

// A 30x30 sprite with 10 px borders: red frame, green centre, and a transparent pixel in the
// outermost corner of each corner piece (the rounding).
std::shared_ptr<const Sprite> FramedSprite()
{
    auto texture = testing::MakeTexture(30, 30, qRgba(255, 0, 0, 255));
    for (int y = 10; y < 20; ++y) {
        for (int x = 10; x < 20; ++x) {
            testing::SetTexel(*texture, x, y, qRgba(0, 255, 0, 255));
        }
    }
    for (auto [x, y] : {std::pair{0, 0}, {29, 0}, {0, 29}, {29, 29}}) {
        testing::SetTexel(*texture, x, y, qRgba(0, 0, 0, 0));
    }
    // The border is set on a fresh copy, before the sprite is handed out as const.
    auto sprite = std::make_shared<Sprite>(*Sprite::Create(texture));
    sprite->border = {10, 10, 10, 10};
    return sprite;
}

// The corner sizes are what should appear on screen for a 10 px border. A multiplier of 2 halves
// it to 5. In "ShrunkToFit" a height of 12 cannot hold two 10 px borders, so each gets 6, while
// the width keeps its 10.
struct SliceCase {
    const char* name;
    float x, y, w, h;
    float multiplier;
    int cornerX, cornerY; // drawn border sizes
};

class SlicedTest : public SceneRendererTest, public ::testing::WithParamInterface<SliceCase> {};

TEST_P(SlicedTest, CornersKeepTheirSize)
{
    const SliceCase& c = GetParam();
    // A blue backdrop tells the sprite's transparent corner pixels apart from the black of an
    // empty screen.
    SolidImage("backdrop", *root_, 0, 0, Width, Height, Blue);
    Image& image = SolidImage("panel", *root_, c.x, c.y, c.w, c.h, Color::White());
    image.SetSprite(FramedSprite());
    image.SetType(Image::Type::Sliced);
    image.SetPixelsPerUnitMultiplier(c.multiplier);
    Draw();

    const int left = static_cast<int>(c.x);
    const int bottom = static_cast<int>(c.y);
    // The last pixel inside, not the edge: x 10 and width 180 give 189.
    const int right = static_cast<int>(c.x + c.w) - 1;
    const int top = static_cast<int>(c.y + c.h) - 1;
    const int midX = (left + right) / 2;
    const int midY = (bottom + top) / 2;
    // Inside the frame, clear of the blended edges.
    const int fx = c.cornerX - 2;
    const int fy = c.cornerY - 2;
    // Two opposite corner pieces, then the top and left edges. For "Wide" fx and fy are 8, so the
    // first point is (18, 18), inside the corner piece that spans 10..20 both ways.
    for (auto [x, y] : {std::pair{left + fx, bottom + fy}, {right - fx, top - fy}, {midX, top - fy}, {left + fx, midY}}) {
        EXPECT_EQ(At(x, y), QRed) << "frame at " << x << "," << y;
    }
    // Just inside the centre, when there is one.
    if (c.w > 2 * c.cornerX && c.h > 2 * c.cornerY) {
        // "ShrunkToFit" never gets here, because 12 > 2 × 6 is false: its top and bottom borders
        // meet and leave no centre. For "Wide" the first point becomes (22, 22).
        const int cx = c.cornerX + 2;
        const int cy = c.cornerY + 2;
        for (auto [x, y] : {std::pair{left + cx, bottom + cy}, {right - cx, top - cy}, {midX, midY}}) {
            EXPECT_EQ(At(x, y), QGreen) << "centre at " << x << "," << y;
        }
    }
    // Only at this size does one texel of a corner piece fall on exactly one pixel; scaled corners
    // would blend the transparent texel with its neighbours.
    if (c.cornerX == 10 && c.cornerY == 10) {
        // Unscaled corners: the rounding stays one corner pixel, the backdrop shows exactly there.
        EXPECT_EQ(At(left, bottom), QBlue);
        EXPECT_EQ(At(right, top), QBlue);
        EXPECT_EQ(At(left + 1, bottom), QRed);
        EXPECT_EQ(At(left, bottom + 1), QRed);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, SlicedTest,
    ::testing::Values(SliceCase{"Wide", 10, 10, 180, 80, 1, 10, 10}, SliceCase{"Small", 60, 30, 40, 30, 1, 10, 10},
                      SliceCase{"Tall", 90, 0, 30, 100, 1, 10, 10}, SliceCase{"HalfBorders", 10, 10, 180, 80, 2, 5, 5},
                      SliceCase{"ShrunkToFit", 40, 40, 100, 12, 1, 10, 6}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneRendererTest, RotatedSlicedPanelKeepsItsFrame)
{
    SceneObject& panel = Place("panel", *root_, 0, 0, 80, 60);
    RectTransform& t = panel.Transform();
    t.SetPivot({0.5f, 0.5f});
    t.SetPosition({100, 50});
    t.SetLocalRotation(90); // now 60 wide and 80 tall
    Image& image = panel.AddComponent<Image>();
    image.SetSprite(FramedSprite());
    image.SetType(Image::Type::Sliced);
    Draw();
    EXPECT_EQ(At(100, 50), QGreen);
    EXPECT_EQ(At(100, 85), QRed);  // 10 px frame at the top
    EXPECT_EQ(At(75, 50), QRed);   // and at the left
    EXPECT_EQ(At(100, 92), QBlack);
    // Just left of the turned panel, which spans 70..130. Unrotated, it would span 60..140 and
    // show its red frame here.
    EXPECT_EQ(At(66, 50), QBlack);
}

TEST_F(SceneRendererTest, RetintedSpriteShowsTheNewColour)
{
    Image& image = SolidImage("panel", *root_, 10, 10, 180, 80, Color::White());
    image.SetSprite(FramedSprite());
    image.SetType(Image::Type::Sliced);
    Draw();
    EXPECT_EQ(At(100, 50), QGreen);
    image.SetColor(Color{1, 0, 1, 1}); // green centre becomes black, red frame stays
    Draw();
    // The tint multiplies each channel: green (0, 255, 0) times (1, 0, 1) is black, while red
    // keeps its 255. A picture kept from the first draw would still show green.
    EXPECT_EQ(At(100, 50), QBlack);
    EXPECT_EQ(At(14, 50), QRed);
    image.Owner().Transform().SetSizeDelta({100, 40});
    Draw();
    // The panel now spans 10..110 by 10..50 with its right frame at 100..110. At the old size this
    // pixel belonged to the centre, so the slices must have been laid out again.
    EXPECT_EQ(At(105, 45), QRed); // the new right edge
}

TEST_F(SceneRendererTest, RadialFillShowsTheSweptPart)
{
    Image& image = SolidImage("pie", *root_, 50, 0, 100, 100, Red);
    image.SetType(Image::Type::Filled);
    image.SetFillMethod(Image::FillMethod::Radial360);
    image.SetFillOrigin(2); // top
    // A quarter turn from the top covers the top-right quadrant clockwise and the top-left one
    // counter-clockwise. The probes sit 30 px off the centre (100, 50) both ways, one in each
    // quadrant.
    image.SetFillAmount(0.25f);
    image.SetFillClockwise(true);
    Draw();
    EXPECT_EQ(At(130, 80), QRed);   // top right
    EXPECT_EQ(At(70, 80), QBlack);  // top left
    EXPECT_EQ(At(130, 20), QBlack); // bottom right
    EXPECT_EQ(At(70, 20), QBlack);

    image.SetFillClockwise(false);
    Draw();
    EXPECT_EQ(At(70, 80), QRed);
    EXPECT_EQ(At(130, 80), QBlack);
}

TEST_F(SceneRendererTest, HorizontalFillCropsTheSprite)
{
    auto texture = MakeTexture(4, 1, qRgba(255, 0, 0, 255));
    SetTexel(*texture, 3, 0, qRgba(0, 0, 255, 255));
    Image& image = SolidImage("bar", *root_, 0, 0, 200, 100, Color::White());
    image.SetSprite(Sprite::Create(texture));
    image.SetType(Image::Type::Filled);
    image.SetFillMethod(Image::FillMethod::Horizontal);
    image.SetFillOrigin(1); // right
    // Each of the four texels spans 50 px, so the blue one covers 150..200. Half filled from the
    // right, only x 100..200 is drawn, which holds the third texel and the blue one.
    image.SetFillAmount(0.5f);
    Draw();
    EXPECT_EQ(At(40, 50), QBlack);
    EXPECT_EQ(At(120, 50), QRed);   // not squeezed: the sprite's third quarter
    EXPECT_EQ(At(180, 50), QBlue);
}

TEST_F(SceneRendererTest, SpriteIsTintedByTheColour)
{
    Image& image = SolidImage("sprite", *root_, 0, 0, Width, Height, Color{0.5f, 1, 1, 1});
    image.SetSprite(Sprite::Create(MakeTexture(8, 8, qRgba(255, 255, 0, 255))));
    Draw();
    const QColor pixel = At(100, 50);
    // Sprite and colour are multiplied channel by channel: 255 × 0.5 = 127.5 for red, 255 × 1 for
    // green and 0 × 1 for blue.
    EXPECT_NEAR(pixel.red(), 128, 1);
    EXPECT_EQ(pixel.green(), 255);
    EXPECT_EQ(pixel.blue(), 0);
}

TEST_F(SceneRendererTest, RawImageKeepsRowOrderAndUvRect)
{
    // Quadrants of 4x4 texels: top-left red, top-right green, bottom-left blue, bottom-right white.
    auto texture = MakeTexture(8, 8, qRgba(255, 0, 0, 255));
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            const QRgb colours[2][2] = {{qRgba(255, 0, 0, 255), qRgba(0, 255, 0, 255)},
                                        {qRgba(0, 0, 255, 255), qRgba(255, 255, 255, 255)}};
            // Row 0 is the top row of the stored texture, so y / 4 picks the upper or lower pair
            // and x / 4 the left or right colour. The probes below hit the middle of each
            // quadrant, clear of any smoothing between them.
            SetTexel(*texture, x, y, colours[y / 4][x / 4]);
        }
    }
    RawImage& raw = Place("raw", *root_, 0, 0, Width, Height).AddComponent<RawImage>();
    raw.SetTexture(texture);
    Draw();
    EXPECT_EQ(At(50, 75), QRed);
    EXPECT_EQ(At(150, 75), QGreen);
    EXPECT_EQ(At(50, 25), QBlue);
    EXPECT_EQ(At(150, 25), QColor(255, 255, 255));

    // The UV rect is x, y, width, height as fractions of the texture, with y counted up from the
    // bottom although rows are stored from the top. That is why y 0 selects the lower half.
    raw.SetUvRect({0.5f, 0, 0.5f, 0.5f}); // the bottom-right quadrant only
    Draw();
    EXPECT_EQ(At(10, 90), QColor(255, 255, 255));
    EXPECT_EQ(At(190, 10), QColor(255, 255, 255));
}

TEST_F(SceneRendererTest, SvgIconDrawsTintedAndKeepsItsAspect)
{
    auto icon = std::make_shared<SvgIcon>();
    icon->name = "half.svg";
    icon->size = {24, 24};
    // Only the left half is filled, and in white, so that the tint comes out as the pure green
    // expected below; the right half stays transparent.
    icon->document = R"(<svg xmlns="http://www.w3.org/2000/svg" width="24" height="24" viewBox="0 0 24 24">
        <rect x="0" y="0" width="12" height="24" fill="#ffffff"/></svg>)";
    SvgImage& svg = Place("icon", *root_, 0, 0, Width, Height).AddComponent<SvgImage>();
    svg.SetIcon(icon);
    svg.SetColor(Green);
    Draw();
    // Fitted into a centred 100x100 square: its left half is drawn.
    EXPECT_EQ(At(60, 50), QGreen);
    // The square spans 50..150 and its filled half 50..100, so x 95 is drawn while 45 lies outside
    // the icon and 105 in its empty half.
    EXPECT_EQ(At(95, 90), QGreen);
    EXPECT_EQ(At(45, 50), QBlack);
    EXPECT_EQ(At(105, 50), QBlack);

    // Stretched over the full 200 px, the filled half spans 0..100: x 5 turns green and 105 stays
    // empty.
    svg.SetPreserveAspect(false);
    Draw();
    EXPECT_EQ(At(5, 50), QGreen);
    EXPECT_EQ(At(95, 50), QGreen);
    EXPECT_EQ(At(105, 50), QBlack);
}

TEST_F(SceneRendererTest, LineMeshDrawsItsSegments)
{
    LineMesh& mesh = Place("grid", *root_, 0, 0, Width, Height).AddComponent<LineMesh>();
    mesh.SetColor(Red);
    // Half the thickness falls on each side: the lines cover y 48..52 and x 98..102, so probes 6
    // px off the middle are black.
    mesh.SetThickness(4);
    // Local space: pivot at the bottom-left, so local equals screen here.
    mesh.SetSegments({{{0, 50}, {200, 50}}, {{100, 0}, {100, 100}}});
    Draw();
    EXPECT_EQ(At(20, 50), QRed);
    EXPECT_EQ(At(100, 90), QRed);
    EXPECT_EQ(At(20, 56), QBlack);
    EXPECT_EQ(At(106, 90), QBlack);
}

TEST_F(SceneRendererTest, GridMaterialDrawsCellLinesInsteadOfTheImage)
{
    Image& image = SolidImage("cells", *root_, 0, 0, 200, 100, Blue);
    auto material = std::make_shared<Material>();
    material->shader = SceneRenderer::GridShader;
    // The third and fourth colour components carry the cell counts. 4 by 2 over 200x100 gives
    // cells of 50 px, with inner lines at x 50, 100 and 150 and at y 50.
    material->SetColor("_Color", Color{1, 1, 4, 2}); // 4 columns, 2 rows
    material->SetColor("_GridColor", Red);
    image.SetMaterial(material);
    Draw();
    // A one-pixel line lies on one side of the cell boundary or the other.
    const auto lineAt = [&](int x, int y, bool vertical) {
        return At(x, y) == QRed || At(vertical ? x - 1 : x, vertical ? y : y - 1) == QRed;
    };
    EXPECT_TRUE(lineAt(50, 30, true)); // between columns 1 and 2
    EXPECT_TRUE(lineAt(150, 70, true));
    EXPECT_TRUE(lineAt(120, 50, false)); // between the rows
    EXPECT_EQ(At(25, 25), QBlack);       // inside a cell: not the image's colour
    EXPECT_EQ(At(175, 75), QBlack);

    material->SetColor("_Color", Color{1, 1, 1e9f, 0}); // no rows: nothing, and no endless loop
    // The material was changed in place, so the image is marked dirty by hand before the next
    // frame.
    image.SetVerticesDirty();
    Draw();
    EXPECT_FALSE(lineAt(50, 30, true));
}

// Screens taller than the rows the renderer draws in one go, so tall graphics take its banded and
// direct paths; each case's frame must equal what one plain QPainter call draws over the same
// backdrop.
class TallSceneTest : public SceneRendererTest {
protected:
    static constexpr int TallHeight = 300;

    TallSceneTest()
    {
        // Replaces the 100 px height set by the base fixture. At() still flips y with that Height,
        // so the tall tests read the image directly instead.
        scene_.SetScreenSize({Width, TallHeight});
        SolidImage("backdrop", *root_, 0, 0, Width, TallHeight, Blue);
        // A translucent stripe over the blue gives the backdrop two colours, so content blended
        // with the wrong pixels shows up as a difference.
        SolidImage("stripe", *root_, 30, 0, 50, TallHeight, Color{1, 0, 0, 0.6f});
        // Created last, so whatever a test puts into the group draws over the backdrop and the
        // stripe.
        group_ = &Place("group", *root_, 0, 0, Width, TallHeight);
        group_->AddComponent<CanvasGroup>();
    }

    // The frame drawn with the group's content hidden.
    QImage Backdrop()
    {
        group_->SetActive(false);
        // Draw() returns a reference to the renderer's own image, so a deep copy is taken before
        // later frames change it.
        QImage backdrop = Draw().copy();
        group_->SetActive(true);
        return backdrop;
    }

    // The first pixel (x, y from the top) where the frames differ.
    static std::string FirstDifference(const QImage& drawn, const QImage& expected)
    {
        // Returns the place as text, so that a failed comparison prints it, and an empty string
        // when all pixels match. The loops follow the expected size, so the drawn frame must be at
        // least as large.
        for (int y = 0; y < expected.height(); ++y) {
            for (int x = 0; x < expected.width(); ++x) {
                if (drawn.pixel(x, y) != expected.pixel(x, y)) {
                    return std::to_string(x) + "," + std::to_string(y);
                }
            }
        }
        return "";
    }

    SceneObject* group_ = nullptr;
};

// x and y give the bottom-left corner on screen; w and h are the size before scaling. A case of
// 120x180 at scale 1.5 covers 180x270 pixels.
struct TallGridCase {
    const char* name;
    float x, y, w, h, scale;
    int columns, rows;
    float lineAlpha, groupAlpha;
};

void PrintTo(const TallGridCase& c, std::ostream* os)
{
    *os << c.name;
}

class TallGridTest : public TallSceneTest, public ::testing::WithParamInterface<TallGridCase> {};

TEST_P(TallGridTest, DrawsTheLinesOfOneDrawLinesCall)
{
    const TallGridCase& c = GetParam();
    const QImage backdrop = Backdrop();
    group_->GetComponent<CanvasGroup>()->SetAlpha(c.groupAlpha);
    Image& image = SolidImage("cells", *group_, c.x, c.y, c.w, c.h, Color::White());
    image.Transform().SetLocalScale({c.scale, c.scale, 1});
    auto material = std::make_shared<Material>();
    material->shader = SceneRenderer::GridShader;
    material->SetColor("_Color", Color{1, 1, static_cast<float>(c.columns), static_cast<float>(c.rows)});
    const Color line{0.9f, 0.8f, 0.1f, c.lineAlpha};
    material->SetColor("_GridColor", line);
    image.SetMaterial(material);
    const QImage drawn = Draw().copy();

    // The painter detaches this image from backdrop before writing, so backdrop stays untouched
    // for the check that something was drawn.
    QImage expected = backdrop;
    {
        // The inner block ends the painter before the image is compared.
        QPainter painter(&expected);
        // Maps the grid's local space, with its origin at the top left and y down, to the image.
        // The vertical offset is the top edge counted from the top: "Scaled" gives 300 - 3.25 -
        // 1.5 × 180 = 26.75.
        painter.setTransform(QTransform(c.scale, 0, 0, c.scale, c.x, TallHeight - c.y - c.scale * c.h));
        painter.setOpacity(c.groupAlpha);
        // A pen of width 0 is cosmetic: it stays one pixel wide under any transform, also at scale
        // 1.5.
        painter.setPen(QPen(ToQColor(line), 0));
        QVector<QLineF> lines;
        // The bound is inclusive, as n columns need n + 1 lines: 10 columns over 200 px put them
        // at 0, 20 and so on up to 200.
        for (int i = 0; i <= c.columns; ++i) {
            const double x = c.w * i / c.columns;
            lines.append(QLineF(x, 0, x, c.h));
        }
        for (int i = 0; i <= c.rows; ++i) {
            const double y = c.h * i / c.rows;
            lines.append(QLineF(0, y, c.w, y));
        }
        painter.drawLines(lines);
    }
    // Guards against a match in which both sides show nothing but the backdrop.
    ASSERT_NE(drawn, backdrop) << "no lines drawn";
    EXPECT_EQ(FirstDifference(drawn, expected), "");
}

// The cases vary whole and fractional positions, scale, line alpha and group alpha.
// "PastTheScreen" spans x -20..240 and y -40.5..359.5, so lines run off all four sides.
INSTANTIATE_TEST_SUITE_P(Grids, TallGridTest,
    ::testing::Values(TallGridCase{"WholePixels", 10, 10, 180, 280, 1, 6, 10, 0.5f, 1},
                      TallGridCase{"Fractional", 10.3f, 7.6f, 170.5f, 271.25f, 1, 7, 13, 0.4f, 1},
                      TallGridCase{"Scaled", 4.5f, 3.25f, 120, 180, 1.5f, 5, 9, 0.7f, 1},
                      TallGridCase{"Opaque", 0, 0, 200, 300, 1, 10, 12, 1, 1},
                      TallGridCase{"FadedGroup", 12, 20.5f, 160, 250, 1, 4, 11, 0.6f, 0.5f},
                      TallGridCase{"PastTheScreen", -20, -40.5f, 260, 400, 1, 8, 16, 0.5f, 1}),
    [](const auto& info) { return std::string(info.param.name); });

class TallSpriteTest : public TallSceneTest, public ::testing::WithParamInterface<float> {};

TEST_P(TallSpriteTest, UnscaledSpriteDrawsAsASmoothDrawImage)
{
    const float groupAlpha = GetParam();
    const QImage backdrop = Backdrop();
    group_->GetComponent<CanvasGroup>()->SetAlpha(groupAlpha);
    // Every texel a different colour and alpha, drawn one texel a pixel at whole pixels.
    auto texture = MakeTexture(150, 260, qRgba(0, 0, 0, 0));
    for (int y = 0; y < texture->height; ++y) {
        for (int x = 0; x < texture->width; ++x) {
            // The remainders keep each channel in 0..255: texel (100, 50) gets (188, 250, 150)
            // with alpha 94.
            SetTexel(*texture, x, y, qRgba(x * 7 % 256, y * 5 % 256, (x + y) % 256, (x * 3 + y) % 256));
        }
    }
    Image& image = SolidImage("sprite", *group_, 25, 20, 150, 260, Color::White());
    image.SetSprite(std::make_shared<Sprite>(*Sprite::Create(texture)));
    const QImage drawn = Draw().copy();

    QImage expected = backdrop;
    {
        QPainter painter(&expected);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setOpacity(groupAlpha);
        // The top-left corner in image coordinates: 300 - 20 - 260 = 20 from the top, for a sprite
        // placed 20 px above the bottom.
        painter.drawImage(QPoint(25, TallHeight - 20 - 260), ImageCodec::ToImage(*texture));
    }
    ASSERT_NE(drawn, backdrop) << "no sprite drawn";
    EXPECT_EQ(FirstDifference(drawn, expected), "");
}

INSTANTIATE_TEST_SUITE_P(Opacities, TallSpriteTest, ::testing::Values(1.0f, 0.5f, 0.3f));

TEST_F(SceneRendererTest, DrawsOnlyWhenSomethingChanged)
{
    Image& image = SolidImage("red", *root_, 0, 0, Width, Height, Red);
    scheduler_.RunFrame();
    EXPECT_TRUE(renderer_.Render());
    // The first Render() used up the pending change, and a scheduler frame on its own does not
    // bring a new one.
    EXPECT_FALSE(renderer_.Render());
    scheduler_.RunFrame();
    EXPECT_FALSE(renderer_.Render());

    image.SetColor(Blue);
    // No scheduler frame runs in between, so a colour change must reach the renderer directly.
    EXPECT_TRUE(renderer_.Render());
    EXPECT_EQ(At(100, 50), QBlue);

    scene_.SetScreenSize({120, 80});
    // A new screen size counts as a change even though no object was touched, and the image takes
    // that size.
    EXPECT_TRUE(renderer_.Render());
    EXPECT_EQ(renderer_.Image().size(), QSize(120, 80));
    EXPECT_FALSE(renderer_.Render());
}

// A graphic the renderer does not know, standing in for text.
class Caption : public Graphic {
public:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Caption>(*this); }
};

TEST_F(SceneRendererTest, UnknownGraphicsGoToTheGraphicPainters)
{
    Caption& caption = Place("caption", *root_, 20, 10, 60, 30).AddComponent<Caption>();
    caption.SetColor(Color{0, 1, 0, 0.5f});
    // The second painter holds a reference to this vector, so no frame may be drawn once the test
    // body has returned.
    std::vector<QRectF> rects;
    // Painters are asked in the order they were added, and returning false passes the graphic on
    // to the next one.
    renderer_.AddGraphicPainter([](QPainter&, const GraphicEntry&, const QRectF&) { return false; });
    renderer_.AddGraphicPainter([&](QPainter& painter, const GraphicEntry& entry, const QRectF& rect) {
        if (dynamic_cast<const Caption*>(entry.graphic) == nullptr) {
            return false;
        }
        rects.push_back(rect);
        // The colour's alpha has already been set as the painter's opacity, so a graphic painter
        // must not apply it again.
        EXPECT_DOUBLE_EQ(painter.opacity(), 0.5);
        painter.fillRect(QRectF(0, 0, 10, 10), QColor(0, 255, 0)); // the caption's top-left corner
        return true;
    });
    Draw();
    ASSERT_EQ(rects.size(), 1u);
    // The rect is local, starting at (0, 0) with y down, not the screen position (20, 10).
    EXPECT_EQ(rects.front(), QRectF(0, 0, 60, 30));
    // The 10 px square at the caption's top left lands on screen x 20..30 and y 30..40, and
    // opacity 0.5 makes its green 255 × 0.5 over black. The next probe is inside the caption but
    // below the square.
    EXPECT_NEAR(At(25, 35).green(), 128, 2);
    EXPECT_EQ(At(25, 15), QBlack);
}

} // namespace
} // namespace engine::qt
