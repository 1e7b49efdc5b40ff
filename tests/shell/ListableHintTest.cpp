// A listable hint's tour of a panel: its lines resolved by element path, inactive and unknown
// elements left out, the counter and the Next / Done button over the steps with wrap-around, the
// pulsing border on the current element, and the ways the card closes.
#include "engine/log/LogCapture.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneHarness.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/tween/TweenManager.h"
#include "plugins/hints/HintFileParser.h"
#include "shell/GuiRect.h"
#include "shell/hints/ListableHintView.h"
#include "shell/hints/ListableHintViewBuilder.h"
#include "toolkit/TweenHandlerStaticFactory.h"
#include "toolkit/gui/UiLabel.h"
#include "toolkit/gui/ripple/UIBorder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace ListableHintTest {
namespace {

using Element = PVA::Core::Services::ListableHintElementInfo;

// Walks a hint card through the elements of a small panel and checks the counter, the button text,
// the hint and the element that carries the border. Showing resolves each line's path against the
// panel and leaves out lines without an active element; Next, Left and Right then move through
// what remains. Closing ends the tour, hides the border and stops its pulse. The lines are a
// member that is passed anew on each showing, so a test can change them before it shows the card.
class ListableHintTest : public ::testing::Test {
protected:
    ListableHintTest()
    {
        auto& scene = harness_.GetScene();
        panel_ = &PVA::GUI::GuiRect::Create(scene, "Panel", harness_.RootCanvas(), {0, 0.5f}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        for (const char* name : {"Title", "Body", "Footer"}) {
            PVA::GUI::GuiRect::Create(scene, name, *panel_, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        }
        for (const char* name : {"Value", "Unit"}) {
            // Value and Unit are children of Body, so their paths are written Body_Value and
            // Body_Unit, with an underscore between parent and child.
            PVA::GUI::GuiRect::Create(scene, name, *panel_->Find("Body"), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        }
        // Footer keeps its line in the tour's list although it is inactive, which is why five
        // lines give four steps.
        panel_->Find("Footer")->SetActive(false);
        help_ = &PVA::GUI::GuiRect::Create(scene, "Help", *panel_, {1, 1}, {1, 1}, {1, 1}, {0, 0}, {40, 40});
        view_ = &PVA::GUI::ListableHintViewBuilder::Build(scene, harness_.RootCanvas());
    }
    ~ListableHintTest() override { PVA::GUI::TweenHandlerStaticFactory::SetTweenManager(nullptr); }

    void Show() { view_->Show(lines_, panel_, help_); }
    std::string Counter() const { return view_->Counter->GetText(); }
    std::string NextText() const { return view_->NextLabel->GetText(); }
    // The border is made a child of the element it frames, so its parent tells which element is
    // being explained.
    const engine::SceneObject* Framed() const { return view_->Border->Owner().Parent(); }

    engine::SceneHarness harness_;
    engine::TweenManager tweens_{harness_.GetScheduler()};
    bool tweensRegistered_ = (PVA::GUI::TweenHandlerStaticFactory::SetTweenManager(&tweens_), true);
    engine::SceneObject* panel_ = nullptr;
    engine::SceneObject* help_ = nullptr;
    PVA::GUI::ListableHintView* view_ = nullptr;
    std::vector<Element> lines_{{"Title", "The panel's name"}, {"Body", "What it holds"}, {"Footer", "Hidden now"},
                                {"Body_Value", "The value"}, {"Body_Unit", "Its unit"}};
};

TEST_F(ListableHintTest, AFiveLineTourWithOneInactiveTargetCountsOneToFourAndFramesEachElement)
{
    Show();
    ASSERT_TRUE(view_->Owner().ActiveSelf());
    struct Step {
        std::string counter;
        std::string next;
        std::string text;
        const char* framed;
    };
    const std::vector<Step> steps{{"1/4", "Next", "The panel's name", "Title"},
                                  {"2/4", "Next", "What it holds", "Body"},
                                  {"3/4", "Next", "The value", "Value"},
                                  {"4/4", "Done", "Its unit", "Unit"}};
    for (std::size_t i = 0; i < steps.size(); ++i) {
        // The tour opens on its first step, so Next is pressed only from the second one on.
        if (i > 0) {
            view_->Next();
        }
        EXPECT_EQ(Counter(), steps[i].counter);
        EXPECT_EQ(NextText(), steps[i].next) << steps[i].counter;
        EXPECT_EQ(view_->HintText->GetText(), steps[i].text);
        ASSERT_NE(Framed(), nullptr);
        EXPECT_EQ(Framed()->Name(), steps[i].framed) << "the border sits on the explained element";
        EXPECT_FLOAT_EQ(view_->Border->UnifiedBorderSize, 10);
    }
    // On the last step Right wraps round to the first, while Next, which reads Done there, closes
    // the card.
    view_->Right();
    EXPECT_EQ(Counter(), "1/4") << "forward from the last line wraps to the first";
    view_->Left();
    EXPECT_EQ(Counter(), "4/4") << "back from the first line wraps to the last";
    view_->Next();
    EXPECT_FALSE(view_->Owner().ActiveSelf()) << "Done closes the card";
    EXPECT_FALSE(view_->Border->Owner().ActiveSelf());
    EXPECT_EQ(view_->Tour(), nullptr);
}

TEST_F(ListableHintTest, TheBorderPulsesWhileTheTourRuns)
{
    Show();
    const auto& frame = view_->Border->Owner().Transform();
    float largest = 0;
    // Starting from the full growth lets the minimum only fall, so it ends up as the smallest size
    // seen in the sampled frames.
    float smallestAfter = PVA::GUI::ListableHintView::PulseGrowth;
    for (int frameIndex = 0; frameIndex < 66; ++frameIndex) { // 1.1 s: one grow and one shrink
        harness_.Step();
        largest = std::max(largest, frame.SizeDelta().x);
        // The border also starts small, so sizes count towards the minimum only after frame 36,
        // about 0.6 s in, when the growing half is over. Without this the test would pass even if
        // the border never shrank.
        if (frameIndex > 36) {
            smallestAfter = std::min(smallestAfter, frame.SizeDelta().x);
        }
    }
    EXPECT_NEAR(largest, PVA::GUI::ListableHintView::PulseGrowth, 0.5f) << "it grows by 20";
    EXPECT_LT(smallestAfter, 2.5f) << "and shrinks back";
    view_->Close();
    const float stopped = frame.SizeDelta().x;
    harness_.Step(20);
    EXPECT_FLOAT_EQ(frame.SizeDelta().x, stopped) << "the pulse stops with the tour";
}

TEST_F(ListableHintTest, APathThatNamesNothingIsLoggedAndLeftOut)
{
    // The capture has to exist before the card is shown, because the paths are resolved and the
    // unknown one is logged during Show.
    engine::LogCapture log;
    lines_ = {{"Title", "one"}, {"Body_Nothing", "lost"}, {"Body", "two"}};
    Show();
    // Three lines go in and the unknown one drops out, so the count is 2 and the tour still opens
    // on the first.
    EXPECT_EQ(Counter(), "1/2");
    bool logged = false;
    for (const auto& entry : log.Entries()) {
        logged = logged || entry.message.find("Body_Nothing") != std::string::npos;
    }
    EXPECT_TRUE(logged);
}

TEST_F(ListableHintTest, TheHelpButtonTogglesTheCardAndItsPanelClosingClosesItAtOnce)
{
    Show();
    // Showing a card that is already open for the same panel closes it, so the third call below
    // opens it again.
    Show();
    EXPECT_FALSE(view_->Owner().ActiveSelf()) << "a second press closes it";
    Show();
    ASSERT_TRUE(view_->Owner().ActiveSelf());
    panel_->SetActive(false);
    // The card is checked after a frame has run, which gives the view its chance to notice that
    // the panel has closed.
    harness_.Step();
    EXPECT_FALSE(view_->Owner().ActiveSelf());
    EXPECT_EQ(view_->Tour(), nullptr);

    // The panel is made active again so that the card's closing below is due to the empty list and
    // not to a hidden panel.
    panel_->SetActive(true);
    lines_.clear();
    Show();
    EXPECT_FALSE(view_->Owner().ActiveSelf()) << "a tour without lines opens and closes at once";
}

} // namespace
} // namespace ListableHintTest
