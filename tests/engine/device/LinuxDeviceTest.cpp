/*
 * Builds a LinuxDevice over a temporary directory that plays the part of the system's interface
 * list and the installed program, then checks what it reports. Tests fill settings_ before they
 * construct a device, and then change files or captured variables while it lives to see the
 * answers follow. Requests with a delayed answer go through scheduler_ and reach the handler when
 * the test runs a frame. The last test drives FakeDevice, which needs no scheduler.
 */
#include "engine/device/FakeDevice.h"
#include "engine/device/LinuxDevice.h"
#include "engine/device/NetworkInterfaces.h"
#include "engine/loop/Clock.h"
#include "engine/loop/Scheduler.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

class LinuxDeviceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The test name is part of the path, so two tests of this fixture do not share a directory
        // within a run.
        root_ = fs::temp_directory_path() / ("pva_device_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed())
                                             + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that stopped before TearDown may have left this directory behind, and its old
        // interfaces would change the results.
        fs::remove_all(root_);
        fs::create_directories(root_ / "net");
        settings_.networkInterfaces = root_ / "net";
        settings_.executable = root_ / "pva";
        std::ofstream(settings_.executable) << "binary";
    }
    void TearDown() override { fs::remove_all(root_); }

    void AddInterface(const std::string& name, const std::string& flags)
    {
        // Same layout as /sys/class/net: one directory per interface, holding a flags file with a
        // hexadecimal number.
        fs::create_directories(root_ / "net" / name);
        std::ofstream(root_ / "net" / name / "flags") << flags << "\n";
    }

    fs::path root_;
    engine::LinuxDeviceSettings settings_;
    engine::ManualClock clock_;
    // Must stay below clock_: members are built in declaration order, and the scheduler is built
    // from the clock.
    engine::Scheduler scheduler_{clock_};
};

TEST_F(LinuxDeviceTest, MetricsComeFromTheWindowOrElseTheSettings)
{
    settings_.screen = {720, 1280, 320.0f};
    settings_.fontScale = 1.5f;
    // Captured by reference below, so a later assignment changes what the living device sees.
    // While it is empty, the size comes from settings_.screen.
    std::optional<engine::ScreenSize> window;
    settings_.windowScreen = [&window] { return window; };
    engine::LinuxDevice device(scheduler_, settings_);

    auto m = device.RealMetrics();
    EXPECT_EQ(m.widthPixels, 720);
    EXPECT_EQ(m.heightPixels, 1280);
    // Density is dpi over 160: 320 / 160 = 2, and the font scale makes the scaled density 2 * 1.5
    // = 3.
    EXPECT_FLOAT_EQ(m.density, 2.0f);
    EXPECT_EQ(m.densityDpi, 320);
    EXPECT_FLOAT_EQ(m.scaledDensity, 3.0f);
    EXPECT_FLOAT_EQ(m.xdpi, 320.0f);

    window = engine::ScreenSize{1000, 600, 96.0f};
    m = device.RealMetrics();
    EXPECT_EQ(m.widthPixels, 1000);
    EXPECT_EQ(m.heightPixels, 600);
    EXPECT_FLOAT_EQ(m.density, 0.6f);
    EXPECT_FLOAT_EQ(device.SafeAreaHeight(), 600.0f);
}

TEST_F(LinuxDeviceTest, TheVisibleFrameLeavesOutAnOpenKeyboard)
{
    settings_.screen = {1080, 1920, 420.0f};
    // The covered height of 700 is there from the start but counts only once visible is true: 1920
    // - 700 = 1220.
    engine::SoftKeyboardState keyboard{true, false, false, 700};
    settings_.softKeyboard = [&keyboard] { return keyboard; };
    engine::LinuxDevice device(scheduler_, settings_);

    EXPECT_EQ(device.WindowVisibleDisplayFrame().Height(), 1920);
    keyboard.visible = true;
    EXPECT_EQ(device.WindowVisibleDisplayFrame().Height(), 1220);
    EXPECT_EQ(device.WindowVisibleDisplayFrame().Width(), 1080);
    // More than the whole 1920, so the height stops at 0 instead of going negative.
    keyboard.coveredHeight = 5000;
    EXPECT_EQ(device.WindowVisibleDisplayFrame().Height(), 0);
}

