// The stand-in desktop's touchpad and keyboard used by touch, the headless app against its
// "inputs" sample as processes on 127.0.0.1: what the finger and the typing do is what the
// desktop's log shows.
#include <gtest/gtest.h>

#include "process/AppAndStubProcesses.h"

#include <nlohmann/json.hpp>

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace pva_process_test;

// The values the desktop heard for one of the touchpad's or keyboard's parameters, in order.
std::vector<std::string> HeardValues(const std::string& log, const std::string& parameter)
{
    std::vector<std::string> values;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        if (line.find("\"ClientToServer_EventSet\"") == std::string::npos) {
            continue;
        }
        const auto record = nlohmann::json::parse(line, nullptr, false);
        if (!record.is_object()) {
            continue;
        }
        // Read with value(): a missing key read with [] from a const record is undefined.
        const auto param = record.value("payload", nlohmann::json::object()).value("Event", nlohmann::json::object()).value("ControlParam", nlohmann::json::object());
        if (param.is_object() && param.value("ParamName", "") == parameter) {
            values.push_back(param.value("ParamValue", ""));
        }
    }
    return values;
}

struct PadCase {
    const char* name;
    std::string steps;
    int drags;  // -1: at least one Drag, whose sums have the signs below; otherwise the exact count
    int xSign;  // the sign of the summed horizontal movement
    int ySign;  // of the summed vertical one (up on the phone is negative)
    std::vector<std::string> taps;
    std::vector<std::string> keys;
};

void PrintTo(const PadCase& c, std::ostream* out) { *out << c.name; }

class TouchpadAndKeyboardOnTheWireTest : public ::testing::TestWithParam<PadCase> {};

TEST_P(TouchpadAndKeyboardOnTheWireTest, TheDesktopHearsWhatTheFingerAndTheTypingDid)
{
    const PadCase& c = GetParam();
    const fs::path dir = FreshDir(std::string("pva-pad-") + c.name);
    const fs::path log = dir / "requests.jsonl";
    const StubPorts ports{FreePort()};
    ASSERT_GT(ports.server, 0);
    const StubProcess stub(ports, log, {"--sample", "inputs"});
    ASSERT_TRUE(stub.Started());
    const std::string output = RunCommand(AppCommand(dir, ports) + " --host 127.0.0.1 --seconds 30 --stop-after-taps" + c.steps);
    ASSERT_NE(output.find("Scripted input done"), std::string::npos) << output;
    const std::string heard = ReadFile(log);

    const auto drags = HeardValues(heard, "Action.Drag");
    if (c.drags < 0) {
        ASSERT_FALSE(drags.empty()) << "the drag moved the desktop's pointer:\n" << heard;
        double x = 0, y = 0;
        for (const auto& value : drags) {
            double dx = 0, dy = 0;
            std::istringstream(value) >> dx >> dy;
            x += dx;
            y += dy;
        }
        EXPECT_EQ((x > 0) - (x < 0), c.xSign) << "summed x " << x;
        EXPECT_EQ((y > 0) - (y < 0), c.ySign) << "summed y " << y;
    } else {
        EXPECT_EQ(static_cast<int>(drags.size()), c.drags) << heard;
    }
    EXPECT_EQ(HeardValues(heard, "Action.Tap"), c.taps) << heard;
    EXPECT_EQ(HeardValues(heard, "Action.KeyboardInput"), c.keys) << heard;
    fs::remove_all(dir);
}

const std::string kPad = "#TouchpadInputEmulator_b4000001";

INSTANTIATE_TEST_SUITE_P(
    Inputs, TouchpadAndKeyboardOnTheWireTest,
    ::testing::Values(PadCase{"DragRightAndUp", " --drag '" + kPad + ":+300,200@after:Layout drawn'", -1, 1, -1, {}, {}},
                      PadCase{"DragLeftAndDown", " --drag '" + kPad + ":+-300,-200@after:Layout drawn'", -1, -1, 1, {}, {}},
                      PadCase{"Tap", TapsOn({kPad + "@after:Layout drawn"}), 0, 0, 0, {"left"}, {}},
                      PadCase{"Typing", TapsOn({"#KeyboardInputEmulator_b4000002@after:Layout drawn"}) + " --type hi --key backspace", 0, 0, 0, {},
                              {"h", "i", "Backspace"}}),
    [](const ::testing::TestParamInfo<PadCase>& info) { return std::string(info.param.name); });

} // namespace
