/*
 * Checks how font sizes in points become pixels, and how a fixer on a label applies a preset and
 * shrinks text that overflows its box. The screen metrics and presets are process-wide, so the
 * fixture sets them before each test and puts them back after it. The fixer tests build a
 * FontSizeManager on the harness's scheduler, add a fixer to a label that is still inactive,
 * activate it and then step frames. Shrinking goes one point a pass, so the sizes depend on how
 * many frames have been stepped.
 */
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneHarness.h"
#include "engine/scene/SceneObject.h"
#include "foundation/android/AndroidMetrics.h"
#include "shell/FontSizeConstants.h"
#include "shell/FontSizeFixer.h"
#include "shell/FontSizeFixerLegacy.h"
#include "shell/FontSizeManager.h"
#include "toolkit/gui/UiLabel.h"

#include <gtest/gtest.h>

namespace FontScalingTest {
namespace {

using PVA::Core::AndroidMetrics;
using PVA::GUI::FontPresetType;

// A screen of the given dpi and system font scale, and the presets: Title 20 pt bold in capitals.
class FontScalingTest : public ::testing::Test {
protected:
    // The scaled density carries both factors: 320 dpi at scale 1.3 gives a density of 2 and a
    // scaled density of 2.6.
    void Screen(float dpi, float fontScale)
    {
        AndroidMetrics::SetXDPI(dpi);
        AndroidMetrics::SetYDPI(dpi);
        AndroidMetrics::SetDensity(dpi / 160);
        AndroidMetrics::SetScaledDensity(dpi / 160 * fontScale);
    }
    void SetUp() override
    {
        Screen(320, 1.0f);
        PVA::Installers::GuiInstallerSettings settings;
        settings.FontPresets = {{FontPresetType::Title, 20, 0.5f, 1, PVA::GUI::FontPresetModifier::Uppercase}};
        PVA::GUI::FontSizeConstants::Initialize(settings);
    }
    void TearDown() override
    {
        // Both are static and outlive the fixture, so values left here would change the sizes the
        // next test sees.
        AndroidMetrics::Reset();
        PVA::GUI::FontSizeConstants::Initialize({});
    }
    // A label in a 300 x `height` box.
    PVA::GUI::UiLabel& Label(const std::string& text, float height, float size)
    {
        auto& object = harness.GetScene().CreateObject("Label", &harness.RootCanvas());
        // Kept inactive until the test has added a fixer and set its fields, so the fixer starts
        // with them in place.
        object.SetActive(false);
        object.Transform().SetSizeDelta({300, height});
        auto& label = object.AddComponent<PVA::GUI::UiLabel>();
        label.SetFontSize(static_cast<std::int32_t>(size));
        label.SetText(text);
        return label;
    }

    engine::SceneHarness harness;
};

TEST_F(FontScalingTest, PointsBecomePixelsByDpiAndFontScale)
{
    struct Case {
        float dpi;
        float scale;
        float points;
        int pixels;
    };
    // Pixels are points times scaled density with the fraction dropped: 12 points at 480 dpi and
    // scale 0.85 is 12 x 3 x 0.85 = 30.6, which gives 30.
    for (const auto& c : {Case{320, 1.0f, 14, 28}, Case{320, 1.3f, 14, 36}, Case{160, 1.0f, 14, 14}, Case{480, 0.85f, 12, 30}}) {
        Screen(c.dpi, c.scale);
        PVA::GUI::FontSizeManager manager{harness.GetScheduler()};
        EXPECT_EQ(manager.GetFontSizeInPixels(c.points), c.pixels) << c.dpi << " dpi, scale " << c.scale;
        // The dropped fraction is lost on the way back: 30 / 2.55 is about 11.8 rather than 12,
        // hence the tolerance of one point.
        EXPECT_NEAR(manager.GetFontSizeInDp(static_cast<float>(c.pixels)), c.points, 1) << "and back";
    }
}

TEST_F(FontScalingTest, AMissingPresetGivesTheDefaults)
{
    PVA::GUI::FontSizeManager manager{harness.GetScheduler()};
    const auto missing = manager.GetPresetData(FontPresetType::Label);
    // The default size is converted too: 28 pixels are 14 points at this screen's scaled density
    // of 2.
    EXPECT_EQ(missing.FontSize, 28);
    EXPECT_FLOAT_EQ(missing.LetterSpacing, 0.25f);
    EXPECT_EQ(missing.FontStyles, 0);
    const auto title = manager.GetPresetData(FontPresetType::Title);
    EXPECT_EQ(title.FontSize, 40);
    EXPECT_EQ(title.Modifier, PVA::GUI::FontPresetModifier::Uppercase);
}

TEST_F(FontScalingTest, TheLegacyFixerAppliesItsPresetCapitalisesAndShrinksToFit)
{
    PVA::GUI::FontSizeManager manager{harness.GetScheduler()};
    auto& label = Label("a long title that cannot fit in one short line of this box", 5, 12);
    auto& fixer = label.Owner().AddComponent<PVA::GUI::FontSizeFixerLegacy>();
    fixer.Type = FontPresetType::Title;
    fixer.ScaleToFit = true;
    label.Owner().SetActive(true);
    EXPECT_EQ(label.GetFontStyle(), engine::FontStyle::Bold);
    harness.Step();
    EXPECT_EQ(label.GetText(), "A LONG TITLE THAT CANNOT FIT IN ONE SHORT LINE OF THIS BOX");
    // The preset's 20 points replace the label's own 12 and come to 40 pixels; the first frame
    // takes one off.
    EXPECT_EQ(label.FontSize(), 39) << "one point a frame";
    // Getting from 39 to 10 takes 29 frames; the rest show that the size then holds.
    harness.Step(60);
    EXPECT_EQ(label.FontSize(), 10) << "stops below 11";
    fixer.Disable(true);
    label.SetText("later");
    harness.Step();
    EXPECT_EQ(label.GetText(), "later") << "a disabled fixer leaves the label alone";
}

TEST_F(FontScalingTest, ACustomLegacyFixerTurnsSilentPointsIntoPixels)
{
    PVA::GUI::FontSizeManager manager{harness.GetScheduler()};
    auto& label = Label("x", 100, 9);
    auto& fixer = label.Owner().AddComponent<PVA::GUI::FontSizeFixerLegacy>();
    fixer.Type = FontPresetType::Custom;
    label.Owner().SetActive(true);
    EXPECT_EQ(label.FontSize(), 18);
    label.SetFontSizeSilent(12);
    EXPECT_EQ(label.FontSize(), 24);
}

TEST_F(FontScalingTest, ARegisteredFixerIsPassedOnceAndTheRichTextFixerStopsAtTen)
{
    PVA::GUI::FontSizeManager manager{harness.GetScheduler()};
    auto& label = Label("a long title that cannot fit in one short line of this box", 5, 20);
    auto& fixer = label.Owner().AddComponent<PVA::GUI::FontSizeFixer>();
    fixer.ScaleToFit = true;
    label.Owner().SetActive(true);
    harness.Step();
    // This fixer starts from the label's 20 as it stands, without doubling it to pixels.
    ASSERT_EQ(label.FontSize(), 19);
    manager.RegisterFixer(fixer); // already registered at its start
    harness.Step();
    EXPECT_EQ(label.FontSize(), 18) << "one point per pass: a second registration would take two";
    harness.Step(20);
    EXPECT_EQ(label.FontSize(), 10) << "the rich-text fixer stops at 10";
}

} // namespace
} // namespace FontScalingTest
