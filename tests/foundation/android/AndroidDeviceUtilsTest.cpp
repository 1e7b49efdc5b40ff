/*
 * These tests run the Android helpers against a fake device whose readings can be set and whose
 * calls can be made to fail by name. They check the values worked out from the device, such as
 * mean dpi, covered height and colour text, and the fallback plus log entry that replace a failed
 * call. Much of the tested code keeps static state (cached metrics, the bridge's device, the data
 * folder, the keyboard trace), so tests depend on it being put back afterwards, partly by the
 * fixture and partly by themselves.
 */
#include "AndroidFixture.h"

#include "engine/log/LogCapture.h"
#include "engine/storage/DataFolder.h"
#include "foundation/android/AndroidController.h"
#include "foundation/android/AndroidKeyboardUtils.h"
#include "foundation/android/AndroidUtils.h"
#include "foundation/events/catalogue/AppEvents.h"
#include "foundation/logging/TestLogger.h"
#include "foundation/settings/AndroidSettingsInstallerSettings.h"
#include "foundation/utils/PlatformInfo.h"

#include <filesystem>
#include <vector>
#include "support/TempPath.h"

namespace {

using MerrowinLab::Utils::AndroidUtils;
using PVA::Core::AndroidMetrics;

class AndroidDeviceUtilsTest : public AndroidFixture {};

TEST_F(AndroidDeviceUtilsTest, MetricsAreReadOnceAndScreenDpiIsTheMean)
{
    // The last two numbers are the horizontal and vertical dpi; the screen dpi is their mean, (400
    // + 410) / 2 = 405.
    device_.metrics = {2.625f, 420, 2400, 1080, 2.9f, 400.0f, 410.0f};
    EXPECT_FLOAT_EQ(AndroidMetrics::Density(), 2.625f);
    EXPECT_EQ(AndroidMetrics::DensityDPI(), 420);
    EXPECT_EQ(AndroidMetrics::HeightPixels(), 2400);
    EXPECT_EQ(AndroidMetrics::WidthPixels(), 1080);
    EXPECT_FLOAT_EQ(AndroidMetrics::ScaledDensity(), 2.9f);
    EXPECT_FLOAT_EQ(AndroidMetrics::ScreenDpi(), 405.0f);
    // Changed after the first read to show that the values are cached: six getters caused a single
    // read of the device.
    device_.metrics.heightPixels = 1080; // a rotation is not followed
    EXPECT_EQ(AndroidMetrics::HeightPixels(), 2400);
    EXPECT_EQ(device_.metricsReads, 1);
    // Overrides only the horizontal value, and the mean is worked out afresh: (300 + 410) / 2 =
    // 355.
    AndroidMetrics::SetXDPI(300.0f);
    EXPECT_FLOAT_EQ(AndroidMetrics::ScreenDpi(), 355.0f);
}

TEST_F(AndroidDeviceUtilsTest, MetricsOfAnUnreadableDisplayAreTheBaseline)
{
    // When the display cannot be read the getters fall back to density 1 and 160 dpi. The fallback
    // is cached too: two getters, but just one log entry.
    device_.failing = {"RealMetrics"};
    engine::LogCapture log;
    EXPECT_FLOAT_EQ(AndroidMetrics::Density(), 1.0f);
    EXPECT_FLOAT_EQ(AndroidMetrics::ScreenDpi(), 160.0f);
    EXPECT_EQ(log.Texts().size(), 1u);
}

TEST_F(AndroidDeviceUtilsTest, TheBridgePublishesTheApiLevel)
{
    device_.apiLevel = 31;
    // Setting the device also publishes its API level. Passing null takes the level back to 0, and
    // asking for the device after that throws.
    PVA::Core::AndroidBridge::SetDevice(&device_);
    EXPECT_EQ(PVA::Core::States::PlatformInfo::GetSDKLevel(), 31);
    PVA::Core::AndroidBridge::SetDevice(nullptr);
    EXPECT_EQ(PVA::Core::States::PlatformInfo::GetSDKLevel(), 0);
    EXPECT_THROW(PVA::Core::AndroidBridge::Device(), std::logic_error);
}

TEST_F(AndroidDeviceUtilsTest, TheCoveredHeightIsTheSafeAreaLessTheVisibleFrame)
{
    // 1920.7 less the frame's height of 1220 is 700.7, and the fraction is cut off, giving 700.
    // The adjusted height takes off the given offset: 700 - 120 = 580.
    device_.safeAreaHeight = 1920.7f;
    device_.visibleFrame = {0, 0, 1080, 1220};
    EXPECT_EQ(AndroidKeyboardUtils::GetBlockScreenRectHeight(), 700);
    EXPECT_FLOAT_EQ(AndroidKeyboardUtils::GetHeightAdjusted(120.0f), 580.0f);

    // An unreadable frame counts as nothing covered, so a layout relying on this height stays
    // where it is.
    device_.failing = {"WindowVisibleDisplayFrame"};
    engine::LogCapture log;
    EXPECT_EQ(AndroidKeyboardUtils::GetBlockScreenRectHeight(), 0);
    EXPECT_EQ(log.Texts().size(), 1u);
}

TEST_F(AndroidDeviceUtilsTest, TheKeyboardTraceAnnouncesEachChangeOnce)
{
    std::vector<bool> events;
    // The token keeps the subscription alive, so it is held until the test ends.
    auto token = PVA::Core::VirtualKeyboardVisibilityChangedEvent::SubscribeToken([&events](const bool& v) { events.push_back(v); });
    AndroidKeyboardUtils::StartKeyboardVisibilityTraceJob();

    device_.keyboard = {false, true, false, 0}; // no keyboard object: nothing is traced
    Frames(2);
    EXPECT_TRUE(events.empty());

    // Closed is where the trace starts, so this first real reading is no change and sends nothing.
    device_.keyboard = {true, false, false, 0};
    Frames(3);
    device_.keyboard.visible = true;
    Frames(3);
    // The keyboard counts as open while either flag is set. Moving from one flag to the other is
    // therefore no change; only dropping the second one sends false.
    device_.keyboard.visible = false;
    device_.keyboard.nativeActive = true; // the native keyboard keeps it open
    Frames(3);
    device_.keyboard.nativeActive = false;
    Frames(3);
    EXPECT_EQ(events, (std::vector<bool>{true, false}));
    // After stopping, the keyboard opens again but the count stays at two.
    AndroidKeyboardUtils::StopKeyboardVisibilityTraceJob();
    device_.keyboard.visible = true;
    Frames(2);
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(AndroidDeviceUtilsTest, WifiAndAddressRequestsSurviveAFailingDevice)
{
    device_.wifiEnabled = true;
    EXPECT_TRUE(AndroidUtils::IsWifiEnabled());
    AndroidUtils::SetWifiEnabled();
    AndroidUtils::RequestNativeIpAddress();
    EXPECT_EQ(device_.wifiEnableRequests, 1);
    EXPECT_EQ(device_.ipAddressRequests, 1);

    // Each of the three calls fails on its own, is logged once and does not throw; the query
    // answers false instead.
    device_.failing = {"IsWifiEnabled", "EnableWifi", "RequestIpAddress"};
    engine::LogCapture log;
    EXPECT_FALSE(AndroidUtils::IsWifiEnabled());
    AndroidUtils::SetWifiEnabled();
    AndroidUtils::RequestNativeIpAddress();
    EXPECT_EQ(log.Texts().size(), 3u);
}

TEST_F(AndroidDeviceUtilsTest, InstalledExternallyWhenTheDataFolderIsOnTheCard)
{
    const auto root = pva_test::UniqueTempPath("pva_android_test");
    // The decision rests on the folder's path alone, here on its "sdcard" part.
    engine::DataFolder::SetPath(root / "sdcard" / "data");
    EXPECT_TRUE(AndroidUtils::IsAppInstalledExternally());
    engine::DataFolder::SetPath(root / "internal");
    EXPECT_FALSE(AndroidUtils::IsAppInstalledExternally());
    // The data folder is global, so it is reset before other tests run.
    engine::DataFolder::SetPath({});
    std::filesystem::remove_all(root);
}

TEST_F(AndroidDeviceUtilsTest, EnteringTheAppColoursTheBars)
{
    using PVA::Core::Signals::AppStateChangedEvent;
    using PVA::Core::States::ApplicationStateType;
    // Declared outside the block so that it outlives the controller using it.
    PVA::Core::Services::TestLogger logger;
    {
        // Channels are scaled by 255 and rounded: 0.1 gives 25.5, so 26 or 1A; 0.5 gives 127.5, so
        // 128 or 80; 1.0 gives FF. The alpha of 0.3 does not appear in the text.
        const PVA::Installers::AndroidSettingsInstallerSettings settings{engine::Color{0.1f, 0.5f, 1.0f, 0.3f}};
        PVA::Core::AndroidController controller(logger, settings);
        // Launching must not touch the bars; they are coloured on entering the app.
        AppStateChangedEvent::Invoke({ApplicationStateType::Launching, ApplicationStateType::Default});
        EXPECT_TRUE(device_.navigationBarColors.empty());
        AppStateChangedEvent::Invoke({ApplicationStateType::EnterApp, ApplicationStateType::Launching});
        EXPECT_EQ(device_.navigationBarColors, std::vector<std::string>{"#1A80FF"});
        EXPECT_EQ(device_.statusBarShownWithCutout, std::vector<bool>{true});

        PVA::Core::ChangeNativeAndroidUiEvent::SignalData request;
        request.Color = engine::Color{0, 0, 0, 1};
        controller.SetNativeColor(request);
        EXPECT_EQ(device_.navigationBarColors.back(), "#000000");
    }
    // The controller is gone, so the same event that coloured the bars before must add no third
    // colour.
    AppStateChangedEvent::Invoke({ApplicationStateType::EnterApp, ApplicationStateType::Launching});
    EXPECT_EQ(device_.navigationBarColors.size(), 2u);
}

} // namespace
