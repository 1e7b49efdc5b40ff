// The desktop goes away in the middle of a session. When it comes back while the app reconnects,
// the app finds it again by itself; when it does not, the app gives up and shows the connection
// screen. Either way "Reconnecting..." leaves the screen once the reconnect has ended.
#include <gtest/gtest.h>

#include "process/AppAndStubProcesses.h"

#include <QImage>
#include <QString>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

namespace {

using namespace pva_process_test;

// Pixels of the info toast's card (#0D47A1), the colour "Reconnecting..." is shown on.
int InfoCardPixels(const QImage& shot)
{
    int count = 0;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            count += std::abs(c.red() - 0x0D) < 6 && std::abs(c.green() - 0x47) < 6 && std::abs(c.blue() - 0xA1) < 6;
        }
    }
    return count;
}

struct Road {
    const char* name;
    bool comesBack;
};

class DesktopComesBackTest : public ::testing::TestWithParam<Road> {};

TEST_P(DesktopComesBackTest, TheReconnectEndsByItselfAndNoLongerSaysReconnecting)
{
    const Road road = GetParam();
    const fs::path dir = FreshDir(std::string("pva-desktop-gone-") + road.name);
    const StubPorts ports{FreePort(), FreePort(SOCK_DGRAM), FreePort(SOCK_DGRAM)};
    ASSERT_GT(ports.server, 0);
    ASSERT_GT(ports.request, 0);
    ASSERT_GT(ports.answer, 0);
    std::optional<StubProcess> stub;
    stub.emplace(ports, dir / "first.jsonl");
    ASSERT_TRUE(stub->Started());
    const fs::path log = dir / "app.log";
    const fs::path shot = dir / "end.png";
    const std::string command
        = AppCommand(dir, ports) + " --host 127.0.0.1 --seconds 25 --screenshot '" + shot.string() + "' > '" + log.string() + "'";
    std::thread app([&] { RunCommand(command); });

    const bool drawn = LogShows(log, "Layout drawn", std::chrono::seconds(20));
    stub.reset();
    const bool lost = drawn && LogShows(log, "Network state Reconnection", std::chrono::seconds(10));
    // Back only once the app has tried the desktop and failed, so it finds it again while searching.
    const bool tried = lost && LogShows(log, "Connection refused", std::chrono::seconds(5));
    if (road.comesBack) {
        stub.emplace(ports, dir / "second.jsonl");
    }
    app.join();
    stub.reset();

    const std::string output = ReadFile(log);
    ASSERT_TRUE(drawn) << output;
    ASSERT_TRUE(lost) << "the app did not notice the desktop was gone:\n" << output;
    EXPECT_TRUE(tried) << output;
    const auto reconnecting = output.find("Network state Reconnection");
    const auto back = output.find("Network state Connected", reconnecting);
    if (road.comesBack) {
        ASSERT_NE(back, std::string::npos) << "the app never found the desktop again:\n" << output.substr(reconnecting);
        EXPECT_NE(output.find("Layout drawn", back), std::string::npos) << "the page was not drawn again:\n" << output.substr(back);
    } else {
        EXPECT_EQ(back, std::string::npos) << output.substr(reconnecting);
        // The connection screen sets the connection type to none when it opens.
        EXPECT_NE(output.find("[InitializeConnectionType]: Default", reconnecting), std::string::npos)
            << "the app did not give up and show the connection screen:\n" << output.substr(reconnecting);
    }

    const QImage picture(QString::fromStdString(shot.string()));
    ASSERT_FALSE(picture.isNull()) << shot;
    EXPECT_EQ(InfoCardPixels(picture), 0) << "\"Reconnecting...\" still shown after the reconnect ended";
    if (!road.comesBack) {
        // The page's pull grip (centred, just above the tool bar's band) stays under the screen.
        const int y = picture.height() - 200;
        const QColor row = picture.pixelColor(300, y);
        int page = 0;
        for (int x = 480; x < 600; ++x) {
            page += picture.pixelColor(x, y) != row;
        }
        EXPECT_EQ(page, 0) << "the page's grip is drawn over the connection screen";
    }
    const fs::path shots = fs::path(PVA_SOURCE_DIR) / "build" / "screenshots" / "process";
    fs::create_directories(shots);
    fs::copy_file(shot, shots / (std::string("desktop-gone-") + road.name + ".png"), fs::copy_options::overwrite_existing);
    fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Roads, DesktopComesBackTest, ::testing::Values(Road{"comes-back", true}, Road{"stays-away", false}),
                         [](const auto& info) { return std::string(info.param.comesBack ? "ComesBack" : "StaysAway"); });

} // namespace
