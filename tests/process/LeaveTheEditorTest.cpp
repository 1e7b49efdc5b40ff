// Leaving the editor with nothing changed, by each road a user takes, brings the widget back:
// its button is drawn and takes a tap again, and the widget menu opens. Against a desktop that
// sends its layout again after the edit ends and against one that does not.
#include <gtest/gtest.h>

#include "process/AppAndStubProcesses.h"

#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace pva_process_test;

// The taps from the granted Edit to the app being in view mode again.
struct LeavingRoad {
    const char* name;
    std::vector<std::string> taps;
};

const std::string kInEditor = "@after:App mode now Editor";
const std::string kButton = std::string("#Button_") + kFirstButton;

const std::vector<LeavingRoad> kRoads{
    {"LeaveTheEditor", {kButton + kInEditor, "#RightMenuEditorIcon", "Leave the editor"}},
    {"BackFromPresets", {"#ExitEditorIcon" + kInEditor}},
    {"BackThriceFromAProperty", {kButton + kInEditor, "Text", "#ExitEditorIcon", "#ExitEditorIcon", "#ExitEditorIcon"}},
};

void PrintTo(const LeavingRoad& road, std::ostream* out) { *out << road.name; }

class LeaveTheEditorTest : public ::testing::TestWithParam<std::tuple<LeavingRoad, bool>> {};

TEST_P(LeaveTheEditorTest, TheWidgetIsDrawnAgainAndItsMenuOpens)
{
    const auto& [road, desktopResends] = GetParam();
    const fs::path dir = FreshDir(std::string("pva-leave-") + road.name + (desktopResends ? "-resend" : "-silent"));
    const fs::path log = dir / "requests.jsonl";
    const StubPorts ports{FreePort()};
    ASSERT_GT(ports.server, 0);
    std::vector<std::string> stubOptions{"--grant-editing"};
    if (!desktopResends) {
        stubOptions.emplace_back("--no-layout-after-edit");
    }
    const StubProcess stub(ports, log, stubOptions);
    ASSERT_TRUE(stub.Started());

    std::vector<std::string> taps{"#RightMenuIcon@after:Layout drawn", "Edit"};
    taps.insert(taps.end(), road.taps.begin(), road.taps.end());
    // Back in view mode: the button is found on screen and tapped, then the widget menu.
    taps.insert(taps.end(), {kButton + "@after:App mode now View", "#RightMenuIcon", "Information"});
    const std::string output = RunCommand(AppCommand(dir, ports) + " --host 127.0.0.1 --seconds 30 --stop-after-taps --list-controls"
                                          + TapsOn(taps));

    ASSERT_NE(output.find("App mode now Editor"), std::string::npos) << "Edit is granted:\n" << output;
    const auto left = output.find("App mode now View", output.find("App mode now Editor"));
    ASSERT_NE(left, std::string::npos) << "the road leaves the editor:\n" << output;
    const std::string after = output.substr(left);
    EXPECT_NE(after.find("Tap on " + kButton + " at"), std::string::npos) << "the button is drawn again:\n" << after;
    EXPECT_NE(after.find("Tap on Information at"), std::string::npos) << "the widget menu opens:\n" << after;
    EXPECT_NE(after.find(std::string("Control Button_") + kFirstButton + " at"), std::string::npos) << "the button is listed:\n" << after;
    EXPECT_GT(SingleTapsOn(ReadFile(log), kFirstButton), 0) << "the desktop got no tap on the button:\n" << ReadFile(log);
    fs::remove_all(dir);
}

// The app closed while a new widget's presets panel is open and still waits for its presets: it
// ends cleanly, as from any other screen (the panel's spinner once outlived its preloader).
TEST(LeaveTheEditorTest, TheAppClosesCleanlyWithANewWidgetsPresetsPanelOpen)
{
    const fs::path dir = FreshDir("pva-leave-closed-with-presets");
    const StubPorts ports{FreePort()};
    ASSERT_GT(ports.server, 0);
    const StubProcess stub(ports, dir / "requests.jsonl", {"--grant-all"});
    ASSERT_TRUE(stub.Started());
    // The app's own output and its exit status, read by the shell around it.
    const std::string output = RunCommand("(" + AppCommand(dir, ports) + " --host 127.0.0.1 --seconds 30 --stop-after-taps"
                                          + TapsOn({"#RightMenuIcon@after:Layout drawn", "New widget", "Add@after:App mode now Editor"})
                                          + ") 2>&1; echo \"exit status $?\"");
    ASSERT_NE(output.find("Tap on Add at"), std::string::npos) << "the presets panel is opened:\n" << output;
    EXPECT_NE(output.find("exit status 0"), std::string::npos) << output.substr(output.size() > 2000 ? output.size() - 2000 : 0);
    EXPECT_EQ(output.find("pure virtual"), std::string::npos);
    fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Roads, LeaveTheEditorTest, ::testing::Combine(::testing::ValuesIn(kRoads), ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "_DesktopResends" : "_DesktopSilent");
                         });

} // namespace
