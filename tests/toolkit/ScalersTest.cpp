/*
 * Checks how the density scalers and a few related view components turn their settings into pixel
 * sizes, font sizes, colours and positions. Where a component does its work at start-up, the test
 * switches the object off, adds and sets up the component, then switches the object on and usually
 * runs a frame before reading the result. That order matters, because values set later would miss
 * the start. The numbers are picked so that a missing or repeated scaling, or one on the wrong
 * axis, gives a different result.
 */
#include "KitScene.h"
#include "engine/scene/GridLayoutGroup.h"
#include "engine/scene/ScrollRect.h"
#include "engine/scene/SvgImage.h"
#include "toolkit/gui/UiLabel.h"
#include "toolkit/gui/scalers/DensityScalePixelPerUnitMult.h"
#include "toolkit/gui/scalers/DensityScalerMargin.h"
#include "toolkit/gui/scalers/DensityScalerPosition.h"
#include "toolkit/gui/scalers/DensityScalerRichText.h"
#include "toolkit/gui/scalers/DensityScalerSizeDelta.h"
#include "toolkit/gui/scalers/DensityScalerUiLabel.h"
#include "toolkit/gui/scalers/GuiComponentAlphaTweener.h"
#include "toolkit/gui/scalers/GuiComponentGridLayoutScaler.h"
#include "toolkit/gui/scalers/GuiComponentScaler.h"
#include "toolkit/gui/scalers/ScrollEmbeder.h"
#include "toolkit/gui/scalers/SelectionCircleView.h"
#include "toolkit/theme/ControlSelectionUiSettings.h"

#include <vector>

