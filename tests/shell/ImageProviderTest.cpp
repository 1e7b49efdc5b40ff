// Pictures found by names built from model values, and sprites cropped to a container.
#include "model/values/ActionAttributeValue.h"
#include "model/widgets/WidgetTestKit.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneHarness.h"
#include "engine/scene/SceneObject.h"
#include "shell/GuiRect.h"
#include "shell/images/BorderProvider.h"
#include "shell/images/ImageProvider.h"
#include "toolkit/gui/ripple/UIBorder.h"
#include "presentation/images/SpriteHelper.h"

#include <gtest/gtest.h>

namespace ImageProviderTest {
namespace {

using namespace PVA::Core::Models;
using PVA::GUI::ImageProvider;
using PVA::GUI::SpriteHelper;

// Checks picture lookup by name, the arithmetic of a centred crop, and a single border that is
// handed from one target to the next. The tests share no state: lookups need only a list of file
// names, the crop only a texture with a width and height, and the border a small scene of its own.
// A lookup key is built from an enum value, a model object or a plain string, and a key without a
// picture gives an empty optional.
TEST(ImageProviderTest, LookupsBuildTheirKeysAndAnswerTheFirstExactMatch)
{
    // The order of this list is part of the test: ColorAttr.svg stands before ColorAttr.png, so
    // the colour lookup must return the svg.
    const ImageProvider images({"ButtonFilter.png", "ColorAttr.svg", "ParamDirection.png", "InputParamDirection.png", "TapAttr.png",
                                "TextProp.png", "ColorAttr.png", "colorattr.png", "PlusIcon.svg", "ControlPropEditTypeManual.png"});
    EXPECT_EQ(images.GetControlGroupSprite(ControlGroup::Button), "ButtonFilter.png");
    EXPECT_EQ(images.GetControlAttributeSprite(AttributeType::Color), "ColorAttr.svg") << "the first of two of that name";
    EXPECT_EQ(images.GetControlAttributeSprite(AttributeType::ImageColor), "ColorAttr.svg") << "an image tint is a colour";
    // Without a direction the key is the bare ParamDirection; with one, the direction's name goes
    // in front, as in InputParamDirection.
    EXPECT_EQ(images.GetPluginParamDirectionSprite(std::nullopt), "ParamDirection.png");
    EXPECT_EQ(images.GetPluginParamDirectionSprite(PVA::Network::PluginParamDirection::Input), "InputParamDirection.png");
    EXPECT_EQ(images.GetIconSprite("Plus"), "PlusIcon.svg");
    EXPECT_EQ(images.GetSprite("Missing"), std::nullopt);
    EXPECT_EQ(images.GetControlGroupSprite(ControlGroup::Label), std::nullopt);

    auto control = WidgetTest::NewTyped("c", ControlType::Button);
    const auto text = WidgetTest::AddAttribute(control, PropertyType::Text, AttributeType::Text, DynamicValue(std::string("x")));
    EXPECT_EQ(images.GetControlPropertySprite(*text->GetProperty()), "TextProp.png");
    const auto tap = WidgetTest::AddAttribute(control, PropertyType::Action, AttributeType::Action, DynamicValue());
    // The list has no picture for the Action attribute type itself, so the lookup below succeeds
    // only if the key comes from the Tap action held in the value.
    tap->SetValue(std::make_shared<ActionAttributeValue>(ActionType::Tap, DynamicValue()), false);
    EXPECT_EQ(images.GetControlAttributeSprite(*tap), "TapAttr.png") << "an action value goes by its action";
}

TEST(SpriteHelperTest, ACropKeepsTheContainersShapeCentredAndOnlyLowerCaseSvgIsVector)
{
    struct Case {
        int width, height;
        engine::Rect expected;
    };
    // A 100 by 100 container asks for a square, so the crop is the largest centred one. A 400 by
    // 200 texture gives side 200 and x = (400 - 200) / 2 = 100, the tall texture gives y = 100 in
    // the same way, and the square one is kept whole.
    for (const auto& c : {Case{400, 200, {100, 0, 200, 200}}, Case{200, 400, {0, 100, 200, 200}}, Case{300, 300, {0, 0, 300, 300}}}) {
        auto texture = std::make_shared<engine::Texture>();
        texture->width = c.width;
        texture->height = c.height;
        EXPECT_EQ(SpriteHelper::CalculateTextureRect_CenteredInsideContainerBounds(*texture, 100, 100), c.expected);
        const auto sprite = SpriteHelper::CreateSpriteCroppedToContainer(texture, 100, 100);
        EXPECT_EQ(sprite->rect, c.expected);
        EXPECT_EQ(sprite->pivot, (engine::Vector2{0.5F, 0.5F}));
        EXPECT_FLOAT_EQ(sprite->pixelsPerUnit, 100);
    }
    EXPECT_TRUE(SpriteHelper::ContainsVectorGraphicPathExtensionSVG("icons/star.svg"));
    EXPECT_FALSE(SpriteHelper::ContainsVectorGraphicPathExtensionSVG("icons/star.SVG"));
}

// The one border goes over the whole of each target it is embedded in, the second target taking it
// from the first, and hides when disabled; a destroyed border is left alone.
TEST(BorderProviderTest, EmbeddingMovesTheOneBorderOverEachTargetAndDisablingHidesIt)
{
    engine::SceneHarness harness;
    auto& scene = harness.GetScene();
    auto& root = harness.RootCanvas();
    auto& first = PVA::GUI::GuiRect::Create(scene, "First", root, {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50});
    auto& second = PVA::GUI::GuiRect::Create(scene, "Second", root, {0, 0}, {0, 0}, {0, 0}, {300, 400}, {80, 120});
    // The border starts with its own anchors, offset and size, and a scale of 2 is set next. Its
    // corners can match a target's only if embedding cancels all of these.
    auto& frame = PVA::GUI::GuiRect::Create(scene, "Border", root, {0.5F, 0.5F}, {0.5F, 0.5F}, {0.5F, 0.5F}, {5, 5}, {30, 30});
    frame.Transform().SetLocalScale({2, 2, 1});
    auto& border = frame.AddComponent<PVA::GUI::UIBorder>();
    frame.SetActive(false);
    PVA::GUI::Views::BorderProvider provider(&border);
    for (auto* target : {&first, &second}) {
        provider.Embed(*target);
        // The layout is brought up to date first, so that the corners read below belong to the new
        // parent.
        scene.ForceUpdateCanvases();
        EXPECT_EQ(frame.Parent(), target);
        EXPECT_TRUE(frame.ActiveSelf());
        EXPECT_EQ(border.UnifiedBorderSize, PVA::GUI::Views::BorderProvider::BorderSize);
        const auto shown = frame.Transform().GetWorldCorners();
        const auto expected = target->Transform().GetWorldCorners();
        // Two opposite corners are enough to fix the position and size of an unrotated rectangle.
        for (int corner : {0, 2}) {
            EXPECT_NEAR(shown[corner].x, expected[corner].x, 0.01F) << target->Name();
            EXPECT_NEAR(shown[corner].y, expected[corner].y, 0.01F) << target->Name();
        }
    }
    provider.Disable();
    EXPECT_FALSE(frame.ActiveSelf());
    // From here on the frame and border references are dangling, so the checks look only at the
    // first target, which lost the border to the second one in the loop.
    scene.DestroyImmediate(frame);
    provider.Embed(first);
    provider.Disable();
    EXPECT_TRUE(first.Children().empty());
}

} // namespace
} // namespace ImageProviderTest
