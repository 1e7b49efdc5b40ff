#include "ShippedTheme.h"
#include "engine/scene/Image.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneHarness.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SvgImage.h"
#include "toolkit/gui/Button.h"
#include "toolkit/gui/ColorPaletteView.h"
#include "toolkit/gui/SwitchGuiStateView.h"
#include "toolkit/gui/UiSvgButton.h"
#include "toolkit/theme/GlobalUiSettings.h"

namespace SwatchesAndTogglesTest {
namespace {

using PVA::GUI::InteractableComponentStateType;
constexpr engine::Vector2 Centre{540, 960};

class SwatchesAndToggles : public ThemeTests::ShippedTheme {
protected:
    SwatchesAndToggles() { SetMetrics(2.625f); }
    engine::SceneObject& FullScreen(const std::string& name, engine::SceneObject* parent = nullptr)
    {
        auto& object = harness_.GetScene().CreateObject(name, parent ? parent : &harness_.RootCanvas());
        object.Transform().StretchToFill();
        return object;
    }
    engine::SceneHarness harness_;
};

TEST_F(SwatchesAndToggles, ASwatchShowsItsColourInItsChildImageAndReportsItselfOnClick)
{
    auto& object = FullScreen("Swatch");
    object.SetActive(false);
    auto& frame = object.AddComponent<engine::Image>();
    object.AddComponent<PVA::GUI::Button>();
    auto& swatch = FullScreen("Colour", &object).AddComponent<engine::Image>();
    auto& view = object.AddComponent<PVA::GUI::ColorPaletteView>();
    PVA::GUI::ColorPaletteView* clicked = nullptr;
    view.OnColorClicked = [&](PVA::GUI::ColorPaletteView* v) { clicked = v; };
    object.SetActive(true);

    view.SetColor({0.2f, 0.4f, 0.6f, 1});
    view.SetColorAlpha(0.5f);
    EXPECT_EQ(swatch.GetColor(), (engine::Color{0.2f, 0.4f, 0.6f, 0.5f}));
    EXPECT_EQ(view.GetColor(), swatch.GetColor());
    EXPECT_NE(frame.GetColor(), swatch.GetColor()) << "the object's own image is not the swatch";
    harness_.Tap(Centre);
    EXPECT_EQ(clicked, &view);
}

TEST_F(SwatchesAndToggles, TheTogglePicksItsPictureWhenActiveAndFlipsOnEveryClick)
{
    auto& object = FullScreen("Switch");
    object.SetActive(false);
    auto& pic = object.AddComponent<engine::Image>();
    object.AddComponent<PVA::GUI::Button>();
    auto& view = object.AddComponent<PVA::GUI::SwitchGuiStateView>();
    view.EditorSprite = std::make_shared<engine::Sprite>();
    view.ViewSprite = std::make_shared<engine::Sprite>();
    view.IsEditor = true;
    object.SetActive(true);
    EXPECT_EQ(pic.GetSprite(), view.EditorSprite);
    harness_.Tap(Centre);
    EXPECT_FALSE(view.IsEditor);
    EXPECT_EQ(pic.GetSprite(), view.ViewSprite);
    object.SetActive(false);
    object.SetActive(true);
    harness_.Tap(Centre);
    EXPECT_TRUE(view.IsEditor) << "one flip per click after re-activation";
    EXPECT_EQ(pic.GetSprite(), view.EditorSprite);
}

TEST_F(SwatchesAndToggles, TheVectorButtonIsSilentWhenDisabledAndColoursOnlyOnUpdateState)
{
    auto& object = FullScreen("SvgButton");
    auto& icon = object.AddComponent<engine::SvgImage>();
    auto& button = object.AddComponent<PVA::GUI::UiSvgButton>();
    button._icon = icon;
    int clicks = 0;
    auto click = button.SubscribeToPointerClick([&] { ++clicks; });
    harness_.Step();

    button.SetState(InteractableComponentStateType::Disabled);
    const auto before = icon.GetColor();
    harness_.Tap(Centre);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(icon.GetColor(), before);
    button.UpdateState();
    EXPECT_EQ(icon.GetColor(), ThemeTests::Built<PVA::GUI::GlobalUiSettings>().GetIconStateColor(
                                   InteractableComponentStateType::Disabled));
    button.SetState(InteractableComponentStateType::Selected);
    harness_.Tap(Centre);
    EXPECT_EQ(clicks, 1);
}

} // namespace
} // namespace SwatchesAndTogglesTest
