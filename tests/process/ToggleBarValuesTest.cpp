// A toggle bar's button values edited by touch alone, the headless app against the stand-in
// desktop's panels sample as processes on 127.0.0.1: the bar, its Action, Tap and "Edit values"
// tabs open the list of its buttons, a value typed there is in the save the desktop logs. The
// picture of the open list goes to build/screenshots/panels/toggle-bar-values.png.
#include <gtest/gtest.h>

#include "process/AppAndStubProcesses.h"

#include <QColor>
#include <QImage>
#include <QString>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace pva_process_test;

const char* const kBar = "b3000008";

// Where a scripted tap on `target` landed, in picture rows (the log counts y up from the bottom).
std::optional<std::array<int, 2>> TapPlace(const std::string& output, const std::string& target, int height)
{
    std::smatch place;
    if (!std::regex_search(output, place, std::regex("Tap on " + target + " at (-?[0-9]+),(-?[0-9]+)"))) {
        return std::nullopt;
    }
    return std::array<int, 2>{std::stoi(place[1]), height - std::stoi(place[2])};
}

// The bar's button values in the last save the desktop logged.
std::optional<std::string> SavedValues(const std::string& log)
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
                if (param.value("ControlUId", "") == kBar && param.value("IParamName", "") == "Group.Action") {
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

TEST(ToggleBarValuesTest, TheBarsTapActionOpensItsButtonValuesAndATypedValueIsSaved)
{
    const fs::path dir = FreshDir("pva-toggle-bar-values");
    const fs::path log = dir / "requests.jsonl";
    const StubPorts ports{FreePort()};
    ASSERT_GT(ports.server, 0);
    const StubProcess stub(ports, log, {"--grant-all", "--sample", "panels"});
    ASSERT_TRUE(stub.Started());
    // A control above the resting presets panel first, which puts the panel away, then the bar;
    // "Button #3" is tapped only once the list draws it, the second value's text after it.
    const std::vector<std::string> taps{"#RightMenuIcon@after:Layout drawn", "Edit", "#Tab_b3000004@after:App mode now Editor",
                                        std::string("#ToggleBar_") + kBar, "Action", "Tap", "Edit values", "Button #3", "2"};
    const std::string output =
        RunCommand(AppCommand(dir, ports) + " --host 127.0.0.1 --seconds 40 --stop-after-taps --step-shots '" + (dir / "step").string() + "'"
                   + TapsOn(taps) + " --type 'mid' --key enter"
                   + TapsOn({"#ExitEditorIcon", "#ExitEditorIcon", "#RightMenuEditorIcon", "Leave the editor", "Save"}));

    ASSERT_NE(output.find("Tap on Edit values at"), std::string::npos) << "the bar's Tap action offers its values:\n" << output;
    ASSERT_NE(output.find("Tap on Button #3 at"), std::string::npos) << "the list has a row for each of the three buttons:\n" << output;
    // The list as the user saw it, just before the tap on its third row.
    const fs::path pictures = fs::path(PVA_SOURCE_DIR) / "build" / "screenshots" / "panels";
    fs::create_directories(pictures);
    const fs::path picture = pictures / "toggle-bar-values.png";
    fs::copy_file(dir / "step-08.png", picture, fs::copy_options::overwrite_existing);
    const QImage shot(QString::fromStdString(picture.string()));
    ASSERT_EQ(shot.size(), QSize(1080, 1920)) << picture;
    const auto tab = TapPlace(output, "Edit values", shot.height());
    const auto row = TapPlace(output, "Button #3", shot.height());
    ASSERT_TRUE(tab && row);
    EXPECT_GT(LitPixelsNear(shot, *tab), 200) << "the Edit values tab is drawn chosen in " << picture;
    EXPECT_LT((*row)[1], (*tab)[1] - 100) << "the rows lie above the tool bar";

    EXPECT_EQ(SavedValues(ReadFile(log)), std::optional<std::string>(R"(["1","2mid","3"])"))
        << "the typed value is the second button's in the save:\n" << ReadFile(log);
    fs::remove_all(dir);
}

} // namespace
