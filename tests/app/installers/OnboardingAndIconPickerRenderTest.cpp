// The onboarding slides and the icon picker drawn over the composed app on a phone's screen: on a
// first start each slide's texts and button inside the screen and apart, in both orientations, its
// button tapped moving on, the last one closing the slides; the icon picker's sheet slid in
// between the bars with its grid of icons inside it (pictured where a user opens it, by the
// process tests).
#ifdef PVA_WITH_QT

#include "app/installers/PhoneScreenAppTest.h"
#include "engine/loop/Application.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SvgImage.h"
#include "shell/BarIconLoader.h"
#include "shell/GUIView.h"
#include "shell/iconpicker/AppIconPickerMenuIconView.h"
#include "shell/iconpicker/AppIconPickerMenuView.h"
#include "shell/onboarding/View.h"
#include "shell/states/IconPickerStateController.h"
#include "toolkit/gui/Button.h"
#include "toolkit/gui/UiLabel.h"

#include <gtest/gtest.h>

namespace OnboardingAndIconPickerRenderTest {
namespace {

class OnboardingAndIconPickerRenderTest : public pva_test::PhoneScreenAppTest {
protected:
    static bool Inside(const engine::SceneObject& object, const engine::SceneObject& frame)
    {
        const auto inner = object.Transform().GetWorldCorners();
        const auto outer = frame.Transform().GetWorldCorners();
        return inner[0].x >= outer[0].x - 0.5f && inner[0].y >= outer[0].y - 0.5f && inner[2].x <= outer[2].x + 0.5f && inner[2].y <= outer[2].y + 0.5f;
    }
    static bool Overlap(const engine::SceneObject& a, const engine::SceneObject& b)
    {
        const auto p = a.Transform().GetWorldCorners();
        const auto q = b.Transform().GetWorldCorners();
        return p[0].x < q[2].x - 0.5f && q[0].x < p[2].x - 0.5f && p[0].y < q[2].y - 0.5f && q[0].y < p[2].y - 0.5f;
    }
};

// A first start: the composed app shows its slides.
class OnboardingRenderTest : public OnboardingAndIconPickerRenderTest {
protected:
    void SeedPreferences() override {}
    // A finger's tap in the middle of the object.
    void Tap(const engine::SceneObject& object)
    {
        scene_.ForceUpdateCanvases();
        const auto corners = object.Transform().GetWorldCorners();
        const engine::Vector2 centre{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
        scene_.PointerDown(0, centre);
        Frames(2);
        scene_.PointerUp(0, centre);
        Frames(2);
    }
};

TEST_F(OnboardingRenderTest, EachSlideFitsTheScreenInBothOrientationsAndItsButtonMovesOnUntilTheLastClosesThem)
{
    auto& view = container_->Resolve<PVA::GUI::Onboarding::View>();
    for (const bool landscape : {false, true}) {
        const std::string side = landscape ? "-landscape" : "-portrait";
        scene_.SetScreenSize(landscape ? engine::Vector2{1920, 1080} : engine::Vector2{1080, 1920});
        if (landscape) {
            // The next start: still never connected, so the slides show again.
            view.Begin(*preferences_, container_->Resolve<engine::Application>().Version());
        }
        ASSERT_TRUE(view.Panel->ActiveSelf()) << "never connected: the slides show" << side;
        for (std::size_t k = 0; k < view.Slides.size(); ++k) {
            Frames(2);
            auto& slide = view.Slides[k]->Owner();
            ASSERT_TRUE(slide.ActiveSelf());
            // The texts, the button (its caption inside it) and the picture.
            auto* button = slide.template GetComponentsInChildren<PVA::GUI::Button>(false).front();
            std::vector<const engine::SceneObject*> parts{&button->Owner()};
            for (auto* label : slide.template GetComponentsInChildren<PVA::GUI::UiLabel>(false)) {
                EXPECT_FALSE(label->GetText().empty());
                if (label->Owner().Parent() != &button->Owner()) {
                    parts.push_back(&label->Owner());
                }
            }
            for (auto* picture : slide.template GetComponentsInChildren<engine::SvgImage>(false)) {
                parts.push_back(&picture->Owner());
            }
            EXPECT_EQ(parts.size(), 4u) << "the button, the title, the text and the picture of slide " << k << side;
            for (const auto* part : parts) {
                EXPECT_TRUE(Inside(*part, *view.Panel.Get())) << part->Name() << " of slide " << k << side;
            }
            for (std::size_t a = 0; a < parts.size(); ++a) {
                for (std::size_t b = a + 1; b < parts.size(); ++b) {
                    EXPECT_FALSE(Overlap(*parts[a], *parts[b])) << parts[a]->Name() << " and " << parts[b]->Name() << " of slide " << k << side;
                }
            }
            EXPECT_TRUE(SavePicture("onboarding-slide-" + std::to_string(k + 1) + side + ".png"));
            Tap(button->Owner());
        }
        EXPECT_FALSE(view.Panel->ActiveSelf()) << "the last slide's button closes the slides" << side;
    }
}

TEST_F(OnboardingAndIconPickerRenderTest, TheIconPickerSlidesInBetweenTheBarsWithItsGridInside)
{
    auto& picker = container_->Resolve<PVA::GUI::IconPickerStateController>();
    picker.SetState(PVA::GUI::AppIconPickerStateType::Icons);
    Frames(60);
    auto& sheet = container_->Resolve<PVA::GUI::AppIconPickerMenuView>();
    ASSERT_TRUE(sheet.MenuRect->ActiveInHierarchy());
    const auto corners = sheet.MenuRect->Transform().GetWorldCorners();
    EXPECT_NEAR(corners[0].x, 0, 1) << "slid in to the left edge";
    ASSERT_FALSE(sheet.MenuItems.empty());
    const auto* scroll = &sheet.ContentRect->Parent()->Transform();
    for (auto* icon : sheet.MenuItems) {
        const auto box = icon->Owner().Transform().GetWorldCorners();
        EXPECT_GE(box[0].x, scroll->GetWorldCorners()[0].x - 0.5f);
        EXPECT_LE(box[2].x, scroll->GetWorldCorners()[2].x + 0.5f) << icon->Model()->IconName << " inside the grid's width";
    }
}

} // namespace
} // namespace OnboardingAndIconPickerRenderTest

#endif
