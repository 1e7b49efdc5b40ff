/*
 * Follows the brightness from the last touch through the delay and the fade to the resting level
 * and back. The dimmer takes its delay from the settings menu, which keeps it in a save file, and
 * shows an overlay on the root canvas only while it dims. The fixture ticks the dimmer on each
 * scheduler update, so the tests control its time through Seconds. Settings meant to be read at
 * the start are written to the menu before Make is called.
 */
#include "PowerFixture.h"

#include "engine/storage/SaveFileStore.h"
#include "foundation/events/catalogue/AppEvents.h"
#include "app/power/DimmerScreen.h"
#include "app/power/ScreenDimmerService.h"
#include "menus/SettingsMenu.h"

#include <filesystem>
#include <memory>
#include "support/TempPath.h"

namespace {

using PVA::Core::Services::DimmerScreen;
using PVA::Core::Services::ScreenDimmerService;

engine::ViewTemplate DimmerTemplate()
{
    return engine::ViewTemplate{"Dimmer", [](engine::SceneObject& root) {
                                    auto& image = root.AddComponent<engine::Image>();
                                    // Fully transparent at first, so the overlay cannot darken the
                                    // screen before the fade gives it a value.
                                    image.SetColor({0, 0, 0, 0});
                                    root.AddComponent<DimmerScreen>(&image);
                                }};
}

class ScreenDimmerServiceTest : public PowerFixture {
protected:
    void SetUp() override
    {
        PowerFixture::SetUp();
        // Removed before the store opens it, so no delay saved earlier replaces the default.
        std::filesystem::remove(file_);
        store_ = std::make_unique<engine::SaveFileStore>(file_);
        menu_ = std::make_unique<PVA::GUI::SettingsMenu>(*store_);
    }
    void TearDown() override
    {
        // The subscription calls Tick on dimmer_, so it has to end before the dimmer is destroyed.
        tick_.Dispose();
        dimmer_.reset();
        std::filesystem::remove(file_);
        PowerFixture::TearDown();
    }
    ScreenDimmerService& Make()
    {
        dimmer_ = std::make_unique<ScreenDimmerService>(DimmerTemplate(), harness_.RootCanvas(), *menu_, scene());
        tick_ = harness_.GetScheduler().OnUpdate([this] { dimmer_->Tick(); });
        return *dimmer_;
    }
    int Overlays() const
    {
        // Looks at direct children of the root canvas only. A count of 1 also rules out a second
        // overlay being added while the first is shown.
        int count = 0;
        for (int i = 0; i < harness_.RootCanvas().ChildCount(); ++i) {
            count += harness_.RootCanvas().GetChild(i).GetComponent<DimmerScreen>() ? 1 : 0;
        }
        return count;
    }

