// The onboarding slides and the icon picker drawn over the composed app on a phone's screen: each
// slide's texts inside the screen and its button moving on, the last one closing the slides; the
// icon picker's sheet slid in between the bars with its grid of icons inside it.
#ifdef PVA_WITH_QT

#include "app/installers/PhoneScreenAppTest.h"
#include "engine/loop/Application.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "shell/BarIconLoader.h"
#include "shell/GUIView.h"
#include "shell/iconpicker/AppIconPickerMenuIconView.h"
#include "shell/iconpicker/AppIconPickerMenuView.h"
#include "shell/onboarding/View.h"
#include "shell/onboarding/ViewBuilder.h"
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
};

TEST_F(OnboardingAndIconPickerRenderTest, EachSlideFitsTheScreenAndItsButtonMovesOnUntilTheLastClosesThem)
{
    auto& layer = container_->Resolve<PVA::GUI::GUIView>().Owner();
    auto& view = PVA::GUI::Onboarding::ViewBuilder::Build(scene_, layer, &container_->Resolve<PVA::GUI::BarIconLoader>());
    view.Begin(*preferences_, container_->Resolve<engine::Application>().Version());
    ASSERT_TRUE(view.Panel->ActiveSelf()) << "never connected: the slides show";
    for (std::size_t k = 0; k < view.Slides.size(); ++k) {
        Frames(2);
        auto& slide = view.Slides[k]->Owner();
        ASSERT_TRUE(slide.ActiveSelf());
        for (auto* label : slide.template GetComponentsInChildren<PVA::GUI::UiLabel>(false)) {
            EXPECT_TRUE(Inside(label->Owner(), *view.Panel.Get())) << label->GetText();
            EXPECT_FALSE(label->GetText().empty());
        }
        EXPECT_TRUE(SavePicture("onboarding-slide-" + std::to_string(k + 1) + ".png"));
        slide.template GetComponentsInChildren<PVA::GUI::Button>(false).front()->OnClick.Invoke();
    }
    EXPECT_FALSE(view.Panel->ActiveSelf()) << "the last slide's button closes the slides";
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
    EXPECT_TRUE(SavePicture("icon-picker.png"));
}

} // namespace
} // namespace OnboardingAndIconPickerRenderTest

#endif
