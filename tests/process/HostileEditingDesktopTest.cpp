// A desktop that does the unexpected while the user edits, by touch against the stand-in desktop
// scripted so: each road's desktop, the user's taps, and what must hold on the screen and the wire.
#include <gtest/gtest.h>

#include "process/AppAndStubProcesses.h"

#include <functional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace pva_process_test;

const std::string kButton = std::string("#Button_") + kFirstButton;
const std::string kSampleWidget = "5a11e001";

// The layout events (request EventSet) of that action for the sample widget the desktop logged.
int LayoutEventsFor(const std::string& log, int action)
{
    int count = 0;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        count += line.find("\"ClientToServer_EventSet\"") != std::string::npos && line.find("\"Action\":" + std::to_string(action) + ",") != std::string::npos
            && line.find("\"WidgetUId\":\"" + kSampleWidget + "\"") != std::string::npos;
    }
    return count;
}

struct Road {
    const char* name;
    std::vector<std::string> stubOptions;
    std::vector<std::string> taps;
    // What went wrong, from the app's output and the desktop's log; empty when nothing did.
    std::function<std::string(const std::string& output, const std::string& log)> check;
};

void PrintTo(const Road& road, std::ostream* out) { *out << road.name; }

class HostileEditingDesktopTest : public ::testing::TestWithParam<Road> {};

TEST_P(HostileEditingDesktopTest, NothingIsLostAndNothingHangs)
{
    const Road& road = GetParam();
    const fs::path dir = FreshDir(std::string("pva-hostile-editing-") + road.name);
    const fs::path log = dir / "requests.jsonl";
    const StubPorts ports{FreePort()};
    ASSERT_GT(ports.server, 0);
    const StubProcess stub(ports, log, road.stubOptions);
    ASSERT_TRUE(stub.Started());
    const std::string output = RunCommand(AppCommand(dir, ports) + " --host 127.0.0.1 --seconds 45 --stop-after-taps --list-controls --step-shots '"
                                          + (dir / "step").string() + "'" + TapsOn(road.taps));
    ASSERT_NE(output.find("Scripted input done"), std::string::npos) << "the road's taps did not all find their targets:\n" << output;
    const std::string problem = road.check(output, ReadFile(log));
    EXPECT_TRUE(problem.empty()) << problem << "\nthe app's output:\n" << output;
    if (!HasFailure()) {
        fs::remove_all(dir);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Roads, HostileEditingDesktopTest,
    ::testing::Values(
        // The widget menu's Refresh draws the same layout again, the shown widget kept: its
        // button's tap still names its layout and reaches the desktop.
        Road{"RefreshThenTap",
             {"--grant-editing"},
             {"#RightMenuIcon@after:Layout drawn", "Refresh", kButton + "@after:Layout drawn"},
             [](const std::string&, const std::string& log) -> std::string {
                 return SingleTapsOn(log, kFirstButton) == 1 ? std::string() : "the button's tap after the refresh did not reach the desktop:\n" + log;
             }},
        // Edit access never answered: once the user is told, the page drawn again takes taps and
        // each reaches the desktop.
        Road{"EditAccessUnanswered",
             {"--grant-editing", "--late-edit-access", "120"},
             {"#RightMenuIcon@after:Layout drawn", "Edit", "The desktop did not answer", kButton},
             [](const std::string& output, const std::string& log) -> std::string {
                 if (output.find("App mode now Editor") != std::string::npos) {
                     return "the editor opened without the desktop's grant";
                 }
                 return SingleTapsOn(log, kFirstButton) == 1 ? std::string() : "the page's button tap did not reach the desktop:\n" + log;
             }},
        // Edit access granted only after the app gave up waiting and told the user: the app never
        // enters the editor, gives the access back so the desktop does not keep the widget locked,
        // and the page takes taps.
        Road{"LateEditAccess",
             {"--grant-editing", "--late-edit-access", "13"},
             {"#RightMenuIcon@after:Layout drawn", "Edit", "The desktop did not answer", kButton + "@after:[OnEditorAccessResponse]"},
             [](const std::string& output, const std::string& log) -> std::string {
                 if (output.find("App mode now Editor") != std::string::npos) {
                     return "the late grant opened the editor after the user was told the desktop did not answer";
                 }
                 if (LayoutEventsFor(log, 3) != 1 || LayoutEventsFor(log, 4) != 1) {
                     return "the late edit access was not given back with one LayoutEditEnd:\n" + log;
                 }
                 return SingleTapsOn(log, kFirstButton) > 0 ? std::string() : "the page's button took no tap after the late grant:\n" + log;
             }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
