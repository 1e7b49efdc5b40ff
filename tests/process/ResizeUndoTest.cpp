// Undo and redo of a resize by a handle, by touch, the app against the stand-in desktop as
// processes: the top-left handle moves the control's origin as it shrinks it, so undo has to put
// back its place as well as its size, and redo the resized one.
#include <gtest/gtest.h>

#include "process/AppAndStubProcesses.h"

#include <array>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace pva_process_test;

// The toggle of the two-widget sample, at the top right: its handle sits on its top-left corner.
const std::string kToggle = "Toggle_b1000002";
constexpr std::array<int, 4> kToggleAtFirst{782, 1606, 485, 323};

struct ResizeCase {
    const char* name;
    // The handle's drag, y counted up from the bottom.
    const char* drag;
    std::vector<Step> after;
    std::array<int, 4> expected;
};

void PrintTo(const ResizeCase& row, std::ostream* out) { *out << row.name; }

const Step kUndo{"--tap-on", "#UndoIcon"};
const Step kRedo{"--tap-on", "#RedoIcon"};

const ResizeCase kCases[] = {
    {"TopEdgeDownUndone", "+0,-170", {kUndo}, kToggleAtFirst},
    {"TopEdgeDownRedone", "+0,-170", {kUndo, kRedo}, {782, 1526, 485, 162}},
    {"LeftEdgeInUndone", "+170,0", {kUndo}, kToggleAtFirst},
    {"LeftEdgeInRedone", "+170,0", {kUndo, kRedo}, {863, 1606, 323, 323}},
};

class ResizeUndoTest : public ::testing::TestWithParam<ResizeCase> {};

TEST_P(ResizeUndoTest, TheControlTakesBackThePlaceItHadBeforeTheStep)
{
    const auto& row = GetParam();
    const fs::path dir = FreshDir(std::string("pva-resize-undo-") + row.name);
    const StubPorts ports{FreePort()};
    ASSERT_GT(ports.server, 0);
    const StubProcess stub(ports, dir / "requests.jsonl", {"--grant-all", "--sample", "widgets"});
    ASSERT_TRUE(stub.Started());

    std::vector<Step> steps{{"--tap-on", "#RightMenuIcon@after:Layout drawn"},
                            {"--tap-on", "Edit"},
                            {"--tap-on", "#" + kToggle + "@after:App mode now Editor"},
                            {"--drag", std::string("#ResizeCircle:") + row.drag + ":0.8"}};
    steps.insert(steps.end(), row.after.begin(), row.after.end());
    const std::string output =
        RunCommand(AppCommand(dir, ports) + " --host 127.0.0.1 --seconds 30 --stop-after-taps --list-controls" + Options(steps));

    const auto entered = output.find("App mode now Editor");
    ASSERT_NE(entered, std::string::npos) << "Edit never entered the editor:\n" << output;
    ASSERT_NE(output.find("Tap on " + std::string(row.after.back().value), entered), std::string::npos) << "the last tap was not made:\n" << output;
    const auto place = ControlPlace(output.substr(entered), kToggle);
    ASSERT_TRUE(place) << "the toggle is not drawn:\n" << output;
    EXPECT_EQ(*place, row.expected) << "the toggle is at " << (*place)[0] << "," << (*place)[1] << " size " << (*place)[2] << "x" << (*place)[3]
                                    << ", not " << row.expected[0] << "," << row.expected[1] << " size " << row.expected[2] << "x"
                                    << row.expected[3] << ":\n"
                                    << output;
    fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Handles, ResizeUndoTest, ::testing::ValuesIn(kCases), [](const auto& info) { return std::string(info.param.name); });

} // namespace
