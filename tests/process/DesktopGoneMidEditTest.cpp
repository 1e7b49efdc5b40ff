// The desktop goes away while the user edits a widget and comes back before the reconnect gives
// up. The editor goes on with the widget as it was: the radio group's items and the list's rows
// the desktop filled are still drawn. The last frame goes to build/screenshots/process.
#include <gtest/gtest.h>

#include "process/AppAndStubProcesses.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace pva_process_test;

struct Road {
    const char* name;
    const char* test;
    std::vector<std::string> stubOptions;
    // The control tapped first (selected when the desktop goes) and the one tapped once it is back.
    std::string first;
    std::string second;
    // Texts of generated controls that must still be drawn in the editor after the return.
    std::vector<std::string> kept;
};

void PrintTo(const Road& road, std::ostream* out) { *out << road.name; }

bool Listed(const std::string& drawn, const std::string& text)
{
    for (const auto& control : ListedControls(drawn, "[^ ]+")) {
        if (std::find(control.texts.begin(), control.texts.end(), text) != control.texts.end()) {
            return true;
        }
    }
    return false;
}

class DesktopGoneMidEditTest : public ::testing::TestWithParam<Road> {};

TEST_P(DesktopGoneMidEditTest, TheEditedWidgetIsStillWholeWhenTheDesktopComesBack)
{
    const Road& road = GetParam();
    const fs::path dir = FreshDir(std::string("pva-gone-mid-edit-") + road.name);
    const StubPorts ports{FreePort(), FreePort(SOCK_DGRAM), FreePort(SOCK_DGRAM)};
    ASSERT_GT(ports.server, 0);
    ASSERT_GT(ports.request, 0);
    ASSERT_GT(ports.answer, 0);
    std::vector<std::string> options{"--grant-all"};
    options.insert(options.end(), road.stubOptions.begin(), road.stubOptions.end());
    std::optional<StubProcess> stub;
    stub.emplace(ports, dir / "first.jsonl", options);
    ASSERT_TRUE(stub->Started());
    const fs::path log = dir / "app.log";
    const fs::path shot = fs::path(PVA_SOURCE_DIR) / "build" / "screenshots" / "process" / (std::string("gone-mid-edit-") + road.name + ".png");
    fs::create_directories(shot.parent_path());
    // The last tap comes once the desktop's layout of the return was turned away by the editor.
    const std::string command = AppCommand(dir, ports) + " --host 127.0.0.1 --seconds 40 --stop-after-taps --list-controls --screenshot '"
        + shot.string() + "'"
        + TapsOn({"#RightMenuIcon@after:Layout drawn", "Edit", road.first + "@after:App mode now Editor",
                  road.second + "@after:A desktop layout arrived while a widget is edited"})
        + " > '" + log.string() + "'";
    std::thread app([&] { RunCommand(command); });

    const bool editing = LogShows(log, "Tap on " + road.first, std::chrono::seconds(25));
    stub.reset();
    const bool lost = editing && LogShows(log, "Network state Reconnection", std::chrono::seconds(10));
    // Back only once the app has tried the desktop and failed, so it finds it again while searching.
    const bool tried = lost && LogShows(log, "Connection refused", std::chrono::seconds(5));
    stub.emplace(ports, dir / "second.jsonl", options);
    app.join();
    stub.reset();

    const std::string output = ReadFile(log);
    ASSERT_TRUE(editing) << output;
    ASSERT_TRUE(lost) << "the app did not notice the desktop was gone:\n" << output;
    EXPECT_TRUE(tried) << output;
    ASSERT_NE(output.find("Scripted input done"), std::string::npos) << "the editor never took the tap after the return:\n" << output;
    const std::string drawn = output.substr(output.rfind("Scripted input done"));
    for (const auto& text : road.kept) {
        EXPECT_TRUE(Listed(drawn, text)) << "\"" << text << "\" is no longer drawn in the editor after the desktop came back:\n" << drawn;
    }
    if (!HasFailure()) {
        fs::remove_all(dir);
    }
}

// The desktop goes while a widget is edited and stays away: the connection screen that comes up
// lies over the editor's presets panel, so its lower rows take the user's taps.
TEST(DesktopGoneMidEditStaysAwayTest, TheConnectionScreenLiesOverTheEditorAndItsRowsTakeTaps)
{
    const fs::path dir = FreshDir("pva-gone-mid-edit-stays-away");
    const StubPorts ports{FreePort(), FreePort(SOCK_DGRAM), FreePort(SOCK_DGRAM)};
    ASSERT_GT(ports.server, 0);
    std::optional<StubProcess> stub;
    stub.emplace(ports, dir / "stub.jsonl", std::vector<std::string>{"--grant-all"});
    ASSERT_TRUE(stub->Started());
    const fs::path log = dir / "app.log";
    // "Drawer closed" is logged when the given-up reconnect opens the connection screen.
    const std::string command = AppCommand(dir, ports) + " --host 127.0.0.1 --seconds 40 --stop-after-taps"
        + TapsOn({"#RightMenuIcon@after:Layout drawn", "Edit", "Internet@after:Drawer closed"}) + " > '" + log.string() + "'";
    std::thread app([&] { RunCommand(command); });
    const bool editing = LogShows(log, "App mode now Editor", std::chrono::seconds(25));
    stub.reset();
    app.join();

    const std::string output = ReadFile(log);
    ASSERT_TRUE(editing) << output;
    ASSERT_NE(output.find("Tap on Internet"), std::string::npos) << "the connection screen never came up:\n" << output;
    EXPECT_NE(output.find("[InitializeConnectionType]: Internet", output.find("Tap on Internet")), std::string::npos)
        << "the tap on the Internet row did not reach it:\n" << output;
    if (!HasFailure()) {
        fs::remove_all(dir);
    }
}

INSTANTIATE_TEST_SUITE_P(Roads, DesktopGoneMidEditTest,
                         ::testing::Values(Road{"radio-group", "RadioGroup", {"--sample", "toggles"}, "Play", "#Toggle_b1000002", {"Low", "Mid", "High"}},
                                           Road{"desktop-list", "DesktopList", {}, std::string("#Button_") + kFirstButton, "10:30", {"Browser", "Mail", "Music"}}),
                         [](const auto& info) { return std::string(info.param.test); });

} // namespace
