/*
 * Checks how a label's wrap mask shortens text that does not fit and puts a marker after it. Text
 * that overflows sideways is cut as soon as it is set, while wrapped text with too many lines is
 * cut on the next frame. The tests rely on fixed character widths, so the place of the cut can be
 * worked out by hand. The last test looks at the marker's own layout with the mask switched off.
 */
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneHarness.h"
#include "engine/scene/SceneObject.h"
#include "foundation/text/UiTextHelper.h"
#include "toolkit/gui/UiLabel.h"
#include "toolkit/gui/UiLabelWrapMask.h"

#include <gtest/gtest.h>

namespace LabelWrapMaskTest {
namespace {

using MerrowinLab::Utils::UiTextHelper;

// A 20 px label (10 px per character in the fixed-advance metrics) with its wrap mask.
class LabelWrapMask : public ::testing::Test {
protected:
    void Make(engine::Vector2 size, bool wraps)
    {
        auto& object = harness_.GetScene().CreateObject("Label", &harness_.RootCanvas());
        // Size, font size and overflow modes are set while the object is inactive, so the mask
        // starts with its final settings; the step then runs the first frame.
        object.SetActive(false);
        object.Transform().SetSizeDelta(size);
        label_ = &object.AddComponent<PVA::GUI::UiLabel>();
        label_->SetFontSize(20);
        label_->SetHorizontalOverflow(wraps ? engine::HorizontalWrapMode::Wrap : engine::HorizontalWrapMode::Overflow);
        label_->SetVerticalOverflow(engine::VerticalWrapMode::Overflow);
        mask_ = &object.AddComponent<PVA::GUI::UiLabelWrapMask>();
        object.SetActive(true);
        harness_.Step();
    }

    engine::SceneHarness harness_;
    PVA::GUI::UiLabel* label_ = nullptr;
    PVA::GUI::UiLabelWrapMask* mask_ = nullptr;
};

TEST_F(LabelWrapMask, AFittingTextGetsNoMarkerAndAnOverflowingOneKeepsItsFittingCharactersButTheLast)
{
    // At 10 px per character, nine characters take 90 of the 95 px and fit, while a tenth would
    // need 100.
    Make({95, 30}, false);
    label_->SetText("abcdefghi");
    EXPECT_EQ(label_->GetText(), "abcdefghi");

    // Nine characters would fit, but the last of them gives way to the marker, so eight remain.
    label_->SetText("abcdefghijkl");
    EXPECT_EQ(label_->GetText(), "abcdefgh" + UiTextHelper::GetSpecialString())
        << "nine fit, the tenth crosses the width";
    EXPECT_EQ(UiTextHelper::GetSpecialString(), "\xEF\xBB\xBF..\n");

    // Disabling removes the marker without bringing back the characters already cut, so the full
    // text has to be set again.
    mask_->Disable();
    EXPECT_EQ(label_->GetText(), "abcdefgh");
    label_->SetText("abcdefghijkl");
    EXPECT_EQ(label_->GetText(), "abcdefghijkl") << "a disabled mask cuts nothing";
    mask_->Enable();
    EXPECT_EQ(label_->GetText(), "abcdefgh" + UiTextHelper::GetSpecialString());

    // Half the font size halves the advance to 5 px, so twelve characters take 60 px and fit in
    // 95.
    label_->SetFontSize(10);
    label_->SetTextSilent("abcdefghijkl");
    label_->SetFontSize(10);
    EXPECT_EQ(label_->GetText(), "abcdefghijkl") << "a font-size change measures again";
}

TEST_F(LabelWrapMask, FourWrappedLinesWhereThreeFitKeepTheTextUpToThreeUnitsBeforeTheFourthLine)
{
    // Ten characters fit on a line, so each eight-letter word gets its own line; the height of
    // 1000 keeps the mask from cutting while the layout is measured.
    Make({100, 1000}, true);
    const std::string text = "aaaaaaaa bbbbbbbb cccccccc dddddddd";
    label_->SetTextSilent(text);
    const auto& lines = label_->Layout().lines;
    ASSERT_EQ(lines.size(), 4u);
    // The line height and start index are copied out now, because the size and text changes below
    // lead to a new layout.
    const float lineHeight = lines.front().height;
    const int fourthStart = lines[3].startCharIdx;
    // Three and a half line heights leave room for three whole lines and not for the fourth.
    label_->Transform().SetSizeDelta({100, lineHeight * 3.5f});

    label_->SetText(text);
    EXPECT_EQ(label_->GetText(), text) << "the cut waits for the next frame";
    harness_.Step();
    // With the fourth line starting at its first d, index 27, the first 24 characters stay. This
    // marker has no trailing newline, unlike the one for sideways overflow.
    const std::string expected = text.substr(0, static_cast<std::size_t>(fourthStart - 3)) + "\xEF\xBB\xBF..";
    EXPECT_EQ(label_->GetText(), expected);
    harness_.Step();
    EXPECT_EQ(label_->GetText(), expected) << "the second run keeps one marker";
}

// The marker's zero-width character must neither take room nor be drawn as a missing glyph.
TEST_F(LabelWrapMask, TheMarkersInvisibleCharacterTakesNoRoomAndDrawsNoGlyph)
{
    Make({400, 30}, false);
    mask_->Disable();
    label_->SetText("ab");
    const float plain = label_->PreferredWidth();
    // The literal is split because b is a hex digit and would otherwise be read as part of the
    // \xBF escape.
    label_->SetText("a\xEF\xBB\xBF" "b");
    EXPECT_FLOAT_EQ(label_->PreferredWidth(), plain);
    for (const auto& run : label_->Layout().runs) {
        for (char32_t cp : run.codePoints) {
            EXPECT_NE(cp, U'\uFEFF');
        }
    }
    // Without any runs the loop above would pass without having checked a character.
    EXPECT_FALSE(label_->Layout().runs.empty());
}

} // namespace
} // namespace LabelWrapMaskTest
