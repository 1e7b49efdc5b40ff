// A save keeps what the user did not touch: a caption edited on the desktop's sample layout and
// saved, the radio group's selected item is still in what the desktop receives.
#include <gtest/gtest.h>

#include "process/AppAndStubProcesses.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace pva_process_test;
using nlohmann::json;

// The gateway values the desktop logged in its last save.
std::vector<json> LastSavedGateways(const std::string& log)
{
    std::vector<json> gateways;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        // The plain text match comes first, so only lines that name a layout save are parsed as
        // JSON.
        if (line.find("\"ClientToServer_LayoutSet\"") == std::string::npos) {
            continue;
        }
        // With exceptions turned off, a malformed line gives a discarded value, which the object
        // check below skips.
        const auto record = json::parse(line, nullptr, false);
        // Each save starts the list afresh, so after two saves only the second one's values
        // remain. Clearing before the object check means an unreadable last save leaves the list
        // empty instead of passing off an older save as the last.
        gateways.clear();
        if (!record.is_object()) {
            continue;
        }
        // A layout without widgets, or a widget without gateway values, falls back to an empty
        // array and adds nothing.
        for (const auto& widget : record["payload"]["Layout"].value("Widgets", json::array())) {
            for (const auto& gateway : widget.value("GatewayParams", json::array())) {
                gateways.push_back(gateway);
            }
        }
    }
    return gateways;
}

// The first match wins. No match gives nullopt, while a match that lacks a value gives an empty
// string, so the two stay apart.
std::optional<std::string> Saved(const std::vector<json>& gateways, const std::string& control, const std::string& parameter)
{
    for (const auto& gateway : gateways) {
        if (gateway.value("ControlUId", "") == control && gateway.value("IParamName", "") == parameter) {
            return gateway.value("IParamValue", "");
        }
    }
    return std::nullopt;
}

TEST(SaveKeepsTheUntouchedTest, ACaptionEditedAndSavedKeepsTheRadioGroupsSelection)
{
    const fs::path dir = FreshDir("pva-save-untouched");
    const fs::path log = dir / "requests.jsonl";
    const StubPorts ports{FreePort()};
    ASSERT_GT(ports.server, 0);
    const StubProcess stub(ports, log, {"--grant-all", "--sample", "widgets"});
    ASSERT_TRUE(stub.Started());
    // The first button's caption retyped, then back out of the attribute and the property, leaving saving.
    std::vector<Step> steps{{"--tap-on", "#RightMenuIcon@after:Layout drawn"}, {"--tap-on", "Edit"},
                            {"--tap-on", "#Button_b1000001@after:App mode now Editor"}, {"--tap-on", "Text"}, {"--tap-on", "Text"},
                            {"--tap-on", "Type"}};
    // The check below wants exactly "Go", so any character of the old caption left standing would
    // fail it.
    steps.insert(steps.end(), 12, Step{"--key", "backspace"});
    steps.insert(steps.end(), {{"--type", "Go"}, {"--key", "enter"}, {"--tap-on", "#ExitEditorIcon"}, {"--tap-on", "#ExitEditorIcon"},
                               {"--tap-on", "#RightMenuEditorIcon"}, {"--tap-on", "Leave the editor"}, {"--tap-on", "Save"}});
    const std::string output = RunCommand(AppCommand(dir, ports) + " --host 127.0.0.1 --seconds 40 --stop-after-taps" + Options(steps));
    ASSERT_NE(output.find("Scripted input done"), std::string::npos) << output;
    const auto gateways = LastSavedGateways(ReadFile(log));
    ASSERT_FALSE(gateways.empty()) << "nothing was saved:\n" << output;

    struct Case {
        const char* what;
        const char* control;
        const char* parameter;
        const char* value;
    };
    // The first row proves that the edit reached the desktop; without it, a save of the unchanged
    // layout would pass on the second row alone.
    const std::vector<Case> cases{
        {"the edited caption", "b1000001", "Text.Text", "Go"},
        {"the group's selected item, untouched", "b1000008", "Group.CloneableSelectedId", "2"},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(Saved(gateways, each.control, each.parameter), std::optional<std::string>(each.value)) << each.what;
    }
    // A failed EXPECT still gets here, but a failed ASSERT returns earlier and leaves the
    // directory and its log behind.
    fs::remove_all(dir);
}

} // namespace
