// A widget the user hid in the editor and saved comes back through the view menu's "Hidden
// widgets" switch, and goes again when it is switched off: the headless app against the stand-in
// desktop on 127.0.0.1, by taps, read on the control list, the pictures and the desktop's log.
#include <gtest/gtest.h>

#include "process/AppAndStubProcesses.h"

#include <QImage>
#include <QString>

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace pva_process_test;

constexpr float kDensity = 2.625F;
int Dp(float dp) { return static_cast<int>(dp * kDensity + 0.5F); }

// A desktop the road runs against: its sample, its layout's widget count, the first widget's
// main panel (the one hidden), and the pinned widget asked for once it is hidden again with its
// main panel.
struct Desktop {
    std::vector<std::string> stubOptions;
    std::string layout;
    int widgets;
    std::string hiddenPanel;
    std::string askedWidget;
    std::string askedPanel;
};
const Desktop kOneWidget{{"--grant-all"}, "stub-layout", 1, "MainPanel_c0000000", "", ""};
const Desktop kTwoPinnedWidgets{{"--grant-all", "--sample", "widgets"}, "sample-widgets", 2, "MainPanel_b1000000", "5a3a1e02", "MainPanel_b2000000"};

std::string Drawn(const Desktop& desktop, int widgets) { return "Layout drawn: " + desktop.layout + ", " + std::to_string(widgets) + " widgets"; }

// From the drawn page to the first widget hidden and saved, then the view menu opened.
std::vector<Step> HideAndSave(const Desktop& desktop)
{
    return {
        {"--tap-on", "#RightMenuIcon@after:Layout drawn"},
        {"--tap-on", "Edit"},
        {"--tap-on", "#RightMenuEditorIcon@after:App mode now Editor"},
        {"--tap-on", "Properties"},
        {"--tap-on", "Hidden"},
        // The attribute's "On" option, by its caption (drawn "On " beside the default's "(default)").
        {"--tap-on", "On@after:Set radio button state: Selected"},
        {"--tap-on", "#ExitEditorIcon"},
        {"--tap-on", "#RightMenuEditorIcon"},
        {"--tap-on", "Leave the editor"},
        {"--tap-on", "Leave|Save"},
        {"--tap-on", "#RightMenuIcon@after:" + Drawn(desktop, desktop.widgets - 1)},
    };
}

struct SwitchRoad {
    const char* name;
    Desktop desktop;
    // Taps on the switch; between two, the menu opened again over the page drawn again.
    int switchTaps;
    bool hiddenDrawn;
    // Layout requests the desktop gets.
    int refreshes;
};

void PrintTo(const SwitchRoad& road, std::ostream* out) { *out << road.name; }

const std::vector<SwitchRoad> kRoads{
    // Ends with the menu opened again: the picture shows the switch on.
    {"On", kOneWidget, 1, true, 1},
    // No pinned widget is left to ask for: the layout comes again, without the hidden widget.
    {"OnThenOff", kOneWidget, 2, false, 2},
    // The pinned widget left is asked for and drawn, the hidden one not.
    {"OnThenOffWithAPinnedWidgetLeft", kTwoPinnedWidgets, 2, false, 1},
};

std::vector<Step> Road(const SwitchRoad& road)
{
    std::vector<Step> steps = HideAndSave(road.desktop);
    const Step toggle{"--tap-on", "#SwitchTouch"};
    steps.push_back(toggle);
    steps.push_back({"--tap-on", "#RightMenuIcon@after:" + Drawn(road.desktop, road.desktop.widgets)});
    if (road.switchTaps > 1) {
        steps.push_back(toggle);
    }
    steps.push_back({"--pause", "1"});
    return steps;
}

// The desktop's log: the widgets asked for by uid.
std::vector<std::string> AskedWidgets(const std::string& log)
{
    std::vector<std::string> asked;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        const auto record = nlohmann::json::parse(line, nullptr, false);
        if (!record.is_discarded() && record.value("name", "") == "ClientToServer_EventSet" && record["payload"]["Event"].value("Action", 0) == 26) {
            asked.push_back(record["payload"]["Event"]["ControlParam"].value("WidgetUId", ""));
        }
    }
    return asked;
}

int Refreshes(const std::string& log)
{
    int refreshes = 0;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        refreshes += line.find("\"ClientToServer_EventSet\"") != std::string::npos && line.find("\"Action\":21,") != std::string::npos;
    }
    return refreshes;
}

// The runs of columns that differ from the menu's own colour along the switch row's middle band.
struct Ink {
    int left, right;
};

bool Differs(QRgb a, QRgb b) { return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) > 60; }

std::vector<Ink> InkAlong(const QImage& shot, int y, int from, int to, QRgb ground)
{
    std::vector<Ink> runs;
    for (int x = from; x < to; ++x) {
        bool ink = false;
        for (int dy = -Dp(4); dy <= Dp(4) && !ink; ++dy) {
            ink = Differs(shot.pixel(x, y + dy), ground);
        }
        if (!ink) {
            continue;
        }
        // Letters a word apart stay one run; the gap before the switch must be wider.
        if (!runs.empty() && x - runs.back().right <= Dp(8)) {
            runs.back().right = x;
        } else {
            runs.push_back({x, x});
        }
    }
    return runs;
}