namespace ScalersTest {
namespace {

class Scalers : public ThemeTests::KitScene {};

TEST_F(Scalers, TheSizeScalerScalesOnceAndKeepsItsOwnUnitsAfterwards)
{
    SetMetrics(2);
    auto& object = Object("Panel", nullptr, {100, 50});
    object.SetActive(false);
    auto& scaler = object.AddComponent<PVA::GUI::DensityScalerSizeDelta>();
    EXPECT_EQ(scaler.GetSizeDelta(), (engine::Vector2{0, 0})); // before the start
    std::vector<engine::Vector2> raised;
    auto seen = scaler.SubscribeToInitialize([&](engine::Vector2 v) { raised.push_back(v); });
    object.SetActive(true);
    Frame();
    EXPECT_EQ(object.Transform().SizeDelta(), (engine::Vector2{200, 100}));
    // The listener receives the scaler's own units, not the transform's: 200 x 100 on the
    // transform is reported as 400 x 200, the size times the density of 2. Setting a size goes the
    // other way, so 400 x 300 arrives on the transform as 200 x 150.
    EXPECT_EQ(raised, (std::vector<engine::Vector2>{{400, 200}}));
    scaler.SetSizeDelta({400, 300});
    EXPECT_EQ(object.Transform().SizeDelta(), (engine::Vector2{200, 150}));

    // Scaling belongs to the first start alone. Another pass on reactivation would turn 200 x 150
    // into 400 x 300 and raise the initialise event a second time.
    object.SetActive(false);
    object.SetActive(true);
    Frame();
    EXPECT_EQ(object.Transform().SizeDelta(), (engine::Vector2{200, 150}));
    EXPECT_EQ(raised.size(), 1u);
}

TEST_F(Scalers, FontSizesAreWholePixelsWithTheTextScaleAndSpacingScalesByTheDensity)
{
    SetMetrics(3, 1.15f);
    auto& rich = Object("Rich");
    rich.SetActive(false);
    auto& text = rich.AddComponent<engine::Text>();
    text.SetFontSize(14);
    text.SetLetterSpacing(2);
    auto& richScaler = rich.AddComponent<PVA::GUI::DensityScalerRichText>();
    richScaler._fontSize = true;
    richScaler._letterSpacing = true;

    auto& plain = Object("Label");
    plain.SetActive(false);
    auto& label = plain.AddComponent<PVA::GUI::UiLabel>();
    label.SetFontSize(14);
    std::vector<int> sizes;
    // Subscribed after the size of 14 is set, so the list holds just the change made by the
    // scaler.
    auto seen = label.SubscribeToFontSizeChange([&](int size) { sizes.push_back(size); });
    plain.AddComponent<PVA::GUI::DensityScalerUiLabel>()._fontSize = true;

    rich.SetActive(true);
    plain.SetActive(true);
    Frame();
    EXPECT_FLOAT_EQ(text.FontSize(), 48); // 14 x 3 x 1.15 = 48.3
    // Spacing takes the density without the text scale: 2 x 3 = 6, where both factors would give
    // 6.9.
    EXPECT_FLOAT_EQ(text.LetterSpacing(), 6);
    EXPECT_EQ(label.FontSize(), 48);
    EXPECT_EQ(sizes, std::vector<int>{48});
    EXPECT_FLOAT_EQ(label.LetterSpacing(), 0);
}

TEST_F(Scalers, ThePixelsPerUnitMultiplierFollowsTheCornerRule)
{
    // The multiplier steps down as the density rises, from 3 at 0.5 to 2 at 2 and 1 at 3.5, so it
    // can't be had by multiplying by the density. Each pass sets the metrics first and builds a
    // new image, which keeps an earlier result from leaking into the next case.
    for (auto [density, expected] : {std::pair{2.0f, 2.0f}, std::pair{3.5f, 1.0f}, std::pair{0.5f, 3.0f}}) {
        SetMetrics(density);
        auto& image = ImageOn("Image");
        image.Owner().SetActive(false);
        image.Owner().AddComponent<PVA::GUI::DensityScalePixelPerUnitMult>();
        image.Owner().SetActive(true);
        Frame();
        EXPECT_FLOAT_EQ(image.PixelsPerUnitMultiplier(), expected) << density;
    }
}

TEST_F(Scalers, MarginAndPositionScalersScaleOnlyTheChosenSides)
{
    SetMetrics(2);
    auto& object = Object("Edges");
    object.SetActive(false);
    object.Transform().SetAnchorMin({0, 0});
    object.Transform().SetAnchorMax({1, 1});
    // OffsetMin holds left and bottom, OffsetMax right and top. With left and top chosen at
    // density 2, 10 becomes 20 and -40 becomes -80, while bottom 20 and right -30 stay.
    object.Transform().SetOffsetMin({10, 20});
    object.Transform().SetOffsetMax({-30, -40});
    auto& margin = object.AddComponent<PVA::GUI::DensityScalerMargin>();
    margin._left = true;
    margin._top = true;
    auto& moved = Object("Moved");
    moved.SetActive(false);
    moved.Transform().SetAnchoredPosition({5, 7});
    // The right flag acts on x alone: 5 becomes 10 and y stays 7.
    moved.AddComponent<PVA::GUI::DensityScalerPosition>()._right = true;
    auto& off = moved.AddComponent<PVA::GUI::DensityScalerSizeDelta>();
    // A scaler that is not enabled must leave the size alone and also never count as initialized,
    // even though its object starts.
    off._enable = false;
    object.SetActive(true);
    moved.SetActive(true);
    Frame();
    EXPECT_EQ(object.Transform().OffsetMin(), (engine::Vector2{20, 20}));
    EXPECT_EQ(object.Transform().OffsetMax(), (engine::Vector2{-30, -80}));
    EXPECT_EQ(moved.Transform().AnchoredPosition(), (engine::Vector2{10, 7}));
    EXPECT_EQ(moved.Transform().SizeDelta(), (engine::Vector2{100, 100}));
    EXPECT_FALSE(off.Initialized());
}

TEST_F(Scalers, TheGridScalerSizesCellsToItsContainerAndFollowsItsChanges)
{
    auto& object = Object("Grid", nullptr, {500, 300});
    object.SetActive(false);
    auto& grid = object.AddComponent<engine::GridLayoutGroup>();
    auto& scaler = object.AddComponent<PVA::GUI::GuiComponentGridLayoutScaler>();
    scaler.Direction = PVA::Core::Models::GSizeProp::Width;
    object.SetActive(true);
    harness_.Step(2, kFrame);
    // Width alone decides both sides here, giving a square cell of 0.92 x 500 = 460; the height of
    // 300 plays no part.
    EXPECT_EQ(grid.CellSize(), (engine::Vector2{460, 460}));

    // The object is not restarted after these changes, so the scaler has to notice them by itself
    // within the two steps. Width gives 0.92 x 1000 = 920 and height 0.5 x 300 = 150.
    object.Transform().SetSizeDelta({1000, 300});
    scaler.Direction = PVA::Core::Models::GSizeProp::Both;
    scaler.HeightPercentForCell = 0.5f;
    harness_.Step(2, kFrame);
    EXPECT_EQ(grid.CellSize(), (engine::Vector2{920, 150}));
}

TEST_F(Scalers, TheScrollEmbederCapsTheViewAt700AndStartsAtTheTop)
{
    auto& view = Object("Scroll", nullptr, {400, 400});
    auto& scroll = view.AddComponent<engine::ScrollRect>();
    auto& content = Object("Content", &view, {400, 100});
    scroll.SetContent(&content);
    auto& element = Object("Element", nullptr, {300, 800});
    auto& embeder = view.AddComponent<PVA::GUI::ScrollEmbeder>();
    embeder.Scroll = scroll;
    embeder.ToEmbed = element;
    embeder.EmbedElement();
    // The view becomes 60 wider than the 300 wide element and stops at 700 high, while the content
    // keeps the full 800 so that the rest can be scrolled to.
    EXPECT_EQ(view.Transform().SizeDelta(), (engine::Vector2{360, 700}));
    EXPECT_FLOAT_EQ(content.Transform().SizeDelta().y, 800);
    EXPECT_EQ(element.Parent(), &content);
    EXPECT_EQ(element.Transform().AnchoredPosition(), (engine::Vector2{0, 0}));
    // The scroll position is read after a frame has run; 1 is the top of the range.
    Frame();
    EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 1);
}

TEST_F(Scalers, TheAlphaSetterSparesMoreTransparentImagesWhenAskedAndTheScalerGivesInchesInPixels)
{
    auto& root = ImageOn("Root");
    auto& faint = ImageOn("Faint", &root.Owner());
    faint.SetAlpha(0.2f);
    auto& hidden = ImageOn("Hidden", &root.Owner());
    hidden.Owner().SetActive(false);
    auto& setter = root.Owner().AddComponent<PVA::GUI::GuiComponentAlphaTweener>();
    setter.AlphaValue = 0.5f;
    setter.ApplyToChildren = true;
    // With this flag an image already below the target keeps its alpha: 0.2 is under 0.5 and
    // stays. The hidden child still changes, so inactive children are visited too.
    setter.DoNotApplyOnLowerAlpha = true;
    setter.Recalculate();
    EXPECT_FLOAT_EQ(root.Alpha(), 0.5f);
    EXPECT_FLOAT_EQ(faint.Alpha(), 0.2f);
    EXPECT_FLOAT_EQ(hidden.Alpha(), 0.5f);

    auto& scaler = root.Owner().AddComponent<PVA::GUI::GuiComponentScaler>();
    scaler.MinSizeDpi = 0.5f;
    // Half an inch times the dots per inch of the screen gives the size in pixels.
    EXPECT_FLOAT_EQ(scaler.ActualComponentSize(), 0.5f * PVA::Core::AndroidMetrics::ScreenDpi());
}

TEST_F(Scalers, TheSelectionHandleTakesTheThemeAndAdoptsOnlyAVectorResizeCircle)
{
    const auto& theme = ThemeTests::Built<PVA::GUI::ControlSelectionUiSettings>();
    auto& object = Object("Selection");
    object.SetActive(false);
    auto& view = object.AddComponent<PVA::GUI::SelectionCircleView>();
    auto& area = Object("Area", &object);
    // The area and circle are wired while the object is off, because the theme is applied on
    // activation; the checks below run without a frame in between.
    view._interactableArea = area;
    view._circle = ImageOn("Circle", &object);
    object.SetActive(true);
    EXPECT_EQ(area.Transform().SizeDelta(), theme.GetSelectionInteractableAreaSize());
    EXPECT_EQ(view._circle->GetColor(), theme.GetSelectionCircleColor());
    EXPECT_GT(view._circle->Transform().SizeDelta().x, 0);

    auto& plain = Object("Plain");
    // An object without an SvgImage is turned down and the view keeps no resize circle.
    view.SetResizeCircle(&plain);
    EXPECT_EQ(view.ResizeCircle(), nullptr);
    auto& circle = Object("Resize");
    circle.Transform().SetAnchoredPosition({50, 60});
    circle.AddComponent<engine::SvgImage>();
    view.SetResizeCircle(&circle);
    EXPECT_NE(view.ResizeCircle(), nullptr);
    // Adoption moves the circle under the selection object and drops its former x of 50.
    EXPECT_EQ(circle.Parent(), &object);
    EXPECT_FLOAT_EQ(circle.Transform().LocalPosition().x, 0);
}

} // namespace
} // namespace ScalersTest
