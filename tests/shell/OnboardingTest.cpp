// The onboarding slides: shown after an update or until the first connection (a table of stored
// and current versions), the version stored when they show, each slide's button moving on and the
// last one closing them.
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/SceneHarness.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "network/NetworkController.h"
#include "shell/GuiRect.h"
#include "shell/onboarding/View.h"
#include "toolkit/gui/Button.h"
#include "support/TempPath.h"

#include <filesystem>

#include <gtest/gtest.h>

namespace OnboardingTest {
namespace {

using PVA::GUI::Onboarding::View;

// The rule as a pure function, without scene or storage: the slides show if no connection was ever
// made, or if any of the three numbers is greater than the stored one in the same place.
TEST(OnboardingRuleTest, ShowsAfterAnUpdateOrBeforeTheFirstConnection)
{
    struct Case {
        const char* stored;
        const char* current;
        bool connectedOnce;
        bool shows;
    };
    // The numbers are not compared as one ordered version. From 2.0.5 to 1.1.0 the second number
    // grows, so the slides show; from 3.2.1 to 1.1.1 none grows, so they stay away. In 1.x.0 the
    // unreadable part counts as 0, which makes it equal to 1.0.0.
    for (const Case& c : std::vector<Case>{{"1.5.0", "1.5.0", false, true},
                                           {"1.4.2", "1.5.0", true, true},
                                           {"1.5.0", "1.5.0", true, false},
                                           {"1.5.0", "1.5.1", true, true},
                                           {"1.5.0", "2.0.0", true, true},
                                           // Each number on its own: a smaller second or third number shows them.
                                           {"2.0.5", "1.1.0", true, true},
                                           {"1.4.2", "1.3.5", true, true},
                                           {"1.5.1", "1.5.0", true, false},
                                           {"3.2.1", "1.1.1", true, false},
                                           {"1.x.0", "1.0.0", true, false}}) {
        EXPECT_EQ(View::ShouldShow(c.stored, c.current, c.connectedOnce), c.shows) << c.stored << " -> " << c.current;
    }
    // Parts are read as whole numbers, so 10 is ten and not a 1 followed by a 0.
    EXPECT_EQ(View::Parse("2.3.10"), (View::Version{2, 3, 10}));
    EXPECT_EQ(View::Parse("2.beta.1"), (View::Version{2, 0, 1}));
}

class OnboardingTest : public ::testing::Test {
protected:
    OnboardingTest()
    {
        auto& scene = harness_.GetScene();
        auto& panel = PVA::GUI::GuiRect::Create(scene, "Onboarding", harness_.RootCanvas(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        // Hidden from the start, so an active panel later on can only come from Begin.
        panel.SetActive(false);
        view_ = &panel.AddComponent<View>();
        view_->CanvasRenderer = panel.AddComponent<engine::CanvasGroup>();
        view_->Panel = panel.GetHandle();
        // Each slide gets a button of its own, and buttons_ keeps the order of Slides, so
        // buttons_[k] belongs to slide k.
        for (int k = 0; k < 3; ++k) {
            auto& slide = PVA::GUI::GuiRect::Create(scene, "Slide", panel, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
            view_->Slides.emplace_back(slide.AddComponent<engine::CanvasGroup>());
            auto& button = PVA::GUI::GuiRect::Create(scene, "Button", slide, {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 48});
            buttons_.push_back(&button.AddComponent<PVA::GUI::Button>());
        }
    }
    ~OnboardingTest() override { std::filesystem::remove(file_); }
    // Reads one flag per slide in order, so a comparison catches a wrong slide as well as two
    // visible at once.
    std::vector<bool> Shown() const
    {
        std::vector<bool> shown;
        for (const auto& slide : view_->Slides) {
            shown.push_back(slide->Owner().ActiveSelf());
        }
        return shown;
    }

    engine::SceneHarness harness_;
    // Its own file, so no other run's values leak in.
    std::filesystem::path file_ = pva_test::UniqueTempPath("pva-onboarding");
    // Opened on file_, which must therefore be declared before it.
    engine::PreferenceStore preferences_{file_};
    View* view_ = nullptr;
    std::vector<PVA::GUI::Button*> buttons_;
};

TEST_F(OnboardingTest, AFirstStartShowsTheSlidesOneAfterTheOtherAndStoresTheVersion)
{
    // The store is new, with neither a version nor a connection in it, which is the case of a
    // first start.
    view_->Begin(preferences_, "1.5.0");
    EXPECT_TRUE(view_->Owner().ActiveSelf());
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false}));
    // Already stored while the first slide is up, so leaving the slides halfway does not undo it.
    EXPECT_EQ(preferences_.GetString(View::LastLaunchedVersionKey), "1.5.0");
    buttons_[0]->OnClick.Invoke();
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false}));
    buttons_[1]->OnClick.Invoke();
    buttons_[2]->OnClick.Invoke();
    EXPECT_FALSE(view_->Owner().ActiveSelf()) << "the last slide's button closes the onboarding";
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false}));
}

TEST_F(OnboardingTest, AStartWithTheSameVersionAfterAConnectionShowsNothingAndWritesNothing)
{
    preferences_.SetString(View::LastLaunchedVersionKey, "1.5.0");
    // Both values are needed for silence: with the version alone the slides would still show,
    // because no connection has been made.
    preferences_.SetInt(PVA::Network::NetworkController::ConnectedOnceKey, 1);
    view_->Begin(preferences_, "1.5.0");
    EXPECT_FALSE(view_->Owner().ActiveSelf());
    // The second number grows from 5 to 6, which is enough to show the slides although the
    // connection is already on record.
    view_->Begin(preferences_, "1.6.0");
    EXPECT_TRUE(view_->Owner().ActiveSelf()) << "an update shows it once";
    EXPECT_EQ(preferences_.GetString(View::LastLaunchedVersionKey), "1.6.0");
}

} // namespace
} // namespace OnboardingTest
