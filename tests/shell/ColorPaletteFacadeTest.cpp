// The colour palette panel worked by finger: a tapped swatch's colour goes into the selected
// swatch at the opacity the alpha slider shows, the slider changes that opacity, SetColor and
// SetAlpha move the slider as a finger would, and nothing is reported before a listener is set.
#include "engine/scene/Image.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneHarness.h"
#include "engine/scene/SceneObject.h"
#include "shell/GuiRect.h"
#include "shell/actionbar/ColorPaletteFacade.h"
#include "toolkit/gui/Button.h"
#include "toolkit/gui/ColorPaletteView.h"
#include "toolkit/gui/Slider.h"

#include <gtest/gtest.h>

#include <vector>

namespace ColorPaletteFacadeTest {
namespace {

using PVA::GUI::GuiRect;

constexpr float kMax = 255; // the slider's authored maximum
// Each swatch is opaque in one pure channel, so a tap that lands on the wrong swatch, or channels
// passed on in the wrong order, cannot match the wanted colour.
const engine::Color kSwatches[] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};

// A panel along the screen's bottom: the three swatches, the selected swatch and the slider.
class ColorPaletteFacadeTest : public ::testing::Test {
protected:
    // Builds the panel in the scene by hand. The facade's fields are filled while the panel is
    // still inactive, so whatever the facade does on waking finds its panel, slider and selected
    // swatch already in place.
    ColorPaletteFacadeTest()
    {
        auto& scene = harness_.GetScene();
        auto& panel = GuiRect::Create(scene, "ColorPalette", harness_.RootCanvas(), {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 600});
        panel.SetActive(false); // made whole before it wakes, as a template is
        // Anchors fall at 0.1, 0.3 and 0.5 of the width and 0.7 of the height. On a panel 600 high
        // that puts the 120-high swatches between 360 and 480, while the 60-high slider centred at
        // 0.2 covers 90 to 150, so a tap on a swatch cannot land on the slider.
        for (std::size_t i = 0; i < std::size(kSwatches); ++i) {
            Swatch(panel, "Swatch", {0.1f + 0.2f * static_cast<float>(i), 0.7f}, kSwatches[i]);
        }
        // Made after the loop, so indices 0 to 2 of swatches_ match kSwatches and the selected
        // swatch is index 3.
        auto& selected = Swatch(panel, "Selected", {0.8f, 0.7f}, {0, 0, 0, 1});
        auto& track = GuiRect::Create(scene, "Alpha", panel, {0.1f, 0.2f}, {0.9f, 0.2f}, {0.5f, 0.5f}, {0, 0}, {0, 60});
        track.AddComponent<engine::Image>();
        auto& slider = track.AddComponent<PVA::GUI::Slider>();
        // The maximum is set before the value, so 255 is within range when it is assigned.
        // Starting at the end makes the first tapped colour come out opaque.
        slider.SetMaxValue(kMax);
        slider.SetValue(kMax);
        facade_ = &panel.AddComponent<PVA::GUI::ColorPaletteFacade>();
        facade_->_panel = panel;
        facade_->_alphaSlider = slider;
        facade_->_selectedColor = selected.GetComponent<PVA::GUI::ColorPaletteView>();
        panel.SetActive(true);
        harness_.Step(2);
        slider_ = &slider;
        panel_ = &panel;
        track_ = &track;
    }
    engine::SceneObject& Swatch(engine::SceneObject& panel, const char* name, engine::Vector2 at, engine::Color color)
    {
        auto& scene = harness_.GetScene();
        // Both anchors are the same point, so the swatch keeps its 120 by 120 size. The chip below
        // is anchored from corner to corner with no extra size and fills it.
        auto& swatch = GuiRect::Create(scene, name, panel, at, at, {0.5f, 0.5f}, {0, 0}, {120, 120});
        swatch.AddComponent<engine::Image>().SetColor({0, 0, 0, 0});
        swatch.AddComponent<PVA::GUI::Button>();
        auto& chip = GuiRect::Create(scene, "Colour", swatch, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        auto& image = chip.AddComponent<engine::Image>();
        image.SetColor(color);
        // The chip covers the whole swatch. Were it a raycast target, it would take the tap in
        // place of the swatch's own transparent image, which sits beside the button.
        image.SetRaycastTarget(false);
        swatch.AddComponent<PVA::GUI::ColorPaletteView>();
        swatches_.push_back(&swatch);
        return swatch;
    }
    static engine::Vector2 Centre(const engine::SceneObject& object)
    {
        // Corners 0 and 2 are diagonally opposite, so their mean is the middle of the rectangle.
        const auto corners = object.Transform().GetWorldCorners();
        return (corners[0] + corners[2]) / 2;
    }
    // Maps a share of the track to a point on its middle line: 0 is the left edge, 1 the right,
    // and 0.5 stands for a value of about 127.5 out of 255.
    engine::Vector2 OnSlider(float share) const
    {
        const auto corners = track_->Transform().GetWorldCorners();
        return {corners[0].x + share * (corners[2].x - corners[0].x), (corners[0].y + corners[2].y) / 2};
    }
    engine::Color Selected() const { return facade_->_selectedColor->GetColor(); }
    // Kept out of the constructor so that a test can work the panel first with no listener set.
    void Listen()
    {
        facade_->OnColorChanged = [this](engine::Color color) { reported_.push_back(color); };
    }
    // The tolerance of 0.01 is about 2.5 steps of the 255-step slider, enough for a finger
    // position that does not fall exactly on the wanted value.
    static void ExpectColor(engine::Color got, engine::Color want, const char* what)
    {
        EXPECT_NEAR(got.r, want.r, 0.01f) << what;
        EXPECT_NEAR(got.g, want.g, 0.01f) << what;
        EXPECT_NEAR(got.b, want.b, 0.01f) << what;
        EXPECT_NEAR(got.a, want.a, 0.01f) << what;
    }

    // Owns the scene, so the raw pointers below are good only for as long as the harness lives.
    engine::SceneHarness harness_;
    PVA::GUI::ColorPaletteFacade* facade_ = nullptr;
    PVA::GUI::Slider* slider_ = nullptr;
    engine::SceneObject* track_ = nullptr;
    engine::SceneObject* panel_ = nullptr;
    std::vector<engine::SceneObject*> swatches_;
    std::vector<engine::Color> reported_;
};

TEST_F(ColorPaletteFacadeTest, ATappedSwatchIsSelectedAtTheSlidersOpacityAndTheSliderChangesIt)
{
    harness_.Tap(Centre(*swatches_[0]));
    ExpectColor(Selected(), kSwatches[0], "a swatch is chosen with no listener set");

    Listen();
    harness_.Tap(Centre(*swatches_[1]));
    // Exactly one report per tap: taking over the colour and applying the slider's opacity must
    // not be reported separately.
    ASSERT_EQ(reported_.size(), 1U);
    ExpectColor(reported_.back(), kSwatches[1], "the tapped swatch, opaque at the slider's end");

    harness_.Drag(OnSlider(0.9f), OnSlider(0.5f), 8);
    // How many reports a drag gives depends on its moves, so only a minimum is asked: the one from
    // the tap and at least one from the slider. The last report is the one that counts.
    ASSERT_GE(reported_.size(), 2U) << "the slider's moves are reported";
    ExpectColor(reported_.back(), {0, 1, 0, 0.5f}, "half way along the slider, half opaque");
    ExpectColor(Selected(), reported_.back(), "the selected swatch shows what was reported");

    reported_.clear();
    harness_.Tap(Centre(*swatches_[2]));
    ASSERT_EQ(reported_.size(), 1U);
    // The blue swatch is authored with alpha 1, yet 0.5 is expected, because the slider was left
    // half way by the drag.
    ExpectColor(reported_.back(), {0, 0, 1, 0.5f}, "the next swatch takes the slider's opacity");
    EXPECT_EQ(facade_->GetPanel(), panel_);
}

TEST_F(ColorPaletteFacadeTest, SetColorAndSetAlphaMoveTheSliderAsAFingerWould)
{
    Listen();
    struct Case {
        const char* what;
        void (*apply)(PVA::GUI::ColorPaletteFacade&);
        float slider;
        engine::Color reported;
    };
    // The cases run in order on one facade and build on each other. The first sets yellow at 0.2,
    // which puts the slider at 51; the second keeps the yellow and moves to 204; the third asks
    // for 2 and is held at the maximum of 255, reported as alpha 1.
    const Case cases[] = {
        {"a colour with its opacity", [](auto& f) { f.SetColor({1, 1, 0, 0.2f}); }, 0.2f * kMax, {1, 1, 0, 0.2f}},
        {"an opacity alone", [](auto& f) { f.SetAlpha(0.8f); }, 0.8f * kMax, {1, 1, 0, 0.8f}},
        {"an opacity past the end", [](auto& f) { f.SetAlpha(2); }, kMax, {1, 1, 0, 1}},
    };
    for (const auto& c : cases) {
        // Cleared for each case so that the size check below counts one call's reports. SetColor
        // changes colour and opacity together and must still report once.
        reported_.clear();
        c.apply(*facade_);
        EXPECT_NEAR(slider_->Value(), c.slider, 0.01f) << c.what;
        ASSERT_EQ(reported_.size(), 1U) << c.what;
        ExpectColor(reported_.back(), c.reported, c.what);
        ExpectColor(Selected(), c.reported, c.what);
    }
}

} // namespace
} // namespace ColorPaletteFacadeTest
