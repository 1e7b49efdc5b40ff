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

// From the drawn page to the widget hidden and saved, then the view menu opened on the empty page.
const std::vector<Step> kHideAndSave{
    {"--tap-on", "#RightMenuIcon@after:Layout drawn"},
    {"--tap-on", "Edit"},
    {"--tap-on", "#RightMenuEditorIcon@after:App mode now Editor"},
    {"--tap-on", "Properties"},
    {"--tap-on", "Hidden"},
    // The attribute's "On" option, the first of its three radios.
    {"--tap", "85,1365@after:Set radio button state: Selected"},
    {"--tap-on", "#ExitEditorIcon"},
    {"--tap-on", "#RightMenuEditorIcon"},
    {"--tap-on", "Leave the editor"},
    {"--tap-on", "Leave|Save"},
    {"--tap-on", "#RightMenuIcon@after:Layout drawn: stub-layout, 0 widgets"},
};
const Step kSwitch{"--tap-on", "#SwitchTouch"};
const Step kMenuAfterRedraw{"--tap-on", "#RightMenuIcon@after:Layout drawn: stub-layout, 1 widgets"};

struct SwitchRoad {
    const char* name;
    std::vector<Step> steps;
    bool widgetDrawn;
    // Layout requests the desktop gets after the save.
    int refreshes;
};

void PrintTo(const SwitchRoad& road, std::ostream* out) { *out << road.name; }

const std::vector<SwitchRoad> kRoads{
    // The menu is opened again over the page drawn again: the picture shows the switch on.
    {"On", {kSwitch, kMenuAfterRedraw, {"--pause", "1"}}, true, 1},
    // No pinned widget is left to ask for: the layout comes again, without the hidden widget.
    {"OnThenOff", {kSwitch, kMenuAfterRedraw, kSwitch, {"--pause", "1@after:Layout drawn: stub-layout, 0 widgets"}}, false, 2},
};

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
    const StubProcess stub(ports, log, {"--grant-all"});
    ASSERT_TRUE(stub.Started());
    const fs::path shots = fs::path(PVA_SOURCE_DIR) / "build" / "screenshots" / "process";
    fs::create_directories(shots);
    // The page at the end; with the widget drawn, the menu opened again over it.
    const fs::path picture = shots / (std::string("hidden-widgets-") + road.name + ".png");
    std::vector<Step> all = kHideAndSave;
    all.insert(all.end(), road.steps.begin(), road.steps.end());
    const std::string output = RunCommand(AppCommand(dir, ports) + " --host 127.0.0.1 --seconds 50 --stop-after-taps --list-controls --screenshot '"
                                          + picture.string() + "'" + Options(all));

    ASSERT_NE(output.find("Scripted input done"), std::string::npos) << "a step's target was never shown:\n" << output;
    const auto saved = output.find("Layout drawn: stub-layout, 0 widgets");
    ASSERT_NE(saved, std::string::npos) << "the saved hidden widget left the page:\n" << output;
    const std::string listed = output.substr(output.rfind("Scripted input done"));
    const std::string button = std::string("Control Button_") + kFirstButton + " ";
    EXPECT_EQ(listed.find(button) != std::string::npos, road.widgetDrawn) << listed;
    EXPECT_EQ(Refreshes(ReadFile(log)), road.refreshes) << ReadFile(log);
    if (road.widgetDrawn) {
        EXPECT_EQ(SwitchRowReads(output, picture), "") << picture;
    }
    fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Roads, HiddenWidgetsTest, ::testing::ValuesIn(kRoads), [](const auto& info) { return std::string(info.param.name); });

} // namespace
