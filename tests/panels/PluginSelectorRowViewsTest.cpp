// The plugin selector's button row and checkbox row, styled from the shipped theme's values for
// them and worked by finger in the composed editor: a tap inside the button's width clicks it and
// one beside it does not, a disabled button ignores taps, the checkbox reports each state a tap
// gives it but not one set by hand, and each row reads back where it was put.
#include "PanelsFixture.h"

#include "engine/scene/Image.h"
#include "engine/scene/SvgImage.h"
#include "panels/framework/PanelViewParts.h"
#include "panels/plugins/PluginSelectorButtonView.h"
#include "panels/plugins/PluginSelectorSendValueFieldView.h"
#include "shell/GUIView.h"
#include "shell/GuiRect.h"
#include "toolkit/gui/UiLabel.h"
#include "toolkit/theme/ActionBarUiSettings.h"
#include "toolkit/theme/PluginSelectorUiSettings.h"

#include <gtest/gtest.h>

#include <vector>

namespace PluginSelectorRowViewsTest {
namespace {

using PVA::GUI::InteractableComponentStateType;
using State = InteractableComponentStateType;

// Builds a reset button and a send-value checkbox row on a plain sheet in the running editor, then
// measures and taps them. SetUp feeds both rows from one theme instance, and the tests compare
// against that same instance, so a changed theme value moves input and expectation together. Taps
// come back through two callbacks: one counts clicks, the other appends checkbox states to a list.
// A test therefore taps first and then reads the counter or the list.
class PluginSelectorRowViewsTest : public pva_test::PanelsFixture {
protected:
    // The base SetUp has to run first, because the container and scene used below come from the
    // fixture.
    void SetUp() override
    {
        PanelsFixture::SetUp();
        PutPresetsPanelAway();
        CloseToasts();
        auto& layer = container_->Resolve<PVA::GUI::GUIView>().Owner();
        // A sheet over the screen under the action bar, so the rows are seen alone.
        const float bar = PVA::GUI::ActionBarUiSettings::Instance()->GetActionBarHeight();
        sheet_ = &PVA::GUI::GuiRect::Create(scene_, "RowsSheet", layer, {0, 0}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
        // Lowers only the sheet's top edge, by the bar's height plus 40: a bar of 100 gives an
        // offset of -140.
        sheet_->Transform().SetOffsetMax({0, -bar - 40});
        PVA::GUI::PanelViewParts::Fill(*sheet_, {0.16f, 0.17f, 0.2f, 1});
        const auto& t = Theme();
        auto& reset = PVA::GUI::PluginSelectorButtonView::Build(scene_, *sheet_, "ResetButton");
        reset.SetWidth(t.GetResetButtonWidth());
        reset.SetLeftMargin(t.GetResetButtonLeftMargin());
        reset.SetColor(t.GetResetButtonColor(State::Enabled));
        reset.SetIcon(t.GetResetButtonIcon());
        reset.SetIconSize(t.GetResetButtonIconSize());
        reset.SetIconMargin(t.GetResetButtonIconMarginLeft());
        reset.SetIconColor(t.GetResetButtonIconColor(State::Enabled));
        reset.SetLabelMargin(t.GetResetButtonLabelMarginLeft());
        reset.SetFont(t.GetButtonLabelFont());
        reset.SetFontSize(t.GetButtonLabelFontSize());
        reset.SetLetterSpacing(t.GetButtonLabelLetterSpacing());
        reset.SetFontColor(t.GetButtonLabelFontColor(State::Enabled));
        reset.SetText(t.GetResetButtonLabelText());
        reset.SetCornerMultiplier(4);
        reset.SubscribeToClick([this] { ++clicks_; });
        reset_ = &reset;

        auto& send = PVA::GUI::PluginSelectorSendValueFieldView::Build(scene_, *sheet_, "SendValue");
        send.SetHeight(t.GetSendValueFieldHeight());
        // The 40 is a gap chosen here, not a theme value. The checkbox test repeats the same sum,
        // so change both together.
        send.SetYPos(t.GetButtonsFieldHeight() + 40);
        send.SetCheckboxSize(t.GetSendValueCheckboxSize());
        send.SetBackgroundSideMargins(t.GetSendValueBackgroundMargin());
        send.SetLabelMargin(t.GetSendValueLabelMarginLeft());
        send.SetFont(t.GetSendValueLabelFont());
        send.SetFontSize(t.GetSendValueLabelFontSize());
        send.SetLetterSpacing(t.GetSendValueLabelLetterSpacing());
        send.SetFontColor(t.GetSendValueLabelFontColor(State::Enabled));
        send.SetText(t.GetSendValuePluginLabelText());
        // The starting state is set before the callback is attached, so the list begins empty and
        // the first tap starts from Enabled.
        send.SetCheckboxState(State::Enabled);
        send.SubscribeToCheckbox([this](State state) { checks_.push_back(state); });
        send_ = &send;
        Frames(3);
    }
    static const PVA::GUI::PluginSelectorUiSettings& Theme() { return *PVA::GUI::PluginSelectorUiSettings::Instance(); }
    // The path starts at the view's own object, with slashes between levels. It must name an
    // existing object, since the result is dereferenced at once.
    engine::SceneObject& Part(engine::Component& view, const char* path) const { return *view.Owner().Find(path); }

    // These three pointers only borrow what Create and Build return by reference; the test never
    // deletes them.
    engine::SceneObject* sheet_ = nullptr;
    PVA::GUI::PluginSelectorButtonView* reset_ = nullptr;
    PVA::GUI::PluginSelectorSendValueFieldView* send_ = nullptr;
    int clicks_ = 0;
    // Never cleared within a test, so its size is a running total of the reported taps.
    std::vector<State> checks_;
};

TEST_F(PluginSelectorRowViewsTest, TheButtonTakesTapsWithinItsWidthWhileItIsNotDisabled)
{
    const auto& t = Theme();
    ASSERT_GT(t.GetResetButtonWidth(), 0.0f);
    // SetUp gives the button neither a height nor a Y position, so these two checks read what
    // Build left there.
    EXPECT_FLOAT_EQ(reset_->Height(), t.GetButtonsFieldHeight()) << "the row is the theme's button row high";
    EXPECT_FLOAT_EQ(reset_->YPos(), 0.0f);
    EXPECT_TRUE(Part(*reset_, "Icon").ActiveSelf()) << "the theme's reset icon shows";
    EXPECT_EQ(Part(*reset_, "Label").GetComponent<PVA::GUI::UiLabel>()->GetText(), t.GetResetButtonLabelText());

    // Corner 0 is the lower left and corner 2 the upper right, so their differences give width and
    // height.
    const auto corners = reset_->Owner().Transform().GetWorldCorners();
    const float sheetLeft = sheet_->Transform().GetWorldCorners()[0].x;
    EXPECT_NEAR(corners[0].x - sheetLeft, t.GetResetButtonLeftMargin(), 0.5f) << "the left margin moves it in";
    EXPECT_NEAR(corners[2].x - corners[0].x, t.GetResetButtonWidth(), 0.5f);
    const float middle = (corners[0].y + corners[2].y) / 2;
    struct Case {
        const char* what;
        State state;
        float x;
        int clicks;
    };
    // With a left edge at 100 and a width of 200, the taps land at 110, 310, 110 and 290. The
    // disabled case repeats the first point, so only the state can explain the missing click. The
    // last case must follow it to show that the button recovers.
    const Case cases[] = {
        {"inside", State::Enabled, corners[0].x + 10, 1},
        {"beside it", State::Enabled, corners[2].x + 10, 0},
        {"disabled", State::Disabled, corners[0].x + 10, 0},
        {"enabled again", State::Enabled, corners[2].x - 10, 1},
    };
    for (const auto& c : cases) {
        reset_->SetState(c.state);
        EXPECT_EQ(reset_->State(), c.state);
        // Reset for each case, so the expected numbers are clicks per tap, not a sum.
        clicks_ = 0;
        Tap({c.x, middle});
        EXPECT_EQ(clicks_, c.clicks) << c.what;
    }

    // Comes last because it takes away the icon checked at the start.
    reset_->SetIcon({});
    EXPECT_FALSE(Part(*reset_, "Icon").ActiveSelf()) << "no sprite, no icon";
}

TEST_F(PluginSelectorRowViewsTest, TheCheckboxReportsTheStatesTapsGiveItAndTheRowReadsBackItsPlace)
{
    const auto& t = Theme();
    EXPECT_FLOAT_EQ(send_->Height(), t.GetSendValueFieldHeight());
    EXPECT_FLOAT_EQ(send_->YPos(), t.GetButtonsFieldHeight() + 40);
    const auto margin = t.GetSendValueBackgroundMargin();
    const auto row = send_->Owner().Transform().GetWorldCorners();
    const auto ground = Part(*send_, "Background").Transform().GetWorldCorners();
    EXPECT_NEAR(ground[0].x - row[0].x, margin.left, 0.5f);
    EXPECT_NEAR(row[2].x - ground[2].x, margin.right, 0.5f);
    EXPECT_NEAR(ground[2].y - ground[0].y, row[2].y - row[0].y, 0.5f) << "only the sides are inset";

    auto& checkbox = Part(*send_, "Background/CheckboxPanel/Checkbox");
    // Measured once and reused for each tap, which relies on the row staying where it is.
    const auto box = Centre(checkbox);
    Tap(box);
    Tap(box);
    // Starting from Enabled, the first tap gives Selected and the second goes back to Enabled;
    // comparing the whole list checks the order as well as the count.
    EXPECT_EQ(checks_, (std::vector<State>{State::Selected, State::Enabled}));
    send_->SetCheckboxState(State::Selected);
    EXPECT_EQ(send_->CheckboxState(), State::Selected);
    EXPECT_EQ(checks_.size(), 2U) << "a state set by hand is not reported";
    // Setting Disabled must not be reported either, so the unchanged count of 2 covers both this
    // call and the tap after it.
    send_->SetCheckboxState(State::Disabled);
    Tap(box);
    EXPECT_EQ(checks_.size(), 2U) << "a disabled checkbox ignores the tap";
    // The count alone would miss a tap that changed the state silently.
    EXPECT_EQ(send_->CheckboxState(), State::Disabled);
}

#ifdef PVA_WITH_QT
// The two rows on a dark strip, drawn to build/screenshots/panels/.
TEST_F(PluginSelectorRowViewsTest, PictureOfTheButtonAndCheckboxRows)
{
    // Selected, so the picture shows the checkbox in its chosen state instead of the one SetUp
    // leaves.
    send_->SetCheckboxState(State::Selected);
    Frames(30);
    EXPECT_TRUE(Picture("plugin-selector-button-and-checkbox-rows"));
}
#endif

} // namespace
} // namespace PluginSelectorRowViewsTest
