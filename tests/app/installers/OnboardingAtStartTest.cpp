// The first-run slides of the composed app: whether a start shows them, from the version an earlier
// run stored and whether the app has connected before (a table, each case started twice), what the
// start stores, and that shown slides lie over every other view and take the touches.
#include "app/installers/FirstStartAppTest.h"
#include "engine/scene/EventSystem.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/SceneObject.h"
#include "menus/connection/NetworkConnectionWifiMenuView.h"
#include "network/NetworkConnectionUtils.h"
#include "shell/onboarding/View.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace OnboardingAtStartTest {
namespace {

using PVA::GUI::Onboarding::View;

struct Case {
    const char* name;
    std::optional<std::string> stored;  // none: never run before
    bool connectedOnce;
    bool shows;
    std::string storedAfter;
    bool nextStartShows;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

// The fixture's app is version 1.0.0.
class OnboardingAtStartTest : public pva_test::FirstStartAppTest, public ::testing::WithParamInterface<Case> {
protected:
    void SeedPreferences() override
    {
        if (GetParam().stored) {
            preferences_->SetString(View::LastLaunchedVersionKey, *GetParam().stored);
        }
        if (GetParam().connectedOnce) {
            preferences_->SetInt(PVA::Network::NetworkController::ConnectedOnceKey, 1);
        }
    }
    View& Slides() { return container_->Resolve<View>(); }
    void Restart()
    {
        TearDownApp();
        PVA::Network::NetworkConnectionUtils::Reset();
        PVA::GUI::NetworkConnectionWifiMenuView::ResetFirstConnect();
        Compose();
        Frames(30);
    }
    // The topmost object a finger in the middle of the screen touches is part of the slides.
    bool TakesTheTouch()
    {
        scene_.ForceUpdateCanvases();
        const auto hits = scene_.Events().RaycastAll(scene_.ScreenSize() * 0.5f);
        for (const engine::SceneObject* object = hits.empty() ? nullptr : hits.front().gameObject; object; object = object->Parent()) {
            if (object == &Slides().Owner()) {
                return true;
            }
        }
        return false;
    }
    // Shown as a start shows them: the panel over its layer's other views, the first slide alone.
    void ExpectShown()
    {
        auto& panel = Slides().Owner();
        ASSERT_TRUE(panel.ActiveInHierarchy());
        EXPECT_EQ(Slides().CanvasRenderer->Alpha(), 1.0f);
        EXPECT_EQ(panel.SiblingIndex() + 1, static_cast<int>(panel.Parent()->Children().size())) << "over every view of the GUI layer";
        for (std::size_t k = 0; k < Slides().Slides.size(); ++k) {
            EXPECT_EQ(Slides().Slides[k]->Owner().ActiveSelf(), k == 0) << "slide " << k;
        }
        EXPECT_TRUE(TakesTheTouch());
    }
};

TEST_P(OnboardingAtStartTest, AStartShowsTheSlidesAfterAnUpdateOrBeforeTheFirstConnection)
{
    const Case& c = GetParam();
    if (c.shows) {
        ExpectShown();
    } else {
        EXPECT_FALSE(Slides().Owner().ActiveInHierarchy());
        EXPECT_FALSE(TakesTheTouch());
    }
    EXPECT_EQ(preferences_->GetString(View::LastLaunchedVersionKey, "none"), c.storedAfter);

    Restart();
    EXPECT_EQ(Slides().Owner().ActiveInHierarchy(), c.nextStartShows) << "the next start";
    EXPECT_EQ(preferences_->GetString(View::LastLaunchedVersionKey, "none"), c.storedAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Starts, OnboardingAtStartTest,
    ::testing::Values(Case{"FirstInstall", std::nullopt, false, true, "1.0.0", true},
                      Case{"SameVersionNeverConnected", "1.0.0", false, true, "1.0.0", true},
                      Case{"SameVersionConnectedBefore", "1.0.0", true, false, "1.0.0", false},
                      Case{"UpdateConnectedBefore", "0.9.3", true, true, "1.0.0", false},
                      // No number of 2.0.0 is below 1.0.0's: nothing shows and nothing is written.
                      Case{"NewerStoredConnectedBefore", "2.0.0", true, false, "2.0.0", false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace OnboardingAtStartTest
