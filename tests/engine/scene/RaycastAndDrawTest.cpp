/*
 * Builds small scenes on a 1080 x 1920 screen and checks which graphics a point hits, in what
 * order graphics are drawn and when a new draw is due. The tests place boxes and images through
 * the scene_test helpers, then either ask HitNames for the names under a point, front to back, or
 * read the scene's draw list directly. Boxes made without a position sit centred on their parent,
 * so several overlap at kCentre, and sorting, flags or masks alone decide the answer there.
 */
#include "SceneTestSupport.h"

#include "engine/scene/Canvas.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/EventSystem.h"
#include "engine/scene/GraphicRaycaster.h"
#include "engine/scene/Mask.h"
#include "engine/scene/RectMask2D.h"
#include "engine/scene/SceneHarness.h"

#include <gtest/gtest.h>

namespace {

using namespace scene_test;
using engine::SceneObject;
using engine::Vector2;

const Vector2 kCentre{540, 960};

class RaycastAndDrawTest : public ::testing::Test {
protected:
    // A layer's place in this list is its rank: Default 0, PVA 1, Editor 2, GUI 3. Higher ranks
    // lie in front.
    RaycastAndDrawTest() { scene.SetSortingLayers({"Default", "PVA", "Editor", "GUI"}); }

    // Makes a root object with its own canvas and raycaster. Graphics put under it are sorted by
    // layer first, and by order only within one layer.
    SceneObject& Layer(const std::string& name, const std::string& sortingLayer, int order)
    {
        SceneObject& o = scene.CreateObject(name);
        auto& canvas = o.AddComponent<engine::Canvas>();
        canvas.SetSortingLayerName(sortingLayer);
        canvas.SetSortingOrder(order);
        o.AddComponent<engine::GraphicRaycaster>();
        return o;
    }
    std::vector<std::string> HitNames(Vector2 at) { return scene_test::HitNames(scene, at); }

