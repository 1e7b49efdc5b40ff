// The popup hint in the composed app on a phone's screen: a hint shows for as long as a toast of
// its text would stay and fades out; a second hint takes over the panel with its own time. (The
// picture of the refreshed layout's hint over the page comes from the process test of the hint roads.)
#ifdef PVA_WITH_QT

#include "app/installers/PhoneScreenAppTest.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/text/Text.h"
#include "shell/events/ShowHintEvent.h"
#include "shell/hints/PopupHintController.h"
#include "shell/hints/PopupHintView.h"
#include "toolkit/gui/UiLabel.h"

#include <gtest/gtest.h>


namespace PopupHintRenderTest {
namespace {

using PVA::GUI::PopupHintType;

class PopupHintRenderTest : public pva_test::PhoneScreenAppTest {
protected:
    void Raise(PopupHintType type) { PVA::GUI::ShowHintEvent::Invoke(PVA::GUI::ShowHintEventData{type, nullptr}); }
    // Frames of 16 ms until the hint is gone; how many, at most `limit`.
    int FramesWhileShowing(PVA::GUI::PopupHintController& hints, int limit)
    {
        int frames = 0;
        while (hints.IsShowing() && frames < limit) {
            Frame();
            ++frames;
        }
        return frames;
    }

};

TEST_F(PopupHintRenderTest, AHintShowsForItsTimeAndTheNextTakesOverWithItsOwn)
{
    auto& hints = container_->Resolve<PVA::GUI::PopupHintController>();
    auto& view = hints.View();
    Raise(PopupHintType::HiddenControlDeleted);
    ASSERT_TRUE(hints.IsShowing());
    Frames(60);
    Raise(PopupHintType::LayoutRefreshed);
    EXPECT_EQ(view.Title->GetText(), "Layout refreshed") << "the panel shows the newer hint";
    Frames(30);
    const auto panel = view.Owner().Transform().GetWorldCorners();
    const float screenTop = scene_.ScreenSize().y;
    EXPECT_LE(panel[2].y, screenTop - 56 * Density) << "below the action bar";
    EXPECT_GE(panel[0].y, 0) << "on the screen";
    // The connection screen beneath keeps its heading, its text and its link in sight, whole.
    int beneath = 0;
    bool sawLink = false;
    for (auto* root : scene_.Roots()) {
        for (const auto* text : root->GetComponentsInChildren<engine::Text>(false)) {
            if (text->GetText().empty() || text->Owner().IsChildOf(view.Owner())) {
                continue;
            }
            ++beneath;
            sawLink = sawLink || text->GetText() == "No desktop app yet? E-mail me the link";
            const auto box = text->Owner().Transform().GetWorldCorners();
            const bool apart = box[2].x <= panel[0].x || panel[2].x <= box[0].x || box[2].y <= panel[0].y || panel[2].y <= box[0].y;
            EXPECT_TRUE(apart) << "the hint covers \"" << text->GetText() << "\"";
        }
    }
    EXPECT_GE(beneath, 3) << "the connection screen's texts are shown";
    EXPECT_TRUE(sawLink) << "the link is among them";
    for (const auto* label : {view.Title.Get(), view.Message.Get()}) {
        const auto corners = label->Owner().Transform().GetWorldCorners();
        EXPECT_GE(corners[0].x, panel[0].x);
        EXPECT_LE(corners[2].x, panel[2].x);
        EXPECT_GE(corners[0].y, panel[0].y - 0.5f) << label->GetText() << " inside the panel";
        EXPECT_LE(corners[2].y, panel[2].y + 0.5f) << label->GetText() << " inside the panel";
    }

    const int shown = 30 + FramesWhileShowing(hints, 60 * 20);
    EXPECT_GT(shown, 60) << "the newer hint counts its own time from its own start";
    EXPECT_LT(shown, 60 * 20) << "and then ends";
    Frames(30);
    EXPECT_FALSE(view.Owner().ActiveSelf()) << "faded out";
}

} // namespace
} // namespace PopupHintRenderTest

#endif
