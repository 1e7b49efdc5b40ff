// A toggle bar's button values and a radio group's item values edited by touch alone, the headless
// app against the stand-in desktop's samples as processes on 127.0.0.1: the control, its Action,
// Tap and "Edit values" tabs open the list of its values, a value typed there is in the save the
// desktop logs. The pictures of the open lists go to build/screenshots/panels/.
#include <gtest/gtest.h>

#include "process/AppAndStubProcesses.h"

#include <QColor>
#include <QImage>
#include <QString>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <ostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace pva_process_test;

// Where a scripted tap on `target` landed, in picture rows (the log counts y up from the bottom).
std::optional<std::array<int, 2>> TapPlace(const std::string& output, const std::string& target, int height)
{
    std::smatch place;
    if (!std::regex_search(output, place, std::regex("Tap on " + target + " at (-?[0-9]+),(-?[0-9]+)"))) {
        return std::nullopt;
    }
    return std::array<int, 2>{std::stoi(place[1]), height - std::stoi(place[2])};
}

// The control's values in the last save the desktop logged.
std::optional<std::string> SavedValues(const std::string& log, const std::string& uid)
{
    std::optional<std::string> values;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        if (line.find("\"ClientToServer_LayoutSet\"") == std::string::npos) {
            continue;
        }
        values.reset();
        const auto record = nlohmann::json::parse(line, nullptr, false);
        for (const auto& widget : record["payload"]["Layout"].value("Widgets", nlohmann::json::array())) {
            for (const auto& param : widget.value("GatewayParams", nlohmann::json::array())) {
                if (param.value("ControlUId", "") == uid && param.value("IParamName", "") == "Group.Action") {
                    values = param.value("IParamValue", "");
                }
            }
        }
    }
    return values;
}

// Pixels near `at` drawn in the tool bar's colour of a chosen tab (a light blue).
int LitPixelsNear(const QImage& picture, std::array<int, 2> at)
{
    int lit = 0;
    for (int y = std::max(0, at[1] - 60); y < std::min(picture.height(), at[1] + 60); ++y) {
        for (int x = std::max(0, at[0] - 110); x < std::min(picture.width(), at[0] + 110); ++x) {
            const QColor pixel = picture.pixelColor(x, y);
            lit += pixel.blue() > 200 && pixel.green() > 150 && pixel.red() < 130;
        }
    }
    return lit;
}

struct ValuesCase {
    const char* name;
    const char* sample;
    const char* control; // the control's object name
    const char* uid;
    std::string toRow; // the steps after "Edit values" that open the third row's value field
    const char* row; // the shown text the first of them taps, if it taps one
    size_t shot; // the picture is the one before this step of them
    const char* typed;
    const char* picture;
    const char* saved;
};

void PrintTo(const ValuesCase& c, std::ostream* out) { *out << c.name; }

class ToggleBarValuesTest : public ::testing::TestWithParam<ValuesCase> {};

TEST_P(ToggleBarValuesTest, TheTapActionOpensTheValuesListAndATypedValueIsSaved)
{
    const ValuesCase& c = GetParam();
    const fs::path dir = FreshDir(std::string("pva-values-") + c.name);
    const fs::path log = dir / "requests.jsonl";
    const StubPorts ports{FreePort()};
    ASSERT_GT(ports.server, 0);
    const StubProcess stub(ports, log, {"--grant-all", "--sample", c.sample});
    ASSERT_TRUE(stub.Started());
    std::vector<std::string> taps{"#RightMenuIcon@after:Layout drawn", "Edit", std::string("#") + c.control + "@after:App mode now Editor",
                                  "Action", "Tap", "Edit values"};
    if (std::string(c.sample) == "panels") {
        // A control above the resting presets panel first, which puts the panel away.
        taps.insert(taps.begin() + 2, "#Tab_b3000004@after:App mode now Editor");
        taps[3] = std::string("#") + c.control;
    }
    const std::string output =
        RunCommand(AppCommand(dir, ports) + " --host 127.0.0.1 --seconds 40 --stop-after-taps --step-shots '" + (dir / "step").string() + "'"
                   + TapsOn(taps) + c.toRow + " --type '" + c.typed + "' --key enter"
                   + TapsOn({"#ExitEditorIcon", "#ExitEditorIcon", "#RightMenuEditorIcon", "Leave the editor", "Save"}));

    ASSERT_NE(output.find("Tap on Edit values at"), std::string::npos) << "the Tap action offers the values:\n" << output;
    ASSERT_NE(output.find(std::string("Typed ") + c.typed), std::string::npos) << "the third row's value field took the typing:\n" << output;
    // The list as the user saw it, once the tab's press has faded.
    const fs::path pictures = fs::path(PVA_SOURCE_DIR) / "build" / "screenshots" / "panels";
    fs::create_directories(pictures);
    const fs::path picture = pictures / c.picture;
    char shotName[16];
    std::snprintf(shotName, sizeof shotName, "step-%02zu.png", taps.size() + c.shot);
    fs::copy_file(dir / shotName, picture, fs::copy_options::overwrite_existing);
    const QImage shot(QString::fromStdString(picture.string()));
    ASSERT_EQ(shot.size(), QSize(1080, 1920)) << picture;
    const auto tab = TapPlace(output, "Edit values", shot.height());
    ASSERT_TRUE(tab);
    EXPECT_GT(LitPixelsNear(shot, *tab), 200) << "the Edit values tab is drawn chosen in " << picture;
    if (c.row) {
        const auto row = TapPlace(output, c.row, shot.height());
        ASSERT_TRUE(row) << output;
        EXPECT_LT((*row)[1], (*tab)[1] - 100) << "the rows lie above the tool bar";
    }

    EXPECT_EQ(SavedValues(ReadFile(log), c.uid), std::optional<std::string>(c.saved))
        << "the typed value is the third row's in the save:\n" << ReadFile(log);
    fs::remove_all(dir);
}

// The bar's rows are its buttons, with their values behind an expand control; the radio group's
// rows show their value fields at once, empty (the stand-in desktop's group has none yet), so the
// third row's field is touched where it is drawn, right of the caption "High", and pictured
// with its caret.
INSTANTIATE_TEST_SUITE_P(Values, ToggleBarValuesTest,
                         ::testing::Values(ValuesCase{"ToggleBar", "panels", "ToggleBar_b3000008", "b3000008", TapsOn({"Button #3", "2"}), "Button #3", 1, "mid",
                                                      "toggle-bar-values.png", R"(["1","2mid","3"])"},
                                           ValuesCase{"RadioButtonGroup", "toggles", "RadioButtonGroup_b1000008", "b1000008", " --tap '883,235@after:Tap on Edit values'", nullptr, 2, "high", "radio-group-values.png", R"(["","","high"])"}),
                         [](const ::testing::TestParamInfo<ValuesCase>& info) { return std::string(info.param.name); });

} // namespace
