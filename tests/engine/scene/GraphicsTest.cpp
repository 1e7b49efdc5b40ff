/*
 * Checks the numbers that images, canvas groups and canvases derive from their settings, without
 * drawing anything. The harness supplies a scene with a root canvas, and the tests hang images and
 * boxes below it. Image results come from the sprite's rect and borders, its pixels per unit, the
 * canvas reference and the object's size. Group and canvas results come from walking up the
 * parents, where disabled components are passed over.
 */
#include "SceneTestSupport.h"

#include "engine/scene/Canvas.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/SceneHarness.h"
#include "engine/scene/Sprite.h"

#include <gtest/gtest.h>

namespace {

using namespace scene_test;
using engine::Image;
using engine::Rect;
using engine::SpriteBorder;

class GraphicsTest : public ::testing::Test {
protected:
    // A 64x64 sprite with borders of 20 on one axis and 10 on the other, unequal so that mixing up
    // the axes would show.
    std::shared_ptr<engine::Sprite> RoundedSprite()
    {
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->rect = {0, 0, 64, 64};
        sprite->border = {20, 10, 20, 10};
        return sprite;
    }

    engine::SceneHarness harness;
    engine::Scene& scene = harness.GetScene();
};

TEST_F(GraphicsTest, SlicedBordersScaleWithThePixelsPerUnitMultiplierAndShrinkToFit)
{
    Image& image = MakeImage(scene, "button", &harness.RootCanvas(), {200, 100});
    image.SetSprite(RoundedSprite());
    image.SetType(Image::Type::Sliced);
    EXPECT_EQ(image.SlicedBorders(), (SpriteBorder{20, 10, 20, 10}));
    // Borders are divided by the multiplier: 20 / 2 = 10 here, and 20 / 0.25 = 80 below.
    image.SetPixelsPerUnitMultiplier(2);
    EXPECT_EQ(image.SlicedBorders(), (SpriteBorder{10, 5, 10, 5})) << "a larger multiplier gives smaller corners";
    image.SetPixelsPerUnitMultiplier(0.25f);
    EXPECT_EQ(image.SlicedBorders(), (SpriteBorder{80, 40, 80, 40}));
    // Borders of 80 + 80 need 160 units of an 80-unit width, and 40 + 40 need 80 of a 40-unit
    // height, so both are halved.
    image.Transform().SetSizeDelta({80, 40});
    EXPECT_EQ(image.SlicedBorders(), (SpriteBorder{40, 20, 40, 20})) << "too big for the rect: shrunk in proportion";
    // The width now has room for 160, but the height still needs halving. The smaller factor is
    // applied to both axes, so the horizontal borders are 40 and not 80.
    image.Transform().SetSizeDelta({200, 40});
    EXPECT_EQ(image.SlicedBorders(), (SpriteBorder{40, 20, 40, 20})) << "too big on one axis: both shrink alike, the corners stay round";
    // 20 + 20 from the sprite itself; neither the multiplier of 0.25 nor the shrinking counts
    // here.
    EXPECT_EQ(image.PreferredWidth(), 40) << "a sliced image prefers its borders";
}

TEST_F(GraphicsTest, SpritePixelsPerUnitAndCanvasReferenceGiveThePreferredSize)
{
    Image& image = MakeImage(scene, "icon", &harness.RootCanvas(), {10, 10});
    EXPECT_EQ(image.PreferredWidth(), 0) << "no sprite";
    auto sprite = RoundedSprite();
    sprite->pixelsPerUnit = 200;
    image.SetSprite(sprite);
    // The sprite's 200 over the canvas reference of 100 gives 2, so 64 pixels become 32 units.
    EXPECT_EQ(image.PixelsPerUnit(), 2);
    EXPECT_EQ(image.PreferredWidth(), 32);
    // Halving the reference doubles the ratio to 200 / 50 = 4, and the preferred size falls to 64
    // / 4 = 16.
    harness.GetCanvas().SetReferencePixelsPerUnit(50);
    EXPECT_EQ(image.PreferredHeight(), 16);
}

TEST_F(GraphicsTest, PreserveAspectFitsTheSpriteCentred)
{
    Image& image = MakeImage(scene, "photo", &harness.RootCanvas(), {100, 100});
    auto wide = std::make_shared<engine::Sprite>();
    wide->rect = {0, 0, 200, 100};
    image.SetSprite(wide);
    const Rect rect{-50, -50, 100, 100};
    EXPECT_EQ(image.DrawingRect(rect), rect);
    image.SetPreserveAspect(true);
    // A 2:1 sprite in a square is limited by the width: 100 by 50, with the spare 50 split into 25
    // below and 25 above.
    EXPECT_EQ(image.DrawingRect(rect), (Rect{-50, -25, 100, 50}));
    // In a wide rect the height is the limit: 200 by 100, with 100 free on either side.
    EXPECT_EQ(image.DrawingRect({0, 0, 400, 100}), (Rect{100, 0, 200, 100}));
}

TEST_F(GraphicsTest, FillStateIsKeptForTheRenderer)
{
    Image& image = MakeImage(scene, "spinner", &harness.RootCanvas(), {100, 100});
    image.SetType(Image::Type::Filled);
    image.SetFillMethod(Image::FillMethod::Radial360);
    image.SetFillOrigin(2);
    image.SetFillClockwise(false);
    image.SetFillAmount(1.5f);
    EXPECT_EQ(image.FillAmount(), 1) << "clamped to 0..1";
    image.SetFillAmount(-1);
    EXPECT_EQ(image.FillAmount(), 0);
    EXPECT_EQ(image.FillOrigin(), 2);
    EXPECT_FALSE(image.FillClockwise());
}

TEST_F(GraphicsTest, CanvasGroupsGateInteractionUpToOneThatIgnoresItsParents)
{
    engine::SceneObject& outer = MakeBox(scene, "outer", &harness.RootCanvas(), {10, 10});
    engine::SceneObject& inner = MakeBox(scene, "inner", &outer, {10, 10});
    engine::SceneObject& leaf = MakeBox(scene, "leaf", &inner, {10, 10});
    auto& outerGroup = outer.AddComponent<engine::CanvasGroup>();
    auto& innerGroup = inner.AddComponent<engine::CanvasGroup>();
    EXPECT_TRUE(engine::CanvasGroup::GroupsAllowInteraction(leaf));
    outerGroup.SetInteractable(false);
    EXPECT_FALSE(engine::CanvasGroup::GroupsAllowInteraction(leaf));
    // The search upward ends at the inner group, so the outer group's refusal no longer reaches
    // the leaf.
    innerGroup.SetIgnoreParentGroups(true);
    EXPECT_TRUE(engine::CanvasGroup::GroupsAllowInteraction(leaf));
    // A disabled group has no say at all, including its wish to ignore parents, so the outer group
    // blocks the leaf again.
    innerGroup.SetEnabled(false);
    EXPECT_FALSE(engine::CanvasGroup::GroupsAllowInteraction(leaf));
}

TEST_F(GraphicsTest, NestedCanvasFindsItsRootAndItsGraphicsFindTheNearestCanvas)
{
    engine::SceneObject& nestedObject = MakeBox(scene, "nested", &harness.RootCanvas(), {10, 10});
    auto& nested = nestedObject.AddComponent<engine::Canvas>();
    Image& image = MakeImage(scene, "img", &nestedObject, {10, 10});
    EXPECT_FALSE(nested.IsRootCanvas());
    EXPECT_EQ(nested.RootCanvas(), &harness.GetCanvas());
    EXPECT_EQ(image.GetCanvas(), &nested);
    EXPECT_EQ(nestedObject.Transform().GetRect().width, 10) << "a nested canvas is not fitted to the screen";
    // A disabled canvas is skipped in the search upward, and the image falls back to the root
    // canvas.
    nested.SetEnabled(false);
    EXPECT_EQ(image.GetCanvas(), &harness.GetCanvas());
}

} // namespace