    // Must be declared before scene, which is bound to the scene this harness returns.
    engine::SceneHarness harness;
    engine::Scene& scene = harness.GetScene();
};

TEST_F(RaycastAndDrawTest, HitsComeFrontToBackAcrossCanvasesAndSortingLayers)
{
    MakeImage(scene, "canvasImage", &harness.RootCanvas(), {200, 200});
    MakeImage(scene, "gui", &Layer("GuiLayer", "GUI", 0), {200, 200});
    MakeImage(scene, "pva", &Layer("PvaLayer", "PVA", 3), {200, 200});
    MakeImage(scene, "default5", &Layer("Default5", "Default", 5), {200, 200});
    SceneObject& top = MakeBox(scene, "front", &harness.RootCanvas(), {50, 50});
    top.AddComponent<engine::Image>();
    // PVA with order 3 beats Default with order 5, because layer rank counts before order. Within
    // the root canvas the later sibling, front, lies over canvasImage.
    EXPECT_EQ(HitNames(kCentre), (std::vector<std::string>{"gui", "pva", "default5", "front", "canvasImage"}));
    EXPECT_EQ(HitNames({5, 5}), std::vector<std::string>{});
}

TEST_F(RaycastAndDrawTest, NestedCanvasDrawsWithItsParentUnlessItOverridesSorting)
{
    SceneObject& nested = MakeBox(scene, "Nested", &harness.RootCanvas(), {300, 300});
    auto& canvas = nested.AddComponent<engine::Canvas>();
    nested.AddComponent<engine::GraphicRaycaster>();
    MakeImage(scene, "nestedImage", &nested, {100, 100});
    MakeImage(scene, "after", &harness.RootCanvas(), {100, 100});
    // Without an override the nested canvas keeps its place among its siblings, so the later
    // sibling comes out in front of its content.
    EXPECT_EQ(HitNames(kCentre), (std::vector<std::string>{"after", "nestedImage"}));

    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(1);
    EXPECT_EQ(HitNames(kCentre), (std::vector<std::string>{"nestedImage", "after"}));

    nested.GetComponent<engine::GraphicRaycaster>()->SetEnabled(false);
    EXPECT_EQ(HitNames(kCentre), (std::vector<std::string>{"after"})) << "a nested canvas needs its own raycaster";
}

TEST_F(RaycastAndDrawTest, RaycastTargetCanvasGroupAndActiveFlagsFilterHits)
{
    engine::Image& a = MakeImage(scene, "a", &harness.RootCanvas(), {100, 100});
    engine::Image& b = MakeImage(scene, "b", &harness.RootCanvas(), {100, 100});
    engine::Image& c = MakeImage(scene, "c", &harness.RootCanvas(), {100, 100});
    b.SetRaycastTarget(false);
    auto& group = c.Owner().AddComponent<engine::CanvasGroup>();
    group.SetBlocksRaycasts(false);
    // The three images overlap, but b is no target and the group on c lets hits through, which
    // leaves a, the rearmost.
    EXPECT_EQ(HitNames(kCentre), std::vector<std::string>{"a"});

    group.SetBlocksRaycasts(true);
    a.SetEnabled(false);
    EXPECT_EQ(HitNames(kCentre), std::vector<std::string>{"c"});
    c.Owner().SetActive(false);
    EXPECT_TRUE(HitNames(kCentre).empty());
    // b is still no target and c is still inactive, so only a can answer here.
    a.SetEnabled(true);
    a.SetAlpha(0);
    EXPECT_EQ(HitNames(kCentre), std::vector<std::string>{"a"}) << "a transparent graphic still takes hits";
}

TEST_F(RaycastAndDrawTest, MasksClipHitsOfTheirSubtree)
{
    for (bool rectMask : {false, true}) {
        SCOPED_TRACE(rectMask ? "RectMask2D" : "Mask");
        SceneObject& viewport = MakeBox(scene, "Viewport", &harness.RootCanvas(), {100, 100});
        if (rectMask) {
            viewport.AddComponent<engine::RectMask2D>();
        } else {
            // The image must not be a raycast target, or Viewport itself would join the expected
            // names.
            viewport.AddComponent<engine::Image>().SetRaycastTarget(false);
            viewport.AddComponent<engine::Mask>().SetShowMaskGraphic(false);
        }
        MakeImage(scene, "content", &viewport, {400, 100});
        EXPECT_EQ(HitNames(kCentre), std::vector<std::string>{"content"});
        // x = 660 lies within the content, which spans 340 to 740, but beyond the viewport, which
        // ends at 590.
        EXPECT_TRUE(HitNames(kCentre + Vector2(120, 0)).empty()) << "inside the content, outside the mask";

        SceneObject& popup = MakeBox(scene, "Popup", &viewport, {400, 100});
        auto& own = popup.AddComponent<engine::Canvas>();
        own.SetOverrideSorting(true);
        popup.AddComponent<engine::GraphicRaycaster>();
        MakeImage(scene, "list", &popup, {400, 100});
        EXPECT_EQ(HitNames(kCentre + Vector2(120, 0)), std::vector<std::string>{"list"}) << "an own canvas escapes the mask";
        // Removed at once, so that the second round does not find the first round's content and
        // list under the same points.
        scene.DestroyImmediate(viewport);
    }
}

TEST_F(RaycastAndDrawTest, DrawListIsInOrderWithClipSetsAlphaAndHiddenMaskGraphics)
{
    SceneObject& panel = MakeBox(scene, "Panel", &harness.RootCanvas(), {200, 200});
    panel.AddComponent<engine::CanvasGroup>().SetAlpha(0.5f);
    engine::Image& maskImage = panel.AddComponent<engine::Image>();
    panel.AddComponent<engine::Mask>().SetShowMaskGraphic(false);
    SceneObject& inner = MakeBox(scene, "Inner", &panel, {100, 100});
    inner.AddComponent<engine::RectMask2D>();
    engine::Image& deep = MakeImage(scene, "Deep", &inner, {50, 50});
    engine::Image& sibling = MakeImage(scene, "Sibling", &harness.RootCanvas(), {10, 10});

    const engine::DrawList& all = scene.GraphicOrder();
    // The hidden mask graphic keeps its place in this order and is marked as not drawn.
    // BuildDrawList below leaves it out, hence two items there.
    ASSERT_EQ(all.items.size(), 3u);
    EXPECT_EQ(all.items[0].graphic, &maskImage);
    EXPECT_FALSE(all.items[0].drawn);

    const engine::DrawList& list = scene.BuildDrawList();
    ASSERT_EQ(list.items.size(), 2u);
    EXPECT_EQ(list.items[0].graphic, &deep);
    EXPECT_EQ(list.items[1].graphic, &sibling);
    // The group's alpha reaches Deep two levels down. Sibling is outside Panel, so it keeps full
    // alpha and has no clip set, which is written as -1.
    EXPECT_EQ(list.items[0].alpha, 0.5f);
    EXPECT_EQ(list.items[1].alpha, 1.0f);
    EXPECT_EQ(list.items[1].clipSet, -1);
    ASSERT_GE(list.items[0].clipSet, 0);
    // A clip set holds one quad per mask above the graphic, outermost first: Panel, then Inner.
    // Corners start at the bottom left, so [0][0] is (540 - 100, 960 - 100) and [1][2], the top
    // right, is (540 + 50, 960 + 50).
    const auto& quads = list.clipSets[static_cast<std::size_t>(list.items[0].clipSet)].quads;
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_EQ(quads[0][0], Vector2(440, 860));
    EXPECT_EQ(quads[1][2], Vector2(590, 1010));
    EXPECT_EQ(list.items[0].toScreen.Apply(list.items[0].rect.Min()), Vector2(515, 935));
    EXPECT_EQ(list.screenSize, Vector2(1080, 1920));
}

TEST_F(RaycastAndDrawTest, RedrawIsNeededOnlyAfterSomethingChanged)
{
    engine::Image& image = MakeImage(scene, "a", &harness.RootCanvas(), {100, 100});
    harness.Step();
    EXPECT_TRUE(scene.NeedsRedraw());
    // Building the list is what clears the flag. It is repeated below so that each change is
    // judged on its own.
    scene.BuildDrawList();
    EXPECT_FALSE(scene.NeedsRedraw());
    harness.Step(3);
    EXPECT_FALSE(scene.NeedsRedraw()) << "unchanged frames need no drawing";

    image.SetColor({1, 0, 0, 1});
    EXPECT_TRUE(scene.NeedsRedraw());
    scene.BuildDrawList();
    image.SetColor({1, 0, 0, 1});
    EXPECT_FALSE(scene.NeedsRedraw()) << "setting the same value changes nothing";
    image.Transform().SetAnchoredPosition({1, 0});
    EXPECT_TRUE(scene.NeedsRedraw());
    scene.BuildDrawList();
    image.Owner().SetActive(false);
    EXPECT_TRUE(scene.NeedsRedraw());
}

TEST_F(RaycastAndDrawTest, UnknownSortingLayersDrawAsDefault)
{
    EXPECT_EQ(scene.SortingLayerValue("GUI"), 3);
    EXPECT_EQ(scene.SortingLayerValue("Nope"), 0);
    // Default is put first when the list lacks it, so the value 0 given to unknown names still
    // means Default.
    scene.SetSortingLayers({"Back", "Front"});
    EXPECT_EQ(scene.SortingLayers(), (std::vector<std::string>{"Default", "Back", "Front"}));
}

} // namespace