    std::filesystem::path file_ = pva_test::UniqueTempPath("pva_dimmer_test.json");
    std::unique_ptr<engine::SaveFileStore> store_;
    std::unique_ptr<PVA::GUI::SettingsMenu> menu_;
    std::unique_ptr<ScreenDimmerService> dimmer_;
    engine::Subscription tick_;
};

TEST_F(ScreenDimmerServiceTest, DimsAfter30SecondsToHalfWithinOneSecondAndATouchUndoes)
{
    ScreenDimmerService& dimmer = Make();
    EXPECT_TRUE(device_.keepScreenOn);
    Seconds(29.9);
    EXPECT_FLOAT_EQ(dimmer.Brightness(), 1.0f);
    EXPECT_EQ(Overlays(), 0);
    // At 30.4 s the one-second fade is under way, so the brightness lies between its ends; at 31.1
    // s it has settled at 0.5.
    Seconds(0.5);
    EXPECT_LT(dimmer.Brightness(), 1.0f);
    EXPECT_GT(dimmer.Brightness(), 0.5f);
    EXPECT_EQ(Overlays(), 1);
    Seconds(0.7);
    EXPECT_FLOAT_EQ(dimmer.Brightness(), 0.5f);
    EXPECT_TRUE(dimmer.IsAlreadyInFade());
    Seconds(10);
    EXPECT_FLOAT_EQ(dimmer.Brightness(), 0.5f);
    EXPECT_EQ(Overlays(), 1);

    harness_.PointerDown({500, 500});
    // The touch restores full brightness within the call, without waiting for a frame, and takes
    // the overlay away.
    EXPECT_FLOAT_EQ(dimmer.Brightness(), 1.0f);
    EXPECT_EQ(Overlays(), 0);
    harness_.PointerUp({500, 500});
    // Counted from the touch: 29 s is still short of the 30 s delay, which shows that the timer
    // started anew.
    Seconds(29);
    EXPECT_FLOAT_EQ(dimmer.Brightness(), 1.0f);
}

TEST_F(ScreenDimmerServiceTest, TheDelayFollowsTheSavedValueAndTheMenu)
{
    menu_->OnFadeTimeSet("10");
    ScreenDimmerService& dimmer = Make();
    EXPECT_FLOAT_EQ(dimmer.FadeStartDelay(), 10.0f);
    // A dimmer already running picks up the change through the menu, and blanks around the number
    // are ignored.
    menu_->OnFadeTimeSet(" 20 "); // as the desktop's ScreenFadeOutDelay arrives
    EXPECT_FLOAT_EQ(dimmer.FadeStartDelay(), 20.0f);
    Seconds(19.9);
    EXPECT_FLOAT_EQ(dimmer.Brightness(), 1.0f);
    Seconds(0.3);
    EXPECT_LT(dimmer.Brightness(), 1.0f);
}

TEST_F(ScreenDimmerServiceTest, SettingsSetTheTargetAndTheLength)
{
    ScreenDimmerService& dimmer = Make();
    // A length of 2 s and a dimming of 80 percent, which leaves 1 - 0.8 = 0.2. The fade then runs
    // from 30 s to 32 s: unfinished at 31 s and done at 32.2 s.
    dimmer.SetSettings(2, 80);
    EXPECT_FLOAT_EQ(dimmer.FadeBrightness(), 0.2f);
    EXPECT_FLOAT_EQ(dimmer.FadeDuration(), 2.0f);
    Seconds(31);
    EXPECT_GT(dimmer.Brightness(), 0.2f);
    Seconds(1.2);
    EXPECT_NEAR(dimmer.Brightness(), 0.2f, 1e-6f);
    EXPECT_TRUE(dimmer.IsAlreadyInFade());
}

TEST_F(ScreenDimmerServiceTest, ComingBackFromTheBackgroundBrightensAgain)
{
    using PVA::Core::Signals::AppStateChangedEvent;
    using PVA::Core::States::ApplicationStateType;
    ScreenDimmerService& dimmer = Make();
    Seconds(32);
    EXPECT_FLOAT_EQ(dimmer.Brightness(), 0.5f);
    // Entering the app after launching is no return from the background, so the screen stays dim.
    AppStateChangedEvent::Invoke({ApplicationStateType::EnterApp, ApplicationStateType::Launching});
    EXPECT_FLOAT_EQ(dimmer.Brightness(), 0.5f);
    AppStateChangedEvent::Invoke({ApplicationStateType::Default, ApplicationStateType::Background});
    EXPECT_FLOAT_EQ(dimmer.Brightness(), 1.0f);
    Seconds(29);
    EXPECT_FLOAT_EQ(dimmer.Brightness(), 1.0f);

    dimmer.Dispose();
    // The fixture still ticks the disposed dimmer: 29 + 5 = 34 s is past delay and fade, so it is
    // dim again when the event arrives and is ignored.
    Seconds(5);
    AppStateChangedEvent::Invoke({ApplicationStateType::Default, ApplicationStateType::Background});
    EXPECT_FLOAT_EQ(dimmer.Brightness(), 0.5f); // no longer listening
}

} // namespace
