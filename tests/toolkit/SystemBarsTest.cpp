#include "engine/device/FakeDevice.h"
#include "foundation/android/AndroidBridge.h"
#include "toolkit/gui/android/AndroidNavigationBarUtils.h"
#include "toolkit/gui/android/AndroidScreenUtils.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace SystemBarsTest {
namespace {

class SystemBars : public testing::Test {
protected:
    SystemBars()
    {
        device_.apiLevel = 33;
        PVA::Core::AndroidBridge::SetDevice(&device_);
    }
    ~SystemBars() override { PVA::Core::AndroidBridge::SetDevice(nullptr); }
    engine::FakeDevice device_;
};

TEST_F(SystemBars, EachBarCallReachesTheDeviceWithTheFullScreenSwitchFirst)
{
    PVA::GUI::AndroidNavigationBarUtils bars;
    bars.SetColor("#1A2B3C");
    bars.HideNavBar();
    bars.ShowNavBar();
    bars.ShowStatusBar(1);
    bars.ShowStatusBar(0);
    bars.HideStatusBar();
    EXPECT_EQ(bars.GetAndroidApiVersion(), 33);
    EXPECT_EQ(device_.navigationBarColors, std::vector<std::string>{"#1A2B3C"});
    EXPECT_EQ(device_.statusBarShownWithCutout, (std::vector<bool>{true, false}));
    EXPECT_EQ(device_.systemUiCalls, (std::vector<std::string>{"SetFullScreen 1", "HideNavigationBar", "SetFullScreen 0",
                                                               "ShowNavigationBar", "HideStatusBar"}));
}

TEST_F(SystemBars, BrightnessIsPassedAsItIs)
{
    PVA::GUI::AndroidScreenUtils screen;
    screen.SetBrightness(0.25f);
    EXPECT_EQ(device_.systemUiCalls, std::vector<std::string>{"SetScreenBrightness 0.250000"});
}

TEST(SystemBarsWithoutDevice, MakingAWrapperWithoutADeviceFailsLoudly)
{
    PVA::Core::AndroidBridge::SetDevice(nullptr);
    EXPECT_THROW(PVA::GUI::AndroidScreenUtils{}, std::logic_error);
}

} // namespace
} // namespace SystemBarsTest