TEST_F(LinuxDeviceTest, NetworkStateFollowsTheInterfaces)
{
    engine::LinuxDevice device(scheduler_, settings_);
    EXPECT_FALSE(device.IsWifiEnabled());
    // Bit 0 of the flags marks an interface as up: it is clear in 0x1002 and set in 0x1003.
    AddInterface("wlan0", "0x1002");
    EXPECT_FALSE(device.IsWifiEnabled());
    AddInterface("eth0", "0x1003");
    EXPECT_TRUE(device.IsWifiEnabled());

    const auto interfaces = engine::NetworkInterfaces::List(root_ / "net");
    ASSERT_EQ(interfaces.size(), 2u);
    // The list does not follow creation order: eth0 was added last and comes first.
    EXPECT_EQ(interfaces[0].name, "eth0");
    EXPECT_TRUE(interfaces[0].up);
    EXPECT_FALSE(interfaces[1].up);

    // An empty directory simply gives false, but a missing one is an error.
    fs::remove_all(root_ / "net");
    EXPECT_THROW(device.IsWifiEnabled(), std::runtime_error);
}

TEST_F(LinuxDeviceTest, AnswersArriveInTheNextFrameByReceiverName)
{
    engine::LinuxDevice device(scheduler_, settings_);
    std::vector<std::pair<std::string, std::string>> answers;
    device.SetAnswerHandler([&answers](const std::string& m, const std::string& t) { answers.emplace_back(m, t); });

    const std::string image = (root_ / "plain.png").string();
    std::ofstream(image) << "not an image";
    device.RequestImageOrientationFromExif(image);
    device.RequestLastUpdateDate();
    EXPECT_TRUE(answers.empty());

    scheduler_.RunFrame();
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0].first, "ReceiveImageOrientation");
    // A file without readable EXIF data still gets an answer, with 0 after the bar.
    EXPECT_EQ(answers[0].second, image + "|0");
    EXPECT_EQ(answers[1].first, "ReceiveLastUpdateDate");
    // Only the length of 19 is compared, because the date itself depends on when the test runs.
    EXPECT_EQ(answers[1].second.size(), std::string("2024-01-01 00:00:00").size());

    // A missing executable gives no date at all rather than a wrong one.
    fs::remove(settings_.executable);
    device.RequestLastUpdateDate();
    scheduler_.RunFrame();
    EXPECT_EQ(answers.size(), 2u);
}

TEST_F(LinuxDeviceTest, AnswersForADestroyedDeviceAreDropped)
{
    int calls = 0;
    {
        engine::LinuxDevice device(scheduler_, settings_);
        device.SetAnswerHandler([&calls](const std::string&, const std::string&) { ++calls; });
        // This request is still waiting for a frame when the device leaves its scope. The
        // scheduler lives on, so the frame below would expose a late call to the handler.
        device.RequestImageOrientationFromExif("/nonexistent.jpg");
    }
    scheduler_.RunFrame();
    EXPECT_EQ(calls, 0);
}

TEST_F(LinuxDeviceTest, UrlsGoToTheWiredOpenerAndSettingsAnswerTheRest)
{
    settings_.apiLevel = 33;
    settings_.externalStorageDirectory = "/media/card";
    settings_.installerPackageName = "org.example.store";
    {
        engine::LinuxDevice device(scheduler_, settings_);
        EXPECT_FALSE(device.OpenUrl("https://example.org"));
        EXPECT_EQ(device.ApiLevel(), 33);
        EXPECT_EQ(device.ExternalStorageDirectory(), "/media/card");
        EXPECT_EQ(device.InstallerPackageName(), "org.example.store");
    }
    std::vector<std::string> opened;
    settings_.openUrl = [&opened](const std::string& url) {
        opened.push_back(url);
        return true;
    };
    engine::LinuxDevice device(scheduler_, settings_);
    EXPECT_TRUE(device.OpenUrl("https://example.org/a b"));
    // The space arrives as it was given, not percent-encoded.
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/a b"});
}

TEST(FakeDeviceTest, ThrowsForScriptedFailuresAndRecordsRequests)
{
    engine::FakeDevice device;
    // Failures are scripted by method name; a listed method throws when called.
    device.failing = {"WindowVisibleDisplayFrame"};
    EXPECT_THROW(device.WindowVisibleDisplayFrame(), std::runtime_error);
    device.SetNavigationBarColor("#102030");
    device.RequestImageOrientationFromExif("/a.jpg");
    EXPECT_EQ(device.navigationBarColors, std::vector<std::string>{"#102030"});
    EXPECT_EQ(device.exifRequests, std::vector<std::string>{"/a.jpg"});

    std::string received;
    device.SetAnswerHandler([&received](const std::string& m, const std::string& t) { received = m + ":" + t; });
    // Reaches the handler before returning, with no frame in between.
    device.Answer("ReceiveImageOrientation", "/a.jpg|6");
    EXPECT_EQ(received, "ReceiveImageOrientation:/a.jpg|6");
}

} // namespace