// The switch row of the menu picture: the label drawn whole on the row's line and ending before
// the switch, and the switch's thumb on the right (on). Empty when it holds.
std::string SwitchRowReads(const std::string& output, const fs::path& picture)
{
    std::smatch tap;
    if (!std::regex_search(output, tap, std::regex("Tap on #SwitchTouch at (-?[0-9]+),(-?[0-9]+)"))) {
        return "the switch was never tapped";
    }
    const QImage shot(QString::fromStdString(picture.string()));
    if (shot.isNull()) {
        return "no picture " + picture.string();
    }
    const int y = shot.height() - std::stoi(tap[2].str());
    const int touchX = std::stoi(tap[1].str());
    // The menu's colour just inside its right edge, beside the switch.
    int edge = touchX;
    while (edge + 1 < shot.width() && !Differs(shot.pixel(edge + 1, y - Dp(20)), shot.pixel(touchX, y - Dp(20)))) {
        ++edge;
    }
    const QRgb ground = shot.pixel(edge - Dp(4), y);
    const auto runs = InkAlong(shot, y, edge - Dp(200), edge - Dp(2), ground);
    if (runs.size() < 3) {
        return "the row shows fewer than icon, label and switch: " + std::to_string(runs.size()) + " runs";
    }
    const Ink toggle = runs.back();
    const Ink label = runs[runs.size() - 2];
    std::ostringstream problems;
    if (toggle.right - toggle.left > Dp(46)) {
        problems << "the switch and the label's end are drawn as one, " << toggle.right - toggle.left << " px wide; ";
    }
    if (toggle.left - label.right < Dp(10)) {
        problems << "the label ends " << toggle.left - label.right << " px before the switch; ";
    }
    // "Hidden widgets" on one line at the row's middle: a wrapped label leaves it short or empty.
    if (label.right - label.left < Dp(90)) {
        problems << "the label on the row's line is " << label.right - label.left << " px wide, not the whole caption; ";
    }
    // On: the thumb, taller than the track, stands on the switch's right half.
    int thumbLeft = toggle.right;
    for (int x = toggle.left; x <= toggle.right; ++x) {
        if (Differs(shot.pixel(x, y - Dp(9)), ground)) {
            thumbLeft = std::min(thumbLeft, x);
        }
    }
    if (thumbLeft < (toggle.left + toggle.right) / 2) {
        problems << "the switch is drawn off; ";
    }
    return problems.str();
}

class HiddenWidgetsTest : public ::testing::TestWithParam<SwitchRoad> {};

TEST_P(HiddenWidgetsTest, TheSwitchBringsTheHiddenWidgetBackAndTakesItAwayAgain)
{
    const SwitchRoad& road = GetParam();
    const fs::path dir = FreshDir(std::string("pva-hidden-widgets-") + road.name);
    const fs::path log = dir / "requests.jsonl";
    const StubPorts ports{FreePort()};
    ASSERT_GT(ports.server, 0);
    const StubProcess stub(ports, log, road.desktop.stubOptions);
    ASSERT_TRUE(stub.Started());
    const fs::path shots = fs::path(PVA_SOURCE_DIR) / "build" / "screenshots" / "process";
    fs::create_directories(shots);
    // The page at the end; with the widget drawn, the menu opened again over it.
    const fs::path picture = shots / (std::string("hidden-widgets-") + road.name + ".png");
    const std::string output = RunCommand(AppCommand(dir, ports) + " --host 127.0.0.1 --seconds 50 --stop-after-taps --list-controls --screenshot '"
                                          + picture.string() + "'" + Options(Road(road)));

    ASSERT_NE(output.find("Scripted input done"), std::string::npos) << "a step's target was never shown:\n" << output;
    const std::string listed = output.substr(output.rfind("Scripted input done"));
    EXPECT_EQ(listed.find("Control " + road.desktop.hiddenPanel + " ") != std::string::npos, road.hiddenDrawn) << listed;
    const std::string requests = ReadFile(log);
    EXPECT_EQ(Refreshes(requests), road.refreshes) << requests;
    const auto asked = AskedWidgets(requests);
    if (road.switchTaps > 1 && !road.desktop.askedWidget.empty()) {
        ASSERT_FALSE(asked.empty()) << "the pinned widget left is not asked for:\n" << requests;
        EXPECT_EQ(asked.back(), road.desktop.askedWidget);
        EXPECT_NE(listed.find("Control " + road.desktop.askedPanel + " "), std::string::npos) << "the pinned widget left is not drawn:\n" << listed;
    } else {
        EXPECT_TRUE(asked.empty()) << requests;
    }
    if (road.hiddenDrawn) {
        EXPECT_EQ(SwitchRowReads(output, picture), "") << picture;
    }
    fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Roads, HiddenWidgetsTest, ::testing::ValuesIn(kRoads), [](const auto& info) { return std::string(info.param.name); });

} // namespace
